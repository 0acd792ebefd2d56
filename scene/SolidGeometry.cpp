/*
 * Computes the vertices of two swept surfaces and serves two fixed polyhedra as tables. Both
 * surfaces run through SweepSurface, which steps over a grid of angle pairs and turns each pair
 * into a normal and a point; they differ in ring radius and in how far phi goes. For a polyhedron
 * the caller passes the same table to ScaledPoints and FaceIndexList, whose results belong
 * together because the indices count rows of the point list.
 */
#include "scene/SolidGeometry.h"

#include <cmath>

namespace {
// The program's own values of pi and two pi (see the header).
constexpr double kHalfTurn = 3.14159;
constexpr double kFullTurn = 6.28318;

// The angles of sweep row i, column j: theta goes once around, phi over `phiSweep`.
struct CSweepAngles {
    double theta;  // around the z axis
    double phi;    // out of the xy plane
};

CSweepAngles SweepAngles(int i, int j, int segments, double phiSweep) {
    // The division needs a segment count above zero, which SweepSurface checks first. With 4
    // segments, column 1 gets theta 1.570795.
    return {j * kFullTurn / segments, i * phiSweep / segments};
}

SbVec3f SweepNormal(const CSweepAngles& a) {
    // The squares of the three parts add up to 1 for any pair of angles, so no normalising is
    // needed.
    return SbVec3f(float(std::cos(a.theta) * std::cos(a.phi)), float(std::sin(a.theta) * std::cos(a.phi)),
                   float(std::sin(a.phi)));
}

// Positions are r * n + R * (cos theta, sin theta, 0), evaluated in double precision.
SbVec3f SweepPoint(const CSweepAngles& a, double ringRadius, double tubeRadius) {
    // With ring radius 5 and tube radius 2, theta 0 and phi 0 give x = 7 on the outer edge, while
    // phi near half a turn gives x = 3 on the inner one. A ring radius of 0 leaves r * n, a sphere
    // around the origin.
    const double c = std::cos(a.phi);
    return SbVec3f(float(tubeRadius * std::cos(a.theta) * c + ringRadius * std::cos(a.theta)),
                   float(tubeRadius * std::sin(a.theta) * c + ringRadius * std::sin(a.theta)),
                   float(tubeRadius * std::sin(a.phi)));
}

CSurfaceVertices SweepSurface(double ringRadius, double tubeRadius, int segments, double phiSweep) {
    CSurfaceVertices out;
    // A count outside the limits gives empty lists instead of an error, and is turned away before
    // the division in SweepAngles and before memory is reserved.
    if (segments < kMinSurfaceSegments || segments > kMaxSurfaceSegments)
        return out;
    const size_t count = size_t(SurfaceVertexCount(segments));
    out.normals.reserve(count);
    out.points.reserve(count);
    // Both loops include the last index, so a full turn ends on vertices of its own, almost on top
    // of the first ones. With 35 segments that makes 36 x 36 = 1296.
    for (int i = 0; i <= segments; ++i) {
        for (int j = 0; j <= segments; ++j) {
            const CSweepAngles a = SweepAngles(i, j, segments, phiSweep);
            out.normals.push_back(SweepNormal(a));
            out.points.push_back(SweepPoint(a, ringRadius, tubeRadius));
        }
    }
    return out;
}

const float kDodecahedronPoints[31][3] = {
    {0, 31.6f, 0},
    {15.8f, 25.57f, -9.766f},
    {9.766f, 15.8f, -25.57f},
    {-9.766f, 15.8f, -25.57f},
    {-15.8f, 25.57f, -9.766f},
    {-15.8f, 25.57f, 9.766f},
    {-9.766f, 15.8f, 25.57f},
    {9.766f, 15.8f, 25.57f},
    {15.8f, 25.57f, 9.766f},
    {25.57f, 9.766f, -15.8f},
    {31.6f, 0, 0},
    {25.57f, 9.766f, 15.8f},
    {0, 0, 31.6f},
    {9.766f, -15.8f, 25.57f},
    {25.57f, -9.766f, 15.8f},
    {25.57f, -9.766f, -15.8f},
    {15.8f, -25.57f, -9.766f},
    {15.8f, -25.57f, 9.766f},
    {-9.766f, -15.8f, 25.57f},
    {-15.8f, -25.57f, 9.766f},
    {0, -31.6f, 0},
    {9.766f, -15.8f, -25.57f},
    {-9.766f, -15.8f, -25.57f},
    {-15.8f, -25.57f, -9.766f},
    {-25.57f, -9.766f, 15.8f},
    {-31.6f, 0, 0},
    {-25.57f, -9.766f, -15.8f},
    {0, 0, -31.6f},
    {-25.57f, 9.766f, -15.8f},
    {-25.57f, 9.766f, 15.8f},
    {0, 0, 0},
};

// Each pentagon is fanned from its first corner: {1, 2, 3}, {1, 3, 4} and {1, 4, 0} cover the
// pentagon 1, 2, 3, 4, 0. Swapping two indices would turn a triangle's front inwards.
const int kDodecahedronTriangles[56][3] = {
    // the 20 triangular faces
    {0, 8, 1},
    {1, 9, 2},
    {2, 27, 3},
    {3, 28, 4},
    {4, 5, 0},
    {5, 29, 6},
    {6, 12, 7},
    {7, 11, 8},
    {10, 15, 9},
    {11, 14, 10},
    {12, 18, 13},
    {13, 17, 14},
    {16, 21, 15},
    {17, 20, 16},
    {18, 24, 19},
    {19, 23, 20},
    {22, 27, 21},
    {23, 26, 22},
    {24, 29, 25},
    {25, 28, 26},
    // the 12 pentagons, three triangles each
    {1, 2, 3},
    {1, 3, 4},
    {1, 4, 0},
    {5, 6, 7},
    {5, 7, 8},
    {5, 8, 0},
    {8, 11, 10},
    {8, 10, 9},
    {8, 9, 1},
    {7, 12, 13},
    {7, 13, 14},
    {7, 14, 11},
    {14, 17, 16},
    {14, 16, 15},
    {14, 15, 10},
    {13, 18, 19},
    {13, 19, 20},
    {13, 20, 17},
    {20, 23, 22},
    {20, 22, 21},
    {20, 21, 16},
    {19, 24, 25},
    {19, 25, 26},
    {19, 26, 23},
    {26, 28, 3},
    {26, 3, 27},
    {26, 27, 22},
    {25, 29, 5},
    {25, 5, 4},
    {25, 4, 28},
    {29, 24, 18},
    {29, 18, 12},
    {29, 12, 6},
    {2, 9, 15},
    {2, 15, 21},
    {2, 21, 27},
};

const float kStarPoints[42][3] = {
    {0, 23.27f, 0},
    {7.192f, 11.64f, -18.83f},
    {-11.64f, 18.83f, -7.192f},
    {11.64f, 18.83f, -7.192f},
    {-7.192f, 11.64f, -18.83f},
    {-7.192f, 11.64f, 18.83f},
    {11.64f, 18.83f, 7.192f},
    {-11.64f, 18.83f, 7.192f},
    {7.192f, 11.64f, 18.83f},
    {18.83f, -7.192f, 11.64f},
    {0, 0, 23.27f},
    {18.83f, 7.192f, 11.64f},
    {7.192f, -11.64f, 18.83f},
    {-11.64f, -18.83f, 7.192f},
    {11.64f, -18.83f, 7.192f},
    {-7.192f, -11.64f, 18.83f},
    {0, -23.27f, 0},
    {7.192f, -11.64f, -18.83f},
    {-11.64f, -18.83f, -7.192f},
    {11.64f, -18.83f, -7.192f},
    {-7.192f, -11.64f, -18.83f},
    {-18.83f, 7.192f, -11.64f},
    {0, 0, -23.27f},
    {-18.83f, -7.192f, -11.64f},
    {-18.83f, -7.192f, 11.64f},
    {-23.27f, 0, 0},
    {-18.83f, 7.192f, 11.64f},
    {18.83f, -7.192f, -11.64f},
    {18.83f, 7.192f, -11.64f},
    {23.27f, 0, 0},
    // the inner points
    {0, 16.84f, -10.41f},
    {0, 16.84f, 10.41f},
    {10.41f, 0, 16.84f},
    {0, -16.84f, 10.41f},
    {0, -16.84f, -10.41f},
    {-10.41f, 0, -16.84f},
    {-16.84f, -10.41f, 0},
    {-16.84f, 10.41f, 0},
    {-10.41f, 0, 16.84f},
    {10.41f, 0, -16.84f},
    {16.84f, 10.41f, 0},
    {16.84f, -10.41f, 0},
};

// The first 36 triangles use outer corners alone; the other 60 start at an inner point. Around
// point 30 the corners lie in the order 0, 3, 1, 4, 2, but the triangles join 1-2, 2-3, 3-4, 4-0
// and 0-1, skipping a corner each time, so they overlap and go round the point twice.
const int kStarTriangles[96][3] = {
    // twelve fans of three triangles over five outer points
    {0, 8, 9},
    {0, 9, 27},
    {0, 27, 1},
    {1, 17, 18},
    {1, 18, 25},
    {1, 25, 2},
    {2, 26, 10},
    {2, 10, 11},
    {2, 11, 3},
    {3, 29, 19},
    {3, 19, 20},
    {3, 20, 4},
    {4, 23, 24},
    {4, 24, 5},
    {4, 5, 0},
    {5, 15, 14},
    {5, 14, 29},
    {5, 29, 6},
    {6, 28, 22},
    {6, 22, 21},
    {6, 21, 7},
    {7, 25, 13},
    {7, 13, 12},
    {7, 12, 8},
    {10, 24, 18},
    {10, 18, 19},
    {10, 19, 9},
    {12, 16, 17},
    {12, 17, 28},
    {12, 28, 11},
    {13, 23, 22},
    {13, 22, 27},
    {13, 27, 14},
    {15, 26, 21},
    {15, 21, 20},
    {15, 20, 16},
    // five triangles from each inner point, in five-pointed-star order
    {30, 1, 2},
    {30, 2, 3},
    {30, 3, 4},
    {30, 4, 0},
    {30, 0, 1},
    {31, 5, 6},
    {31, 6, 7},
    {31, 7, 8},
    {31, 8, 0},
    {31, 0, 5},
    {32, 8, 12},
    {32, 12, 11},
    {32, 11, 10},
    {32, 10, 9},
    {32, 9, 8},
    {33, 13, 14},
    {33, 14, 15},
    {33, 15, 16},
    {33, 16, 12},
    {33, 12, 13},
    {34, 16, 20},
    {34, 20, 19},
    {34, 19, 18},
    {34, 18, 17},
    {34, 17, 16},
    {35, 21, 22},
    {35, 22, 23},
    {35, 23, 4},
    {35, 4, 20},
    {35, 20, 21},
    {36, 23, 13},
    {36, 13, 25},
    {36, 25, 18},
    {36, 18, 24},
    {36, 24, 23},
    {37, 7, 21},
    {37, 21, 26},
    {37, 26, 2},
    {37, 2, 25},
    {37, 25, 7},
    {38, 26, 15},
    {38, 15, 5},
    {38, 5, 24},
    {38, 24, 10},
    {38, 10, 26},
    {39, 22, 28},
    {39, 28, 17},
    {39, 17, 1},
    {39, 1, 27},
    {39, 27, 22},
    {40, 6, 29},
    {40, 29, 3},
    {40, 3, 11},
    {40, 11, 28},
    {40, 28, 6},
    {41, 29, 14},
    {41, 14, 27},
    {41, 27, 9},
    {41, 9, 19},
    {41, 19, 29},
};
}  // namespace

int64_t SurfaceVertexCount(int64_t segments) {
    // No limit is applied here, and 64 bits hold the square of any 32-bit count. 512 segments give
    // 513 x 513 = 263169.
    return (segments + 1) * (segments + 1);
}

CSurfaceVertices HemisphereSurface(float tubeRadius, int segments) {
    // Ring radius 0 drops the ring term, and half a turn of phi keeps z on one side of the rim.
    return SweepSurface(0.0, tubeRadius, segments, kHalfTurn);
}

CSurfaceVertices TorusSurface(float ringRadius, float tubeRadius, int segments) {
    return SweepSurface(ringRadius, tubeRadius, segments, kFullTurn);
}

const CPolyhedronTable& DodecahedronTable() {
    // Made on the first call and kept for the rest of the run, so the reference stays valid. The
    // pointers carry no lengths, so the counts must change together with the arrays.
    static const CPolyhedronTable table{kDodecahedronPoints, 31, kDodecahedronTriangles, 56};
    return table;
}

const CPolyhedronTable& StarTable() {
    static const CPolyhedronTable table{kStarPoints, 42, kStarTriangles, 96};
    return table;
}

std::vector<SbVec3f> ScaledPoints(const CPolyhedronTable& table, float scale) {
    std::vector<SbVec3f> out;
    out.reserve(size_t(table.pointCount));
    for (int i = 0; i < table.pointCount; ++i) {
        // Points that no triangle uses are copied too, since dropping one could shift the row
        // numbers the triangles rely on.
        const float* p = table.points[i];
        out.emplace_back(p[0] * scale, p[1] * scale, p[2] * scale);
    }
    return out;
}

std::vector<int32_t> FaceIndexList(const CPolyhedronTable& table) {
    std::vector<int32_t> out;
    out.reserve(size_t(table.triangleCount) * 4);
    for (int t = 0; t < table.triangleCount; ++t) {
        const int* tri = table.triangles[t];
        // Inventor ends a face at -1, so a triangle takes four entries and 56 triangles make 224.
        out.insert(out.end(), {tri[0], tri[1], tri[2], -1});
    }
    return out;
}
