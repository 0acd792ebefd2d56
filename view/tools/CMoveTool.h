#pragma once
// The Move tool, in two modes. Move: the selected object follows the pointer over the
// drawing plane, held at the spot where it was grabbed; with Shift, only horizontally or
// only vertically. Distance: moving the pointer down brings the object nearer the viewer,
// up sends it away.

#include "view/tools/CMouseTool.h"

class CMoveTool : public CMouseTool {
public:
    enum EMode : int { kMoveMode = 0, kDistanceMode = 1 };

    explicit CMoveTool(std::shared_ptr<CToolContext> context);

    int GetUndoName() const override;
    int GetIdleHint() const override;
    int GetDragHint(unsigned flags) const override;
    int GetCursorId() const override;

    // Where the pointer held the object at the press, relative to its position.
    const C3DVec& GetGrabOffset() const { return m_grab; }

protected:
    void Press(bool right, unsigned flags, int x, int y) override;
    void Drag(unsigned flags, int x, int y) override;
    void Restore() override;
    bool CoalescesMoves() const override { return true; }

private:
    void DragOnPlane(unsigned flags, int x, int y);
    void DragInDepth(unsigned flags, int x, int y);

    C3DVec m_savedPosition;
    C3DVec m_grab;
};
