#pragma once
// Checks of a text mesh as a solid: closed and consistently oriented, enclosing a positive
// volume, and free of faces that cross each other.

#include <string>

#include "text/CTextMesh.h"

namespace MeshChecks {

// Empty when every edge of every solid is used once in each direction (so each edge has
// exactly two triangles and they agree on the orientation); else what is wrong first.
std::string ClosedAndOriented(const CTextMesh& mesh);

// The volume enclosed, positive when the triangles face outwards.
double Volume(const CTextMesh& mesh);

// The number of pairs of triangles, sharing no vertex, that pass through each other (or,
// lying in one plane, overlap); the first such pair is described in `first`.
size_t CrossingPairs(const CTextMesh& mesh, std::string* first = nullptr);

// Solid `index` of the mesh alone (its triangles, with the mesh's vertices and normals).
CTextMesh Solid(const CTextMesh& mesh, size_t index);

}  // namespace MeshChecks
