// Whether a text mesh is closed: each solid's edges must pair up, one way and back.

#include <gtest/gtest.h>

#include <vector>

#include "text/CTextMesh.h"

namespace {

// A tetrahedron on vertices first..first+3, facing outwards.
std::vector<uint32_t> Tetrahedron(uint32_t first) {
    std::vector<uint32_t> c{0, 2, 1, 0, 1, 3, 1, 2, 3, 0, 3, 2};
    for (uint32_t& v : c)
        v += first;
    return c;
}

CTextMesh MeshOf(std::vector<uint32_t> corners, std::vector<uint32_t> solidEnds, uint32_t vertices) {
    CTextMesh mesh;
    mesh.positions.assign(size_t(vertices) * 3, 0.0f);
    mesh.corners = std::move(corners);
    mesh.cornerNormals.assign(mesh.corners.size(), 0);
    mesh.solidEnds = std::move(solidEnds);
    return mesh;
}

TEST(TextMesh, IsClosedWhenEverySolidsEdgesPairUp) {
    std::vector<uint32_t> two = Tetrahedron(0);
    const std::vector<uint32_t> second = Tetrahedron(4);
    two.insert(two.end(), second.begin(), second.end());
    std::vector<uint32_t> flipped = Tetrahedron(0);
    std::swap(flipped[1], flipped[2]);
    std::vector<uint32_t> missing = Tetrahedron(0);
    missing.resize(9);
    // One triangle in the first solid and its reverse in the second: the edges pair up
    // only across the two.
    const std::vector<uint32_t> split{0, 1, 2, 0, 2, 1};
    auto spread = [](std::vector<uint32_t> corners) {
        for (uint32_t& v : corners)
            v *= 1000;
        return corners;
    };
    struct CCase {
        const char* what;
        CTextMesh mesh;
        bool closed;
    };
    const CCase cases[] = {
        {"a tetrahedron", MeshOf(Tetrahedron(0), {4}, 4), true},
        {"two tetrahedra", MeshOf(two, {4, 8}, 8), true},
        {"a sheet of two faces", MeshOf(split, {2}, 3), true},
        {"no solid ends given", MeshOf(Tetrahedron(0), {}, 4), true},
        {"a face turned round", MeshOf(flipped, {4}, 4), false},
        {"a face missing", MeshOf(missing, {3}, 4), false},
        {"faces that pair up only across two solids", MeshOf(split, {1, 2}, 3), false},
        {"a tetrahedron on vertices far apart", MeshOf(spread(Tetrahedron(0)), {4}, 3001), true},
        {"a face turned round on vertices far apart", MeshOf(spread(flipped), {4}, 3001), false},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(c.mesh.IsClosed(), c.closed) << c.what;
}

}  // namespace
