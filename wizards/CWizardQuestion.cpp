/*
 * Moves a question's version and three strings through an archive, with the same field order in
 * both directions.
 */
#include "wizards/CWizardQuestion.h"

#include <utility>

#include "archive/CArchive.h"

ORVIA_IMPLEMENT_SERIAL(CWizardQuestion, CObject, 1)

CWizardQuestion::CWizardQuestion(std::string targets, std::string prompt, std::string answer)
    : m_prompt(std::move(prompt)), m_answer(std::move(answer)), m_targets(std::move(targets)) {}

void CWizardQuestion::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // A question read with another version is stored again as 12.
        ar << kVersion << m_answer << m_prompt << m_targets;
    } else {
        ar >> m_version >> m_answer >> m_prompt >> m_targets;
    }
}
