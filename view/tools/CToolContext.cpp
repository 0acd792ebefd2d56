#include "view/tools/CToolContext.h"

#include <memory>

#include "document/COrviaDoc.h"
#include "document/undo/CUndoCameraState.h"
#include "document/undo/CUndoLightState.h"
#include "document/undo/CUndoObjectState.h"
#include "scene/C3DCamera.h"
#include "scene/C3DScene.h"
#include "scene/C3DSpotLight.h"
#include "view/tools/ToolText.h"

CToolContext::CToolContext(COrviaDoc& document, COrviaView& view, HintSink hints)
    : m_document(document), m_view(view), m_hints(std::move(hints)) {}

C3DScene& CToolContext::GetScene() const {
    return m_document.GetScene();
}

C3DSceneRenderer& CToolContext::GetRenderer() const {
    return m_document.GetRenderer();
}

void CToolContext::ShowHint(int stringId) const {
    if (m_hints)
        m_hints(ToolText::Load(stringId));
}

void CToolContext::RecordObjectState(C3DBase& object, int nameId) {
    m_document.BeginUndo();
    auto entry = std::make_unique<CUndoObjectState>(m_document);
    entry->Record(&object);
    m_document.AddUndo(std::move(entry), nameId);
    m_document.EndUndo();
}

void CToolContext::RecordCameraState(int nameId) {
    C3DCamera* camera = GetScene().GetCamera();
    if (!camera)
        return;
    m_document.BeginUndo();
    auto entry = std::make_unique<CUndoCameraState>(m_document);
    entry->Record(camera);
    m_document.AddUndo(std::move(entry), nameId);
    m_document.EndUndo();
}

void CToolContext::RecordSpotlights(C3DBase* cone, int nameId) {
    m_document.BeginUndo();
    // Undo applies the newest entry first: the lights (which put every cone back at the
    // standard distance along its light), then the cone's own place.
    if (cone) {
        auto coneEntry = std::make_unique<CUndoObjectState>(m_document);
        coneEntry->Record(cone);
        m_document.AddUndo(std::move(coneEntry), nameId);
    }
    auto lights = std::make_unique<CUndoLightState>(m_document);
    for (const auto& light : GetScene().GetLights())
        lights->Record(light.get());
    m_document.AddUndo(std::move(lights), nameId);
    m_document.EndUndo();
}
