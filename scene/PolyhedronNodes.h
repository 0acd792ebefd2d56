#pragma once
// The nodes the dodecahedron and the star hang under their separator: the table's points,
// scaled, and a face set of its triangles.

#include "scene/SolidGeometry.h"

class SoCoordinate3;
class SoIndexedFaceSet;
class SoSeparator;

struct CPolyhedronNodes {
    SoCoordinate3* coordinates = nullptr;  // both held by the separator
    SoIndexedFaceSet* faces = nullptr;
};

CPolyhedronNodes AppendPolyhedronNodes(SoSeparator* root, const CPolyhedronTable& table, float scale);
