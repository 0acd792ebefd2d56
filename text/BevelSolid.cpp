#include "text/BevelSolid.h"

#include <GL/glu.h>
#include <clipper.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <unordered_map>
#include <memory>
#include <tuple>
#include <utility>

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// Offsetting works on integers: 2^16 to the text unit keeps a 10,000-letter line far inside
// the range the offsetter computes exactly, and a step far below anything visible.
constexpr double kScale = 65536.0;
// Insets closer than this (integer units, 1/1000 of a text unit) are one offset: a ring
// thinner than it would hold only slivers.
constexpr double kSameInset = 64.0;
constexpr float kMaxProfileExtent = 10000.0f;  // text units
// Neighbouring edges or profile segments that turn by less than this share their normals.
const double kCreaseCos = std::cos(25.0 * M_PI / 180.0);

struct CVec2 {
    double x = 0, y = 0;
};

CVec2 Normalised(CVec2 v) {
    const double l = std::sqrt(v.x * v.x + v.y * v.y);
    return l > 0 ? CVec2{v.x / l, v.y / l} : CVec2{0, 0};
}

// How the outline turns at a vertex: the outward normals of the edge before and after it,
// whether the turn is gentle enough to share one normal, and whether it is convex.
struct CCornerFrame {
    CVec2 before;
    CVec2 after;
    bool smooth = true;
    bool convex = true;
};

// One inset of the outline: its contours (the region on their left: outer ones counter-
// clockwise, holes clockwise) and the frame of every vertex.
struct COffset {
    double inset = 0;  // integer units
    Paths paths;
    std::vector<std::vector<CCornerFrame>> frames;
};

// A vertex of a contour: which path of an offset and which point of it.
struct CContourVertex {
    uint32_t path = 0;
    uint32_t point = 0;
};

// A triangle corner of a 2D triangulation between offsets: on offset `side` (0 or 1 of the
// pair; 0 alone for a cap) or, for side 2, a point the tessellator added.
struct CCorner {
    uint8_t side = 0;
    CContourVertex at;
};
using CTriangle2 = std::array<CCorner, 3>;

// A point the tessellator made where contours met: its place and how much of it lies on
// side 0.
struct CAddedPoint {
    CVec2 at;
    double weight0 = 1;
};

// Triangles run counter-clockwise seen from +z (the tessellator's and the stitching's own order).
struct CTriangulation {
    std::vector<CTriangle2> triangles;
    std::vector<CAddedPoint> added;
    bool stitched = true;  // every contour stitched to its partner: the offsets correspond
};

// --- outlines and offsets

Paths ToPaths(const CContours& contours) {
    Paths paths;
    paths.reserve(contours.size());
    for (const CContour& c : contours) {
        Path p;
        p.reserve(c.size());
        for (const CPoint2& q : c)
            p.push_back(IntPoint(cInt(std::llround(q.x * kScale)), cInt(std::llround(q.y * kScale))));
        if (p.size() >= 3)
            paths.push_back(std::move(p));
    }
    return paths;
}

// Where two contours of one region meet (a stroke that an offset splits, letters that
// touch), rounding to integers can leave one contour's vertex a fraction of a unit across
// the other's edge. The tessellator then splits both edges at crossing points of its own,
// while the walls and the stitched rings beside it use the edges whole: the solid gets a
// slit. So every vertex within this distance of another vertex takes that vertex's place,
// and every vertex this close to an edge (of another contour or a part of its own that is
// not its neighbour) becomes a vertex of that edge as well: the contours then meet in
// points they both have, which the tessellator merges.
constexpr double kTouching = 2.0;  // integer units

double Distance2(const IntPoint& a, const IntPoint& b) {
    const double dx = double(a.X - b.X), dy = double(a.Y - b.Y);
    return dx * dx + dy * dy;
}

void MeetInSharedPoints(Paths& paths) {
    struct CEdge {
        uint32_t path, index;
        cInt minY, maxY;
    };
    struct CSplit {
        double along;
        IntPoint at;
    };
    std::vector<CEdge> edges;
    std::vector<CContourVertex> vertices;
    for (size_t p = 0; p < paths.size(); ++p) {
        const size_t n = paths[p].size();
        for (size_t i = 0; i < n; ++i) {
            const IntPoint& a = paths[p][i];
            const IntPoint& b = paths[p][(i + 1) % n];
            edges.push_back({uint32_t(p), uint32_t(i), std::min(a.Y, b.Y), std::max(a.Y, b.Y)});
            vertices.push_back({uint32_t(p), uint32_t(i)});
        }
    }
    auto at = [&](const CContourVertex& v) -> const IntPoint& { return paths[v.path][v.point]; };
    std::sort(edges.begin(), edges.end(), [](const CEdge& a, const CEdge& b) { return a.minY < b.minY; });
    std::sort(vertices.begin(), vertices.end(),
              [&](const CContourVertex& a, const CContourVertex& b) { return at(a).Y < at(b).Y; });
    std::map<std::pair<uint32_t, uint32_t>, std::vector<CSplit>> splits;  // by edge
    std::map<std::pair<uint32_t, uint32_t>, IntPoint> moves;              // by vertex
    std::vector<CEdge> active;
    size_t nextEdge = 0;
    const double reach2 = kTouching * kTouching;
    for (const CContourVertex& v : vertices) {
        const IntPoint& q = at(v);
        while (nextEdge < edges.size() && double(edges[nextEdge].minY) <= double(q.Y) + kTouching)
            active.push_back(edges[nextEdge++]);
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [&](const CEdge& e) { return double(e.maxY) < double(q.Y) - kTouching; }),
                     active.end());
        for (const CEdge& e : active) {
            const size_t n = paths[e.path].size();
            const uint32_t after = uint32_t((e.index + 1) % n);
            if (e.path == v.path && (e.index == v.point || after == v.point))
                continue;
            const IntPoint& a = paths[e.path][e.index];
            const IntPoint& b = paths[e.path][after];
            if (double(q.X) < double(std::min(a.X, b.X)) - kTouching ||
                double(q.X) > double(std::max(a.X, b.X)) + kTouching)
                continue;
            const double toA = Distance2(q, a), toB = Distance2(q, b);
            if (toA <= reach2 || toB <= reach2) {
                // Two vertices that (nearly) coincide: the later of the two moves onto the
                // earlier, once (each pair is seen from both of its vertices).
                const CContourVertex other{e.path, toA <= toB ? e.index : after};
                if (at(other) != q && std::make_pair(other.path, other.point) > std::make_pair(v.path, v.point))
                    moves.emplace(std::make_pair(other.path, other.point), q);
                continue;
            }
            const double ex = double(b.X - a.X), ey = double(b.Y - a.Y);
            const double length2 = ex * ex + ey * ey;
            const double along = (double(q.X - a.X) * ex + double(q.Y - a.Y) * ey) / length2;
            if (along <= 0 || along >= 1)
                continue;
            const double cross = double(q.X - a.X) * ey - double(q.Y - a.Y) * ex;
            if (cross * cross <= reach2 * length2)
                splits[{e.path, e.index}].push_back({along, q});
        }
    }
    if (splits.empty() && moves.empty())
        return;
    for (const auto& [vertex, to] : moves)
        paths[vertex.first][vertex.second] = to;
    for (uint32_t p = 0; p < paths.size(); ++p) {
        Path conformed;
        conformed.reserve(paths[p].size());
        for (uint32_t i = 0; i < paths[p].size(); ++i) {
            if (conformed.empty() || conformed.back() != paths[p][i])
                conformed.push_back(paths[p][i]);
            auto found = splits.find({p, i});
            if (found == splits.end())
                continue;
            std::vector<CSplit>& onEdge = found->second;
            std::sort(onEdge.begin(), onEdge.end(),
                      [](const CSplit& a, const CSplit& b) { return a.along < b.along; });
            for (const CSplit& split : onEdge)
                if (conformed.back() != split.at)
                    conformed.push_back(split.at);
        }
        while (conformed.size() > 1 && conformed.back() == conformed.front())
            conformed.pop_back();
        paths[p] = std::move(conformed);
    }
}

Paths Union(const Paths& paths) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    Paths out;
    clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    ClipperLib::CleanPolygons(out);
    MeetInSharedPoints(out);
    out.erase(std::remove_if(out.begin(), out.end(), [](const Path& p) { return p.size() < 3; }), out.end());
    return out;
}

Paths Offset(const Paths& paths, double by, double arcTolerance) {
    ClipperLib::ClipperOffset offset(2.0, arcTolerance);
    offset.AddPaths(paths, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    Paths out;
    offset.Execute(out, by);
    ClipperLib::CleanPolygons(out);
    MeetInSharedPoints(out);
    out.erase(std::remove_if(out.begin(), out.end(), [](const Path& p) { return p.size() < 3; }), out.end());
    return out;
}

// The region moved inwards by `by`.
Paths Inset(const Paths& paths, double by, double arcTolerance) {
    return Offset(paths, -by, arcTolerance);
}

CVec2 EdgeNormal(const IntPoint& a, const IntPoint& b) {
    // The region lies on the left of a -> b, so outward is the right-hand side.
    return Normalised({double(b.Y - a.Y), -double(b.X - a.X)});
}

std::vector<CCornerFrame> FramesOf(const Path& path) {
    const size_t n = path.size();
    std::vector<CCornerFrame> frames(n);
    for (size_t i = 0; i < n; ++i) {
        const IntPoint& prev = path[(i + n - 1) % n];
        const IntPoint& here = path[i];
        const IntPoint& next = path[(i + 1) % n];
        CCornerFrame& f = frames[i];
        f.before = EdgeNormal(prev, here);
        f.after = EdgeNormal(here, next);
        f.smooth = f.before.x * f.after.x + f.before.y * f.after.y >= kCreaseCos;
        const double turn =
            double(here.X - prev.X) * double(next.Y - here.Y) - double(here.Y - prev.Y) * double(next.X - here.X);
        f.convex = turn >= 0;
    }
    return frames;
}

// --- the profile as steps: a depth and an offset each

struct CStep {
    double z = 0;
    int offset = 0;
};

// A profile point as a depth and an inset (integer units) of the outline.
struct CProfileStep {
    double z = 0;
    double inset = 0;
};

// The profile's usable points: finite, within reach, each different from the one before.
std::vector<CProfileStep> ProfileSteps(const CBevelSpec& spec) {
    std::vector<CProfilePoint> points;
    for (const CProfilePoint& p : spec.profile) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        // A damaged record's sizes beyond any letter's are cut to a size that offsets (to
        // nothing) without leaving the integers' range.
        const CProfilePoint q{std::clamp(p.x, -kMaxProfileExtent, kMaxProfileExtent),
                              std::clamp(p.y, -kMaxProfileExtent, kMaxProfileExtent)};
        if (points.empty() || points.back().x != q.x || points.back().y != q.y)
            points.push_back(q);
    }
    std::vector<CProfileStep> steps;
    if (points.empty())
        return steps;
    float top = points[0].y;
    for (const CProfilePoint& p : points)
        top = std::max(top, p.y);
    for (const CProfilePoint& p : points) {
        // (+ 0.0 makes a depth of -0 plain 0: the two would be one depth but two keys.)
        const CProfileStep step{-double(p.x) + 0.0, double(top - p.y) * kScale};
        // A profile that goes back the way it came (a square bevel without depth goes in
        // and out again at one depth) would make a fin of two faces on one place; the two
        // segments cancel.
        if (steps.size() >= 2 && steps[steps.size() - 2].z == step.z && steps[steps.size() - 2].inset == step.inset) {
            steps.pop_back();
            continue;
        }
        steps.push_back(step);
    }
    return steps;
}

// The outline's offsets, each made when first asked for, from the outline itself
// (offsetting an offset again would round its rounded corners once more, doubling their
// points at every step). They nest as long as a rounded join strays from its arc by less
// than the gap between two insets, which the arc tolerance sees to.
class COffsets {
public:
    COffsets(const Paths& outline, double arcTolerance) : m_outline(outline), m_arcTolerance(arcTolerance) {}

    int At(double inset) {
        for (size_t i = 0; i < m_offsets.size(); ++i)
            if (std::abs(m_offsets[i].inset - inset) < kSameInset)
                return int(i);
        COffset offset;
        offset.inset = inset;
        // A deeper inset of nothing is nothing.
        if (inset < m_emptyFrom) {
            offset.paths = inset < kSameInset ? m_outline : Inset(m_outline, inset, m_arcTolerance);
            if (offset.paths.empty())
                m_emptyFrom = inset;
        }
        for (const Path& p : offset.paths)
            offset.frames.push_back(FramesOf(p));
        m_offsets.push_back(std::move(offset));
        return int(m_offsets.size() - 1);
    }

    const COffset& operator[](int i) const { return m_offsets[size_t(i)]; }

private:
    const Paths& m_outline;
    double m_arcTolerance;
    std::deque<COffset> m_offsets;  // held by reference while more are made
    double m_emptyFrom = std::numeric_limits<double>::infinity();
};

// --- triangulating the region of one offset or the ring between two

double Cross(const IntPoint& o, const IntPoint& a, const IntPoint& b) {
    return double(a.X - o.X) * double(b.Y - o.Y) - double(a.Y - o.Y) * double(b.X - o.X);
}

// Stitches two contours that bound a ring on their own, walking both at once and always
// taking the shorter diagonal. Fails (false) when a triangle would turn over, which the
// tessellator then handles.
bool Stitch(const Path& a, uint32_t pathA, const Path& b, uint32_t pathB, std::vector<CTriangle2>& out) {
    const size_t n = a.size(), m = b.size();
    size_t j0 = 0;
    for (size_t j = 1; j < m; ++j)
        if (Distance2(a[0], b[j]) < Distance2(a[0], b[j0]))
            j0 = j;
    std::vector<CTriangle2> made;
    made.reserve(n + m);
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        const IntPoint& ai = a[i % n];
        const IntPoint& bj = b[(j0 + j) % m];
        bool advanceA;
        if (i == n)
            advanceA = false;
        else if (j == m)
            advanceA = true;
        else
            advanceA = Distance2(a[(i + 1) % n], bj) <= Distance2(ai, b[(j0 + j + 1) % m]);
        const CCorner ca{0, {pathA, uint32_t(i % n)}};
        const CCorner cb{1, {pathB, uint32_t((j0 + j) % m)}};
        if (advanceA) {
            const IntPoint& next = a[(i + 1) % n];
            if (Cross(ai, next, bj) <= 0)
                return false;
            made.push_back({ca, CCorner{0, {pathA, uint32_t((i + 1) % n)}}, cb});
            ++i;
        } else {
            const IntPoint& next = b[(j0 + j + 1) % m];
            if (Cross(ai, next, bj) <= 0)
                return false;
            made.push_back({ca, CCorner{1, {pathB, uint32_t((j0 + j + 1) % m)}}, cb});
            ++j;
        }
    }
    out.insert(out.end(), made.begin(), made.end());
    return true;
}

bool InsideRing(const IntPoint& p, const Path& a, const Path& b) {
    const int inA = ClipperLib::PointInPolygon(p, a);
    const int inB = ClipperLib::PointInPolygon(p, b);
    return inA != -1 && inB != -1 && (inA == 1) != (inB == 1);
}

// Whether paths a (of side 0) and b (of side 1) bound a ring that holds no other contour.
bool FormRing(const Paths& side0, size_t ia, const Paths& side1, size_t ib) {
    const Path& a = side0[ia];
    const Path& b = side1[ib];
    if (ClipperLib::Orientation(a) != ClipperLib::Orientation(b))
        return false;
    // Side 1 lies deeper inside the region: inside an outer contour, around a hole.
    const bool outer = ClipperLib::Orientation(a);
    if (outer ? ClipperLib::PointInPolygon(b[0], a) != 1 : ClipperLib::PointInPolygon(a[0], b) != 1)
        return false;
    for (size_t k = 0; k < side0.size(); ++k)
        if (k != ia && InsideRing(side0[k][0], a, b))
            return false;
    for (size_t k = 0; k < side1.size(); ++k)
        if (k != ib && InsideRing(side1[k][0], a, b))
            return false;
    return true;
}

// The tessellator's view of a vertex: its coordinates (which it keeps pointers to) and
// which corner it is.
struct CTessVertex {
    GLdouble xyz[3];
    CCorner corner;
    int added = -1;  // index into the added points for side 2
};

struct CTessState {
    std::deque<CTessVertex> vertices;
    CTriangulation* out = nullptr;
    std::vector<CTessVertex*> pending;
    bool failed = false;
};

void TessVertex(void* data, void* user) {
    auto* state = static_cast<CTessState*>(user);
    state->pending.push_back(static_cast<CTessVertex*>(data));
    if (state->pending.size() == 3) {
        CTriangle2 t;
        for (int k = 0; k < 3; ++k) {
            const CTessVertex* v = state->pending[size_t(k)];
            t[size_t(k)] = v->added >= 0 ? CCorner{2, {0, uint32_t(v->added)}} : v->corner;
        }
        state->out->triangles.push_back(t);
        state->pending.clear();
    }
}

void TessCombine(GLdouble coords[3], void* data[4], GLfloat weight[4], void** outData, void* user) {
    auto* state = static_cast<CTessState*>(user);
    // Contours that touch meet in points they both have: the tessellator merges them, and
    // the first of them stands for both (the mesh welds equal points afterwards).
    for (int k = 0; k < 4; ++k) {
        auto* v = static_cast<CTessVertex*>(data[k]);
        if (v && weight[k] > 0 && v->xyz[0] == coords[0] && v->xyz[1] == coords[1]) {
            *outData = v;
            return;
        }
    }
    CAddedPoint p{{coords[0], coords[1]}, 0};
    for (int k = 0; k < 4; ++k) {
        const auto* v = static_cast<const CTessVertex*>(data[k]);
        if (!v)
            continue;
        const double w0 = v->added >= 0 ? state->out->added[size_t(v->added)].weight0 : (v->corner.side == 0 ? 1 : 0);
        p.weight0 += double(weight[k]) * w0;
    }
    state->out->added.push_back(p);
    CTessVertex v{};
    v.xyz[0] = coords[0];
    v.xyz[1] = coords[1];
    v.xyz[2] = 0;
    v.added = int(state->out->added.size() - 1);
    state->vertices.push_back(v);
    *outData = &state->vertices.back();
}

void TessEdgeFlag(GLboolean, void*) {}  // asking for edge flags makes the tessellator emit plain triangles

void TessError(GLenum, void* user) {
    static_cast<CTessState*>(user)->failed = true;
}

struct CTessDeleter {
    void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

// The region the contours enclose by the odd rule, as triangles.
void Tessellate(const std::vector<std::pair<const Path*, CContourVertex>>& contours,
                const std::vector<uint8_t>& sides, CTriangulation& out) {
    if (contours.empty())
        return;
    std::unique_ptr<GLUtesselator, CTessDeleter> tess(gluNewTess());
    if (!tess)
        return;
    CTessState state;
    state.out = &out;
    gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<void (*)()>(&TessVertex));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<void (*)()>(&TessCombine));
    gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<void (*)()>(&TessEdgeFlag));
    gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<void (*)()>(&TessError));
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessNormal(tess.get(), 0, 0, 1);
    const size_t before = out.triangles.size();
    gluTessBeginPolygon(tess.get(), &state);
    for (size_t c = 0; c < contours.size(); ++c) {
        const Path& path = *contours[c].first;
        gluTessBeginContour(tess.get());
        for (size_t k = 0; k < path.size(); ++k) {
            CTessVertex v{};
            v.xyz[0] = GLdouble(path[k].X);
            v.xyz[1] = GLdouble(path[k].Y);
            v.xyz[2] = 0;
            v.corner = {sides[c], {contours[c].second.path, uint32_t(k)}};
            state.vertices.push_back(v);
            gluTessVertex(tess.get(), state.vertices.back().xyz, &state.vertices.back());
        }
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
    if (state.failed)
        out.triangles.resize(before);
}

// --- improving the tessellator's triangles

// Whether d lies inside the circle through a, b, c (counter-clockwise).
bool InCircle(const CVec2& a, const CVec2& b, const CVec2& c, const CVec2& d) {
    const long double ax = a.x - d.x, ay = a.y - d.y, bx = b.x - d.x, by = b.y - d.y, cx = c.x - d.x, cy = c.y - d.y;
    const long double det = (ax * ax + ay * ay) * (bx * cy - cx * by) - (bx * bx + by * by) * (ax * cy - cx * ay) +
                            (cx * cx + cy * cy) * (ax * by - bx * ay);
    return det > 0;
}

double Cross2(const CVec2& o, const CVec2& a, const CVec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Flips the inner edges of triangles [first, end) until each pair is Delaunay. The
// tessellator sweeps the plane and leaves long slivers from one end of a contour to the
// other; lifted into a bevel those shade as streaks. Delaunay triangles join near points,
// which across a ring between two offsets means points on both of them, so the bevel
// slopes where it should. Contour edges are kept, so the ring's border is unchanged.
void MakeDelaunay(CTriangulation& t, size_t first, const std::array<const COffset*, 2>& sides) {
    const size_t count = t.triangles.size() - first;
    if (count < 2)
        return;
    auto key = [](const CCorner& c) {
        return (uint64_t(c.side) << 56) ^ (uint64_t(c.at.path) << 32) ^ uint64_t(c.at.point);
    };
    auto where = [&](const CCorner& c) -> CVec2 {
        if (c.side == 2)
            return t.added[c.at.point].at;
        const IntPoint& p = sides[c.side]->paths[c.at.path][c.at.point];
        return {double(p.X), double(p.Y)};
    };
    // A contour's own edge joins neighbouring points of one path.
    auto isBorder = [&](const CCorner& a, const CCorner& b) {
        if (a.side == 2 || b.side == 2)
            return true;  // a point the tessellator added lies on a border
        if (a.side != b.side || a.at.path != b.at.path)
            return false;
        const uint32_t n = uint32_t(sides[a.side]->paths[a.at.path].size());
        return (a.at.point + 1) % n == b.at.point || (b.at.point + 1) % n == a.at.point;
    };
    auto edgeKey = [&](const CCorner& a, const CCorner& b) {
        const uint64_t ka = key(a), kb = key(b);
        return std::make_pair(std::min(ka, kb), std::max(ka, kb));
    };
    struct CPairHash {
        size_t operator()(const std::pair<uint64_t, uint64_t>& p) const {
            return p.first * 0x9E3779B97F4A7C15ull ^ p.second;
        }
    };
    std::unordered_map<std::pair<uint64_t, uint64_t>, std::array<uint32_t, 2>, CPairHash> owners;
    owners.reserve(count * 3);
    auto note = [&](size_t tri, int k) {
        const CTriangle2& x = t.triangles[tri];
        auto [at, made] = owners.emplace(edgeKey(x[size_t(k)], x[size_t((k + 1) % 3)]),
                                         std::array<uint32_t, 2>{uint32_t(tri), uint32_t(-1)});
        if (!made)
            at->second[1] = uint32_t(tri);
    };
    for (size_t i = first; i < t.triangles.size(); ++i)
        for (int k = 0; k < 3; ++k)
            note(i, k);
    std::vector<std::pair<uint64_t, uint64_t>> pending;
    for (const auto& [edge, tris] : owners)
        if (tris[1] != uint32_t(-1))
            pending.push_back(edge);
    auto replace = [&](const CCorner& a, const CCorner& b, uint32_t from, uint32_t to) {
        auto& tris = owners[edgeKey(a, b)];
        for (uint32_t& x : tris)
            if (x == from) {
                x = to;
                return;
            }
    };
    size_t budget = count * 8;  // flips converge; this only guards against rounding loops
    while (!pending.empty() && budget-- > 0) {
        const auto edge = pending.back();
        pending.pop_back();
        auto found = owners.find(edge);
        if (found == owners.end() || found->second[1] == uint32_t(-1))
            continue;
        const uint32_t t1 = found->second[0], t2 = found->second[1];
        // Turn t1 to (a, b, c) and t2 to (b, a, d) about the shared edge a-b.
        CTriangle2 x = t.triangles[t1], y = t.triangles[t2];
        int k1 = 0;
        while (k1 < 3 && edgeKey(x[size_t(k1)], x[size_t((k1 + 1) % 3)]) != edge)
            ++k1;
        int k2 = 0;
        while (k2 < 3 && edgeKey(y[size_t(k2)], y[size_t((k2 + 1) % 3)]) != edge)
            ++k2;
        if (k1 == 3 || k2 == 3)
            continue;
        const CCorner a = x[size_t(k1)], b = x[size_t((k1 + 1) % 3)], c = x[size_t((k1 + 2) % 3)];
        const CCorner d = y[size_t((k2 + 2) % 3)];
        if (isBorder(a, b) || key(c) == key(d))
            continue;
        const CVec2 pa = where(a), pb = where(b), pc = where(c), pd = where(d);
        if (!InCircle(pa, pb, pc, pd) || Cross2(pa, pd, pc) <= 0 || Cross2(pb, pc, pd) <= 0)
            continue;
        if (owners.count(edgeKey(c, d)))
            continue;  // c and d are already joined elsewhere
        owners.erase(found);
        t.triangles[t1] = {a, d, c};
        t.triangles[t2] = {b, c, d};
        owners[edgeKey(c, d)] = {t1, t2};
        replace(b, c, t1, t2);
        replace(a, d, t2, t1);
        for (const auto& e : {edgeKey(a, d), edgeKey(d, b), edgeKey(b, c), edgeKey(c, a)})
            pending.push_back(e);
    }
}

CTriangulation Cap(const COffset& offset) {
    CTriangulation t;
    std::vector<std::pair<const Path*, CContourVertex>> contours;
    std::vector<uint8_t> sides;
    for (size_t p = 0; p < offset.paths.size(); ++p) {
        contours.push_back({&offset.paths[p], {uint32_t(p), 0}});
        sides.push_back(0);
    }
    Tessellate(contours, sides, t);
    return t;
}

// The ring between an offset (side 0) and a deeper one (side 1), in two stages: first the
// contours that pair up are stitched (whether all do tells if the two offsets correspond),
// then the tessellator fills what is left. Deciding where a bevel must be cut finer needs
// only the first; only the rings that are drawn need the second.
struct CRing {
    CTriangulation t;
    std::vector<bool> stitched0, stitched1;
    bool filled = false;
};

CRing StitchRing(const COffset& outer, const COffset& inner) {
    CRing ring;
    ring.stitched0.assign(outer.paths.size(), false);
    ring.stitched1.assign(inner.paths.size(), false);
    for (size_t a = 0; a < outer.paths.size(); ++a) {
        for (size_t b = 0; b < inner.paths.size(); ++b) {
            if (ring.stitched1[b] || !FormRing(outer.paths, a, inner.paths, b))
                continue;
            if (Stitch(outer.paths[a], uint32_t(a), inner.paths[b], uint32_t(b), ring.t.triangles))
                ring.stitched0[a] = ring.stitched1[b] = true;
            break;
        }
    }
    auto all = [](const std::vector<bool>& v) { return std::find(v.begin(), v.end(), false) == v.end(); };
    ring.t.stitched = all(ring.stitched0) && all(ring.stitched1);
    return ring;
}

void FillRing(CRing& ring, const COffset& outer, const COffset& inner) {
    ring.filled = true;
    if (ring.t.stitched)
        return;
    std::vector<std::pair<const Path*, CContourVertex>> contours;
    std::vector<uint8_t> sides;
    for (size_t p = 0; p < outer.paths.size(); ++p)
        if (!ring.stitched0[p]) {
            contours.push_back({&outer.paths[p], {uint32_t(p), 0}});
            sides.push_back(0);
        }
    for (size_t p = 0; p < inner.paths.size(); ++p)
        if (!ring.stitched1[p]) {
            contours.push_back({&inner.paths[p], {uint32_t(p), 0}});
            sides.push_back(1);
        }
    const size_t tessellated = ring.t.triangles.size();
    Tessellate(contours, sides, ring.t);
    MakeDelaunay(ring.t, tessellated, {&outer, &inner});
}

// The triangulations of the offsets' faces and of the rings between two offsets, each made
// once (the front and the back bevel use the same rings at other depths).
class CRings {
public:
    explicit CRings(COffsets& offsets) : m_offsets(offsets) {}

    const CTriangulation& Cap(int offset) {
        auto found = m_caps.find(offset);
        if (found == m_caps.end())
            found = m_caps.emplace(offset, ::Cap(m_offsets[offset])).first;
        return found->second;
    }

    // Whether every contour of the one offset pairs with one of the other.
    bool Correspond(int a, int b) { return Stitched(a, b).t.stitched; }

    // The whole ring; side 0 is the shallower of the two offsets.
    const CTriangulation& Between(int a, int b) {
        CRing& ring = Stitched(a, b);
        if (!ring.filled) {
            Order(a, b);
            FillRing(ring, m_offsets[a], m_offsets[b]);
        }
        return ring.t;
    }

private:
    void Order(int& a, int& b) const {
        if (m_offsets[a].inset > m_offsets[b].inset)
            std::swap(a, b);
    }

    CRing& Stitched(int a, int b) {
        Order(a, b);
        auto found = m_rings.find({a, b});
        if (found == m_rings.end())
            found = m_rings.emplace(std::make_pair(a, b), StitchRing(m_offsets[a], m_offsets[b])).first;
        return found->second;
    }

    COffsets& m_offsets;
    std::map<int, CTriangulation> m_caps;
    std::map<std::pair<int, int>, CRing> m_rings;
};

// The steps of the profile. A slanted segment is one step while its two offsets
// correspond contour for contour (the stitched ring between them is then the bevel itself);
// where a stroke splits or vanishes in between, the segment is halved there, down to the
// finest step, so a stroke that narrows to a ridge gets one within that of its height.
void Refine(const CProfileStep& a, const CProfileStep& b, int offsetA, double finest, COffsets& offsets,
            CRings& rings, std::vector<CStep>& steps) {
    const int offsetB = offsets.At(b.inset);
    if (offsetA != offsetB && std::abs(b.inset - a.inset) > finest && !rings.Correspond(offsetA, offsetB)) {
        const CProfileStep middle{(a.z + b.z) / 2, (a.inset + b.inset) / 2};
        Refine(a, middle, offsetA, finest, offsets, rings, steps);
        Refine(middle, b, steps.back().offset, finest, offsets, rings, steps);
        return;
    }
    steps.push_back({b.z, offsetB});
}

std::vector<CStep> StepsAlong(const std::vector<CProfileStep>& profile, double finest, COffsets& offsets,
                              CRings& rings) {
    std::vector<CStep> steps{{profile[0].z, offsets.At(profile[0].inset)}};
    for (size_t i = 1; i < profile.size(); ++i) {
        const CProfileStep& a = profile[i - 1];
        const CProfileStep& b = profile[i];
        if (a.z != b.z && std::abs(b.inset - a.inset) >= kSameInset)
            Refine(a, b, steps.back().offset, finest, offsets, rings, steps);
        else
            steps.push_back({b.z, offsets.At(b.inset)});
    }
    return steps;
}

// --- lifting into 3D

// The direction of a profile segment's surface normal as a part along the outline's
// outward normal and a part along +z.
struct CSlope {
    double out = 0;
    double z = 1;
};

CSlope SlopeBetween(const CStep& a, const CStep& b, const COffsets& offsets) {
    const double dz = b.z - a.z;
    const double dInset = (offsets[b.offset].inset - offsets[a.offset].inset) / kScale;
    const CVec2 n = Normalised({-dz, -dInset});
    return {n.x, n.y};
}

CSlope Blend(CSlope a, CSlope b) {
    if (a.out * b.out + a.z * b.z < kCreaseCos)
        return a;
    const CVec2 n = Normalised({a.out + b.out, a.z + b.z});
    return {n.x, n.y};
}

class CSolidBuilder {
public:
    CSolidBuilder(const COffsets& offsets, CTextMesh& mesh) : m_offsets(offsets), m_mesh(mesh) {}

    // The vertices of an offset at a depth, made once.
    const std::vector<std::vector<uint32_t>>& Ring(int offset, double z) {
        auto key = std::make_pair(offset, z);
        auto found = m_rings.find(key);
        if (found != m_rings.end())
            return found->second;
        std::vector<std::vector<uint32_t>>& ring = m_rings[key];
        for (const Path& p : m_offsets[offset].paths) {
            std::vector<uint32_t> ids;
            ids.reserve(p.size());
            for (const IntPoint& q : p)
                ids.push_back(AddPosition(double(q.X) / kScale, double(q.Y) / kScale, z));
            ring.push_back(std::move(ids));
        }
        return ring;
    }

    // A flat face of an offset at its depth, facing +z (facing 1) or -z (facing -1).
    void AddCap(const CTriangulation& t, const CStep& step, double facing) {
        const auto& ring = Ring(step.offset, step.z);
        const uint32_t normal = AddNormal(0, 0, facing);
        for (const CTriangle2& tri : t.triangles) {
            std::array<uint32_t, 3> v{};
            for (int k = 0; k < 3; ++k)
                v[size_t(k)] = CornerPosition(tri[size_t(k)], ring, ring, t, step.z, step.z);
            AddTriangle(v, {normal, normal, normal}, facing);
        }
    }

    // A straight side along offset `step.offset` between two depths. `slopes` are the
    // normal directions at the two ends.
    void AddWall(const CStep& a, const CStep& b, CSlope atA, CSlope atB) {
        const COffset& offset = m_offsets[a.offset];
        const auto& ringA = Ring(a.offset, a.z);
        const auto& ringB = Ring(b.offset, b.z);
        for (size_t p = 0; p < offset.paths.size(); ++p) {
            const size_t n = offset.paths[p].size();
            for (size_t i = 0; i < n; ++i) {
                const size_t j = (i + 1) % n;
                const CCornerFrame& fi = offset.frames[p][i];
                const CCornerFrame& fj = offset.frames[p][j];
                const int vi = fi.smooth ? kMean : kAfter, vj = fj.smooth ? kMean : kBefore;
                const uint32_t nIA = VertexNormal(a.offset, p, i, vi, atA),
                               nJA = VertexNormal(a.offset, p, j, vj, atA);
                const uint32_t nIB = VertexNormal(a.offset, p, i, vi, atB),
                               nJB = VertexNormal(a.offset, p, j, vj, atB);
                const CVec2 edge = fi.after;
                const double side = atA.out >= 0 ? 1.0 : -1.0;
                AddTriangleFacing({ringA[p][i], ringA[p][j], ringB[p][j]}, {nIA, nJA, nJB}, edge, side);
                AddTriangleFacing({ringA[p][i], ringB[p][j], ringB[p][i]}, {nIA, nJB, nIB}, edge, side);
            }
        }
    }

    // The surface between two offsets at their depths.
    // `facing` is 1 for a band that looks forwards (+z), -1 for one that looks back.
    void AddBand(const CTriangulation& t, const CStep& side0, const CStep& side1, CSlope at0, CSlope at1,
                 double facing) {
        const auto& ring0 = Ring(side0.offset, side0.z);
        const auto& ring1 = Ring(side1.offset, side1.z);
        for (const CTriangle2& tri : t.triangles) {
            std::array<uint32_t, 3> v{};
            for (int k = 0; k < 3; ++k)
                v[size_t(k)] = CornerPosition(tri[size_t(k)], ring0, ring1, t, side0.z, side1.z);
            const std::array<double, 3> face = FaceNormal(v);
            std::array<uint32_t, 3> normals{};
            for (int k = 0; k < 3; ++k) {
                const CCorner& c = tri[size_t(k)];
                if (c.side == 2) {
                    normals[size_t(k)] = AddNormal(face[0] * facing, face[1] * facing, face[2] * facing);
                    continue;
                }
                const int offset = c.side == 0 ? side0.offset : side1.offset;
                const CCornerFrame& f = m_offsets[offset].frames[c.at.path][c.at.point];
                const CSlope slope = c.side == 0 ? at0 : at1;
                normals[size_t(k)] =
                    VertexNormal(offset, c.at.path, c.at.point, BandOutward(f, slope, face, facing), slope);
            }
            AddTriangle(v, normals, facing);
            // A triangle with every corner on one offset lies flat; where the profile turns
            // back at that offset, the band on the other side of the turn lays the same one.
            m_flat.resize(m_mesh.TriangleCount());
            m_flat.back() = tri[0].side == tri[1].side && tri[1].side == tri[2].side;
        }
    }

    // For every triangle so far: whether it is a band's flat one.
    const std::vector<bool>& FlatBandTriangles() {
        m_flat.resize(m_mesh.TriangleCount());
        return m_flat;
    }

private:
    uint32_t AddPosition(double x, double y, double z) {
        m_mesh.positions.push_back(float(x));
        m_mesh.positions.push_back(float(y));
        m_mesh.positions.push_back(float(z));
        return uint32_t(m_mesh.positions.size() / 3 - 1);
    }

    uint32_t AddNormal(double x, double y, double z) {
        const double l = std::sqrt(x * x + y * y + z * z);
        if (l > 0) {
            x /= l, y /= l, z /= l;
        } else {
            x = 0, y = 0, z = 1;
        }
        m_mesh.normals.push_back(float(x));
        m_mesh.normals.push_back(float(y));
        m_mesh.normals.push_back(float(z));
        return uint32_t(m_mesh.normals.size() / 3 - 1);
    }

    // Which outward direction of a contour vertex a normal uses: the mean of its two edges',
    // or the edge's before or after it.
    enum EVariant : int { kMean = 0, kBefore = 1, kAfter = 2 };

    // The normal at a contour vertex for a slope, made once for each variant and slope.
    uint32_t VertexNormal(int offset, size_t path, size_t point, int variant, CSlope slope) {
        const uint64_t key = (uint64_t(SlopeId(slope)) << 48) ^ (uint64_t(offset) << 36) ^ (uint64_t(path) << 24) ^
                             (uint64_t(point) << 2) ^ uint64_t(variant);
        auto found = m_vertexNormals.find(key);
        if (found != m_vertexNormals.end())
            return found->second;
        const CCornerFrame& f = m_offsets[offset].frames[path][point];
        const CVec2 out = variant == kBefore  ? f.before
                          : variant == kAfter ? f.after
                                              : Normalised({f.before.x + f.after.x, f.before.y + f.after.y});
        const uint32_t id = AddNormal(out.x * slope.out, out.y * slope.out, slope.z);
        m_vertexNormals.emplace(key, id);
        return id;
    }

    uint32_t SlopeId(CSlope slope) {
        for (size_t i = 0; i < m_slopes.size(); ++i)
            if (m_slopes[i].out == slope.out && m_slopes[i].z == slope.z)
                return uint32_t(i);
        m_slopes.push_back(slope);
        return uint32_t(m_slopes.size() - 1);
    }

    // The outward direction a band's corner uses: one shared where the outline turns
    // gently; at a sharp convex corner the side of the corner the triangle lies on (the
    // one nearer its own normal); at a sharp concave corner, which a bevel rounds, the
    // shared one.
    static int BandOutward(const CCornerFrame& f, CSlope slope, const std::array<double, 3>& face, double facing) {
        if (f.smooth || !f.convex)
            return kMean;
        auto closeness = [&](CVec2 o) { return (o.x * slope.out * face[0] + o.y * slope.out * face[1]) * facing; };
        return closeness(f.before) >= closeness(f.after) ? kBefore : kAfter;
    }

    uint32_t CornerPosition(const CCorner& c, const std::vector<std::vector<uint32_t>>& ring0,
                            const std::vector<std::vector<uint32_t>>& ring1, const CTriangulation& t, double z0,
                            double z1) {
        if (c.side == 0)
            return ring0[c.at.path][c.at.point];
        if (c.side == 1)
            return ring1[c.at.path][c.at.point];
        const auto key = std::make_tuple(&t, c.at.point, z0, z1);
        auto found = m_added.find(key);
        if (found != m_added.end())
            return found->second;
        const CAddedPoint& p = t.added[c.at.point];
        const uint32_t id = AddPosition(p.at.x / kScale, p.at.y / kScale, p.weight0 * z0 + (1 - p.weight0) * z1);
        m_added.emplace(key, id);
        return id;
    }

    std::array<double, 3> FaceNormal(const std::array<uint32_t, 3>& v) const {
        const float* a = &m_mesh.positions[size_t(v[0]) * 3];
        const float* b = &m_mesh.positions[size_t(v[1]) * 3];
        const float* c = &m_mesh.positions[size_t(v[2]) * 3];
        const double ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
        const double wx = c[0] - a[0], wy = c[1] - a[1], wz = c[2] - a[2];
        std::array<double, 3> n{uy * wz - uz * wy, uz * wx - ux * wz, ux * wy - uy * wx};
        const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (l > 0)
            for (double& x : n)
                x /= l;
        // Seen from +z the triangle may run either way; the caller turns it to face out.
        if (n[2] < 0)
            for (double& x : n)
                x = -x;
        return n;
    }

    // Adds a triangle of a triangulation (counter-clockwise seen from +z) that faces +z
    // (facing 1) or -z (facing -1). The order, not the area, decides: a triangle whose
    // corners lie on one line has no area to tell by, yet must agree with its neighbours.
    void AddTriangle(std::array<uint32_t, 3> v, std::array<uint32_t, 3> n, double facing) {
        if (facing < 0) {
            std::swap(v[1], v[2]);
            std::swap(n[1], n[2]);
        }
        Push(v, n);
    }

    // Adds a wall triangle that faces along `out` (side 1) or against it (side -1).
    void AddTriangleFacing(std::array<uint32_t, 3> v, std::array<uint32_t, 3> n, CVec2 out, double side) {
        const float* a = &m_mesh.positions[size_t(v[0]) * 3];
        const float* b = &m_mesh.positions[size_t(v[1]) * 3];
        const float* c = &m_mesh.positions[size_t(v[2]) * 3];
        const double ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
        const double wx = c[0] - a[0], wy = c[1] - a[1], wz = c[2] - a[2];
        const double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz;
        if ((nx * out.x + ny * out.y) * side < 0) {
            std::swap(v[1], v[2]);
            std::swap(n[1], n[2]);
        }
        Push(v, n);
    }

    void Push(const std::array<uint32_t, 3>& v, const std::array<uint32_t, 3>& n) {
        m_mesh.corners.insert(m_mesh.corners.end(), v.begin(), v.end());
        m_mesh.cornerNormals.insert(m_mesh.cornerNormals.end(), n.begin(), n.end());
    }

    const COffsets& m_offsets;
    CTextMesh& m_mesh;
    std::vector<bool> m_flat;
    std::map<std::pair<int, double>, std::vector<std::vector<uint32_t>>> m_rings;
    std::unordered_map<uint64_t, uint32_t> m_vertexNormals;
    std::vector<CSlope> m_slopes;
    // The vertex made for each point the tessellator added, by triangulation, point and the
    // two depths of the band it lies in.
    std::map<std::tuple<const CTriangulation*, uint32_t, double, double>, uint32_t> m_added;
};

// Makes vertices at one place one vertex (contours that touch, or offsets that meet,
// give such points twice) and drops the triangles that thereby lose their area: each of
// them used one edge both ways, so the rest stays closed. Then drops each pair of flat band
// triangles (`flat`) that are one triangle facing both ways: where a profile turns back at
// an offset (the triangle bevel's edge) the bands on both sides of the turn lay the same
// flat triangles, a fin of no thickness whose removal leaves the surface closed.
void Weld(CTextMesh& mesh, const std::vector<bool>& flat) {
    struct CKeyHash {
        size_t operator()(const std::array<float, 3>& k) const {
            uint32_t b[3];
            std::memcpy(b, k.data(), sizeof b);
            return (size_t(b[0]) * 0x9E3779B1u) ^ (size_t(b[1]) * 0x85EBCA77u) ^ (size_t(b[2]) * 0xC2B2AE3Du);
        }
    };
    std::unordered_map<std::array<float, 3>, uint32_t, CKeyHash> first;
    first.reserve(mesh.VertexCount());
    std::vector<uint32_t> to(mesh.VertexCount());
    for (size_t v = 0; v < mesh.VertexCount(); ++v) {
        const std::array<float, 3> key{mesh.positions[v * 3], mesh.positions[v * 3 + 1], mesh.positions[v * 3 + 2]};
        to[v] = first.emplace(key, uint32_t(v)).first->second;
    }
    struct CTripleHash {
        size_t operator()(const std::array<uint32_t, 3>& k) const {
            return (size_t(k[0]) * 0x9E3779B97F4A7C15ull) ^ (size_t(k[1]) * 0xC2B2AE3D27D4EB4Full) ^ k[2];
        }
    };
    // Each triangle by its corners in ascending order, with the order's parity.
    std::unordered_map<std::array<uint32_t, 3>, std::vector<size_t>, CTripleHash> byCorners;
    std::vector<bool> keep(mesh.TriangleCount(), true);
    for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
        std::array<uint32_t, 3> c{to[mesh.corners[t * 3]], to[mesh.corners[t * 3 + 1]], to[mesh.corners[t * 3 + 2]]};
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) {
            keep[t] = false;
            continue;
        }
        for (size_t k = 0; k < 3; ++k)
            mesh.corners[t * 3 + k] = c[k];
        // Rotate the smallest corner first: the same triangle facing the other way then
        // has its other two corners swapped.
        const size_t m = size_t(std::min_element(c.begin(), c.end()) - c.begin());
        std::array<uint32_t, 3> key{c[m], c[(m + 1) % 3], c[(m + 2) % 3]};
        std::array<uint32_t, 3> reverse{key[0], key[2], key[1]};
        if (!flat[t])
            continue;
        auto twin = byCorners.find(reverse);
        if (twin != byCorners.end() && !twin->second.empty()) {
            keep[twin->second.back()] = false;
            twin->second.pop_back();
            keep[t] = false;
            continue;
        }
        byCorners[key].push_back(t);
    }
    size_t kept = 0;
    for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
        if (!keep[t])
            continue;
        for (size_t k = 0; k < 3; ++k) {
            mesh.corners[kept * 3 + k] = mesh.corners[t * 3 + k];
            mesh.cornerNormals[kept * 3 + k] = mesh.cornerNormals[t * 3 + k];
        }
        ++kept;
    }
    mesh.corners.resize(kept * 3);
    mesh.cornerNormals.resize(kept * 3);
}

}  // namespace

namespace BevelSolid {

CTextMesh Build(const CContours& outline, const CBevelSpec& spec) {
    CTextMesh mesh;
    const std::vector<CProfileStep> profile = ProfileSteps(spec);
    if (profile.empty())
        return mesh;
    const Paths region = Union(ToPaths(outline));
    if (region.empty())
        return mesh;
    const double finest = std::max(spec.stepInset * kScale, 4 * kSameInset);
    // A rounded join strays from its arc by less than a quarter of the finest step, so no
    // offset's corner cuts into the next.
    COffsets offsets(region, std::max(std::min(spec.tolerance * kScale, finest / 4), kSameInset / 4));
    CRings rings(offsets);
    const std::vector<CStep> steps = StepsAlong(profile, finest, offsets, rings);

    // The profile's segments, each with its normal direction at both ends: segments that
    // meet at less than the crease angle share one there. The caps count as segments
    // facing straight forwards and backwards.
    struct CSegment {
        CStep a, b;
        CSlope atA, atB;
    };
    // A profile runs from the front (+z) to the back; one that runs the other way makes the
    // same solid with every face turned round.
    const CStep& first = steps.front();
    const CStep& last = steps.back();
    const double sense = first.z >= last.z ? 1 : -1;
    auto slopeOf = [&](const CStep& a, const CStep& b) {
        const CSlope s = SlopeBetween(a, b, offsets);
        return CSlope{s.out * sense, s.z * sense};
    };
    std::vector<CSegment> segments;
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        const CStep& a = steps[i];
        const CStep& b = steps[i + 1];
        if (a.offset == b.offset && a.z == b.z)
            continue;
        const CSlope s = slopeOf(a, b);
        segments.push_back({a, b, s, s});
    }
    const CSlope front{0, sense}, back{0, -sense};
    for (size_t i = 0; i < segments.size(); ++i) {
        const CSlope own = segments[i].atA;
        segments[i].atA = Blend(own, i == 0 ? front : slopeOf(segments[i - 1].a, segments[i - 1].b));
        segments[i].atB = Blend(own, i + 1 == segments.size() ? back : slopeOf(segments[i + 1].a, segments[i + 1].b));
    }

    CSolidBuilder builder(offsets, mesh);
    builder.AddCap(rings.Cap(first.offset), first, sense);
    for (const CSegment& s : segments) {
        if (s.a.offset == s.b.offset) {
            builder.AddWall(s.a, s.b, s.atA, s.atB);
            continue;
        }
        // Side 0 of a ring is the shallower offset.
        const bool aOuter = offsets[s.a.offset].inset < offsets[s.b.offset].inset;
        const CTriangulation& ring = rings.Between(s.a.offset, s.b.offset);
        const double facing = slopeOf(s.a, s.b).z >= 0 ? 1.0 : -1.0;
        if (aOuter)
            builder.AddBand(ring, s.a, s.b, s.atA, s.atB, facing);
        else
            builder.AddBand(ring, s.b, s.a, s.atB, s.atA, facing);
    }
    builder.AddCap(rings.Cap(last.offset), last, -sense);
    Weld(mesh, builder.FlatBandTriangles());
    if (!mesh.IsEmpty())
        mesh.solidEnds.push_back(uint32_t(mesh.TriangleCount()));
    return mesh;
}

bool Overlaps(const CContours& a, const CContours& b) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToPaths(a), ClipperLib::ptSubject, true);
    clipper.AddPaths(ToPaths(b), ClipperLib::ptClip, true);
    Paths out;
    clipper.Execute(ClipperLib::ctIntersection, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return !out.empty();
}

}  // namespace BevelSolid
