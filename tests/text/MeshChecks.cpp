/*
 * Checks the soundness of a triangle mesh from its positions and corner indices. ClosedAndOriented
 * compares edges by index, and Volume gives a meaningful figure only for a mesh that passes it.
 * CrossingPairs gathers nearby triangles through a grid and hands each pair once to the triangle
 * test Cross, which chooses between CoplanarOverlap and SegmentPierces. Solid cuts one solid out
 * of a mesh so that it can be checked alone.
 */
#include "tests/text/MeshChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace {

using CVec3 = std::array<double, 3>;

CVec3 Sub(const CVec3& a, const CVec3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
CVec3 Cross(const CVec3& a, const CVec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const CVec3& a, const CVec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Positions are flat x, y, z triples: vertex 2 takes entries 6 to 8.
CVec3 Point(const CTextMesh& m, uint32_t v) {
    return {m.positions[size_t(v) * 3], m.positions[size_t(v) * 3 + 1], m.positions[size_t(v) * 3 + 2]};
}

// The indices v tell whether two triangles share a vertex; lo and hi are the corners of the
// bounding box.
struct CTri {
    std::array<uint32_t, 3> v;
    std::array<CVec3, 3> p;
    CVec3 lo, hi;
};

// In the mesh's own length units: contact no deeper than this counts as touching, not crossing.
constexpr double kEps = 1e-6;

// Whether segment pq passes through the inside of triangle t (not merely touching it).
bool SegmentPierces(const CVec3& p, const CVec3& q, const CTri& t) {
    const CVec3 n = Cross(Sub(t.p[1], t.p[0]), Sub(t.p[2], t.p[0]));
    const double len = std::sqrt(Dot(n, n));
    if (len < 1e-12)
        return false;
    // Signed distances of both ends from the triangle's plane.
    const double dp = Dot(n, Sub(p, t.p[0])) / len, dq = Dot(n, Sub(q, t.p[0])) / len;
    // The ends must lie clearly on opposite sides, so a segment that merely ends on the plane or
    // runs within it does not pierce.
    if (!(dp > kEps && dq < -kEps) && !(dp < -kEps && dq > kEps))
        return false;
    // With dp = 3 and dq = -1, s is 0.75, three quarters of the way to q. The test above keeps the
    // divisor away from zero.
    const double s = dp / (dp - dq);
    const CVec3 x{p[0] + (q[0] - p[0]) * s, p[1] + (q[1] - p[1]) * s, p[2] + (q[2] - p[2]) * s};
    for (int k = 0; k < 3; ++k) {
        const CVec3& a = t.p[size_t(k)];
        const CVec3& b = t.p[size_t((k + 1) % 3)];
        const CVec3 e = Sub(b, a);
        const double el = std::sqrt(Dot(e, e));
        if (el < 1e-12)
            return false;
        // Distance of x inside the edge's side, in the triangle's plane.
        if (Dot(Cross(e, Sub(x, a)), n) / (len * el) <= kEps)
            return false;
    }
    return true;
}

// Two triangles in one plane whose insides overlap (separating axes in 2D, with a margin).
bool CoplanarOverlap(const CTri& a, const CTri& b, const CVec3& n) {
    // Dropping the normal's largest axis flattens the triangles to 2D without collapsing them to a
    // line: for n = (0, 0, 5) z goes, and u and w are x and y.
    int drop = 0;
    for (int k = 1; k < 3; ++k)
        if (std::abs(n[size_t(k)]) > std::abs(n[size_t(drop)]))
            drop = k;
    const int u = (drop + 1) % 3, w = (drop + 2) % 3;
    auto separated = [&](const CTri& s, const CTri& o) {
        for (int k = 0; k < 3; ++k) {
            const CVec3& p = s.p[size_t(k)];
            const CVec3& q = s.p[size_t((k + 1) % 3)];
            // The axis is perpendicular to the edge. Dividing by its length al makes the
            // projections real distances, comparable with kEps.
            const double ax = -(q[size_t(w)] - p[size_t(w)]), ay = q[size_t(u)] - p[size_t(u)];
            const double al = std::hypot(ax, ay);
            if (al < 1e-12)
                continue;
            double sMin = 1e300, sMax = -1e300, oMin = 1e300, oMax = -1e300;
            for (const CVec3& r : s.p) {
                const double d = (r[size_t(u)] * ax + r[size_t(w)] * ay) / al;
                sMin = std::min(sMin, d), sMax = std::max(sMax, d);
            }
            for (const CVec3& r : o.p) {
                const double d = (r[size_t(u)] * ax + r[size_t(w)] * ay) / al;
                oMin = std::min(oMin, d), oMax = std::max(oMax, d);
            }
            // Triangles that only share a border have ranges meeting at one value, say sMax = oMin
            // = 1, and count as separated.
            if (sMax <= oMin + kEps || oMax <= sMin + kEps)
                return true;
        }
        return false;
    };
    // Two convex shapes in a plane are apart exactly when an edge of either gives a separating
    // axis, so both calls are needed.
    return !separated(a, b) && !separated(b, a);
}

bool Cross(const CTri& a, const CTri& b) {
    const CVec3 n = Cross(Sub(a.p[1], a.p[0]), Sub(a.p[2], a.p[0]));
    const double len = std::sqrt(Dot(n, n));
    if (len < 1e-12)
        return false;
    bool coplanar = true;
    for (const CVec3& q : b.p)
        coplanar = coplanar && std::abs(Dot(n, Sub(q, a.p[0])) / len) < kEps;
    if (coplanar)
        return CoplanarOverlap(a, b, n);
    // Where two triangles in different planes cross, an edge of one passes through the other, so
    // each one's edges are tried against the other.
    for (int k = 0; k < 3; ++k) {
        if (SegmentPierces(a.p[size_t(k)], a.p[size_t((k + 1) % 3)], b) ||
            SegmentPierces(b.p[size_t(k)], b.p[size_t((k + 1) % 3)], a))
            return true;
    }
    return false;
}

}  // namespace

namespace MeshChecks {

// In a closed, consistently turned surface each directed edge occurs once and its reverse once:
// triangles (0, 1, 2) and (2, 1, 3) use 1-2 and 2-1. Vertices are compared by index, so a seam
// between duplicate vertices at one place is reported as open. The result is empty when all edges
// match.
std::string ClosedAndOriented(const CTextMesh& mesh) {
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = mesh.corners[t * 3 + size_t(k)], b = mesh.corners[t * 3 + size_t((k + 1) % 3)];
            if (a == b)
                return "triangle " + std::to_string(t) + " repeats a vertex";
            ++directed[{a, b}];
        }
    }
    for (const auto& [edge, count] : directed) {
        auto reverse = directed.find({edge.second, edge.first});
        const int back = reverse == directed.end() ? 0 : reverse->second;
        if (count != 1 || back != 1) {
            std::ostringstream s;
            const CVec3 a = Point(mesh, edge.first), b = Point(mesh, edge.second);
            s << "edge (" << a[0] << " " << a[1] << " " << a[2] << ") - (" << b[0] << " " << b[1] << " " << b[2]
              << ") is used " << count << " times this way and " << back << " times back";
            return s.str();
        }
    }
    return {};
}

// Sums the signed tetrahedra from the origin to each triangle. For a closed mesh the parts outside
// cancel, and the sum is positive when the faces turn counterclockwise seen from outside.
double Volume(const CTextMesh& mesh) {
    double v = 0;
    for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const CVec3 a = Point(mesh, mesh.corners[t * 3]);
        const CVec3 b = Point(mesh, mesh.corners[t * 3 + 1]);
        const CVec3 c = Point(mesh, mesh.corners[t * 3 + 2]);
        v += Dot(a, Cross(b, c)) / 6.0;
    }
    return v;
}

// solidEnds holds running triangle counts: with {12, 30}, solid 1 is triangles 12 to 29, corners
// 36 to 89. All positions are copied so that the corner indices stay valid. The index must be
// below solidEnds.size().
CTextMesh Solid(const CTextMesh& mesh, size_t index) {
    CTextMesh out;
    out.positions = mesh.positions;
    out.normals = mesh.normals;
    const size_t begin = index == 0 ? 0 : mesh.solidEnds[index - 1];
    const size_t end = mesh.solidEnds[index];
    out.corners.assign(mesh.corners.begin() + long(begin * 3), mesh.corners.begin() + long(end * 3));
    out.cornerNormals.assign(mesh.cornerNormals.begin() + long(begin * 3),
                             mesh.cornerNormals.begin() + long(end * 3));
    out.solidEnds.push_back(uint32_t(end - begin));
    return out;
}

// Returns the number of crossing pairs. first may be null, and is left untouched when nothing
// crosses.
size_t CrossingPairs(const CTextMesh& mesh, std::string* first) {
    std::vector<CTri> tris(mesh.TriangleCount());
    CVec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    std::vector<double> sizes;
    for (size_t t = 0; t < tris.size(); ++t) {
        CTri& tri = tris[t];
        for (int k = 0; k < 3; ++k) {
            tri.v[size_t(k)] = mesh.corners[t * 3 + size_t(k)];
            tri.p[size_t(k)] = Point(mesh, tri.v[size_t(k)]);
        }
        tri.lo = tri.hi = tri.p[0];
        for (const CVec3& p : tri.p)
            for (int a = 0; a < 3; ++a) {
                tri.lo[size_t(a)] = std::min(tri.lo[size_t(a)], p[size_t(a)]);
                tri.hi[size_t(a)] = std::max(tri.hi[size_t(a)], p[size_t(a)]);
            }
        for (int a = 0; a < 3; ++a) {
            lo[size_t(a)] = std::min(lo[size_t(a)], tri.lo[size_t(a)]);
            hi[size_t(a)] = std::max(hi[size_t(a)], tri.hi[size_t(a)]);
        }
        sizes.push_back(std::max({tri.hi[0] - tri.lo[0], tri.hi[1] - tri.lo[1], tri.hi[2] - tri.lo[2]}));
    }
    // The median below needs at least one triangle.
    if (tris.empty())
        return 0;
    // A grid of cells twice a typical triangle; each triangle is listed in every cell its box
    // meets.
    std::nth_element(sizes.begin(), sizes.begin() + long(sizes.size() / 2), sizes.end());
    // nth_element has put only the median in its place. The lower bound keeps the cell from
    // shrinking to zero when most triangles are tiny.
    const double cell = std::max(2 * sizes[sizes.size() / 2], 1e-3);
    auto index = [&](double x, int a) { return long(std::floor((x - lo[size_t(a)]) / cell)); };
    std::unordered_map<long long, std::vector<uint32_t>> grid;
    // Different cells may get the same key; that only adds candidates, which the box test below
    // sorts out.
    auto key = [](long x, long y, long z) {
        return (((long long)x * 73856093) ^ ((long long)y * 19349663) ^ ((long long)z * 83492791));
    };
    for (size_t t = 0; t < tris.size(); ++t)
        for (long x = index(tris[t].lo[0], 0); x <= index(tris[t].hi[0], 0); ++x)
            for (long y = index(tris[t].lo[1], 1); y <= index(tris[t].hi[1], 1); ++y)
                for (long z = index(tris[t].lo[2], 2); z <= index(tris[t].hi[2], 2); ++z)
                    grid[key(x, y, z)].push_back(uint32_t(t));
    size_t crossings = 0;
    std::vector<std::pair<uint32_t, uint32_t>> tested;
    for (const auto& [cellKey, members] : grid) {
        for (size_t i = 0; i < members.size(); ++i)
            for (size_t j = i + 1; j < members.size(); ++j) {
                const CTri& a = tris[members[i]];
                const CTri& b = tris[members[j]];
                bool shared = false;
                for (uint32_t va : a.v)
                    for (uint32_t vb : b.v)
                        shared = shared || va == vb;
                // Neighbours touch at their common vertex, so they are left out and a crossing
                // between them is not counted. This also drops a triangle listed twice under one
                // key.
                if (shared)
                    continue;
                bool apart = false;
                for (int k = 0; k < 3; ++k)
                    apart = apart || a.hi[size_t(k)] < b.lo[size_t(k)] || b.hi[size_t(k)] < a.lo[size_t(k)];
                if (apart)
                    continue;
                // The smaller index goes first, so a pair met in several cells gives equal
                // entries.
                tested.push_back({std::min(members[i], members[j]), std::max(members[i], members[j])});
            }
    }
    // unique removes only adjacent duplicates, hence the sort, which also makes the pair reported
    // in first independent of the hash map's order.
    std::sort(tested.begin(), tested.end());
    tested.erase(std::unique(tested.begin(), tested.end()), tested.end());
    for (const auto& [i, j] : tested) {
        if (!Cross(tris[i], tris[j]))
            continue;
        if (crossings++ == 0 && first) {
            std::ostringstream s;
            for (const CTri* t : {&tris[i], &tris[j]}) {
                s << "[";
                for (const CVec3& p : t->p)
                    s << "(" << p[0] << " " << p[1] << " " << p[2] << ")";
                s << "] ";
            }
            *first = s.str();
        }
    }
    return crossings;
}

}  // namespace MeshChecks
