#pragma once
// The render action of the scene window: it draws the scene, then a box around each
// selected object (the selection root's list), in the scene's camera, always in front.
//
// The scene-graph library's own box highlight looks for the camera along each selection
// path and, on frames where that search finds none, still takes the first node out of its
// private box graph: after a few such frames the graph is empty and the library crashes.
// This action does the same drawing with its own bookkeeping: the camera is looked up once
// per frame from the root, and the box graph only ever gets back what was put into it.

#include <Inventor/SbColor.h>
#include <Inventor/actions/SoGLRenderAction.h>

#include "scene/CNodeRef.h"

class SoBaseColor;
class SoCube;
class SoMatrixTransform;
class SoPath;
class SoSeparator;

class CBoxHighlightAction : public SoGLRenderAction {
public:
    static constexpr float kLineWidth = 3.0f;  // pixels

    explicit CBoxHighlightAction(const SbViewportRegion& viewport);
    ~CBoxHighlightAction() override;
    CBoxHighlightAction(const CBoxHighlightAction&) = delete;
    CBoxHighlightAction& operator=(const CBoxHighlightAction&) = delete;

    using SoGLRenderAction::apply;
    void apply(SoNode* root) override;

    void SetColour(const SbColor& colour);
    const SbColor& GetColour() const { return m_colour; }

private:
    void DrawBox(SoNode* camera, SoPath* selected);

    SbColor m_colour{1.0f, 0.0f, 0.0f};
    CNodeRef<SoSeparator> m_boxRoot;
    SoBaseColor* m_boxColour;
    SoMatrixTransform* m_boxPlace;
    SoCube* m_box;
};
