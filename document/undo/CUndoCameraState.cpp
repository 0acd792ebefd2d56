#include "document/undo/CUndoCameraState.h"

#include "scene/C3DCamera.h"

CUndoCameraState::~CUndoCameraState() = default;

void CUndoCameraState::Record(C3DCamera* camera) {
    if (camera)
        m_saved.emplace_back(camera, std::make_unique<C3DCamera>(*camera));
}

std::unique_ptr<CUndoEntry> CUndoCameraState::Apply() {
    auto opposite = std::make_unique<CUndoCameraState>(GetDocument());
    for (const auto& [camera, copy] : m_saved) {
        opposite->Record(camera);
        *camera = *copy;
        camera->UpdateNodes();
    }
    return opposite;
}
