/*
 * Keeps the numbers of a swept surface, reads and writes them as a record, and copies generated
 * vertices into the Inventor nodes that draw it. The numbers and the nodes change separately:
 * after new numbers are assigned or read, the drawing stays as it was until WriteNodes is given
 * vertices generated for the new segment count.
 */
#include "scene/CSweptSurface.h"

#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoQuadMesh.h>
#include <Inventor/nodes/SoSeparator.h>

#include <string>

#include "archive/CArchive.h"

CSweptSurface::CSweptSurface(float ringRadius, float tubeRadius, int segments)
    : m_ringRadius(ringRadius),
      m_tubeRadius(tubeRadius),
      m_vertexCount(int32_t(SurfaceVertexCount(segments))),
      m_segments(segments) {}

// The node pointers keep their null defaults, so WriteNodes on a copy does nothing until
// AppendNodes is called on it.
CSweptSurface::CSweptSurface(const CSweptSurface& other)
    : m_ringRadius(other.m_ringRadius),
      m_tubeRadius(other.m_tubeRadius),
      m_vertexCount(other.m_vertexCount),
      m_segments(other.m_segments) {}

void CSweptSurface::AssignNumbers(const CSweptSurface& other) {
    m_ringRadius = other.m_ringRadius;
    m_tubeRadius = other.m_tubeRadius;
    m_vertexCount = other.m_vertexCount;
    m_segments = other.m_segments;
}

void CSweptSurface::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_tubeRadius << m_ringRadius << m_segments << m_vertexCount;
        return;
    }
    // Read into locals first, so a refused record leaves the surface's numbers unchanged.
    float tubeRadius, ringRadius;
    int32_t segments, vertexCount;
    ar >> tubeRadius >> ringRadius >> segments >> vertexCount;
    // The range comes before the count, which alone would not catch a negative N: 24 and -26 both
    // give 25 squared, 625.
    if (segments < kMinSurfaceSegments || segments > kMaxSurfaceSegments)
        CArchive::ThrowFormatError("surface with " + std::to_string(segments) + " segments");
    if (vertexCount != SurfaceVertexCount(segments))
        CArchive::ThrowFormatError("surface vertex count " + std::to_string(vertexCount) + " does not match " +
                                   std::to_string(segments) + " segments");
    m_tubeRadius = tubeRadius;
    m_ringRadius = ringRadius;
    m_segments = segments;
    m_vertexCount = vertexCount;
}

void CSweptSurface::AppendNodes(SoSeparator* root, const CSurfaceVertices& vertices) {
    m_coordinates = new SoCoordinate3;
    m_normals = new SoNormal;
    m_mesh = new SoQuadMesh;
    // Needs the three nodes to exist, as it returns early without a mesh. The root's references
    // then keep them alive; the members are plain pointers.
    WriteNodes(vertices);
    root->addChild(m_coordinates);
    root->addChild(m_normals);
    root->addChild(m_mesh);
}

void CSweptSurface::WriteNodes(const CSurfaceVertices& vertices) {
    if (!m_mesh)
        return;
    const int count = int(vertices.points.size());
    m_coordinates->point.setValues(0, count, vertices.points.data());
    // setValues can lengthen the field but does not shorten it, so setNum drops leftovers: going
    // from 24 segments to 16 cuts 625 points to 289. The normals use the same count, so there must
    // be at least one for each point.
    m_coordinates->point.setNum(count);
    m_normals->vector.setValues(0, count, vertices.normals.data());
    m_normals->vector.setNum(count);
    // A surface that could not be generated draws nothing rather than reading past the
    // points.
    const int side = count > 0 ? m_segments + 1 : 0;
    m_mesh->verticesPerRow = side;
    m_mesh->verticesPerColumn = side;
}
