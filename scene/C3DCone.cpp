/*
 * Holds the two sizes of a cone and draws them through a SoCone under the scene object's root
 * node. Building and assigning both pass through WriteShapeNode, which copies the sizes into the
 * node; loading reads the sizes first and then builds.
 */
#include "scene/C3DCone.h"

#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoSeparator.h>

ORVIA_IMPLEMENT_SERIAL(C3DCone, C3DSceneObject, 1)

C3DCone::C3DCone() {
    m_type = kTypeCone;
}

C3DCone::C3DCone(float bottomRadius, float height) : m_bottomRadius(bottomRadius), m_height(height) {
    m_type = kTypeCone;
}

C3DCone::C3DCone(const C3DCone& other)
    : C3DSceneObject(other), m_bottomRadius(other.m_bottomRadius), m_height(other.m_height) {
    m_type = kTypeCone;
}

C3DCone& C3DCone::operator=(const C3DCone& other) {
    if (this == &other)
        return *this;
    C3DSceneObject::operator=(other);
    m_bottomRadius = other.m_bottomRadius;
    m_height = other.m_height;
    // Does nothing while there is no cone node; the new sizes then reach it when BuildNodes runs.
    WriteShapeNode();
    return *this;
}

C3DCone::~C3DCone() = default;

void C3DCone::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    SerializeValue(ar, m_bottomRadius);
    SerializeValue(ar, m_height);
    if (ar.IsLoading())
        BuildNodes();
}

std::unique_ptr<C3DBase> C3DCone::Clone() const {
    return std::make_unique<C3DCone>(*this);
}

void C3DCone::BuildNodes() {
    C3DSceneObject::BuildNodes();
    // Made after the base build, because the cone is hung under RootNode, which then keeps it
    // alive; m_coneNode is a plain pointer and holds no reference.
    m_coneNode = new SoCone;
    WriteShapeNode();
    RootNode()->addChild(m_coneNode);
    m_built = 1;
    UpdateNodes();
}

void C3DCone::WriteShapeNode() {
    if (!m_coneNode)
        return;
    m_coneNode->bottomRadius = m_bottomRadius;
    m_coneNode->height = m_height;
}
