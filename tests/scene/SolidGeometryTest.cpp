/*
 * Checks the vertex data of the curved surfaces and the two polyhedron tables as plain geometry,
 * without a scene or a renderer. The torus and hemisphere tests walk an (N + 1) by (N + 1) grid
 * and compare points, normals and seams with the exact shapes. The table tests first check sizes
 * and indices, then that the triangles close up and face outwards, and last the distances from the
 * origin before and after scaling. The small helpers measure vectors, compare seams and collect
 * the point indices that the triangles use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "scene/SolidGeometry.h"

namespace {
float Length(const SbVec3f& v) {
    return v.length();
}

// Every seam of a sweep: column 0 against column N in every row.
void ExpectRowSeamsMeet(const CSurfaceVertices& s, int n, float tolerance) {
    for (int i = 0; i <= n; ++i) {
        // The grid is stored row by row, so point (i, j) is at (n + 1) * i + j. With n = 35, row 1
        // runs from index 36 to 71, and those two ends must meet.
        const SbVec3f& first = s.points[size_t((n + 1) * i)];
        const SbVec3f& last = s.points[size_t((n + 1) * i + n)];
        EXPECT_LT(Length(first - last), tolerance) << "row " << i;
    }
}
}  // namespace

TEST(SolidGeometry, SurfacesHaveOneVertexPerGridPoint) {
    for (int n : {1, 2, 35, 40}) {
        const CSurfaceVertices torus = TorusSurface(5, 2, n);
        const CSurfaceVertices dome = HemisphereSurface(2, n);
        // N segments need N + 1 points in each direction, because the seam points are stored
        // twice: 35 segments give 36 * 36 = 1296.
        const size_t expected = size_t((n + 1) * (n + 1));
        EXPECT_EQ(SurfaceVertexCount(n), int64_t(expected));
        EXPECT_EQ(torus.points.size(), expected) << n;
        EXPECT_EQ(torus.normals.size(), expected) << n;
        EXPECT_EQ(dome.points.size(), expected) << n;
        EXPECT_EQ(dome.normals.size(), expected) << n;
    }
    EXPECT_EQ(TorusSurface(5, 2, 35).points.size(), 1296u);
}

TEST(SolidGeometry, SegmentsOutsideTheRangeGiveNoSurface) {
    // The values lie just outside both ends of the accepted range, 1 to kMaxSurfaceSegments. The
    // answer is an empty surface, not a clamped segment count.
    for (int n : {0, -1, kMaxSurfaceSegments + 1}) {
        EXPECT_TRUE(TorusSurface(5, 2, n).points.empty()) << n;
        EXPECT_TRUE(HemisphereSurface(2, n).normals.empty()) << n;
    }
}

// The sweep runs to 6.28318, not to 2 pi: the seam closes only to that precision.
TEST(SolidGeometry, TorusSeamsMeetInBothDirections) {
    const int n = 35;
    const float r = 2, ringR = 5;
    const CSurfaceVertices s = TorusSurface(ringR, r, n);
    // The sweep falls short of a full turn by about 5.3e-6 radians. At the outer radius of 7 that
    // is a gap of about 3.7e-5, which lies under this limit of 1.4e-4 and above the lower limit of
    // 2.8e-5 at the end.
    const float tolerance = (ringR + r) * 2e-5f;
    ExpectRowSeamsMeet(s, n, tolerance);
    // The other direction: the first row against the last, which starts at index (n + 1) * n.
    for (int j = 0; j <= n; ++j)
        EXPECT_LT(Length(s.points[size_t(j)] - s.points[size_t((n + 1) * n + j)]), tolerance);
    // ...but only to that precision: with full-precision pi the gap would be ~1e-15.
    EXPECT_GT(Length(s.points[0] - s.points[size_t(n)]), (ringR + r) * 4e-6f);
}

TEST(SolidGeometry, TorusPointsLieOnTheTubeWithOutwardNormals) {
    const float ringR = 5, r = 2;
    const CSurfaceVertices s = TorusSurface(ringR, r, 12);
    for (size_t k = 0; k < s.points.size(); ++k) {
        const SbVec3f& p = s.points[k];
        const SbVec3f& normal = s.normals[k];
        EXPECT_NEAR(Length(normal), 1.0f, 1e-5f);
        // The tube's centre line lies at distance R in the xy plane.
        SbVec3f axisPoint(p[0], p[1], 0);
        // Dropping z and normalising gives the direction from the origin to the nearest point of
        // the centre line. The length cannot be 0, since the tube stays at least 5 - 2 = 3 away
        // from the z axis.
        axisPoint.normalize();
        const SbVec3f centre = axisPoint * ringR;
        EXPECT_NEAR(Length(p - centre), r, 1e-4f) << k;
        // The offset from the centre line divided by the tube radius is the outward unit vector,
        // so this fixes the sign of the normal as well as its direction.
        EXPECT_LT(Length((p - centre) / r - normal), 1e-4f) << k;
    }
}

TEST(SolidGeometry, HemisphereSweepsFromRimOverPoleToOppositeRim) {
    // Even, so that row n / 2 = 18 falls exactly on the pole. An odd count would have no row
    // there.
    const int n = 36;
    const float r = 2;
    const CSurfaceVertices s = HemisphereSurface(r, n);
    for (size_t k = 0; k < s.points.size(); ++k) {
        EXPECT_NEAR(Length(s.normals[k]), 1.0f, 1e-5f);
        // The dome is centred on the origin, so each point is its own normal times the radius.
        EXPECT_LT(Length(s.points[k] - s.normals[k] * r), 1e-5f) << k;
        EXPECT_GE(s.points[k][2], -1e-5f) << "open side faces -z";
    }
    ExpectRowSeamsMeet(s, n, r * 2e-5f);
    const SbVec3f& rimStart = s.points[0];                      // i = 0, j = 0
    // Row 18 starts at index 37 * 18 = 666, and the last row at 37 * 36 = 1332.
    const SbVec3f& pole = s.points[size_t((n + 1) * (n / 2))];  // i = N/2
    const SbVec3f& rimEnd = s.points[size_t((n + 1) * n)];      // i = N, j = 0
    EXPECT_LT(Length(rimStart - SbVec3f(r, 0, 0)), 1e-5f);
    EXPECT_LT(Length(pole - SbVec3f(0, 0, r)), 1e-4f);
    EXPECT_LT(Length(rimEnd - SbVec3f(-r, 0, 0)), 1e-4f);
}

namespace {
struct CTableCase {
    const char* name;
    // Only a reference is kept, so the table has to outlive the case.
    const CPolyhedronTable& table;
    int points;
    int triangles;
};

SbVec3f Point(const CPolyhedronTable& t, int i) {
    return SbVec3f(t.points[i][0], t.points[i][1], t.points[i][2]);
}

// Collects the indices that triangles refer to. A table may hold points that no triangle uses, so
// this can be smaller than pointCount.
std::set<int> UsedPoints(const CPolyhedronTable& t) {
    std::set<int> used;
    for (int f = 0; f < t.triangleCount; ++f)
        for (int c = 0; c < 3; ++c)
            used.insert(t.triangles[f][c]);
    return used;
}
}  // namespace

TEST(SolidGeometry, TablesHaveTheirSizesAndValidIndices) {
    const CTableCase cases[] = {
        {"dodecahedron", DodecahedronTable(), 31, 56},
        {"star", StarTable(), 42, 96},
    };
    for (const CTableCase& c : cases) {
        EXPECT_EQ(c.table.pointCount, c.points) << c.name;
        EXPECT_EQ(c.table.triangleCount, c.triangles) << c.name;
        for (int i : UsedPoints(c.table)) {
            EXPECT_GE(i, 0) << c.name;
            EXPECT_LT(i, c.table.pointCount) << c.name;
        }
        const std::vector<int32_t> list = FaceIndexList(c.table);
        // Each triangle takes four entries: its three corners and then -1, the end-of-face marker
        // of Inventor's indexed face sets. Triangle f therefore starts at 4 * f, and 56 triangles
        // give 224 entries.
        ASSERT_EQ(list.size(), size_t(c.triangles) * 4) << c.name;
        for (int f = 0; f < c.triangles; ++f) {
            EXPECT_EQ(list[size_t(f) * 4 + 3], -1);
            EXPECT_EQ(list[size_t(f) * 4 + 1], c.table.triangles[f][1]);
        }
    }
}

TEST(SolidGeometry, DodecahedronPointThirtyIsTheUnusedOrigin) {
    const CPolyhedronTable& t = DodecahedronTable();
    const std::set<int> used = UsedPoints(t);
    // The table has 31 points but its triangles use 30. Point 30 still counts in pointCount, so
    // code that works on the surface has to go by the triangles.
    EXPECT_EQ(used.size(), 30u);
    EXPECT_EQ(used.count(30), 0u);
    EXPECT_EQ(Point(t, 30), SbVec3f(0, 0, 0));
    for (int i = 0; i < 30; ++i)
        EXPECT_NEAR(Length(Point(t, i)), 31.6f, 0.01f) << i;
}

// Every edge is shared by exactly two triangles that run along it in opposite directions:
// the surface is closed and consistently wound. A single swapped or mistyped index in a
// table breaks this.
TEST(SolidGeometry, PolyhedraAreClosedAndConsistentlyWound) {
    const struct {
        const char* name;
        const CPolyhedronTable& table;
        int edges;
    } cases[] = {
        // 60 edges of the faces and 24 diagonals of the pentagon fans
        {"dodecahedron", DodecahedronTable(), 60 + 24},
        {"star", StarTable(), 144},
    };
    for (const auto& c : cases) {
        const CPolyhedronTable& t = c.table;
        // Counts each edge by direction, so a-b and b-a are separate entries.
        std::map<std::pair<int, int>, int> directed;
        for (int f = 0; f < t.triangleCount; ++f)
            for (int k = 0; k < 3; ++k)
                ++directed[{t.triangles[f][k], t.triangles[f][(k + 1) % 3]}];
        for (const auto& [edge, count] : directed) {
            // A count of 2 would mean two triangles run along the edge the same way, so one of
            // them is wound backwards or listed twice.
            EXPECT_EQ(count, 1) << c.name << " " << edge.first << "-" << edge.second;
            EXPECT_EQ(directed.count({edge.second, edge.first}), 1u)
                << c.name << " " << edge.first << "-" << edge.second << " has no partner";
        }
        // Each edge appears once in each direction: 56 * 3 = 168 = 2 * 84 for the dodecahedron and
        // 96 * 3 = 288 = 2 * 144 for the star.
        EXPECT_EQ(directed.size(), size_t(2 * c.edges)) << c.name;
    }
}

TEST(SolidGeometry, TrianglesWindCounterClockwiseSeenFromOutside) {
    for (const CPolyhedronTable* t : {&DodecahedronTable(), &StarTable()}) {
        for (int f = 0; f < t->triangleCount; ++f) {
            const SbVec3f a = Point(*t, t->triangles[f][0]);
            const SbVec3f b = Point(*t, t->triangles[f][1]);
            const SbVec3f c = Point(*t, t->triangles[f][2]);
            // For counter-clockwise corners this cross product points towards the viewer. The sum
            // a + b + c is three times the triangle's centre and points away from the origin
            // inside the solid, so a positive dot product means the face looks outwards.
            const SbVec3f normal = (b - a).cross(c - a);
            EXPECT_GT(normal.dot(a + b + c), 0.0f) << "triangle " << f;
        }
    }
}

TEST(SolidGeometry, StarHasOuterCornersAndInnerPoints) {
    const CPolyhedronTable& t = StarTable();
    // Unlike the dodecahedron, the star has no spare point. The 30 outer corners come first and
    // the 12 inner points follow from index 30.
    EXPECT_EQ(UsedPoints(t).size(), 42u);
    for (int i = 0; i < 30; ++i)
        EXPECT_NEAR(Length(Point(t, i)), 23.27f, 0.01f) << i;
    for (int i = 30; i < 42; ++i)
        EXPECT_NEAR(Length(Point(t, i)), 19.8f, 0.01f) << i;
}

TEST(SolidGeometry, ScalingGivesTheSolidsTheirSizes) {
    const std::vector<SbVec3f> dodeca = ScaledPoints(DodecahedronTable(), 0.07f);
    const std::vector<SbVec3f> star = ScaledPoints(StarTable(), 0.1f);
    // The unused origin is scaled along with the rest, so the triangle indices fit the scaled list
    // unchanged.
    ASSERT_EQ(dodeca.size(), 31u);
    ASSERT_EQ(star.size(), 42u);
    for (int i = 0; i < 30; ++i) {
        // The radii follow from the table: 31.6 * 0.07 = 2.212 and, for the star, 23.27 * 0.1 =
        // 2.327. Its inner points come to 19.8 * 0.1 = 1.98.
        EXPECT_NEAR(Length(dodeca[size_t(i)]), 2.212f, 0.001f) << i;
        EXPECT_NEAR(Length(star[size_t(i)]), 2.327f, 0.001f) << i;
    }
    EXPECT_NEAR(Length(star[41]), 1.98f, 0.001f);
}
