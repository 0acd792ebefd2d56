#pragma once
// One question of a wizard template: the prompt shown above the answer box, the sample
// answer (which the wizard shows first and then replaces with what the user typed), and the
// names of the text objects that receive the answer, joined with "," and no spaces.
//
// In a template file the body is: version (int32, 12), answer, prompt, targets - the answer
// comes before the prompt.

#include <cstdint>
#include <string>

#include "archive/CObject.h"

class CWizardQuestion : public CObject {
    ORVIA_DECLARE_SERIAL(CWizardQuestion)
public:
    static constexpr int32_t kVersion = 12;

    CWizardQuestion() = default;
    CWizardQuestion(std::string targets, std::string prompt, std::string answer);

    void Serialize(CArchive& ar) override;

    const std::string& GetTargets() const { return m_targets; }
    const std::string& GetPrompt() const { return m_prompt; }
    const std::string& GetAnswer() const { return m_answer; }
    int32_t GetVersion() const { return m_version; }
    void SetAnswer(const std::string& answer) { m_answer = answer; }

private:
    std::string m_prompt;
    std::string m_answer;
    std::string m_targets;
    int32_t m_version = kVersion;
};
