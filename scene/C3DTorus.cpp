/*
 * Keeps a torus as three numbers in its surface member and computes the vertices afresh from them
 * whenever the nodes are built, or rewritten after an assignment, so the numbers have to be in
 * place before either step.
 */
#include "scene/C3DTorus.h"

#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShapeHints.h>

ORVIA_IMPLEMENT_SERIAL(C3DTorus, C3DSceneObject, 1)

C3DTorus::C3DTorus() {
    m_type = kTypeTorus;
}

C3DTorus::C3DTorus(float ringRadius, float tubeRadius, int segments) : m_surface(ringRadius, tubeRadius, segments) {
    m_type = kTypeTorus;
}

C3DTorus::C3DTorus(const C3DTorus& other) : C3DSceneObject(other), m_surface(other.m_surface) {
    m_type = kTypeTorus;
}

C3DTorus& C3DTorus::operator=(const C3DTorus& other) {
    if (this == &other)
        return *this;
    C3DSceneObject::operator=(other);
    m_surface.AssignNumbers(other.m_surface);
    // Nodes exist only once BuildNodes has run; an unbuilt target takes just the numbers and gets
    // its vertices when it is built.
    if (m_built)
        m_surface.WriteNodes(GenerateVertices());
    return *this;
}

C3DTorus::~C3DTorus() = default;

void C3DTorus::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    m_surface.Serialize(ar);
    if (ar.IsLoading())
        BuildNodes();
}

std::unique_ptr<C3DBase> C3DTorus::Clone() const {
    return std::make_unique<C3DTorus>(*this);
}

CSurfaceVertices C3DTorus::GenerateVertices() const {
    return TorusSurface(m_surface.GetRingRadius(), m_surface.GetTubeRadius(), m_surface.GetSegments());
}

void C3DTorus::BuildNodes() {
    C3DSceneObject::BuildNodes();
    m_surface.AppendNodes(RootNode(), GenerateVertices());
    ShapeHintsNode()->vertexOrdering = SoShapeHints::CLOCKWISE;
    m_built = 1;
    UpdateNodes();
}
