#pragma once
// The triangles of a text: positions shared by the faces that meet there (so a closed
// solid uses every edge exactly twice), normals indexed separately (a crease keeps two
// normals at one position), and the ends of the closed solids the mesh is made of.
//
// Triangles run counter-clockwise seen from outside the solid.

#include <cstddef>
#include <cstdint>
#include <vector>

struct CTextMesh {
    std::vector<float> positions;         // x, y, z of each vertex, in text units
    std::vector<float> normals;           // x, y, z of each unit normal
    std::vector<uint32_t> corners;        // three position indices per triangle
    std::vector<uint32_t> cornerNormals;  // the normal index of each of those corners
    std::vector<uint32_t> solidEnds;      // the triangle count at the end of each closed solid

    size_t VertexCount() const { return positions.size() / 3; }
    size_t TriangleCount() const { return corners.size() / 3; }
    bool IsEmpty() const { return corners.empty(); }

    // Appends `other` moved by (dx, dy); its solids stay solids of their own.
    void Append(const CTextMesh& other, float dx, float dy);

    // Whether every edge is used as often in one direction as in the other: the surface is
    // closed and consistently oriented (a text without depth is a sheet of two faces, so an
    // edge may be used twice each way).
    bool IsClosed() const;
};
