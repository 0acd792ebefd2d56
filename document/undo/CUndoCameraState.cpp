#include "document/undo/CUndoCameraState.h"

#include "document/undo/IUndoDocument.h"
#include "scene/C3DCamera.h"

CUndoCameraState::~CUndoCameraState() = default;

void CUndoCameraState::Record(C3DCamera* camera) {
    if (!camera)
        return;
    // A copy starts with a zero view vector and a fresh changed flag; assigning and
    // setting the flag give it the camera's, so putting the copy back restores those too.
    auto copy = std::make_unique<C3DCamera>(*camera);
    *copy = *camera;
    copy->SetChanged(camera->IsChanged());
    m_saved.emplace_back(camera, std::move(copy));
    if (m_zoomSteps < 0)
        m_zoomSteps = GetDocument().GetZoomSteps();
}

std::unique_ptr<CUndoEntry> CUndoCameraState::Apply() {
    auto opposite = std::make_unique<CUndoCameraState>(GetDocument());
    for (const auto& [camera, copy] : m_saved) {
        opposite->Record(camera);
        *camera = *copy;
        camera->UpdateNodes();
        camera->SetChanged(copy->IsChanged());
    }
    if (m_zoomSteps >= 0)
        GetDocument().SetZoomSteps(m_zoomSteps);
    return opposite;
}
