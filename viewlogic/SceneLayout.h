#pragma once
// Where the scene window goes inside the view: the largest rectangle of the scene's shape
// that fits the view's client area, with the grey margins that are left over on one side
// only (left and right for a wide client, top and bottom for a tall one). Plain arithmetic,
// so tests call it without a window.

struct CViewRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const CViewRect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

struct CViewSize {
    int width = 0;
    int height = 0;

    bool operator==(const CViewSize& o) const { return width == o.width && height == o.height; }
};

namespace SceneLayout {

// The window's border takes one pixel on each side of the drawing.
inline constexpr int kWindowBorder = 1;

// The scene's shape (extent width x height, any unit) scaled to fit the client area. A
// scene without a shape (a zero or negative side) fills the client area.
CViewSize FitScene(CViewSize extent, CViewSize client);

// The scene window's rectangle in the client area: centred on the long side, full size on
// the other, never margins on both.
CViewRect SceneWindowRect(CViewSize extent, CViewSize client);

// The drawing size inside a scene window of that size (its border removed).
CViewSize ViewportSize(CViewSize window);

// The frame shown while the scene window is hidden during a resize: the fitted scene,
// centred both ways.
CViewRect ResizeFrameRect(CViewSize extent, CViewSize client);

}  // namespace SceneLayout
