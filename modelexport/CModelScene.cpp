/*
 * Turns corners from object space into scene space and sums triangle counts from the parts up to
 * the scene. Place moves a single point, and PlacedPositions runs it over the corners of an
 * object's parts.
 */
#include "modelexport/CModelScene.h"

namespace {

// q * v * q^-1 for a unit quaternion (x, y, z, w).
std::array<float, 3> Rotate(const std::array<float, 4>& q, const std::array<float, 3>& v) {
    // A quarter turn about z, q = (0, 0, 0.7071, 0.7071), takes v = (1, 0, 0) to t = (0, 1.4142,
    // 0) and on to (0, 1, 0). A q that is not of unit length distorts the result.
    const float x = q[0], y = q[1], z = q[2], w = q[3];
    // t = 2 * cross(q.xyz, v); v' = v + w * t + cross(q.xyz, t)
    const float tx = 2 * (y * v[2] - z * v[1]);
    const float ty = 2 * (z * v[0] - x * v[2]);
    const float tz = 2 * (x * v[1] - y * v[0]);
    return {v[0] + w * tx + (y * tz - z * ty), v[1] + w * ty + (z * tx - x * tz), v[2] + w * tz + (x * ty - y * tx)};
}

}  // namespace

std::array<float, 3> Place(const CModelPlacement& placement, const float* point) {
    // Scale comes first, while the axes are still the object's own, then the turn, then the shift;
    // another order gives another placement.
    const std::array<float, 3> scaled{point[0] * placement.scale[0], point[1] * placement.scale[1],
                                      point[2] * placement.scale[2]};
    const std::array<float, 3> turned = Rotate(placement.rotation, scaled);
    return {turned[0] + placement.translation[0], turned[1] + placement.translation[1],
            turned[2] + placement.translation[2]};
}

size_t CModelObject::TriangleCount() const {
    size_t n = 0;
    for (const CModelPart& part : parts)
        n += part.TriangleCount();
    return n;
}

std::vector<float> CModelObject::PlacedPositions() const {
    std::vector<float> out;
    out.reserve(TriangleCount() * 9);
    for (const CModelPart& part : parts) {
        for (size_t i = 0; i + 2 < part.positions.size(); i += 3) {
            const std::array<float, 3> p = Place(placement, &part.positions[i]);
            out.insert(out.end(), p.begin(), p.end());
        }
    }
    return out;
}

size_t CModelScene::TriangleCount() const {
    size_t n = 0;
    for (const CModelObject& object : objects)
        n += object.TriangleCount();
    return n;
}
