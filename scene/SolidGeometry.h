#pragma once
// The geometry of the generated solids, as pure functions so that it can be checked without
// a scene graph: the swept surfaces of the hemisphere and the torus, and the point and
// triangle tables of the dodecahedron and the star.
//
// The sweeps use the angles 3.14159 and 6.28318 rather than full-precision pi: documents
// written by earlier versions of the program were shaped with them, and the seams of a
// surface (first and last column, first and last row) meet only to that precision.

#include <Inventor/SbVec3f.h>

#include <cstdint>
#include <vector>

// Segments of a swept surface: the program makes 35 and 40; records ask for more at most
// this many, so a damaged record cannot ask for millions of vertices.
constexpr int kMinSurfaceSegments = 1;
constexpr int kMaxSurfaceSegments = 512;

// (N + 1) squared: vertices of a surface swept with N segments in both directions.
int64_t SurfaceVertexCount(int64_t segments);

// Vertex k = (N + 1) * i + j holds the point at sweep row i and column j (j runs fastest).
struct CSurfaceVertices {
    std::vector<SbVec3f> normals;  // unit length, pointing away from the centre
    std::vector<SbVec3f> points;
};

// A dome of radius r open towards -z, swept from one side of the rim over the pole to the
// opposite side, so that every point is covered by two layers of opposite winding.
CSurfaceVertices HemisphereSurface(float tubeRadius, int segments);
// A ring of radius R around the z axis with a tube of radius r.
CSurfaceVertices TorusSurface(float ringRadius, float tubeRadius, int segments);

// A closed solid given as points and counter-clockwise (seen from outside) triangles.
struct CPolyhedronTable {
    const float (*points)[3];
    int pointCount;
    const int (*triangles)[3];
    int triangleCount;
};

// 31 points (the last, the origin, belongs to no face) and 56 triangles: the 20 triangles
// and the 12 pentagons (each a fan of three) of a solid whose corners lie 31.6 from its
// centre.
const CPolyhedronTable& DodecahedronTable();
// 42 points (30 outer corners 23.27 from the centre, 12 inner points 19.8 from it) and 96
// triangles.
const CPolyhedronTable& StarTable();

// The table's points multiplied by the scale.
std::vector<SbVec3f> ScaledPoints(const CPolyhedronTable& table, float scale);
// The triangles as a face-set index list: three indices and -1 for each.
std::vector<int32_t> FaceIndexList(const CPolyhedronTable& table);
