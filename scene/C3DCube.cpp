/*
 * Holds the three sizes of a box and draws them through a SoCube under the scene object's root
 * node. The members are the master copy, and WriteShapeNode carries them to the node after a build
 * or an assignment.
 */
#include "scene/C3DCube.h"

#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>

ORVIA_IMPLEMENT_SERIAL(C3DCube, C3DSceneObject, 1)

C3DCube::C3DCube() {
    m_type = kTypeCube;
}

C3DCube::C3DCube(float width, float height, float depth) : m_width(width), m_height(height), m_depth(depth) {
    m_type = kTypeCube;
}

C3DCube::C3DCube(const C3DCube& other)
    : C3DSceneObject(other), m_width(other.m_width), m_height(other.m_height), m_depth(other.m_depth) {
    m_type = kTypeCube;
}

C3DCube& C3DCube::operator=(const C3DCube& other) {
    if (this == &other)
        return *this;
    C3DSceneObject::operator=(other);
    m_width = other.m_width;
    m_height = other.m_height;
    m_depth = other.m_depth;
    WriteShapeNode();
    return *this;
}

C3DCube::~C3DCube() = default;

// The sizes follow the scene-object part as width, height, depth, the same order both ways.
// BuildNodes must come last on loading, or the cube would be made with the sizes held before.
void C3DCube::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    SerializeValue(ar, m_width);
    SerializeValue(ar, m_height);
    SerializeValue(ar, m_depth);
    if (ar.IsLoading())
        BuildNodes();
}

std::unique_ptr<C3DBase> C3DCube::Clone() const {
    return std::make_unique<C3DCube>(*this);
}

void C3DCube::BuildNodes() {
    C3DSceneObject::BuildNodes();
    m_cubeNode = new SoCube;
    WriteShapeNode();
    RootNode()->addChild(m_cubeNode);
    m_built = 1;
    UpdateNodes();
}

// The library centres the cube on the origin, so the default width of 1 spans -0.5 to 0.5.
void C3DCube::WriteShapeNode() {
    if (!m_cubeNode)
        return;
    m_cubeNode->width = m_width;
    m_cubeNode->height = m_height;
    m_cubeNode->depth = m_depth;
}
