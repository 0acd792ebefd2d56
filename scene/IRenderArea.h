#pragma once
// The few things the scene renderer asks of an on-screen render area. The view supplies
// the implementation (a render area on a window); the scene model never sees the window
// system, and a renderer without a render area draws only offscreen.

#include <Inventor/SbColor.h>
#include <Inventor/SbViewportRegion.h>

class SoGLRenderAction;
class SoNode;

class IRenderArea {
public:
    virtual ~IRenderArea() = default;

    // The graph the area draws (null: nothing).
    virtual void SetSceneGraph(SoNode* root) = 0;
    // The action the area draws with; not owned. Null gives the area back its own.
    virtual void SetGLRenderAction(SoGLRenderAction* action) = 0;
    virtual void SetClearColour(const SbColor& colour) = 0;
    // Draws now; the area never redraws by itself.
    virtual void Redraw() = 0;
    // The area's drawing size in pixels.
    virtual SbViewportRegion GetViewportRegion() const = 0;
    // The graphics system's largest texture side.
    virtual int GetMaxTextureSize() const = 0;
};
