/*
 * Draws a solid from a fixed point and face table, scaled by m_scale. The nodes are added under
 * the scene object's root, and this class keeps plain pointers to them.
 */
#include "scene/C3DDodecahedron.h"

#include <Inventor/nodes/SoSeparator.h>

#include "scene/PolyhedronNodes.h"

ORVIA_IMPLEMENT_SERIAL(C3DDodecahedron, C3DSceneObject, 1)

C3DDodecahedron::C3DDodecahedron() {
    m_type = kTypeDodecahedron;
}

C3DDodecahedron::C3DDodecahedron(const C3DDodecahedron& other) : C3DSceneObject(other), m_scale(other.m_scale) {
    m_type = kTypeDodecahedron;
}

C3DDodecahedron& C3DDodecahedron::operator=(const C3DDodecahedron& other) {
    // The scale is left out because it is kScale in every instance: no method changes it. The
    // shape nodes therefore need no rewriting either.
    C3DSceneObject::operator=(other);
    return *this;
}

C3DDodecahedron::~C3DDodecahedron() = default;

// Nothing of its own is stored: the shape is the table's.
void C3DDodecahedron::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    if (ar.IsLoading())
        BuildNodes();
}

std::unique_ptr<C3DBase> C3DDodecahedron::Clone() const {
    return std::make_unique<C3DDodecahedron>(*this);
}

void C3DDodecahedron::BuildNodes() {
    C3DSceneObject::BuildNodes();
    // Needs the root from the base build, since the new nodes are appended to it.
    const CPolyhedronNodes nodes = AppendPolyhedronNodes(RootNode(), DodecahedronTable(), m_scale);
    m_coordinates = nodes.coordinates;
    m_faces = nodes.faces;
    m_built = 1;
    UpdateNodes();
}
