/*
 * Turns loose triangle corners into an indexed solid and closes it where it can. MakePrintSolid
 * drives the rest: Extent sets the weld tolerance, WeldCorners builds the point list and index
 * triples, and IsClosedSurface picks the path. A closed surface has its winding settled by
 * SignedVolume; an open one goes to ConvexHull, whose indices refer to the welded points until the
 * last step renumbers them. Coordinates are stored as floats, while volume and hull are computed
 * in doubles.
 */
#include "modelexport/PrintSolid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace {

// The weld tolerance as a part of the longest side of the corners' box.
constexpr float kWeldFraction = 1e-5f;

using CVec = std::array<double, 3>;

CVec PointAt(const std::vector<float>& points, uint32_t i) {
    return {points[3 * i], points[3 * i + 1], points[3 * i + 2]};
}
CVec Sub(const CVec& a, const CVec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
CVec Cross(const CVec& a, const CVec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const CVec& a, const CVec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
double Length(const CVec& a) {
    return std::sqrt(Dot(a, a));
}

struct CCellKey {
    int64_t x, y, z;
    bool operator==(const CCellKey& o) const { return x == o.x && y == o.y && z == o.z; }
};
struct CCellHash {
    size_t operator()(const CCellKey& k) const {
        return size_t(k.x * 73856093) ^ size_t(k.y * 19349663) ^ size_t(k.z * 83492791);
    }
};

float Extent(const std::vector<float>& corners) {
    if (corners.empty())
        return 0;
    std::array<float, 3> lo{corners[0], corners[1], corners[2]}, hi = lo;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], corners[i + a]);
            hi[a] = std::max(hi[a], corners[i + a]);
        }
    }
    return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
}

}  // namespace

// Greedy, so the order of the corners matters: with a tolerance of 1, x = 0, 0.8, 1.6 leave points
// at 0 and 1.6, because 0.8 joined 0 and added no point of its own.
CPrintSolid WeldCorners(const std::vector<float>& corners, float tolerance) {
    CPrintSolid solid;
    // A tolerance of 0 would divide by zero below; the tiny cell replaces it, and the comparison
    // then welds equal coordinates only.
    const double cell = tolerance > 0 ? tolerance : 1e-12;
    std::unordered_map<CCellKey, std::vector<uint32_t>, CCellHash> cells;
    auto weld = [&](const float* p) -> uint32_t {
        const CCellKey key{int64_t(std::floor(p[0] / cell)), int64_t(std::floor(p[1] / cell)),
                           int64_t(std::floor(p[2] / cell))};
        // A point within the tolerance lies in this cell or a neighbour.
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    // With a tolerance of 0.1, x = 0.09 falls in cell 0 and 0.11 in cell 1, yet
                    // the two must weld.
                    auto it = cells.find({key.x + dx, key.y + dy, key.z + dz});
                    if (it == cells.end())
                        continue;
                    for (uint32_t i : it->second) {
                        const float* q = &solid.points[3 * i];
                        if (std::fabs(q[0] - p[0]) <= tolerance && std::fabs(q[1] - p[1]) <= tolerance &&
                            std::fabs(q[2] - p[2]) <= tolerance)
                            return i;
                    }
                }
        const uint32_t index = uint32_t(solid.points.size() / 3);
        solid.points.insert(solid.points.end(), p, p + 3);
        cells[key].push_back(index);
        return index;
    };
    std::set<std::array<uint32_t, 3>> seen;
    for (size_t i = 0; i + 8 < corners.size(); i += 9) {
        const uint32_t a = weld(&corners[i]), b = weld(&corners[i + 3]), c = weld(&corners[i + 6]);
        // Points added by a dropped triangle stay in the list, used or not.
        if (a == b || b == c || a == c)
            continue;
        // The same triangle once, whichever corner it starts from.
        std::array<uint32_t, 3> key{a, b, c};
        // Rotation keeps the winding: (5, 2, 7) and (7, 5, 2) both become (2, 7, 5), while the
        // reversed (2, 5, 7) counts as another triangle.
        std::rotate(key.begin(), std::min_element(key.begin(), key.end()), key.end());
        if (!seen.insert(key).second)
            continue;
        solid.triangles.insert(solid.triangles.end(), {a, b, c});
    }
    return solid;
}

// Counts directed edges. A direction used twice means neighbours with opposed windings or more
// than two triangles on one edge.
bool IsClosedSurface(const std::vector<uint32_t>& triangles) {
    if (triangles.empty())
        return false;
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            if (++edges[{triangles[i + k], triangles[i + (k + 1) % 3]}] > 1)
                return false;
        }
    }
    for (const auto& [edge, count] : edges) {
        // A tetrahedron's 12 directed edges form 6 pairs; without one of its triangles, 3 edges
        // have no twin.
        if (edges.find({edge.second, edge.first}) == edges.end())
            return false;
    }
    return true;
}

// Sums the signed tetrahedra between the origin and the triangles. On a closed surface the excess
// cancels, wherever the origin lies; on an open one the result depends on the origin. A face
// (1,0,0), (0,1,0), (0,0,1) adds 1, which is 1/6 after the division.
double SignedVolume(const CPrintSolid& solid) {
    double volume = 0;
    for (size_t i = 0; i + 2 < solid.triangles.size(); i += 3) {
        const CVec a = PointAt(solid.points, solid.triangles[i]);
        const CVec b = PointAt(solid.points, solid.triangles[i + 1]);
        const CVec c = PointAt(solid.points, solid.triangles[i + 2]);
        volume += Dot(a, Cross(b, c));
    }
    return volume / 6.0;
}

// An incremental hull: each point outside the current hull removes the faces it sees and
// joins the horizon they leave. Quadratic, which the few thousand points of a solid afford.
std::vector<uint32_t> ConvexHull(const std::vector<float>& points, float tolerance) {
    const uint32_t n = uint32_t(points.size() / 3);
    if (n < 4)
        return {};
    // A first tetrahedron from points far apart.
    uint32_t i0 = 0, i1 = 0;
    for (uint32_t i = 1; i < n; ++i) {
        if (points[3 * i] < points[3 * i0])
            i0 = i;
        if (points[3 * i] > points[3 * i1])
            i1 = i;
    }
    if (i0 == i1) {
        for (uint32_t i = 0; i < n; ++i)
            if (Length(Sub(PointAt(points, i), PointAt(points, i0))) >
                Length(Sub(PointAt(points, i1), PointAt(points, i0))))
                i1 = i;
    }
    const CVec p0 = PointAt(points, i0), p1 = PointAt(points, i1);
    uint32_t i2 = i0;
    double best = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const double d = Length(Cross(Sub(p1, p0), Sub(PointAt(points, i), p0)));
        if (d > best) {
            best = d;
            i2 = i;
        }
    }
    const CVec normal0 = Cross(Sub(p1, p0), Sub(PointAt(points, i2), p0));
    uint32_t i3 = i0;
    best = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const double d = std::fabs(Dot(normal0, Sub(PointAt(points, i), p0)));
        if (d > best) {
            best = d;
            i3 = i;
        }
    }
    // best is a distance times the length of normal0, so the tolerance is scaled alike. Coincident
    // or collinear points leave no usable normal0 and end here too.
    if (best <= double(tolerance) * Length(normal0) || i2 == i0 || i3 == i0)
        return {};

    // The normal points outward with unit length, so Dot(normal, q) - offset is the signed
    // distance of q from the face's plane, positive outside.
    struct CFace {
        std::array<uint32_t, 3> v;
        CVec normal;
        double offset;
        bool alive = true;
    };
    std::vector<CFace> faces;
    auto addFace = [&](uint32_t a, uint32_t b, uint32_t c) {
        CFace f;
        f.v = {a, b, c};
        const CVec pa = PointAt(points, a);
        f.normal = Cross(Sub(PointAt(points, b), pa), Sub(PointAt(points, c), pa));
        const double len = Length(f.normal);
        if (len > 0)
            f.normal = {f.normal[0] / len, f.normal[1] / len, f.normal[2] / len};
        f.offset = Dot(f.normal, pa);
        faces.push_back(f);
    };
    // The windings make the four normals point outward. If i3 lies on the side normal0 points to,
    // a base i0, i1, i2 would face inward, so it is entered as i0, i2, i1.
    if (Dot(normal0, Sub(PointAt(points, i3), p0)) > 0) {
        addFace(i0, i2, i1);
        addFace(i0, i1, i3);
        addFace(i1, i2, i3);
        addFace(i2, i0, i3);
    } else {
        addFace(i0, i1, i2);
        addFace(i0, i3, i1);
        addFace(i1, i3, i2);
        addFace(i2, i3, i0);
    }
    for (uint32_t p = 0; p < n; ++p) {
        if (p == i0 || p == i1 || p == i2 || p == i3)
            continue;
        const CVec point = PointAt(points, p);
        std::map<std::pair<uint32_t, uint32_t>, int> horizon;
        bool sees = false;
        // Faces are only marked in this loop: adding or erasing one here would invalidate the
        // iteration. Their directed edges are collected for the step after it.
        for (CFace& f : faces) {
            if (!f.alive || Dot(f.normal, point) - f.offset <= tolerance)
                continue;
            f.alive = false;
            sees = true;
            for (int k = 0; k < 3; ++k)
                ++horizon[{f.v[k], f.v[(k + 1) % 3]}];
        }
        if (!sees)
            continue;
        // Edges of removed faces whose twin was not removed form the horizon.
        for (const auto& [edge, count] : horizon) {
            // The edge keeps the direction it had in the removed face, so the new face runs it
            // opposite to the neighbour that stays. Removing one triangle gives three new ones.
            if (horizon.find({edge.second, edge.first}) == horizon.end())
                addFace(edge.first, edge.second, p);
        }
        faces.erase(std::remove_if(faces.begin(), faces.end(), [](const CFace& f) { return !f.alive; }), faces.end());
    }
    std::vector<uint32_t> out;
    for (const CFace& f : faces)
        out.insert(out.end(), f.v.begin(), f.v.end());
    return out;
}

CPrintSolid MakePrintSolid(const std::vector<float>& corners) {
    const float tolerance = Extent(corners) * kWeldFraction;
    CPrintSolid solid = WeldCorners(corners, tolerance);
    if (IsClosedSurface(solid.triangles)) {
        solid.closed = true;
        // A negative volume means the triangles face inward. Swapping two corners in each one
        // reverses them together, so the edges still pair up.
        if (SignedVolume(solid) < 0) {
            for (size_t i = 0; i + 2 < solid.triangles.size(); i += 3)
                std::swap(solid.triangles[i + 1], solid.triangles[i + 2]);
        }
        return solid;
    }
    // The hull stands in only when it loses no point: every point lies on its surface. It
    // is built without a tolerance: one lets a point skip faces it barely sees while it
    // replaces their neighbours, and the surface no longer closes; without one, points
    // on a flat cut or a side simply become corners of flat triangles there.
    const float hullTolerance = tolerance * 10;
    std::vector<uint32_t> hull = ConvexHull(solid.points, 0.0f);
    if (hull.empty())
        return solid;
    const uint32_t n = uint32_t(solid.points.size() / 3);
    for (uint32_t i = 0; i < n; ++i) {
        const CVec p = PointAt(solid.points, i);
        double nearest = INFINITY;
        for (size_t f = 0; f + 2 < hull.size(); f += 3) {
            const CVec a = PointAt(solid.points, hull[f]);
            CVec normal =
                Cross(Sub(PointAt(solid.points, hull[f + 1]), a), Sub(PointAt(solid.points, hull[f + 2]), a));
            const double len = Length(normal);
            if (len == 0)
                continue;
            // No point lies outside the hull beyond rounding, so the least distance to a face's
            // plane is the depth below the surface.
            nearest = std::min(nearest, std::fabs(Dot(normal, Sub(p, a))) / len);
        }
        // The limit comes to 100 weld tolerances: an object 200 long welds at 0.002 and may have
        // points 0.2 deep. One deeper point keeps the welded surface, so a real hollow is not
        // filled.
        if (nearest > hullTolerance * 10)
            return solid;
    }
    // Only the points the hull uses, renumbered.
    CPrintSolid closed;
    std::vector<int64_t> renumber(n, -1);
    for (uint32_t& v : hull) {
        // Numbers follow first use: a hull starting 7, 3, 9 becomes 0, 1, 2, rewritten in place.
        if (renumber[v] < 0) {
            renumber[v] = int64_t(closed.points.size() / 3);
            closed.points.insert(closed.points.end(), &solid.points[3 * v], &solid.points[3 * v] + 3);
        }
        v = uint32_t(renumber[v]);
    }
    closed.triangles = std::move(hull);
    // The flag comes from counting the hull's edges, not from having built a hull.
    closed.closed = IsClosedSurface(closed.triangles);
    return closed;
}
