/*
 * Moves the selected object, either across the plane at its depth or towards and away from the
 * viewer, as m_mode decides. Press saves the position for Restore and the grab offset for
 * DragOnPlane. DragOnPlane works from the pointer's absolute position, while DragInDepth works
 * from the change since m_lastY, which is why Drag updates the last point only after the mode's
 * handler has run.
 */
#include "view/tools/CMoveTool.h"

#include "document/undo/UndoNames.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSceneRenderer.h"
#include "view/tools/CToolContext.h"
#include "view/tools/ToolIds.h"

CMoveTool::CMoveTool(std::shared_ptr<CToolContext> context)
    : CMouseTool(std::move(context),
                 {UndoName::kMove, ToolString::kMoveIdle, ToolString::kMoveDrag, ToolCursorId::kMove}) {}

int CMoveTool::GetUndoName() const {
    return m_mode == kDistanceMode ? UndoName::kDistanceMove : UndoName::kMove;
}

int CMoveTool::GetIdleHint() const {
    return m_mode == kDistanceMode ? ToolString::kDistanceIdle : ToolString::kMoveIdle;
}

int CMoveTool::GetDragHint(unsigned flags) const {
    (void)flags;
    return m_mode == kDistanceMode ? ToolString::kDistanceDrag : ToolString::kMoveDrag;
}

int CMoveTool::GetCursorId() const {
    return m_mode == kDistanceMode ? ToolCursorId::kDistance : ToolCursorId::kMove;
}

void CMoveTool::Press(bool right, unsigned flags, int x, int y) {
    CMouseTool::Press(right, flags, x, y);
    const C3DSceneObject* object = Context().GetScene().GetSelectedObject();
    if (!object)
        return;
    const C3DVec& at = object->GetTransform().translation;
    m_savedPosition = at;
    // With the pointer at world (5, 2) over an object at (3, 2), the grab is (2, 0); a pointer at
    // (6, 2) then targets (4, 2), so the object does not jump to the pointer.
    m_grab = Context().GetRenderer().WindowToWorld(x, y, at.z) - at;
}

void CMoveTool::Drag(unsigned flags, int x, int y) {
    if (m_mode == kDistanceMode)
        DragInDepth(flags, x, y);
    else
        DragOnPlane(flags, x, y);
    Context().GetScene().Redraw();
    m_lastX = x;
    m_lastY = y;
}

void CMoveTool::DragOnPlane(unsigned flags, int x, int y) {
    C3DSceneObject* object = Context().GetScene().GetSelectedObject();
    if (!object)
        return;
    const C3DVec current = object->GetTransform().translation;
    const C3DVec target = Context().GetRenderer().WindowToWorld(x, y, current.z) - m_grab;
    // Must run before the test below, which reads the m_axis it sets.
    ApplyShiftConstraint(flags, x, y);
    if (m_axis != ToolMath::kAxisUndecided)
        object->SetTranslation(ToolMath::ConstrainedMove(current, target, m_axis));
}

void CMoveTool::DragInDepth(unsigned flags, int x, int y) {
    C3DSceneObject* object = Context().GetScene().GetSelectedObject();
    if (!object)
        return;
    // Shift only holds the first movement after it goes down; the depth has no direction
    // to choose.
    m_axis = ToolMath::kAxisSpecial;
    ApplyShiftConstraint(flags, x, y);
    // A movement held back here is not made up later: after one from y 100 to 104, the next is
    // measured from 104.
    if (m_axis != ToolMath::kAxisUndecided)
        object->SetTranslation(ToolMath::DistanceMove(object->GetTransform().translation, m_lastY, y));
    // Transparent objects are drawn back to front, so the order follows the new depth.
    Context().GetRenderer().SortTransparent();
}

void CMoveTool::Restore() {
    if (C3DSceneObject* object = Context().GetScene().GetSelectedObject())
        object->SetTranslation(m_savedPosition);
}
