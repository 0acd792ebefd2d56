/*
 * Holds a pyramid's three sizes and copies them into the fields of a C3DPyramidNode placed under
 * the object's root separator. The members are the master copy: building and assignment both push
 * them out through WriteShapeNode, and loading reads them before it builds the nodes.
 */
#include "scene/C3DPyramid.h"

#include <Inventor/nodes/SoSeparator.h>

#include "scene/C3DPyramidNode.h"

ORVIA_IMPLEMENT_SERIAL(C3DPyramid, C3DSceneObject, 1)

C3DPyramid::C3DPyramid() {
    m_type = kTypePyramid;
}

// The node pointer is left out on purpose of the list: it starts null, so the copy has no shape
// node until its own BuildNodes runs.
C3DPyramid::C3DPyramid(const C3DPyramid& other)
    : C3DSceneObject(other),
      m_baseWidth(other.m_baseWidth),
      m_baseDepth(other.m_baseDepth),
      m_height(other.m_height) {
    m_type = kTypePyramid;
}

C3DPyramid& C3DPyramid::operator=(const C3DPyramid& other) {
    if (this == &other)
        return *this;
    C3DSceneObject::operator=(other);
    m_baseWidth = other.m_baseWidth;
    m_baseDepth = other.m_baseDepth;
    m_height = other.m_height;
    WriteShapeNode();
    return *this;
}

C3DPyramid::~C3DPyramid() = default;

void C3DPyramid::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    SerializeValue(ar, m_baseWidth);
    SerializeValue(ar, m_baseDepth);
    SerializeValue(ar, m_height);
    if (ar.IsLoading())
        BuildNodes();
}

std::unique_ptr<C3DBase> C3DPyramid::Clone() const {
    return std::make_unique<C3DPyramid>(*this);
}

void C3DPyramid::BuildNodes() {
    C3DSceneObject::BuildNodes();
    m_pyramidNode = new C3DPyramidNode;
    WriteShapeNode();
    RootNode()->addChild(m_pyramidNode);
    m_built = 1;
    UpdateNodes();
}

// The parts stay at ALL.
void C3DPyramid::WriteShapeNode() {
    // Assigning to an object that is not built yet ends here; BuildNodes writes the sizes later.
    if (!m_pyramidNode)
        return;
    m_pyramidNode->baseWidth = m_baseWidth;
    m_pyramidNode->baseDepth = m_baseDepth;
    m_pyramidNode->height = m_height;
}
