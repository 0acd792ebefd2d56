#include "text/CTextMesh.h"

void CTextMesh::Append(const CTextMesh& other, float dx, float dy) {
    const auto firstVertex = uint32_t(VertexCount());
    const auto firstNormal = uint32_t(normals.size() / 3);
    const auto firstTriangle = uint32_t(TriangleCount());
    positions.reserve(positions.size() + other.positions.size());
    for (size_t i = 0; i < other.positions.size(); i += 3) {
        positions.push_back(other.positions[i] + dx);
        positions.push_back(other.positions[i + 1] + dy);
        positions.push_back(other.positions[i + 2]);
    }
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    corners.reserve(corners.size() + other.corners.size());
    for (uint32_t c : other.corners)
        corners.push_back(c + firstVertex);
    cornerNormals.reserve(cornerNormals.size() + other.cornerNormals.size());
    for (uint32_t n : other.cornerNormals)
        cornerNormals.push_back(n + firstNormal);
    for (uint32_t end : other.solidEnds)
        solidEnds.push_back(end + firstTriangle);
}
