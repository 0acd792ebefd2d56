/*
 * Rotates the selected object by the pointer's movement since the last point, through the scene
 * for turning and on the object itself for straightening and restoring. Straightening at the press
 * is recorded there, and m_recordedAtPress carries that fact to the first movement, where the
 * RecordUndoStep override uses it to skip a second step. Shift pressed later straightens within
 * the step the drag already has.
 */
#include "view/tools/CRotateTool.h"

#include "document/IEditDocument.h"
#include "document/undo/UndoNames.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "view/tools/CToolContext.h"
#include "view/tools/ToolIds.h"

CRotateTool::CRotateTool(std::shared_ptr<CToolContext> context)
    : CMouseTool(std::move(context),
                 {UndoName::kRotate, ToolString::kRotateIdle, ToolString::kRotateDrag, ToolCursorId::kRotate}) {}

int CRotateTool::GetIdleHint() const {
    return IsRotateMode() ? ToolString::kRotateIdle : ToolString::kSpinIdle;
}

int CRotateTool::GetDragHint(unsigned flags) const {
    (void)flags;
    return IsRotateMode() ? ToolString::kRotateDrag : ToolString::kSpinDrag;
}

void CRotateTool::Press(bool right, unsigned flags, int x, int y) {
    CMouseTool::Press(right, flags, x, y);
    // Reset at the press, so a flag left by a Shift press that never moved cannot suppress a later
    // drag's undo step.
    m_recordedAtPress = false;
    C3DSceneObject* object = Context().GetScene().GetSelectedObject();
    if (!object)
        return;
    if (IsRotateMode() && !right && (flags & MouseFlags::kShift) && m_undoPending) {
        // Straightening is an edit of its own even when no drag follows, so it is recorded
        // before the rotation it replaces is lost.
        const CDocumentEdit edit = Context().GetDocument().Edit(0, EDocumentChange::kScene);
        // The flag is still false here, so this call reaches the base and records; setting it
        // first would skip the step.
        RecordUndoStep();
        m_recordedAtPress = true;
        edit.MarkChanged();
        Straighten();
    }
    // Read after straightening, so Escape returns to the straightened rotation and undo to the
    // earlier one.
    m_savedRotation = object->GetTransform().rotation;
}

void CRotateTool::RecordUndoStep() {
    if (m_recordedAtPress) {
        m_recordedAtPress = false;
        return;
    }
    CMouseTool::RecordUndoStep();
}

void CRotateTool::ShiftDown() {
    // The base flushes the queue, so a movement made before Shift is applied before the rotation
    // is reset.
    CMouseTool::ShiftDown();
    if (m_dragging && IsRotateMode())
        Straighten();
}

void CRotateTool::Straighten() {
    if (C3DSceneObject* object = Context().GetScene().GetSelectedObject()) {
        object->SetRotation(C3DRotation(C3DVec(0, 0, 0), 0));
        Context().GetScene().Redraw();
    }
}

void CRotateTool::Drag(unsigned flags, int x, int y) {
    // Unlike the other tools, the movement is current minus last.
    const int dx = x - m_lastX;
    const int dy = y - m_lastY;
    const bool shift = (flags & MouseFlags::kShift) != 0;
    const bool right = (flags & MouseFlags::kRightButton) != 0;
    C3DScene& scene = Context().GetScene();
    if (IsRotateMode()) {
        m_axis = ToolMath::RotateAxis(right);
        if (shift)
            scene.TurntableSelected(dx, dy, m_axis);
        else
            scene.RotateSelected(dx, dy, m_axis, 0);
    } else {
        if (shift) {
            ApplyShiftConstraint(flags, x, y);
        } else {
            // Drops the anchor, so the next Shift hold does not continue from an old one.
            m_shift.anchored = false;
            m_axis = ToolMath::RotateAxis(right);
        }
        scene.RotateSelected(dx, dy, m_axis, 1);
    }
    scene.Redraw();
    m_lastX = x;
    m_lastY = y;
}

void CRotateTool::Restore() {
    if (C3DSceneObject* object = Context().GetScene().GetSelectedObject())
        object->SetRotation(m_savedRotation);
}
