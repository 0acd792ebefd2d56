/*
 * Picks the constructor for a type code and hands it the insertion constants; the calls share no
 * changing state. The cube and the floor go through helpers because they also need a rotation,
 * which has to be set before the caller builds the object. PlaceInsertedFloor is a separate step
 * that works on the scale and position found in the object at that time.
 */
#include "scene/SolidFactory.h"

#include "scene/C3DCone.h"
#include "scene/C3DCube.h"
#include "scene/C3DCylinder.h"
#include "scene/C3DDodecahedron.h"
#include "scene/C3DHemisphere.h"
#include "scene/C3DMesh.h"
#include "scene/C3DPyramid.h"
#include "scene/C3DSphere.h"
#include "scene/C3DStarA.h"
#include "scene/C3DTorus.h"

namespace {
// The rows zigzag across the square instead of following its rim, and their number must match the
// 5 in CreateFloor.
const float kFloorPoints[5][3] = {
    {1, -1, 0}, {-1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {1, -1, 0},
};

std::unique_ptr<C3DSceneObject> CreateCube() {
    auto cube = std::make_unique<C3DCube>(kInsertCubeSize, kInsertCubeSize, kInsertCubeSize);
    cube->SetRotation(kInsertCubeRotation);
    return cube;
}
}  // namespace

std::unique_ptr<C3DSceneObject> CreateSolid(int type) {
    switch (type) {
    case kTypeCube:
        return CreateCube();
    case kTypeCylinder:
        return std::make_unique<C3DCylinder>(kInsertCylinderRadius, kInsertCylinderHeight);
    case kTypeSphere:
        return std::make_unique<C3DSphere>(kInsertSphereRadius);
    case kTypeCone:
        return std::make_unique<C3DCone>(kInsertConeRadius, kInsertConeHeight);
    case kTypeTorus:
        return std::make_unique<C3DTorus>(kInsertRingRadius, kInsertTubeRadius, kInsertSegments);
    case kTypeHemisphere:
        return std::make_unique<C3DHemisphere>(kInsertRingRadius, kInsertTubeRadius, kInsertSegments);
    case kTypeStarA:
        return std::make_unique<C3DStarA>();
    case kTypeDodecahedron:
        return std::make_unique<C3DDodecahedron>();
    case kTypePyramid:
        return std::make_unique<C3DPyramid>();
    case kTypeMesh:
        return CreateFloor();
    default:
        return nullptr;
    }
}

std::unique_ptr<C3DMesh> CreateFloor() {
    auto floor = std::make_unique<C3DMesh>(&kFloorPoints[0][0], 5);
    floor->SetRotation(kFloorRotation);
    return floor;
}

void PlaceInsertedFloor(C3DSceneObject& floor) {
    // This multiplies the present scale, so a second call would bring the enlargement to sixteen
    // and the drop to eight.
    floor.SetScale(floor.GetTransform().scale * kFloorScaleFactor);
    C3DVec t = floor.GetTransform().translation;
    t.y -= kFloorDrop;
    floor.SetTranslation(t);
}
