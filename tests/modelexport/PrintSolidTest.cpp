// Closed solids from loose triangles: welding, the hull that closes an open convex solid,
// and the surfaces that must be left as they are.
#include <gtest/gtest.h>

#include <cmath>

#include "modelexport/PrintSolid.h"

namespace {

// Loose corners of the triangles of a unit cube, counter-clockwise from outside, each
// corner moved by up to `jitter` (what a transform's rounding leaves).
std::vector<float> CubeCorners(float jitter) {
    const int faces[6][4][3] = {
        {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}};
    std::vector<float> out;
    int n = 0;
    for (const auto& f : faces) {
        for (int t : {0, 2}) {
            for (int k : {0, t + 1, t + 2 > 3 ? 0 : t + 2}) {
                for (int a = 0; a < 3; ++a)
                    out.push_back(float(f[k][a]) + ((n++ % 3) - 1) * jitter);
            }
        }
    }
    return out;
}

// A cone's side as loose triangles: apex above a ring of `segments` points, no base.
std::vector<float> OpenCone(int segments) {
    std::vector<float> out;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * float(M_PI) * i / segments, a1 = 2 * float(M_PI) * (i + 1) / segments;
        out.insert(out.end(), {std::cos(a0), std::sin(a0), 0, std::cos(a1), std::sin(a1), 0, 0, 0, 2});
    }
    return out;
}

std::vector<float> Reversed(std::vector<float> corners) {
    for (size_t i = 0; i + 8 < corners.size(); i += 9)
        std::swap_ranges(corners.begin() + i + 3, corners.begin() + i + 6, corners.begin() + i + 6);
    return corners;
}

}  // namespace

TEST(PrintSolid, WeldsCornersIntoAClosedOutwardCube) {
    const struct {
        const char* name;
        std::vector<float> corners;
    } cases[] = {
        {"exact", CubeCorners(0)}, {"rounded", CubeCorners(2e-6f)}, {"inside out", Reversed(CubeCorners(0))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CPrintSolid solid = MakePrintSolid(c.corners);
        EXPECT_TRUE(solid.closed);
        EXPECT_EQ(solid.points.size(), 8u * 3);
        EXPECT_EQ(solid.TriangleCount(), 12u);
        EXPECT_TRUE(IsClosedSurface(solid.triangles));
        EXPECT_NEAR(SignedVolume(solid), 1.0, 1e-4);
    }
}

TEST(PrintSolid, DropsCollapsedAndRepeatedTriangles) {
    std::vector<float> corners = CubeCorners(0);
    // A triangle with two equal corners (a pole) and one that repeats another, rotated.
    corners.insert(corners.end(), {0, 0, 0, 0, 0, 0, 1, 1, 1});
    corners.insert(corners.end(), corners.begin() + 3, corners.begin() + 9);
    corners.insert(corners.end(), corners.begin(), corners.begin() + 3);
    const CPrintSolid solid = MakePrintSolid(corners);
    EXPECT_EQ(solid.TriangleCount(), 12u);
    EXPECT_TRUE(solid.closed);
}

TEST(PrintSolid, AnOpenConvexSolidIsClosedByItsHull) {
    const CPrintSolid solid = MakePrintSolid(OpenCone(24));
    EXPECT_TRUE(solid.closed);
    EXPECT_TRUE(IsClosedSurface(solid.triangles));
    // Side and base: the volume of the cone on the 24-gon.
    const double base = 0.5 * 24 * std::sin(2 * M_PI / 24);
    EXPECT_NEAR(SignedVolume(solid), base * 2 / 3, 1e-4);
}

TEST(PrintSolid, AnOpenSurfaceThatIsNotConvexStaysAsItIs) {
    // A tube open below whose top is a funnel dipping to its middle: the hull would lose
    // the funnel's bottom point.
    std::vector<float> corners;
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        const float a0 = 2 * float(M_PI) * i / n, a1 = 2 * float(M_PI) * (i + 1) / n;
        const float x0 = std::cos(a0), y0 = std::sin(a0), x1 = std::cos(a1), y1 = std::sin(a1);
        corners.insert(corners.end(), {x0, y0, 0, x1, y1, 0, x1, y1, 1});
        corners.insert(corners.end(), {x0, y0, 0, x1, y1, 1, x0, y0, 1});
        corners.insert(corners.end(), {x0, y0, 1, x1, y1, 1, 0, 0, 0.5f});
    }
    const CPrintSolid solid = MakePrintSolid(corners);
    EXPECT_FALSE(solid.closed);
    EXPECT_EQ(solid.TriangleCount(), size_t(3 * n));
}

TEST(PrintSolid, HullOfPointsInsideAndOnACube) {
    std::vector<float> points = {0.5f, 0.5f, 0.5f};  // inside: unused
    for (int i = 0; i < 8; ++i)
        points.insert(points.end(), {float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1)});
    points.insert(points.end(), {0.5f, 0.5f, 1.0f});  // on a face: not needed
    const std::vector<uint32_t> hull = ConvexHull(points, 1e-6f);
    EXPECT_TRUE(IsClosedSurface(hull));
    CPrintSolid solid;
    solid.points = points;
    solid.triangles = hull;
    EXPECT_NEAR(SignedVolume(solid), 1.0, 1e-6);
    for (uint32_t v : hull)
        EXPECT_NE(v, 0u);
    // Flat points span no volume.
    EXPECT_TRUE(ConvexHull({0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0}, 1e-6f).empty());
}
