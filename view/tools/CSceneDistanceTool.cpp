#include "view/tools/CSceneDistanceTool.h"

#include "document/IEditDocument.h"
#include "document/undo/UndoNames.h"
#include "scene/C3DCamera.h"
#include "scene/C3DScene.h"
#include "view/tools/CToolContext.h"
#include "view/tools/ToolIds.h"

namespace {
// More than any lens's range of zoom steps.
constexpr int kMaxRestoreSteps = 1000;
}  // namespace

CSceneDistanceTool::CSceneDistanceTool(std::shared_ptr<CToolContext> context)
    : CMouseTool(std::move(context), {UndoName::kCameraDistance, ToolString::kSceneDistanceIdle,
                                      ToolString::kSceneDistanceDrag, ToolCursorId::kSceneDistance}) {}

void CSceneDistanceTool::LeftDown(unsigned flags, int x, int y) {
    (void)flags;
    if (m_rightButton)
        return;
    C3DScene& scene = Context().GetScene();
    scene.ClearSelection();
    scene.BeginInteraction();
    m_lastX = x;
    m_lastY = y;
    m_leftButton = true;
    m_dragging = true;
    if (const C3DCamera* camera = scene.GetCamera()) {
        m_savedPosition = camera->GetPosition();
        m_savedFocalDistance = camera->GetFocalDistance();
    }
    m_savedZoomSteps = scene.GetZoomSteps();
    m_undoPending = true;
}

void CSceneDistanceTool::RightDown(unsigned flags, int x, int y) {
    (void)flags;
    (void)x;
    (void)y;
}

void CSceneDistanceTool::RightUp(unsigned flags, int x, int y) {
    (void)flags;
    (void)x;
    (void)y;
}

void CSceneDistanceTool::RecordUndoStep() {
    Context().GetDocument().RecordCamera(GetUndoName());
}

void CSceneDistanceTool::Drag(unsigned flags, int x, int y) {
    (void)flags;
    (void)x;
    ToolMath::StepSceneDistance(Context().GetScene(), m_lastY, y);
    Context().GetScene().Redraw();
    m_lastX = x;
    m_lastY = y;
}

void CSceneDistanceTool::Restore() {
    RestoreZoomSteps();
    if (C3DCamera* camera = Context().GetScene().GetCamera()) {
        camera->SetPosition(m_savedPosition);
        camera->SetFocalDistance(m_savedFocalDistance);
    }
}

// The scene counts zoom steps to keep the camera within its limits; an abandoned drag
// must give back the steps it took, or the limits would stay shifted. Zooming back the
// other way retraces the same steps (the camera is put back exactly afterwards).
void CSceneDistanceTool::RestoreZoomSteps() {
    C3DScene& scene = Context().GetScene();
    const bool zoomedIn = scene.GetZoomSteps() < m_savedZoomSteps;
    for (int guard = 0; guard < kMaxRestoreSteps && scene.GetZoomSteps() != m_savedZoomSteps; ++guard) {
        const int before = scene.GetZoomSteps();
        if (zoomedIn)
            scene.ZoomOut();
        else
            scene.ZoomIn();
        const int after = scene.GetZoomSteps();
        if (after == before || (zoomedIn ? after > m_savedZoomSteps : after < m_savedZoomSteps))
            break;
    }
}
