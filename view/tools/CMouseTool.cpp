/*
 * Turns button presses, movements and releases into object drags, leaving the work of each tool to
 * virtual calls. A press arms the drag through ArmIfOnSelection and then calls Press; the first
 * movement to reach ProcessMove goes through BeginSceneDrag, and while the drag lasts each
 * movement ends in Drag. Movements arrive directly or through m_queued, depending on
 * CoalescesMoves, so the button and Shift handlers flush the queue before they act. EndDrag and
 * Cancel are the two ways out of a drag, and both close the interaction that BeginSceneDrag
 * opened.
 */
#include "view/tools/CMouseTool.h"

#include "document/IEditDocument.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "view/COrviaView.h"
#include "view/tools/CToolContext.h"
#include "view/tools/ToolCursors.h"

CMouseTool::CMouseTool(std::shared_ptr<CToolContext> context, const CTexts& texts)
    : m_context(std::move(context)),
      m_texts(texts),
      m_queued([this](unsigned flags, int x, int y) { ProcessMove(flags, x, y); }) {}

CMouseTool::~CMouseTool() = default;

QCursor CMouseTool::GetCursor() const {
    return ToolCursors::Cursor(GetCursorId());
}

int CMouseTool::GetCursorId() const {
    // A cursor id of 0 from SetMode means no override, and the tool's own cursor is used.
    return m_viewCursorId ? m_viewCursorId : m_texts.cursorId;
}

int CMouseTool::GetDragHint(unsigned flags) const {
    (void)flags;
    return m_texts.dragHint;
}

void CMouseTool::SetMode(int subMode, int cursorId) {
    m_mode = subMode;
    m_viewCursorId = cursorId;
    ModeChanged();
}

// --- pressing and releasing

void CMouseTool::ArmIfOnSelection(int x, int y, bool clearOnMiss) {
    C3DScene& scene = Context().GetScene();
    C3DBase* selection = scene.GetSelection();
    // Cleared first, so a press with no selection or beside it cannot start a drag.
    m_undoPending = false;
    if (!selection)
        return;
    if (Context().GetRenderer().HitTest(x, y, *selection)) {
        m_undoPending = true;
    } else if (clearOnMiss) {
        scene.ClearSelection();
        scene.Redraw();
    }
}

void CMouseTool::LeftDown(unsigned flags, int x, int y) {
    if (m_rightButton)
        return;
    FlushMoves();
    m_dragging = false;
    // Arming precedes Press because an override may read m_undoPending, as CRotateTool's does.
    ArmIfOnSelection(x, y, true);
    m_leftButton = true;
    if (Context().GetScene().HasSelection())
        Press(false, flags, x, y);
}

void CMouseTool::RightDown(unsigned flags, int x, int y) {
    if (m_leftButton)
        return;
    FlushMoves();
    m_rightButton = true;
    // A right press beside the object keeps the selection, so Press still runs although nothing is
    // armed.
    ArmIfOnSelection(x, y, false);
    if (Context().GetScene().HasSelection())
        Press(true, flags, x, y);
}

void CMouseTool::Press(bool right, unsigned flags, int x, int y) {
    (void)right;
    (void)flags;
    m_lastX = x;
    m_lastY = y;
    m_axis = ToolMath::kAxisFree;
    m_shift = {};
}

void CMouseTool::LeftUp(unsigned flags, int x, int y) {
    (void)flags;
    if (!m_leftButton)
        return;
    // A movement still queued may be the one that starts the drag; if it were delivered after
    // EndDrag's test, the gesture would count as a click and pick.
    FlushMoves();
    EndDrag(true, x, y);
}

void CMouseTool::RightUp(unsigned flags, int x, int y) {
    (void)flags;
    if (!m_rightButton)
        return;
    FlushMoves();
    EndDrag(false, x, y);
}

void CMouseTool::EndDrag(bool left, int x, int y) {
    C3DScene& scene = Context().GetScene();
    if (!m_dragging) {
        Context().GetRenderer().PickSelect(x, y);
        Context().GetView().RefreshPanels();
    } else {
        scene.EndInteraction();
    }
    m_dragging = false;
    m_undoPending = false;
    (left ? m_leftButton : m_rightButton) = false;
    // The document's refresh redraws and shows the selection's colour in the colour panel.
    if (left)
        Context().GetDocument().Refresh();
    else
        scene.Redraw();
}

void CMouseTool::Cancel() {
    m_queued.Drop();
    if (!m_dragging) {
        // Armed but not moved: nothing changed and nothing is recorded.
        m_undoPending = false;
        return;
    }
    Context().GetScene().EndInteraction();
    // With both flags cleared, the button release that follows Escape returns early and does not
    // pick.
    m_leftButton = m_rightButton = false;
    m_dragging = false;
    m_undoPending = false;
    Restore();
    Context().GetScene().Redraw();
}

void CMouseTool::ShiftDown() {
    FlushMoves();
}

// --- movements

void CMouseTool::MouseMove(unsigned flags, int x, int y) {
    // Hovering only updates the hint, so it skips the queue.
    if (CoalescesMoves() && (m_undoPending || m_dragging)) {
        m_queued.Post(flags, x, y);
        return;
    }
    ProcessMove(flags, x, y);
}

void CMouseTool::BeginSceneDrag() {
    {
        // The drag is one edit that ends as it starts: its undo step and the modified
        // document. The drag's own moves draw at once, as the pointer moves.
        const CDocumentEdit edit = Context().GetDocument().Edit(0, EDocumentChange::kNone);
        RecordUndoStep();
        edit.MarkChanged();
    }
    Context().GetScene().BeginInteraction();
    m_dragging = true;
    m_undoPending = false;
}

void CMouseTool::ProcessMove(unsigned flags, int x, int y) {
    // BeginSceneDrag sets m_dragging, so this same movement goes on to Drag and its distance from
    // the press counts.
    if (m_undoPending)
        BeginSceneDrag();
    if (!m_dragging) {
        Context().ShowHint(GetIdleHint());
        return;
    }
    Context().ShowHint(GetDragHint(flags));
    Drag(flags, x, y);
}

void CMouseTool::RecordUndoStep() {
    if (C3DBase* selection = Context().GetScene().GetSelection())
        Context().GetDocument().RecordObjectState(*selection, GetUndoName());
}

void CMouseTool::ApplyShiftConstraint(unsigned flags, int x, int y) {
    m_axis = ToolMath::ConstrainAxis(m_shift, m_axis, (flags & MouseFlags::kShift) != 0, x, y);
}
