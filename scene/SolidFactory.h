#pragma once
// The solids as the insert commands make them. The document's insert commands (and the
// gallery) call CreateSolid with a type code, then build the object, record the undo entry
// and add it to the scene; the floor needs one more step once the scene has normalised its
// size (PlaceInsertedFloor).
//
// The objects come back unbuilt with their insertion values, rotation included: building
// writes the stored transform into the nodes.

#include <memory>

#include "scene/C3DSceneObject.h"

class C3DMesh;

// Sizes the solids are inserted with.
constexpr float kInsertCubeSize = 5.0f;
constexpr float kInsertCylinderRadius = 2.0f;
constexpr float kInsertCylinderHeight = 5.0f;
constexpr float kInsertSphereRadius = 3.0f;
constexpr float kInsertConeRadius = 3.5f;
constexpr float kInsertConeHeight = 7.0f;
constexpr float kInsertRingRadius = 5.0f;  // torus and hemisphere
constexpr float kInsertTubeRadius = 2.0f;
constexpr int kInsertSegments = 35;
// The inserted cube is turned so three of its faces show.
inline const C3DRotation kInsertCubeRotation{C3DVec(0.478305f, 0.85978f, 0.178893f), 0.820644f};
// The floor is tipped back towards the viewer, then enlarged and lowered.
inline const C3DRotation kFloorRotation{C3DVec(1, 0, 0), -1.4f};
constexpr float kFloorScaleFactor = 4.0f;
constexpr float kFloorDrop = 4.0f;  // scene units down

// A new solid of the given type code (kTypePyramid .. kTypeHemisphere; kTypeMesh is the
// floor) with its insertion values, not built; null for any other type.
std::unique_ptr<C3DSceneObject> CreateSolid(int type);

// The 2 x 2 floor mesh of five points (the fifth repeats the first), tipped back.
std::unique_ptr<C3DMesh> CreateFloor();

// After the scene has added the floor and normalised its size: enlarge it four times and
// lower it by four units. The floor must be built.
void PlaceInsertedFloor(C3DSceneObject& floor);
