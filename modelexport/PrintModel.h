#pragma once
// The objects of a model scene as solids to print: each object one closed solid (see
// PrintSolid), turned so the scene's up (+y) is the printer's up (+z), scaled so the whole
// model is `heightMm` millimetres high, standing on z = 0 and centred on the origin.

#include <string>
#include <vector>

#include "modelexport/CModelScene.h"
#include "modelexport/PrintSolid.h"

struct CPrintObject {
    std::string name;   // the object's name, or its kind when it has none
    C3DColour colour;   // the object's first part's colour
    CPrintSolid solid;  // millimetres
};

// The floor and objects without triangles are left out (the backdrop is no object).
std::vector<CPrintObject> MakePrintObjects(const CModelScene& model, float heightMm);
