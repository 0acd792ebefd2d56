/*
 * Checks the Inventor nodes that the solid classes make: which shape nodes follow the base's
 * property nodes and which numbers they hold. A solid gets its numbers from its constructor or
 * from CreateSolid, and BuildNodes then turns them into nodes, so a node accessor is read after
 * that call or to show that it is still null. Later cases separate the numbers from the nodes: a
 * clone takes the numbers and builds nodes of its own, while assignment keeps the target's nodes
 * and refreshes them. The last case follows a floor from CreateSolid through PlaceInsertedFloor.
 */
#include <gtest/gtest.h>

#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoQuadMesh.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/nodes/SoSphere.h>
#include <Inventor/nodes/SoTexture2Transform.h>
#include <Inventor/nodes/SoTransform.h>

#include <memory>
#include <vector>

#include "scene/C3DCone.h"
#include "scene/C3DCube.h"
#include "scene/C3DCylinder.h"
#include "scene/C3DDodecahedron.h"
#include "scene/C3DHemisphere.h"
#include "scene/C3DMesh.h"
#include "scene/C3DPyramid.h"
#include "scene/C3DPyramidNode.h"
#include "scene/C3DSphere.h"
#include "scene/C3DStarA.h"
#include "scene/C3DTorus.h"
#include "scene/SolidFactory.h"

namespace {
// Also the index of the first shape node under a built root, so the material sits at index 7. A
// property node added to the base or taken from it must change this number, or the shape lists
// below shift by one.
constexpr int kPropertyNodes = 8;  // pick style .. material, laid down by the base

class SolidNodes : public ::testing::Test {};

// The type names of the nodes after the base's property nodes.
std::vector<std::string> ShapeNodeTypes(const C3DSceneObject& object) {
    // Inventor registers its own classes without the "So" prefix, so an SoCube reports "Cube".
    // C3DPyramidNode reports its full name.
    std::vector<std::string> names;
    SoSeparator* root = object.RootNode();
    // A root with eight children or fewer gives an empty list rather than an error.
    for (int i = kPropertyNodes; i < root->getNumChildren(); ++i)
        names.emplace_back(root->getChild(i)->getTypeId().getName().getString());
    return names;
}

// T is deduced as the concrete class, so the caller can go on to use accessors such as ConeNode()
// without a cast. Ownership passes in and out again, which lets one expression make and build a
// solid.
template <class T>
std::unique_ptr<T> Built(std::unique_ptr<T> object) {
    object->BuildNodes();
    return object;
}

// Five x, y, z points, the fifth repeating the first. A 2 by 2 grid takes the first four: (1,-1)
// and (-1,-1) make one row, (1,1) and (-1,1) the next.
const float kFloorPoints[15] = {1, -1, 0, -1, -1, 0, 1, 1, 0, -1, 1, 0, 1, -1, 0};
}  // namespace

TEST_F(SolidNodes, EachSolidAppendsItsShapeNodesAfterTheMaterial) {
    struct Case {
        std::unique_ptr<C3DSceneObject> object;
        std::vector<std::string> nodes;
    };
    // A plain array, because a std::vector filled from braces copies its elements and the
    // unique_ptr in a Case cannot be copied.
    Case cases[] = {
        {std::make_unique<C3DCube>(), {"Cube"}},
        {std::make_unique<C3DCone>(), {"Cone"}},
        {std::make_unique<C3DCylinder>(), {"Cylinder"}},
        {std::make_unique<C3DSphere>(), {"Sphere"}},
        {std::make_unique<C3DPyramid>(), {"C3DPyramidNode"}},
        {std::make_unique<C3DDodecahedron>(), {"Coordinate3", "IndexedFaceSet"}},
        {std::make_unique<C3DStarA>(), {"Coordinate3", "IndexedFaceSet"}},
        {std::make_unique<C3DHemisphere>(5.0f, 2.0f, 8), {"Coordinate3", "Normal", "QuadMesh"}},
        {std::make_unique<C3DTorus>(5.0f, 2.0f, 8), {"Coordinate3", "Normal", "QuadMesh"}},
        {std::make_unique<C3DMesh>(kFloorPoints, 5), {"ShapeHints", "Coordinate3", "QuadMesh"}},
    };
    for (Case& c : cases) {
        // Making a solid creates no nodes; the root appears with BuildNodes.
        EXPECT_EQ(c.object->GetRootNode(), nullptr);
        c.object->BuildNodes();
        EXPECT_TRUE(c.object->IsBuilt());
        // Confirms that the offset is right before ShapeNodeTypes relies on it. Being an ASSERT it
        // ends the whole test, not just this case.
        ASSERT_EQ(c.object->RootNode()->getChild(kPropertyNodes - 1), c.object->MaterialNode());
        EXPECT_EQ(ShapeNodeTypes(*c.object), c.nodes) << c.object->GetRuntimeClass()->name;
    }
}

// The sizes differ within each solid, so swapped constructor arguments would show: the cone takes
// radius 3.5 before height 7, and the cube's third argument is its depth. These values are exact
// in binary, so plain equality is enough.
TEST_F(SolidNodes, LibraryShapesTakeTheSizes) {
    const auto cone = Built(std::make_unique<C3DCone>(3.5f, 7.0f));
    EXPECT_EQ(cone->ConeNode()->bottomRadius.getValue(), 3.5f);
    EXPECT_EQ(cone->ConeNode()->height.getValue(), 7.0f);
    // All parts must be on, or the cone would lack its base or its side. The cast gives both
    // operands the int type that the bit mask field returns.
    EXPECT_EQ(cone->ConeNode()->parts.getValue(), int(SoCone::ALL));
    const auto cylinder = Built(std::make_unique<C3DCylinder>(2.0f, 5.5f));
    EXPECT_EQ(cylinder->CylinderNode()->radius.getValue(), 2.0f);
    EXPECT_EQ(cylinder->CylinderNode()->height.getValue(), 5.5f);
    EXPECT_EQ(cylinder->CylinderNode()->parts.getValue(), int(SoCylinder::ALL));
    const auto sphere = Built(std::make_unique<C3DSphere>(3.0f));
    EXPECT_EQ(sphere->SphereNode()->radius.getValue(), 3.0f);
    const auto cube = Built(std::make_unique<C3DCube>(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(cube->CubeNode()->depth.getValue(), 3.0f);
    // The default constructor alone gives 5 for the width, the depth and the height.
    const auto pyramid = Built(std::make_unique<C3DPyramid>());
    EXPECT_EQ(pyramid->PyramidNode()->baseWidth.getValue(), 5.0f);
    EXPECT_EQ(pyramid->PyramidNode()->baseDepth.getValue(), 5.0f);
    EXPECT_EQ(pyramid->PyramidNode()->height.getValue(), 5.0f);
    EXPECT_EQ(pyramid->PyramidNode()->parts.getValue(), int(C3DPyramidNode::ALL));
}

// Pins the table sizes and one scaled point of each solid, so a lost entry or a changed scale is
// noticed. The dodecahedron's scale is 0.07, so point 0 lies about 2.212 / 0.07 = 31.6 from the
// origin before scaling; the star's is 0.1, which puts its point 5 at about 23.27.
TEST_F(SolidNodes, PolyhedraHoldTheirScaledTables) {
    const auto dodeca = Built(std::make_unique<C3DDodecahedron>());
    EXPECT_EQ(dodeca->CoordinateNode()->point.getNum(), 31);
    EXPECT_EQ(dodeca->FaceSetNode()->coordIndex.getNum(), 224);
    EXPECT_NEAR(dodeca->CoordinateNode()->point[0].length(), 2.212f, 0.001f);
    // The last of the 31 points is the origin, which stays exact under any scale.
    EXPECT_EQ(dodeca->CoordinateNode()->point[30], SbVec3f(0, 0, 0));
    const auto star = Built(std::make_unique<C3DStarA>());
    EXPECT_EQ(star->CoordinateNode()->point.getNum(), 42);
    EXPECT_EQ(star->FaceSetNode()->coordIndex.getNum(), 384);
    EXPECT_NEAR(star->CoordinateNode()->point[5].length(), 2.327f, 0.001f);
}

// With n segments the grid has n + 1 vertices each way, since the closing row and column have
// vertices of their own. For 35 segments that is 36 * 36 = 1296 points, with one normal for each.
TEST_F(SolidNodes, SweptSurfacesAreClockwiseSolidQuadMeshes) {
    std::unique_ptr<C3DSceneObject> solids[] = {
        Built(std::make_unique<C3DTorus>(5.0f, 2.0f, 35)),
        Built(std::make_unique<C3DHemisphere>(5.0f, 2.0f, 35)),
    };
    for (const auto& solid : solids) {
        // Surface() is reached through the concrete classes, so the type decides which cast
        // applies. static_cast checks nothing at run time; a further swept class in the array
        // needs a branch of its own here.
        const CSweptSurface& s = solid->GetType() == kTypeTorus ? static_cast<C3DTorus&>(*solid).Surface()
                                                                : static_cast<C3DHemisphere&>(*solid).Surface();
        EXPECT_EQ(s.CoordinateNode()->point.getNum(), 1296);
        EXPECT_EQ(s.NormalNode()->vector.getNum(), 1296);
        EXPECT_EQ(s.MeshNode()->verticesPerRow.getValue(), 36);
        EXPECT_EQ(s.MeshNode()->verticesPerColumn.getValue(), 36);
        // SOLID together with a known vertex order lets Inventor cull back faces and light one
        // side only. If the order did not match the mesh, the outside would vanish and the inside
        // would show.
        EXPECT_EQ(solid->ShapeHintsNode()->vertexOrdering.getValue(), int(SoShapeHints::CLOCKWISE));
        EXPECT_EQ(solid->ShapeHintsNode()->shapeType.getValue(), int(SoShapeHints::SOLID));
    }
}

// The floor is an open sheet, so the base's SOLID hint would hide it from behind. Its own hints
// node comes after the base's and takes over for the mesh: a known order with an unknown shape
// type gives two-sided lighting without culling.
TEST_F(SolidNodes, FloorHasItsOwnHintsAndTurnedTexture) {
    const auto floor = Built(std::make_unique<C3DMesh>(kFloorPoints, 5));
    const SoShapeHints* hints = floor->MeshShapeHintsNode();
    ASSERT_NE(hints, nullptr);
    EXPECT_NE(hints, floor->ShapeHintsNode());
    EXPECT_EQ(hints->vertexOrdering.getValue(), int(SoShapeHints::COUNTERCLOCKWISE));
    EXPECT_EQ(hints->shapeType.getValue(), int(SoShapeHints::UNKNOWN_SHAPE_TYPE));
    EXPECT_EQ(hints->faceType.getValue(), int(SoShapeHints::CONVEX));
    EXPECT_EQ(floor->ShapeHintsNode()->shapeType.getValue(), int(SoShapeHints::SOLID));
    // A quarter turn, pi / 2 in radians.
    EXPECT_EQ(floor->TextureTransformNode()->rotation.getValue(), 1.5707964f);
    EXPECT_EQ(floor->CoordinateNode()->point.getNum(), 5);
    // The fifth point reaches the coordinate node although the 2 by 2 grid stops after four.
    EXPECT_EQ(floor->CoordinateNode()->point[4], SbVec3f(1, -1, 0));
    EXPECT_EQ(floor->MeshNode()->verticesPerRow.getValue(), 2);
    EXPECT_EQ(floor->MeshNode()->verticesPerColumn.getValue(), 2);
}

// Three points cannot fill a 2 by 2 grid, so the mesh size falls to 0 and the quad mesh never
// indexes past its coordinates. The points themselves are still kept.
TEST_F(SolidNodes, MeshMadeWithTooFewPointsDrawsNothing) {
    const auto mesh = Built(std::make_unique<C3DMesh>(kFloorPoints, 3));
    EXPECT_EQ(mesh->MeshNode()->verticesPerRow.getValue(), 0);
    EXPECT_EQ(mesh->CoordinateNode()->point.getNum(), 3);
}

// Each source is built before it is cloned, so a copy that shared or carried over nodes would be
// caught.
TEST_F(SolidNodes, CopiesKeepTheNumbersAndMakeTheirOwnNodes) {
    const auto star = Built(std::make_unique<C3DStarA>());
    const auto starCopy = star->CloneAs<C3DStarA>();
    EXPECT_FLOAT_EQ(starCopy->GetScale(), 0.1f);
    EXPECT_EQ(starCopy->GetType(), kTypeStarA);
    // The clone starts unbuilt whatever the state of its source; BuildNodes has to be called on it
    // before its nodes are used.
    EXPECT_FALSE(starCopy->IsBuilt());
    EXPECT_EQ(starCopy->CoordinateNode(), nullptr);

    const auto mesh = Built(std::make_unique<C3DMesh>(kFloorPoints, 5));
    const auto meshCopy = mesh->CloneAs<C3DMesh>();
    EXPECT_EQ(meshCopy->GetPoints(), std::vector<float>(kFloorPoints, kFloorPoints + 15));
    meshCopy->BuildNodes();
    EXPECT_NE(meshCopy->CoordinateNode(), mesh->CoordinateNode());
    EXPECT_EQ(meshCopy->CoordinateNode()->point.getNum(), 5);

    const auto torus = Built(std::make_unique<C3DTorus>(5.0f, 2.0f, 10));
    const auto torusCopy = torus->CloneAs<C3DTorus>();
    EXPECT_EQ(torusCopy->GetSegments(), 10);
    // The count is known without any nodes: 10 segments give 11 * 11 = 121.
    EXPECT_EQ(torusCopy->GetVertexCount(), 121);
    EXPECT_EQ(torusCopy->Surface().MeshNode(), nullptr);
}

// Assignment (how undo puts a saved state back) leaves the target's own nodes in place and
// makes them show the source's numbers.
TEST_F(SolidNodes, AssignmentRedrawsTheTargetsOwnNodes) {
    const auto cube = Built(std::make_unique<C3DCube>(1.0f, 1.0f, 1.0f));
    // Kept to compare after the assignment. A scene that already holds this node goes on showing
    // the cube only if the node is changed in place.
    SoCube* node = cube->CubeNode();
    // The saved state is never built, so the assignment has to work from its numbers alone.
    C3DCube saved(2.0f, 3.0f, 4.0f);
    saved.SetTranslation(C3DVec(1, 2, 3));
    *cube = saved;
    EXPECT_EQ(cube->CubeNode(), node);
    EXPECT_EQ(node->height.getValue(), 3.0f);
    EXPECT_EQ(cube->TransformNode()->translation.getValue(), SbVec3f(1, 2, 3));

    const auto torus = Built(std::make_unique<C3DTorus>(5.0f, 2.0f, 10));
    *torus = C3DTorus(5.0f, 2.0f, 20);
    // Going from 10 to 20 segments raises the grid from 11 * 11 = 121 vertices to 21 * 21 = 441,
    // so the existing nodes have to be resized as well as refilled.
    EXPECT_EQ(torus->GetVertexCount(), 441);
    EXPECT_EQ(torus->Surface().CoordinateNode()->point.getNum(), 441);
    EXPECT_EQ(torus->Surface().MeshNode()->verticesPerRow.getValue(), 21);

    // One point fewer than the floor, to test shrinking. SoMFVec3f::setValues never shortens a
    // field, so a refill that relied on it alone would leave the old fifth point behind and the
    // count would stay 5.
    const float square[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    const auto mesh = Built(std::make_unique<C3DMesh>(kFloorPoints, 5));
    *mesh = C3DMesh(square, 4);
    EXPECT_EQ(mesh->CoordinateNode()->point.getNum(), 4);
    EXPECT_EQ(mesh->CoordinateNode()->point[3], SbVec3f(1, 1, 0));
}

// The casts are unchecked and rely on CreateSolid returning the class that belongs to the type it
// was given.
TEST_F(SolidNodes, InsertedSolidsHaveTheirInsertionValues) {
    const auto cube = CreateSolid(kTypeCube);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(static_cast<C3DCube&>(*cube).GetWidth(), 5.0f);
    EXPECT_EQ(static_cast<C3DCube&>(*cube).GetDepth(), 5.0f);
    EXPECT_EQ(cube->GetTransform().rotation, C3DRotation(C3DVec(0.478305f, 0.85978f, 0.178893f), 0.820644f));
    const auto cone = CreateSolid(kTypeCone);
    EXPECT_EQ(static_cast<C3DCone&>(*cone).GetBottomRadius(), 3.5f);
    EXPECT_EQ(static_cast<C3DCone&>(*cone).GetHeight(), 7.0f);
    // The temporary unique_ptr lives until the end of the full expression, so the sphere still
    // exists while its radius is read.
    EXPECT_EQ(static_cast<C3DSphere&>(*CreateSolid(kTypeSphere)).GetRadius(), 3.0f);
    EXPECT_EQ(static_cast<C3DCylinder&>(*CreateSolid(kTypeCylinder)).GetRadius(), 2.0f);
    for (int type : {int(kTypeTorus), int(kTypeHemisphere)}) {
        const auto solid = CreateSolid(type);
        const CSweptSurface& s = type == kTypeTorus ? static_cast<C3DTorus&>(*solid).Surface()
                                                    : static_cast<C3DHemisphere&>(*solid).Surface();
        EXPECT_EQ(s.GetRingRadius(), 5.0f);
        EXPECT_EQ(s.GetTubeRadius(), 2.0f);
        EXPECT_EQ(s.GetSegments(), 35);
    }
    // Types that CreateSolid has no solid for give null instead of throwing, so callers must test
    // the result.
    for (int type : {int(kTypeText), int(kTypeVRML), int(kTypeSpotlight), 99})
        EXPECT_EQ(CreateSolid(type), nullptr) << type;
}

// Turning by -1.4 radians about x, roughly -80 degrees, takes the sheet's normal from +z to about
// (0, 0.99, 0.17), so the floor lies nearly flat and faces up.
TEST_F(SolidNodes, FloorIsTippedBackThenEnlargedAndLowered) {
    const auto floor = CreateSolid(kTypeMesh);
    ASSERT_NE(floor, nullptr);
    const auto& mesh = static_cast<const C3DMesh&>(*floor);
    EXPECT_EQ(mesh.GetPointCount(), 5);
    EXPECT_EQ(mesh.GetPoints(), std::vector<float>(kFloorPoints, kFloorPoints + 15));
    EXPECT_EQ(floor->GetTransform().rotation, C3DRotation(C3DVec(1, 0, 0), -1.4f));
    // Built before it is scaled and moved, so the final check also shows that later changes reach
    // the existing transform node.
    floor->BuildNodes();
    floor->SetScale(C3DVec(3.5f, 3.5f, 3.5f));
    floor->SetTranslation(C3DVec(1, 2, 3));
    // Call this after the usual scale and position are set, because it works from them: here the
    // scale goes from 3.5 to 14 and y from 2 to -2, while x and z keep their values.
    PlaceInsertedFloor(*floor);
    EXPECT_EQ(floor->GetTransform().scale, C3DVec(14, 14, 14));
    EXPECT_EQ(floor->GetTransform().translation, C3DVec(1, -2, 3));
    EXPECT_EQ(floor->TransformNode()->translation.getValue(), SbVec3f(1, -2, 3));
}
