#pragma once
// Closed solids for printing, made from an object's loose triangles.
//
// A printer's slicer needs each object as a watertight, consistently oriented surface: every
// edge shared by exactly two triangles that run it in opposite directions. The triangles
// Coin generates are loose (three corners each) and some solids are open by construction (a
// cone without its base, a dome drawn as two layers without its cut). So:
//   1. corners closer than the weld tolerance become one point; triangles that collapse go;
//   2. a surface that is then closed is kept as it is, turned outward if it was inside out;
//   3. one that is not but whose every point lies on its convex hull (every solid the
//      program makes except the ring and the star, which are closed) is replaced by the
//      hull, which closes the base or the cut;
//   4. anything else (a model's open surface) is kept welded, and reported as not closed.

#include <cstddef>
#include <cstdint>
#include <vector>

struct CPrintSolid {
    std::vector<float> points;        // x, y, z per point
    std::vector<uint32_t> triangles;  // three point indices per triangle, counter-clockwise from outside
    bool closed = false;

    size_t TriangleCount() const { return triangles.size() / 3; }
};

// Points and triangles of loose corners (nine floats per triangle), corners within
// `tolerance` of each other welded; triangles with two equal points are dropped, and of
// triangles with the same three points only one is kept.
CPrintSolid WeldCorners(const std::vector<float>& corners, float tolerance);

// Every edge used once in each direction.
bool IsClosedSurface(const std::vector<uint32_t>& triangles);

// The convex hull of the points as outward triangles over the same point list (points
// inside it are left unused); empty when the points span no volume. A point counts as
// outside a face when it lies more than `tolerance` beyond it; 0 gives a closed hull of
// points on a convex surface, a larger one may not close.
std::vector<uint32_t> ConvexHull(const std::vector<float>& points, float tolerance);

// The volume enclosed, positive when the triangles face outward.
double SignedVolume(const CPrintSolid& solid);

// Steps 1 to 4 above; the tolerance is a small fraction of the corners' extent.
CPrintSolid MakePrintSolid(const std::vector<float>& corners);
