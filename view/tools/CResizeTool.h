#pragma once
// The Resize tool, in two modes. Resize: moving the pointer up enlarges the selected
// object on all axes alike, down shrinks it; with Shift, width and height change on their
// own (moving right narrows, up heightens). Extrude: moving up deepens the object, or
// lengthens a text's extrusion by one depth step per pixel.
//
// Sizes stay above a minimum (an imported model's in its own units); growth per movement
// is capped only when width and height change independently.

#include "view/tools/CMouseTool.h"

class CResizeTool : public CMouseTool {
public:
    enum EMode : int { kResizeMode = 0, kExtrudeMode = 1 };

    explicit CResizeTool(std::shared_ptr<CToolContext> context);

    int GetUndoName() const override;
    int GetIdleHint() const override;
    int GetDragHint(unsigned flags) const override;
    int GetCursorId() const override;

    const ToolMath::CResizeLimits& GetLimits() const { return m_limits; }

protected:
    void Press(bool right, unsigned flags, int x, int y) override;
    void Drag(unsigned flags, int x, int y) override;
    void Restore() override;
    bool CoalescesMoves() const override { return true; }

private:
    C3DVec m_savedScale;
    // A text's extrusion depth at the press: Extrude changes it instead of the scale.
    int m_savedDepth = 0;
    ToolMath::CResizeLimits m_limits;
};
