#pragma once
// The protocol every mouse tool follows, and the drag state it keeps.
//
// A press on the selected object arms a drag (undo pending); a press beside it clears the
// selection at once, and the release then selects what is under the pointer. The first
// movement of an armed drag records the tool's undo step, switches the scene to its fast
// drawing and marks the document modified, so a drag is one undo step however long it
// runs, and a click that never moves records nothing. Each further movement is the tool's
// own (Drag). The release ends the fast drawing, or picks when nothing was dragged; Escape
// abandons the drag and the tool puts back what it saved at the press (Restore).

#include <memory>

#include "view/IMouseTool.h"
#include "view/tools/CQueuedMove.h"
#include "viewlogic/ToolMath.h"

class CToolContext;

class CMouseTool : public IMouseTool {
public:
    // The string ids of the tool's undo name and hints, and its cursor resource.
    struct CTexts {
        int undoName;
        int idleHint;
        int dragHint;
        int cursorId;
    };

    CMouseTool(std::shared_ptr<CToolContext> context, const CTexts& texts);
    ~CMouseTool() override;

    // --- IMouseTool
    void Cancel() override;
    QCursor GetCursor() const override;
    void LeftDown(unsigned flags, int x, int y) override;
    void LeftUp(unsigned flags, int x, int y) override;
    void RightDown(unsigned flags, int x, int y) override;
    void RightUp(unsigned flags, int x, int y) override;
    void MouseMove(unsigned flags, int x, int y) override;
    void ShiftDown() override;
    void SetMode(int subMode, int cursorId) override;

    // --- state
    bool IsDragging() const { return m_dragging; }
    bool IsUndoPending() const { return m_undoPending; }
    int GetMode() const { return m_mode; }
    int GetAxis() const { return m_axis; }
    // The string ids in effect for the current mode.
    virtual int GetUndoName() const { return m_texts.undoName; }
    virtual int GetIdleHint() const { return m_texts.idleHint; }
    virtual int GetDragHint(unsigned flags) const;
    virtual int GetCursorId() const;

protected:
    CToolContext& Context() const { return *m_context; }

    // After the base press, when there is (still) a selection.
    virtual void Press(bool right, unsigned flags, int x, int y);
    // One movement of a drag in progress.
    virtual void Drag(unsigned flags, int x, int y) = 0;
    // Escape during a drag: put back what the press saved.
    virtual void Restore() {}
    // The first movement of an armed drag: the tool's undo step (by default one that puts
    // the selected object back).
    virtual void RecordUndoStep();
    // Whether drag movements are coalesced (CQueuedMove) rather than processed one by one.
    virtual bool CoalescesMoves() const { return false; }
    // The mode changed (SetMode).
    virtual void ModeChanged() {}

    // The base parts, for tools that replace a whole handler.
    void EndDrag(bool left, int x, int y);
    // Delivers a coalesced movement that has not been processed yet.
    void FlushMoves() { m_queued.Flush(); }
    void BeginSceneDrag();
    void ApplyShiftConstraint(unsigned flags, int x, int y);

    // The drag state of IMouseTool's protocol.
    bool m_dragging = false;
    bool m_undoPending = false;
    bool m_leftButton = false;
    bool m_rightButton = false;
    int m_axis = ToolMath::kAxisFree;
    ToolMath::CShiftConstraint m_shift;
    int m_lastX = 0;
    int m_lastY = 0;
    int m_mode = 0;

private:
    void ProcessMove(unsigned flags, int x, int y);
    void ArmIfOnSelection(int x, int y, bool clearOnMiss);

    std::shared_ptr<CToolContext> m_context;
    CTexts m_texts;
    int m_viewCursorId = 0;
    CQueuedMove m_queued;
};
