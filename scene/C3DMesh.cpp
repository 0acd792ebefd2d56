/*
 * Draws a grid of points as a SoQuadMesh, with the points kept as a flat list of x, y, z floats.
 * The list holds three floats for each of m_pointCount points, and the node code relies on that.
 * Loading checks a record before it replaces the members, then builds; UpdateNodes checks the grid
 * once more, because a mesh need not come from a record.
 */
#include "scene/C3DMesh.h"

#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoQuadMesh.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/nodes/SoTexture2Transform.h>

#include <string>

namespace {
constexpr size_t kPointBytes = 3 * sizeof(float);
}  // namespace

ORVIA_IMPLEMENT_SERIAL(C3DMesh, C3DSceneObject, 1)

C3DMesh::C3DMesh() {
    m_type = kTypeMesh;
}

// A null pointer or a count of zero or less gives an empty mesh; otherwise the caller must supply
// three floats per point, which are copied.
C3DMesh::C3DMesh(const float* points, int pointCount) : m_pointCount(points && pointCount > 0 ? pointCount : 0) {
    m_type = kTypeMesh;
    if (m_pointCount > 0)
        m_points.assign(points, points + size_t(m_pointCount) * 3);
}

C3DMesh::C3DMesh(const C3DMesh& other)
    : C3DSceneObject(other),
      m_pointCount(other.m_pointCount),
      m_verticesPerRow(other.m_verticesPerRow),
      m_verticesPerColumn(other.m_verticesPerColumn),
      m_points(other.m_points) {
    m_type = kTypeMesh;
}

C3DMesh& C3DMesh::operator=(const C3DMesh& other) {
    if (this == &other)
        return *this;
    // The points first: the base assignment ends with UpdateNodes, which draws them.
    m_pointCount = other.m_pointCount;
    m_verticesPerRow = other.m_verticesPerRow;
    m_verticesPerColumn = other.m_verticesPerColumn;
    m_points = other.m_points;
    C3DSceneObject::operator=(other);
    return *this;
}

C3DMesh::~C3DMesh() = default;

void C3DMesh::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    if (ar.IsStoring()) {
        // The count goes ahead of the floats because ReadRecord needs it to know how many follow.
        ar << m_pointCount << m_verticesPerRow << m_verticesPerColumn;
        for (float v : m_points)
            ar << v;
        return;
    }
    ReadRecord(ar);
    BuildNodes();
}

// A grid the points cannot fill would make the mesh read past them: such a record is
// damage, as is a count the remaining bytes cannot hold.
void C3DMesh::ReadRecord(CArchive& ar) {
    // Read into locals, so a record that is refused leaves the mesh's own numbers and points as
    // they were.
    int32_t count, rows, columns;
    ar >> count >> rows >> columns;
    if (count < 0 || rows < 0 || columns < 0)
        CArchive::ThrowFormatError("mesh with a negative size");
    // Multiplied in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass. Spare points are
    // allowed, so 3 x 4 accepts 12 or more.
    if (int64_t(rows) * int64_t(columns) > int64_t(count))
        CArchive::ThrowFormatError("mesh of " + std::to_string(rows) + " x " + std::to_string(columns) +
                                   " with only " + std::to_string(count) + " points");
    // Comes before the vector is sized, so that a damaged count does not first cause a huge
    // allocation; 1000 points need 12000 bytes.
    ar.RequireRemaining(size_t(count) * kPointBytes);
    std::vector<float> points(size_t(count) * 3);
    for (float& v : points)
        ar >> v;
    m_pointCount = count;
    m_verticesPerRow = rows;
    m_verticesPerColumn = columns;
    m_points = std::move(points);
}

std::unique_ptr<C3DBase> C3DMesh::Clone() const {
    return std::make_unique<C3DMesh>(*this);
}

void C3DMesh::BuildNodes() {
    C3DSceneObject::BuildNodes();
    m_meshHints = new SoShapeHints;
    m_meshHints->vertexOrdering = SoShapeHints::COUNTERCLOCKWISE;
    m_coordinates = new SoCoordinate3;
    m_mesh = new SoQuadMesh;
    SoSeparator* root = RootNode();
    // Children are visited in order, so the hints and the coordinates must stand before the mesh
    // that uses them.
    root->addChild(m_meshHints);
    root->addChild(m_coordinates);
    root->addChild(m_mesh);
    TextureTransformNode()->rotation = kTextureTurn;
    m_built = 1;
    UpdateNodes();
}

bool C3DMesh::GridFitsPoints() const {
    return int64_t(m_verticesPerRow) * int64_t(m_verticesPerColumn) <= int64_t(m_pointCount);
}

void C3DMesh::UpdateNodes() {
    C3DSceneObject::UpdateNodes();
    // The base assignment can call this on a mesh that has no nodes yet.
    if (!m_built || !m_mesh)
        return;
    // A grid made in code with too few points draws nothing rather than reading past them.
    const bool fits = GridFitsPoints();
    // With 10 points a 3 x 4 grid needs 12 and does not fit, so both sizes become 0.
    m_mesh->verticesPerRow = fits ? m_verticesPerRow : 0;
    m_mesh->verticesPerColumn = fits ? m_verticesPerColumn : 0;
    m_coordinates->point.setValues(0, m_pointCount, reinterpret_cast<const float(*)[3]>(m_points.data()));
    // setValues can lengthen the field but does not shorten it. Going from 100 points to 60, this
    // call drops the 40 old ones at the end.
    m_coordinates->point.setNum(m_pointCount);
}
