#pragma once
// A GL render action that shifts the rendered picture by a sub-pixel amount. Anti-aliasing
// averages several renders, each shifted a little; the shift is applied to the projection
// right after whatever camera the graph holds, as a translation in normalised device
// coordinates. The camera's fields and the view volume used for culling and picking stay
// untouched, so the averaged picture keeps exactly the unshifted framing as long as the
// shifts average to zero (see JitterOffsets).
//
// Coin's separators render their children directly rather than through the action's
// method table, so the camera is caught the way Coin's own tiled offscreen rendering
// catches it: the abort callback sees every node before it is rendered, notes a camera,
// and shifts the projection when the node after it comes up. The action therefore keeps
// its abort callback to itself. No render cache may hold a camera (it would replay one
// pass's shift in every pass); caches below the camera, where the objects are, are kept.

#include <Inventor/SbVec2f.h>
#include <Inventor/actions/SoGLRenderAction.h>

#include <vector>

class CJitterRenderAction : public SoGLRenderAction {
    typedef SoGLRenderAction inherited;

public:
    explicit CJitterRenderAction(const SbViewportRegion& region);

    // Shift of the picture in viewport pixels (x to the right, y up).
    void SetJitter(const SbVec2f& pixels) { m_jitter = pixels; }
    const SbVec2f& Jitter() const { return m_jitter; }

protected:
    void beginTraversal(SoNode* node) override;

private:
    static AbortCode BeforeNode(void* self);
    void ShiftProjection();

    SbVec2f m_jitter{0.0f, 0.0f};
    bool m_afterCamera = false;
    SoNode* m_camera = nullptr;  // the camera just rendered, while m_afterCamera is set
};

// The sub-pixel shifts of an anti-aliased render of `passes` passes, in pixels. Every shift
// lies inside (-0.5, 0.5) on both axes, no two share an x or a y (so near-vertical and
// near-horizontal edges get `passes` distinct coverage levels), and they sum to zero.
// One pass gives the single shift (0, 0).
std::vector<SbVec2f> JitterOffsets(int passes);
