/*
 * Calculations on the values passed in; the one thing changed in place is the Turntable state,
 * which the caller keeps between drags. The zoom and framing functions return a move or a z for
 * the caller to apply. A zero angle, an empty box or a parallel line gives a neutral result
 * instead of a division by zero. In SbRotation products the left factor acts first, which is what
 * separates turning about the object's own axes from turning about the world's.
 */
#include "scene/SceneMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scene/C3DBase.h"

namespace SceneMath {

namespace {
constexpr float kZoomInLimit = -20.0f;  // zoom steps, scaled by 1 / height angle
constexpr float kZoomOutLimit = 80.0f;
constexpr int kTiltLimit = 180;         // pixels of accumulated turntable tilt
constexpr float kTiltedOver = 1.5713f;  // radians: the object lies on its back

const SbVec3f kXAxis(1, 0, 0);
const SbVec3f kYAxis(0, 1, 0);
const SbVec3f kZAxis(0, 0, 1);
}  // namespace

ZoomMove ZoomInMove(int steps, float heightAngle) {
    ZoomMove move;
    // Written as a negation so that NaN is refused too; the move then stays disallowed with no
    // distance.
    if (!(heightAngle > 0))
        return move;
    // At an angle of 0.5 the limit is -40 and a move is -2: from a count of -38 it is allowed,
    // from -40 it is refused.
    move.allowed = float(steps) > kZoomInLimit / heightAngle;
    move.dz = -1.0f / heightAngle;
    move.steps = int(move.dz);
    return move;
}

ZoomMove ZoomOutMove(int steps, float heightAngle) {
    ZoomMove move;
    if (!(heightAngle > 0))
        return move;
    move.allowed = kZoomOutLimit / heightAngle > float(steps);
    move.dz = 1.0f / heightAngle;
    move.steps = int(move.dz);
    return move;
}

float FramedCameraZ(float z, float k0, float k1) {
    // Same angle: keep z exact rather than round it through the product.
    if (!(k1 > 0) || k0 == k1)
        return z;
    // A damaged file's angle can be any finite float: a product that leaves the float range
    // would put the camera at infinity, so z stays as it was.
    const double framed = double(z) * k0 / k1;
    return std::fabs(framed) <= double(std::numeric_limits<float>::max()) ? float(framed) : z;
}

float NormaliseFactor(const C3DBox& box, int type) {
    const float m = std::max({box.max.x - box.min.x, box.max.y - box.min.y, box.max.z - box.min.z});
    if (!(m > 0) || !std::isfinite(m))
        return 0;
    const bool large = type == kTypeText || type == kTypeVRML;
    // Extents of 2, 4 and 1 give m = 4, so a solid gets 7 / 4 = 1.75 and a text 13 / 4 = 3.25.
    return (large ? kNormaliseTextSize : kNormaliseSolidSize) / m;
}

C3DVec NormalisedScale(const C3DVec& scale, float f, int type) {
    C3DVec s = scale;
    s.x *= f;
    s.y *= f;
    if (type != kTypeText)
        s.z *= f;
    return s;
}

C3DRotation DragRotation(const C3DRotation& current, int dx, int dy, int mode, bool ownAxes) {
    SbRotation c = current.ToSb();
    auto apply = [&](const SbRotation& r) { c = ownAxes ? r * c : c * r; };
    const SbRotation ry(kYAxis, dx * kRadiansPerPixel);
    const SbRotation rx(kXAxis, dy * kRadiansPerPixel);
    switch (mode) {
    case 0:
        return current;
    case 3:
        apply(SbRotation(kZAxis, dy * kRadiansPerPixel));
        break;
    case 1:
        apply(ry);
        break;
    case 2:
        apply(rx);
        break;
    case 4:
        apply(rx);
        apply(ry);
        break;
    default:
        return current;
    }
    return C3DRotation(c);
}

C3DRotation TurntableRotation(const C3DRotation& current, int dx, int dy, int mode, Turntable& state) {
    if (mode == 0 || mode == 3)
        return current;
    state.tilt += dy;
    SbRotation c = current.ToSb();
    const SbRotation ry(kYAxis, dx * kRadiansPerPixel);
    const SbRotation rx(kXAxis, dy * kRadiansPerPixel);
    if (mode == 2 || mode == 4) {
        if (std::abs(state.tilt) < kTiltLimit) {
            c = c * rx;
        } else {
            const bool under = state.tilt < 0;
            // At the limit the rotation is rebuilt from the yaw instead of being turned further;
            // 180 pixels times kRadiansPerPixel is about 1.5713, the angle of kTiltedOver. Holding
            // the count at the limit lets a drag back take effect at once: one pixel gives 179 and
            // the ordinary branch.
            state.tilt = under ? -kTiltLimit : kTiltLimit;
            const SbRotation yaw(kYAxis, state.yaw);
            const SbRotation over(under ? -kXAxis : kXAxis, kTiltedOver);
            c = yaw * over;
        }
    }
    if (mode == 1 || mode == 4)
        c = ry * c;
    state.yaw += dx * kRadiansPerPixel;
    return C3DRotation(c);
}

C3DVec PointOnGroundPlane(const C3DVec& n, const C3DVec& f, float z) {
    const float dz = f.z - n.z;
    if (dz == 0)
        return C3DVec(n.x, n.y, z);
    // Solves n.z + t * dz = 0: with n.z = 10 and f.z = -10, t is 0.5, the midpoint.
    const float t = -n.z / dz;
    return C3DVec(n.x + t * (f.x - n.x), n.y + t * (f.y - n.y), z);
}

C3DBox BoxUnion(const C3DBox& a, const C3DBox& b) {
    // An inside-out box is not recognised as empty, so callers must leave such boxes out, as
    // MotionCentre does.
    return C3DBox(C3DVec(std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)),
                  C3DVec(std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)));
}

int ProgressPercent(int passes, int totalPasses) {
    if (totalPasses <= 0)
        return 100;
    // 1 pass of 3 is 1 / 0.03 = 33.3, reported as 33.
    return int(std::lround(passes / (totalPasses * 0.01)));
}

}  // namespace SceneMath
