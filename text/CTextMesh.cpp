#include "text/CTextMesh.h"

#include <algorithm>
#include <utility>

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
    // Solids share no vertex, so each is checked on its own. Its edges are grouped by their
    // lower end (a solid's vertices lie close together in the list), and among the edges
    // from one vertex, those to each other vertex must run as often one way as the other.
    std::vector<uint32_t> firstEdge;
    std::vector<std::pair<std::pair<uint32_t, uint32_t>, bool>> edges;  // (its ends, runs from the lower)
    auto closed = [&](size_t from, size_t to) {
        if (from == to)
            return true;
        const auto range = std::minmax_element(corners.begin() + long(from * 3), corners.begin() + long(to * 3));
        const uint32_t low = *range.first;
        // Vertices spread far apart (a mesh not built solid by solid) are one group, sorted.
        const bool spread = size_t(*range.second) - low >= (to - from) * 12;
        const size_t span = spread ? 1 : size_t(*range.second) - low + 1;
        auto group = [&](uint32_t a, uint32_t b) { return spread ? 0 : std::min(a, b) - low; };
        firstEdge.assign(span + 1, 0);
        for (size_t c = from * 3; c < to * 3; ++c) {
            const uint32_t a = corners[c], b = corners[c % 3 == 2 ? c - 2 : c + 1];
            if (a != b)
                ++firstEdge[group(a, b) + 1];
        }
        for (size_t v = 1; v <= span; ++v)
            firstEdge[v] += firstEdge[v - 1];
        edges.resize(firstEdge[span]);
        std::vector<uint32_t> next(firstEdge.begin(), firstEdge.end() - 1);
        for (size_t c = from * 3; c < to * 3; ++c) {
            const uint32_t a = corners[c], b = corners[c % 3 == 2 ? c - 2 : c + 1];
            if (a != b)
                edges[next[group(a, b)]++] = {{std::min(a, b), std::max(a, b)}, a < b};
        }
        for (size_t v = 0; v < span; ++v) {
            const auto begin = edges.begin() + firstEdge[v], end = edges.begin() + firstEdge[v + 1];
            std::sort(begin, end);
            for (auto run = begin; run != end;) {
                auto last = run;
                size_t forwards = 0;
                for (; last != end && last->first == run->first; ++last)
                    forwards += last->second;
                if (2 * forwards != size_t(last - run))
                    return false;
                run = last;
            }
        }
        return true;
    };
    size_t from = 0;
    for (uint32_t end : solidEnds) {
        if (end < from || end > TriangleCount() || !closed(from, end))
            return false;
        from = end;
    }
    return closed(from, TriangleCount());
}
