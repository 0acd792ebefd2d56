/*
 * Finds the selected text and passes undo recording on to the document, treating a missing
 * document as nothing selected and nothing recorded.
 */
#include "panels/CBaseCT.h"

#include "document/IEditDocument.h"
#include "scene/C3DScene.h"
#include "scene/C3DText.h"

C3DText* CBaseCT::GetSelectedText() const {
    C3DBase* selected = m_document ? m_document->GetScene().GetSelection() : nullptr;
    // The type tag must be tested first, because static_cast checks nothing at run time.
    return selected && selected->GetType() == kTypeText ? static_cast<C3DText*>(selected) : nullptr;
}

bool CBaseCT::RecordObjectState(C3DBase& object, int nameId) {
    if (!m_document)
        return false;
    m_document->RecordObjectState(object, nameId);
    return true;
}

bool CBaseCT::RecordLightState(C3DLight& light, int nameId) {
    if (!m_document)
        return false;
    m_document->RecordLight(light, nameId);
    return true;
}

bool CBaseCT::RecordCameraState(int nameId) {
    if (!m_document)
        return false;
    m_document->RecordCamera(nameId);
    return true;
}
