#pragma once
// The Rotate tool, in two modes (and a third no command chooses, which turns like Spin).
// Rotate turns the selected object about the world's axes after its current rotation:
// horizontal movement about the vertical axis, vertical movement about the horizontal
// one, half a degree per pixel; with the right button vertical movement turns it about
// the view axis; with Shift it turns like a turntable. Spin turns it about its own axes,
// and Shift holds the spin to one axis.
//
// In Rotate mode Shift also straightens the object: held at the press, or pressed during
// the drag, it takes the rotation back to none.

#include "view/tools/CMouseTool.h"

class CRotateTool : public CMouseTool {
public:
    enum EMode : int { kRotateMode = 0, kSpinMode = 1, kOtherMode = 2 };

    explicit CRotateTool(std::shared_ptr<CToolContext> context);

    void ShiftDown() override;
    int GetIdleHint() const override;
    int GetDragHint(unsigned flags) const override;

protected:
    void Press(bool right, unsigned flags, int x, int y) override;
    void Drag(unsigned flags, int x, int y) override;
    void Restore() override;
    void RecordUndoStep() override;
    bool CoalescesMoves() const override { return true; }

private:
    bool IsRotateMode() const { return m_mode == kRotateMode; }
    void Straighten();

    C3DRotation m_savedRotation;
    // The undo step was taken at the press, before Shift straightened the object.
    bool m_recordedAtPress = false;
};
