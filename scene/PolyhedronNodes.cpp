/*
 * Builds a coordinate node and a face set from a polyhedron table and hangs both under the given
 * separator, which then keeps them alive.
 */
#include "scene/PolyhedronNodes.h"

#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoSeparator.h>

CPolyhedronNodes AppendPolyhedronNodes(SoSeparator* root, const CPolyhedronTable& table, float scale) {
    CPolyhedronNodes nodes;
    nodes.coordinates = new SoCoordinate3;
    const std::vector<SbVec3f> points = ScaledPoints(table, scale);
    nodes.coordinates->point.setValues(0, int(points.size()), points.data());
    nodes.faces = new SoIndexedFaceSet;
    const std::vector<int32_t> indices = FaceIndexList(table);
    nodes.faces->coordIndex.setValues(0, int(indices.size()), indices.data());
    // The coordinates must come before the faces, since a face set draws with the points set
    // earlier in the traversal.
    root->addChild(nodes.coordinates);
    root->addChild(nodes.faces);
    return nodes;
}
