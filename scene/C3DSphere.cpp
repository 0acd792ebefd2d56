/*
 * Puts a ball of a given radius into the scene graph: construction, assignment and loading set the
 * radius, and WriteShapeNode passes it to the node once BuildNodes has made one.
 */
#include "scene/C3DSphere.h"

#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>

ORVIA_IMPLEMENT_SERIAL(C3DSphere, C3DSceneObject, 1)

C3DSphere::C3DSphere() {
    m_type = kTypeSphere;
}

C3DSphere::C3DSphere(float radius) : m_radius(radius) {
    m_type = kTypeSphere;
}

// The node pointer is not copied and stays null, so the copy never writes into the original's
// sphere; it gets its own from BuildNodes.
C3DSphere::C3DSphere(const C3DSphere& other) : C3DSceneObject(other), m_radius(other.m_radius) {
    m_type = kTypeSphere;
}

C3DSphere& C3DSphere::operator=(const C3DSphere& other) {
    if (this == &other)
        return *this;
    C3DSceneObject::operator=(other);
    m_radius = other.m_radius;
    WriteShapeNode();
    return *this;
}

C3DSphere::~C3DSphere() = default;

void C3DSphere::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    SerializeValue(ar, m_radius);
    if (ar.IsLoading())
        BuildNodes();
}

std::unique_ptr<C3DBase> C3DSphere::Clone() const {
    return std::make_unique<C3DSphere>(*this);
}

void C3DSphere::BuildNodes() {
    C3DSceneObject::BuildNodes();
    m_sphereNode = new SoSphere;
    WriteShapeNode();
    RootNode()->addChild(m_sphereNode);
    m_built = 1;
    UpdateNodes();
}

void C3DSphere::WriteShapeNode() {
    if (m_sphereNode)
        m_sphereNode->radius = m_radius;
}
