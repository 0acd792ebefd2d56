/*
 * Draws a dome whose numbers live in m_surface. GenerateVertices turns those numbers into points,
 * and m_surface puts the points into nodes, either new ones in BuildNodes or the existing ones
 * after an assignment.
 */
#include "scene/C3DHemisphere.h"

#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShapeHints.h>

ORVIA_IMPLEMENT_SERIAL(C3DHemisphere, C3DSceneObject, 1)

C3DHemisphere::C3DHemisphere() {
    m_type = kTypeHemisphere;
}

C3DHemisphere::C3DHemisphere(float ringRadius, float tubeRadius, int segments)
    : m_surface(ringRadius, tubeRadius, segments) {
    m_type = kTypeHemisphere;
}

C3DHemisphere::C3DHemisphere(const C3DHemisphere& other) : C3DSceneObject(other), m_surface(other.m_surface) {
    m_type = kTypeHemisphere;
}

C3DHemisphere& C3DHemisphere::operator=(const C3DHemisphere& other) {
    if (this == &other)
        return *this;
    C3DSceneObject::operator=(other);
    m_surface.AssignNumbers(other.m_surface);
    // The numbers must be assigned before this, as GenerateVertices reads them from m_surface. An
    // unbuilt dome has no nodes to write and gets its points in BuildNodes.
    if (m_built)
        m_surface.WriteNodes(GenerateVertices());
    return *this;
}

C3DHemisphere::~C3DHemisphere() = default;

void C3DHemisphere::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    m_surface.Serialize(ar);
    if (ar.IsLoading())
        BuildNodes();
}

std::unique_ptr<C3DBase> C3DHemisphere::Clone() const {
    return std::make_unique<C3DHemisphere>(*this);
}

CSurfaceVertices C3DHemisphere::GenerateVertices() const {
    return HemisphereSurface(m_surface.GetTubeRadius(), m_surface.GetSegments());
}

void C3DHemisphere::BuildNodes() {
    C3DSceneObject::BuildNodes();
    m_surface.AppendNodes(RootNode(), GenerateVertices());
    // Has to match the winding of the generated points; the opposite order would make culling keep
    // the other layer.
    ShapeHintsNode()->vertexOrdering = SoShapeHints::CLOCKWISE;
    m_built = 1;
    UpdateNodes();
}
