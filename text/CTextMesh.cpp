#include "text/CTextMesh.h"

#include <algorithm>

namespace {

// Room for `more` further values, growing geometrically so that appending letter after
// letter copies the mesh a few times in all, not once per letter.
template <class T>
void MakeRoom(std::vector<T>& v, size_t more) {
    if (v.size() + more > v.capacity())
        v.reserve(std::max(v.size() + more, v.capacity() * 2));
}

}  // namespace

void CTextMesh::Append(const CTextMesh& other, float dx, float dy) {
    const auto firstVertex = uint32_t(VertexCount());
    const auto firstNormal = uint32_t(normals.size() / 3);
    const auto firstTriangle = uint32_t(TriangleCount());
    MakeRoom(positions, other.positions.size());
    for (size_t i = 0; i < other.positions.size(); i += 3) {
        positions.push_back(other.positions[i] + dx);
        positions.push_back(other.positions[i + 1] + dy);
        positions.push_back(other.positions[i + 2]);
    }
    MakeRoom(normals, other.normals.size());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    MakeRoom(corners, other.corners.size());
    for (uint32_t c : other.corners)
        corners.push_back(c + firstVertex);
    MakeRoom(cornerNormals, other.cornerNormals.size());
    for (uint32_t n : other.cornerNormals)
        cornerNormals.push_back(n + firstNormal);
    for (uint32_t end : other.solidEnds)
        solidEnds.push_back(end + firstTriangle);
}

bool CTextMesh::IsClosed() const {
    // Every directed edge, sorted: each run of one edge must be as long as its reverse's.
    std::vector<uint64_t> edges;
    edges.reserve(corners.size());
    for (size_t t = 0; t < TriangleCount(); ++t)
        for (size_t k = 0; k < 3; ++k)
            edges.push_back(uint64_t(corners[t * 3 + k]) << 32 | corners[t * 3 + (k + 1) % 3]);
    std::sort(edges.begin(), edges.end());
    for (auto run = edges.begin(); run != edges.end();) {
        const auto end = std::upper_bound(run, edges.end(), *run);
        const auto back = std::equal_range(edges.begin(), edges.end(), (*run << 32) | (*run >> 32));
        if (back.second - back.first != end - run)
            return false;
        run = end;
    }
    return true;
}
