/*
 * Moves the camera by the pointer's travel since the last event handled. LeftDown sets up the drag
 * itself, without the base class's Press, and saves the camera's orientation and position. Drag
 * then shifts the position step by step, with m_lastX and m_lastY carrying the pointer from one
 * call to the next, and Restore puts both saved values back.
 */
#include "view/tools/CSceneMoveTool.h"

#include "document/undo/UndoNames.h"
#include "scene/C3DCamera.h"
#include "scene/C3DScene.h"
#include "document/IEditDocument.h"
#include "view/tools/CToolContext.h"
#include "view/tools/ToolIds.h"

CSceneMoveTool::CSceneMoveTool(std::shared_ptr<CToolContext> context)
    : CMouseTool(std::move(context), {UndoName::kSceneMove, ToolString::kSceneMoveIdle, ToolString::kSceneMoveDrag,
                                      ToolCursorId::kSceneMove}) {}

void CSceneMoveTool::LeftDown(unsigned flags, int x, int y) {
    (void)flags;
    if (m_rightButton)
        return;
    // Comes before the resets below, which would give moves still waiting a new start point and
    // axis.
    FlushMoves();
    C3DScene& scene = Context().GetScene();
    m_lastX = x;
    m_lastY = y;
    m_axis = ToolMath::kAxisFree;
    m_shift = {};
    scene.ClearSelection();
    scene.BeginInteraction();
    m_dragging = true;
    m_leftButton = true;
    if (const C3DCamera* camera = scene.GetCamera()) {
        m_savedOrientation = camera->GetOrientation();
        m_savedPosition = camera->GetPosition();
    }
    // The camera's step is recorded by the first movement.
    m_undoPending = true;
}

void CSceneMoveTool::RightDown(unsigned flags, int x, int y) {
    (void)flags;
    (void)x;
    (void)y;
}

void CSceneMoveTool::RightUp(unsigned flags, int x, int y) {
    (void)flags;
    (void)x;
    (void)y;
}

void CSceneMoveTool::RecordUndoStep() {
    Context().GetDocument().RecordCamera(GetUndoName());
}

void CSceneMoveTool::Drag(unsigned flags, int x, int y) {
    // Last minus current, so the sign is against the pointer's movement: from x 100 to 110, dx is
    // -10.
    const int dx = m_lastX - x;
    const int dy = m_lastY - y;
    ApplyShiftConstraint(flags, x, y);
    C3DScene& scene = Context().GetScene();
    // While the axis is undecided the camera stays put, yet the last point below still advances.
    if (C3DCamera* camera = scene.GetCamera(); camera && m_axis != ToolMath::kAxisUndecided)
        camera->SetPosition(camera->GetPosition() + ToolMath::SceneMoveOffset(dx, dy, m_axis));
    scene.Redraw();
    m_lastX = x;
    m_lastY = y;
}

void CSceneMoveTool::Restore() {
    if (C3DCamera* camera = Context().GetScene().GetCamera()) {
        camera->SetOrientation(m_savedOrientation);
        camera->SetPosition(m_savedPosition);
    }
}
