#include "scene/SpotlightHandleMath.h"

#include <cmath>

namespace SpotlightHandleMath {

namespace {
const SbVec3f kConeAxis(0, 1, 0);  // the tip of a cone points along +y
}  // namespace

C3DVec UnitVector(const C3DVec& v) {
    C3DVec unit = v;
    unit.Normalize();
    return unit;
}

C3DVec HandlePositionForLight(const C3DVec& location) {
    return UnitVector(location) * kHandleDistance;
}

C3DVec LightLocationForHandle(const C3DVec& position) {
    return position * kLightDistanceFactor;
}

C3DVec SpreadOverBounds(const C3DVec& position, const C3DBox& bounds) {
    return UnitVector(position) * ((bounds.max.x - bounds.min.x) * kBoundsSpread);
}

C3DRotation AimRotation(const C3DVec& position, const C3DVec& centre) {
    const C3DVec d = centre - position;
    if (d.x == 0 && d.y == 0 && d.z == 0)
        return C3DRotation(C3DVec(0, 0, 1), 0);
    return C3DRotation(SbRotation(kConeAxis, d.ToSb()));
}

C3DVec SwingPosition(const C3DVec& p, float yaw, float pitch) {
    const float ca = std::cos(yaw), sa = std::sin(yaw);
    const float x1 = p.x * ca - p.z * sa;
    const float z1 = p.x * sa + p.z * ca;
    const float cb = std::cos(pitch), sb = std::sin(pitch);
    const float y2 = p.y * cb - z1 * sb;
    const float z2 = p.y * sb + z1 * cb;
    return C3DVec(x1, y2, z2);
}

SwingAngles DragSwingAngles(int lastX, int lastY, int x, int y) {
    // The tool measures movement as last minus current, so a drag to the right is a
    // negative delta, which turns +z (the front) towards +x.
    const float deltaX = float(lastX) - float(x);
    const float deltaY = float(lastY) - float(y);
    SwingAngles angles;
    angles.yaw = deltaX * kSwingRadiansPerPixel;
    angles.pitch = -deltaY * kSwingRadiansPerPixel;
    return angles;
}

C3DVec SwingHandle(const C3DVec& position, int lastX, int lastY, int x, int y) {
    const SwingAngles a = DragSwingAngles(lastX, lastY, x, y);
    return SwingPosition(position, a.yaw, a.pitch);
}

}  // namespace SpotlightHandleMath
