/*
 * Runs the press, drag and release cycle that tools plug into through Press, Drag and Restore. A
 * press on the selection arms the tool by setting m_undoPending; the first movement records the
 * undo step and turns this into a drag. A release ends the drag or, if none began, counts as a
 * click and picks. Button changes first deliver a kept movement, so it is handled under the state
 * it arrived in.
 */
#include "view/tools/CToolBase.h"

#include "document/COrviaDoc.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "view/COrviaView.h"
#include "view/tools/CToolContext.h"
#include "view/tools/ToolCursors.h"

CToolBase::CToolBase(std::shared_ptr<CToolContext> context, const CTexts& texts)
    : m_context(std::move(context)),
      m_texts(texts),
      m_queued([this](unsigned flags, int x, int y) { ProcessMove(flags, x, y); }) {}

CToolBase::~CToolBase() = default;

QCursor CToolBase::GetCursor() const {
    return ToolCursors::Cursor(GetCursorId());
}

int CToolBase::GetCursorId() const {
    // A view cursor id of zero means none was set, and the tool's own cursor applies.
    return m_viewCursorId ? m_viewCursorId : m_texts.cursorId;
}

int CToolBase::GetDragHint(unsigned flags) const {
    (void)flags;
    return m_texts.dragHint;
}

void CToolBase::SetMode(int subMode, int cursorId) {
    m_mode = subMode;
    m_viewCursorId = cursorId;
    ModeChanged();
}

// --- pressing and releasing

void CToolBase::ArmIfOnSelection(int x, int y, bool clearOnMiss) {
    // Only a hit arms the tool. On a miss a left press also deselects, while a right press leaves
    // the selection alone.
    C3DScene& scene = Context().GetScene();
    C3DBase* selection = scene.GetSelection();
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

void CToolBase::LeftDown(unsigned flags, int x, int y) {
    // One button owns the drag. The second one's press is ignored and its flag stays false, so its
    // release returns early too.
    if (m_rightButton)
        return;
    FlushMoves();
    m_dragging = false;
    ArmIfOnSelection(x, y, true);
    m_leftButton = true;
    if (Context().GetScene().HasSelection())
        Press(false, flags, x, y);
}

void CToolBase::RightDown(unsigned flags, int x, int y) {
    if (m_leftButton)
        return;
    FlushMoves();
    m_rightButton = true;
    ArmIfOnSelection(x, y, false);
    // After a miss the selection is still there, so Press can run with m_undoPending false.
    if (Context().GetScene().HasSelection())
        Press(true, flags, x, y);
}

void CToolBase::Press(bool right, unsigned flags, int x, int y) {
    (void)right;
    (void)flags;
    m_lastX = x;
    m_lastY = y;
    m_axis = ToolMath::kAxisFree;
    m_shift = {};
}

void CToolBase::LeftUp(unsigned flags, int x, int y) {
    (void)flags;
    if (!m_leftButton)
        return;
    // The kept movement may be the one that starts the drag; delivered after EndDrag, it would
    // come too late and the release would pick.
    FlushMoves();
    EndDrag(true, x, y);
}

void CToolBase::RightUp(unsigned flags, int x, int y) {
    (void)flags;
    if (!m_rightButton)
        return;
    FlushMoves();
    EndDrag(false, x, y);
}

void CToolBase::EndDrag(bool left, int x, int y) {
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

void CToolBase::Cancel() {
    // A movement delivered after Restore would move the object again.
    m_queued.Drop();
    if (!m_dragging) {
        // Armed but not moved: nothing changed and nothing is recorded.
        m_undoPending = false;
        return;
    }
    Context().GetScene().EndInteraction();
    // With the flags cleared, the release that follows returns early and does not pick.
    m_leftButton = m_rightButton = false;
    m_dragging = false;
    m_undoPending = false;
    Restore();
    Context().GetScene().Redraw();
}

void CToolBase::ShiftDown() {
    FlushMoves();
}

// --- movements

void CToolBase::MouseMove(unsigned flags, int x, int y) {
    // Movements with nothing armed only show the idle hint, so they are handled at once.
    if (CoalescesMoves() && (m_undoPending || m_dragging)) {
        m_queued.Post(flags, x, y);
        return;
    }
    ProcessMove(flags, x, y);
}

void CToolBase::BeginSceneDrag() {
    // Must come before Drag changes anything, so the step holds the state at the start.
    RecordUndoStep();
    Context().GetScene().BeginInteraction();
    m_dragging = true;
    Context().GetDocument().SetModifiedFlag(true);
    m_undoPending = false;
}

void CToolBase::ProcessMove(unsigned flags, int x, int y) {
    // The movement that starts the drag is also its first step: pressed at x 100 and moved to 104,
    // the object gets all 4 pixels.
    if (m_undoPending)
        BeginSceneDrag();
    if (!m_dragging) {
        Context().ShowHint(GetIdleHint());
        return;
    }
    Context().ShowHint(GetDragHint(flags));
    Drag(flags, x, y);
}

void CToolBase::RecordUndoStep() {
    if (C3DBase* selection = Context().GetScene().GetSelection())
        Context().RecordObjectState(*selection, GetUndoName());
}

void CToolBase::ApplyShiftConstraint(unsigned flags, int x, int y) {
    // The axis and anchor carry over between events, and the next press resets them.
    m_axis = ToolMath::ConstrainAxis(m_shift, m_axis, (flags & MouseFlags::kShift) != 0, x, y);
}
