#pragma once
// What the view asks of a mouse tool. The view keeps one tool object per family and
// forwards the scene window's input to the active one: presses, releases and movements with
// the key flags and the scene window's client pixels, Shift going down, and Escape. The
// tools themselves (move, rotate, resize, scene move, scene distance, spotlight) implement
// this and own their drag state.

#include <QCursor>

// Key and button flags that come with every mouse call, the values mouse messages have.
namespace MouseFlags {
inline constexpr unsigned kLeftButton = 0x0001;
inline constexpr unsigned kRightButton = 0x0002;
inline constexpr unsigned kShift = 0x0004;
inline constexpr unsigned kControl = 0x0008;
inline constexpr unsigned kMiddleButton = 0x0010;
}  // namespace MouseFlags

class IMouseTool {
public:
    virtual ~IMouseTool() = default;

    // Escape: a drag in progress is abandoned and what it changed is put back.
    virtual void Cancel() = 0;
    // Shown over the render area while the tool is active.
    virtual QCursor GetCursor() const = 0;
    virtual void LeftDown(unsigned flags, int x, int y) = 0;
    virtual void LeftUp(unsigned flags, int x, int y) = 0;
    virtual void RightDown(unsigned flags, int x, int y) = 0;
    virtual void RightUp(unsigned flags, int x, int y) = 0;
    virtual void MouseMove(unsigned flags, int x, int y) = 0;
    virtual void ShiftDown() = 0;

    // The view makes the tool active in one of its family's modes (ToolModes.h): the
    // family's sub-mode, and a cursor resource when the view chooses the cursor (0: the
    // tool's own).
    virtual void SetMode(int subMode, int cursorId) = 0;
};
