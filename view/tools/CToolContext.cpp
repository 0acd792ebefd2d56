#include "view/tools/CToolContext.h"

#include "document/IEditDocument.h"
#include "resources/strings/StringTable.h"

CToolContext::CToolContext(IEditDocument& document, COrviaView& view, HintSink hints)
    : m_document(document), m_view(view), m_hints(std::move(hints)) {}

C3DScene& CToolContext::GetScene() const {
    return m_document.GetScene();
}

C3DSceneRenderer& CToolContext::GetRenderer() const {
    return m_document.GetRenderer();
}

void CToolContext::ShowHint(int stringId) const {
    if (m_hints)
        m_hints(StringTable::Load(stringId));
}

void CToolContext::RecordSpotlights(C3DBase* cone, int nameId) {
    const CDocumentEdit step = m_document.Edit(0, EDocumentChange::kNone);
    // Undo applies the newest entry first: the lights (which put every cone back at the
    // standard distance along its light), then the cone's own place.
    if (cone)
        m_document.RecordObjectState(*cone, nameId);
    m_document.RecordSpotlights(nameId);
}
