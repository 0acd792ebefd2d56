/*
 * Turns pointer movement into new positions, scales and scene zoom steps. Apart from
 * ConstrainAxis, which updates its anchor, and StepSceneDistance, which acts on the scene, the
 * functions only compute: the caller passes the old value in and stores the result. ConstrainAxis
 * picks the axis that ConstrainedMove and SceneMoveOffset obey; ResizeLimits and ResizeFactor
 * supply bounds and speed for the resize functions and ExtrudeScale.
 */
#include "viewlogic/ToolMath.h"

#include <algorithm>
#include <cstdlib>

#include "scene/C3DBase.h"
#include "scene/C3DScene.h"

namespace ToolMath {

namespace {
// An imported model's limits are the plain ones in its own units, which are 20 times the
// model scale.
constexpr float kModelLimitUnits = 20.0f;
constexpr CResizeLimits kPlainLimits{0.01f, 2.5f};

C3DVec RaisedTo(C3DVec s, float minimum) {
    s.x = std::max(s.x, minimum);
    s.y = std::max(s.y, minimum);
    s.z = std::max(s.z, minimum);
    return s;
}
}  // namespace

// The caller keeps `constraint` between calls and passes the last result back as `axis`. The first
// call with `shift` only sets the anchor; a call without it clears the anchor.
int ConstrainAxis(CShiftConstraint& constraint, int axis, bool shift, int x, int y) {
    if (!shift) {
        constraint.anchored = false;
        return kAxisFree;
    }
    if (!constraint.anchored) {
        constraint = {true, x, y};
        return kAxisUndecided;
    }
    const int ax = std::abs(x - constraint.anchorX);
    const int ay = std::abs(y - constraint.anchorY);
    const bool horizontal = ax > ay;
    const int travelled = horizontal ? ax : ay;
    const int wanted = horizontal ? kAxisHorizontal : kAxisVertical;
    // A change of axis moves the anchor here, so the next change is measured from this point.
    // Equal distances count as vertical.
    if (travelled > kShiftThresholdPixels && axis != wanted) {
        constraint.anchorX = x;
        constraint.anchorY = y;
        return wanted;
    }
    return axis;
}

C3DVec ConstrainedMove(const C3DVec& current, const C3DVec& target, int axis) {
    C3DVec p = target;
    switch (axis) {
    case kAxisUndecided:
        // Holds the position still until the drag has picked a direction.
        return current;
    case kAxisHorizontal:
        p.y = current.y;
        break;
    case kAxisVertical:
        p.x = current.x;
        break;
    default:
        break;
    }
    return p;
}

C3DVec DistanceMove(const C3DVec& current, int lastY, int y) {
    return C3DVec(current.x, current.y, current.z - float(lastY - y) * kDistancePerPixel);
}

CResizeLimits ResizeLimits(int type, float modelScale) {
    if (type != kTypeVRML)
        return kPlainLimits;
    // A model scale of 0.5 gives 10 units, so limits of 0.1 and 25.
    const float units = modelScale * kModelLimitUnits;
    return {kPlainLimits.minimum * units, kPlainLimits.maximum * units};
}

float ResizeFactor(int type, float modelScale) {
    return type == kTypeVRML ? modelScale : 1.0f;
}

C3DVec ResizeUniform(const C3DVec& scale, int deltaY, float factor, const CResizeLimits& limits) {
    const float e = factor * float(deltaY) * kScalePerPixel;
    // A scale already below the minimum in x or y may grow but not shrink; without this, a
    // shrinking drag would jump it up to the minimum.
    if ((scale.x < limits.minimum || scale.y < limits.minimum) && !(e > 0))
        return scale;
    C3DVec s = scale + C3DVec(e, e, e);
    // x decides for all three: when it falls below the minimum they become equal, while y or z
    // alone is only raised.
    if (s.x < limits.minimum)
        return C3DVec(limits.minimum, limits.minimum, limits.minimum);
    s.y = std::max(s.y, limits.minimum);
    s.z = std::max(s.z, limits.minimum);
    return s;
}

C3DVec ResizeIndependent(const C3DVec& scale, int deltaX, int deltaY, float factor, const CResizeLimits& limits) {
    const float dx = std::min(factor * float(deltaX) * kScalePerPixel, limits.maximum);
    const float dy = std::min(factor * float(deltaY) * kScalePerPixel, limits.maximum);
    return RaisedTo(scale + C3DVec(dx, dy, 0), limits.minimum);
}

C3DVec ExtrudeScale(const C3DVec& scale, int deltaY, float factor, const CResizeLimits& limits) {
    return RaisedTo(scale + C3DVec(0, 0, factor * float(deltaY) * kScalePerPixel), limits.minimum);
}

int ExtrudeDepth(int depth, int deltaY) {
    return depth + deltaY;
}

C3DVec SceneMoveOffset(int deltaX, int deltaY, int axis) {
    if (axis == kAxisUndecided)
        return C3DVec();
    // deltaY enters with the opposite sign to deltaX.
    C3DVec v(float(deltaX) * kSceneMovePerPixel, float(deltaY) * -kSceneMovePerPixel, 0);
    if (axis == kAxisHorizontal)
        v.y = 0;
    else if (axis == kAxisVertical)
        v.x = 0;
    return v;
}

bool SceneDistanceZoomsIn(int lastY, int y) {
    return y - lastY > 0;
}

// One call is one zoom step, however far the pointer moved; equal values zoom out.
void StepSceneDistance(C3DScene& scene, int lastY, int y) {
    if (SceneDistanceZoomsIn(lastY, y))
        scene.ZoomIn();
    else
        scene.ZoomOut();
}

int RotateAxis(bool rightButton) {
    return rightButton ? kAxisSpecial : kAxisFree;
}

}  // namespace ToolMath
