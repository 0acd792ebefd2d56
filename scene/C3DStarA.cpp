/*
 * Draws the star by handing the shared star table and a scale to AppendPolyhedronNodes under the
 * root separator. Reading a record ends by building these nodes; constructing or copying a star
 * leaves that call to the caller.
 */
#include "scene/C3DStarA.h"

#include <Inventor/nodes/SoSeparator.h>

#include "scene/PolyhedronNodes.h"

ORVIA_IMPLEMENT_SERIAL(C3DStarA, C3DSceneObject, 1)

C3DStarA::C3DStarA() {
    m_type = kTypeStarA;
}

// The node pointers stay null, so a copy does not point into its source's subtree.
C3DStarA::C3DStarA(const C3DStarA& other) : C3DSceneObject(other), m_scale(other.m_scale) {
    m_type = kTypeStarA;
}

C3DStarA& C3DStarA::operator=(const C3DStarA& other) {
    C3DSceneObject::operator=(other);
    return *this;
}

C3DStarA::~C3DStarA() = default;

// Nothing of its own is stored: the shape is the table's.
void C3DStarA::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    if (ar.IsLoading())
        BuildNodes();
}

std::unique_ptr<C3DBase> C3DStarA::Clone() const {
    return std::make_unique<C3DStarA>(*this);
}

void C3DStarA::BuildNodes() {
    C3DSceneObject::BuildNodes();
    const CPolyhedronNodes nodes = AppendPolyhedronNodes(RootNode(), StarTable(), m_scale);
    m_coordinates = nodes.coordinates;
    m_faces = nodes.faces;
    m_built = 1;
    UpdateNodes();
}
