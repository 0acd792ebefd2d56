/*
 * Holds the radius and height of a cylinder and draws them through a SoCylinder under the scene
 * object's root node. WriteShapeNode is the single step from members to node, used by both
 * BuildNodes and assignment.
 */
#include "scene/C3DCylinder.h"

#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoSeparator.h>

ORVIA_IMPLEMENT_SERIAL(C3DCylinder, C3DSceneObject, 1)

C3DCylinder::C3DCylinder() {
    m_type = kTypeCylinder;
}

C3DCylinder::C3DCylinder(float radius, float height) : m_radius(radius), m_height(height) {
    m_type = kTypeCylinder;
}

// The shape pointer is not copied: it starts null, so the copy never writes into the source's node
// and gets its own from BuildNodes.
C3DCylinder::C3DCylinder(const C3DCylinder& other)
    : C3DSceneObject(other), m_radius(other.m_radius), m_height(other.m_height) {
    m_type = kTypeCylinder;
}

C3DCylinder& C3DCylinder::operator=(const C3DCylinder& other) {
    if (this == &other)
        return *this;
    C3DSceneObject::operator=(other);
    m_radius = other.m_radius;
    m_height = other.m_height;
    WriteShapeNode();
    return *this;
}

C3DCylinder::~C3DCylinder() = default;

void C3DCylinder::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    SerializeValue(ar, m_radius);
    SerializeValue(ar, m_height);
    if (ar.IsLoading())
        BuildNodes();
}

std::unique_ptr<C3DBase> C3DCylinder::Clone() const {
    return std::make_unique<C3DCylinder>(*this);
}

void C3DCylinder::BuildNodes() {
    C3DSceneObject::BuildNodes();
    m_cylinderNode = new SoCylinder;
    WriteShapeNode();
    // From here the root holds the reference to the cylinder; the sizes are already written, so it
    // joins the graph complete.
    RootNode()->addChild(m_cylinderNode);
    m_built = 1;
    UpdateNodes();
}

void C3DCylinder::WriteShapeNode() {
    if (!m_cylinderNode)
        return;
    m_cylinderNode->radius = m_radius;
    m_cylinderNode->height = m_height;
}
