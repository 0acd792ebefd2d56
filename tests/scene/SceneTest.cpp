// The scene model: default contents, the objects and undo lists, selection, spotlight
// mode, the camera's zoom and lens, size normalisation and the drag rotations.
#include <gtest/gtest.h>

#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoPickStyle.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoSelection.h>
#include <Inventor/nodes/SoTransform.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "tests/scene/SceneTestDoubles.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DVRML.h"
#include "scene/SceneMath.h"

namespace {

// Compares component by component with non-fatal checks, so one call can report up to three wrong
// components. Callers pass a wider tolerance when the expected value is large or comes from
// several float steps.
void ExpectVec(const C3DVec& v, float x, float y, float z, float tolerance = 1e-4f) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

// A built box added to the scene as it is (built objects are not normalised).
C3DSceneObject* AddBuiltBox(C3DScene& scene, const C3DVec& at = C3DVec()) {
    // Building before AddObject is what keeps the size: the scene normalises only objects that
    // arrive unbuilt, so the boxes from this helper stay at scale 1 and their transforms can be
    // compared directly.
    auto box = std::make_unique<CTestBoxObject>();
    box->BuildNodes();
    box->SetTranslation(at);
    // Ownership moves to the scene and the caller keeps a plain pointer. That pointer stays usable
    // after RemoveObject, because the object then sits in the scene's deleted list, but not after
    // that list is emptied.
    return scene.AddObject(std::move(box));
}

}  // namespace

TEST(Scene, NewSceneHasCameraFloodlightAndRedGreenBlueSpotlights) {
    C3DScene scene;
    // A fatal check, since the next lines dereference the camera and a null one would crash the
    // run instead of failing the test.
    ASSERT_NE(scene.GetCamera(), nullptr);
    ExpectVec(scene.GetCamera()->GetPosition(), 0, 0, 25);
    EXPECT_FLOAT_EQ(scene.GetCamera()->GetNearDistance(), 1.0f);
    EXPECT_FLOAT_EQ(scene.GetCamera()->GetFarDistance(), 500.0f);
    EXPECT_NE(scene.GetCamera()->GetRootNode(), nullptr);
    // The static default camera must agree with the one a new scene owns, so the starting position
    // is checked through both.
    ExpectVec(C3DScene::GetDefaultCamera().GetPosition(), 0, 0, 25);

    ASSERT_NE(scene.GetFloodlight(), nullptr);
    EXPECT_EQ(scene.GetFloodlight()->GetLevel(), C3DDirectionalLight::kLevelNormal);
    EXPECT_EQ(scene.GetFloodlight()->GetIntensity(), 40);
    EXPECT_EQ(scene.GetFloodlight()->GetOn(), 1);
    ExpectVec(scene.GetFloodlight()->GetDirection(), 0, 0, -1);

    struct Expected {
        C3DVec location;
        C3DColour colour;
    };
    const Expected expected[] = {
        {C3DVec(-30, 60, 45), C3DColour(1, 0, 0)},
        {C3DVec(0, 60, 45), C3DColour(0, 1, 0)},
        {C3DVec(30, 60, 45), C3DColour(0, 0, 1)},
    };
    // The loop below indexes the lights up to 2, so a wrong count has to end the test here.
    ASSERT_EQ(scene.GetLights().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const C3DSpotLight& light = *scene.GetLights()[i];
        EXPECT_EQ(light.GetLocation(), expected[i].location);
        // Each light points from its location at the origin.
        const C3DVec d = light.GetDirection();
        // The direction is the negated location and is not normalised: a light at (-30, 60, 45)
        // has direction (30, -60, -45), whose length is about 80.8. A unit vector would fail here.
        ExpectVec(d, -expected[i].location.x, -expected[i].location.y, -expected[i].location.z);
        EXPECT_EQ(light.GetColour(), expected[i].colour);
        EXPECT_TRUE(light.IsBuilt());
    }
    EXPECT_TRUE(scene.GetObjects().empty());
    EXPECT_FALSE(scene.HasSelection());
    EXPECT_FALSE(scene.IsSingleSelection());
    // A scene built without a callback answers false above. One whose callback returns 0 answers
    // true, so single selection depends on what the host replies.
    EXPECT_TRUE(C3DScene([](int) { return 0; }).IsSingleSelection());
}

TEST(Scene, AddingAnUnbuiltObjectBuildsAndNormalisesIt) {
    C3DScene scene;
    C3DSceneObject* fresh = scene.AddObject(std::make_unique<CTestBoxObject>(2, 1, 4));
    ASSERT_TRUE(fresh->IsBuilt());
    // Largest extent 4 becomes 7.
    ExpectVec(fresh->GetTransform().scale, 1.75f, 1.75f, 1.75f);

    // An object built by its maker keeps its size.
    C3DSceneObject* built = AddBuiltBox(scene);
    ExpectVec(built->GetTransform().scale, 1, 1, 1);
    ASSERT_EQ(scene.GetObjects().size(), 2u);
    // New objects go to the end of the list, so the first one added keeps index 0.
    EXPECT_EQ(scene.GetObjects()[0].get(), fresh);
}

TEST(Scene, NormaliseSizeBringsTheLargestExtentToTheTypesSize) {
    struct Case {
        const char* name;
        std::unique_ptr<C3DSceneObject> object;
        C3DVec scale;
    };
    // The limit is divided by the largest of all three extents, depth included. For the 4 wide
    // text that gives 13 / 4 = 3.25. For the 1 x 1 x 2 text the depth of 2 is the largest, so x
    // and y get 13 / 2 = 6.5 and not 13, while z still stays 1.
    Case cases[] = {
        {"solid", std::make_unique<CTestBoxObject>(2, 1, 4), C3DVec(1.75f, 1.75f, 1.75f)},
        // Text reaches 13 units, and its depth scale is left alone.
        {"text", std::make_unique<CTestTextBox>(4, 1, 2), C3DVec(3.25f, 3.25f, 1)},
        {"text deeper than wide", std::make_unique<CTestTextBox>(1, 1, 2), C3DVec(6.5f, 6.5f, 1)},
    };
    C3DScene scene;
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.object->BuildNodes();
        scene.NormaliseSize(*c.object);
        ExpectVec(c.object->GetTransform().scale, c.scale.x, c.scale.y, c.scale.z);
    }
}

TEST(Scene, NormaliseSizeOfAnEmptyObjectChangesNothing) {
    C3DScene scene;
    C3DSceneObject empty;  // no shape: an empty bounding box
    // Built like the other cases, so the missing shape is the only difference. With no extent to
    // divide by, the scale has to stay at 1.
    empty.BuildNodes();
    scene.NormaliseSize(empty);
    ExpectVec(empty.GetTransform().scale, 1, 1, 1);
}

TEST(Scene, RemovingTheSelectedObjectClearsTheSelectionAndReinsertingDoesNotReselect) {
    C3DScene scene;
    C3DSceneRenderer renderer;
    // The graph is built before the boxes are added, so the checks below also cover how the scene
    // passes later additions, removals and selections on to an attached renderer.
    renderer.BuildGraph(scene);
    C3DSceneObject* box = AddBuiltBox(scene);
    C3DSceneObject* other = AddBuiltBox(scene);
    scene.SelectObject(box);
    ASSERT_TRUE(box->IsSelected());
    // Selection is held twice, as a flag on the object and in the renderer's SoSelection root.
    // Both have to change together, which is why each step below checks the two sides.
    ASSERT_TRUE(renderer.GetRoot()->isSelected(box->RootNode()));

    // Removal moves the object from the live list to the deleted list, which now owns it. This is
    // why box can still be read in the lines that follow.
    scene.RemoveObject(box);
    EXPECT_FALSE(scene.HasSelection());
    EXPECT_EQ(scene.GetSelection(), nullptr);
    EXPECT_FALSE(box->IsSelected());
    EXPECT_TRUE(box->IsDetached());
    EXPECT_EQ(renderer.GetRoot()->getNumSelected(), 0);
    // findChild returns -1 for a node that is not a child, so the removed box is no longer drawn.
    EXPECT_EQ(renderer.GetObjectsGroup()->findChild(box->RootNode()), -1);
    ASSERT_EQ(scene.GetObjects().size(), 1u);
    ASSERT_EQ(scene.GetDeletedObjects().size(), 1u);
    EXPECT_EQ(scene.GetDeletedObjects()[0].get(), box);

    ASSERT_TRUE(scene.ReinsertObject(box));
    EXPECT_FALSE(scene.HasSelection());
    EXPECT_FALSE(box->IsSelected());
    EXPECT_FALSE(box->IsDetached());
    EXPECT_TRUE(scene.GetDeletedObjects().empty());
    ASSERT_EQ(scene.GetObjects().size(), 2u);
    // Reinsertion appends and does not restore the old place: box was at index 0, and now follows
    // other at index 1. The renderer's group has to show the same order.
    EXPECT_EQ(scene.GetObjects()[1].get(), box);
    EXPECT_EQ(renderer.GetObjectsGroup()->findChild(box->RootNode()), 1);

    // Neither call does anything for an object that is not where it should be.
    EXPECT_FALSE(scene.ReinsertObject(box));
    // This object lives on the stack and was never given to the scene. If RemoveObject put it in
    // the deleted list, a unique_ptr would later delete stack memory.
    CTestBoxObject stranger;
    scene.RemoveObject(&stranger);
    EXPECT_EQ(scene.GetObjects().size(), 2u);
    EXPECT_TRUE(scene.GetDeletedObjects().empty());
    EXPECT_EQ(scene.GetObjects()[0].get(), other);
}

TEST(Scene, RemovingAnObjectThatIsNotSelectedKeepsTheSelection) {
    C3DScene scene;
    C3DSceneObject* a = AddBuiltBox(scene);
    C3DSceneObject* b = AddBuiltBox(scene);
    scene.SelectObject(a);
    scene.RemoveObject(b);
    EXPECT_EQ(scene.GetSelection(), a);
    EXPECT_TRUE(a->IsSelected());
}

TEST(Scene, SelectByNodeSelectsTheOwnerOnly) {
    C3DScene scene;
    C3DSceneObject* a = AddBuiltBox(scene);
    C3DSceneObject* b = AddBuiltBox(scene);
    scene.SelectObject(a);

    // Only an object's root node identifies it. A node further down, such as its material, is not
    // traced back to the owner, and a failed lookup leaves the current selection as it was.
    EXPECT_FALSE(scene.SelectByNode(b->MaterialNode()));
    EXPECT_EQ(scene.GetSelection(), a);

    EXPECT_TRUE(scene.SelectByNode(b->RootNode()));
    EXPECT_EQ(scene.GetSelection(), b);
    // Earlier selections are not deselected by this call.
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());

    scene.ClearSelection();
    EXPECT_FALSE(scene.HasSelection());
    EXPECT_FALSE(b->IsSelected());
}

TEST(Scene, SpotlightModeWithoutAHandleChangesNothing) {
    C3DScene scene;
    C3DSceneObject* box = AddBuiltBox(scene);
    scene.SelectObject(box);
    // Without a handle there is nothing to select in place of the box, so the call must stop
    // before it touches the mode, the selection or the pick styles.
    scene.SetSpotlightMode(1);
    EXPECT_FALSE(scene.IsSpotlightMode());
    EXPECT_EQ(scene.GetSelection(), box);
    EXPECT_EQ(box->GetPickStyle(), kPickBoundingBox);
}

TEST(Scene, SpotlightModeShowsTheHandleAndMakesObjectsUnpickable) {
    C3DScene scene;
    C3DSceneRenderer renderer;
    renderer.BuildGraph(scene);
    C3DSceneObject* box = AddBuiltBox(scene);
    auto owned = std::make_unique<CTestSpotlightHandle>();
    // Taken before the move, since owned is empty afterwards and the test still needs the double's
    // own counters.
    CTestSpotlightHandle* handle = owned.get();
    scene.AttachSpotlightHandle(std::move(owned));
    ASSERT_TRUE(scene.IsHandlePresent());
    // The handle learned every light, in order, and the bounds, and was built.
    ASSERT_EQ(handle->lights.size(), 3u);
    EXPECT_EQ(handle->lights[2], scene.GetLights()[2].get());
    EXPECT_EQ(handle->bounds, scene.GetBounds());
    // The double's BuildNodes places only the cones that AddLight has made by then, so the scene
    // has to hand over the lights first and build once after that.
    EXPECT_EQ(handle->builds, 1);

    scene.SelectObject(box);
    scene.SetSpotlightMode(1);
    EXPECT_TRUE(scene.IsSpotlightMode());
    EXPECT_TRUE(handle->IsActive());
    EXPECT_TRUE(handle->IsChanged());
    EXPECT_EQ(handle->refreshes, 1);
    // The pick style is stored on the object and mirrored in its SoPickStyle node. Picking in the
    // graph reads the node, so the stored value alone would not be enough.
    EXPECT_EQ(box->GetPickStyle(), kPickUnpickable);
    EXPECT_EQ(box->PickStyleNode()->style.getValue(), SoPickStyle::UNPICKABLE);
    EXPECT_EQ(renderer.GetRoot()->getChild(2), handle->RootNode());
    EXPECT_FALSE(box->IsSelected());
    // Entering the mode drops the object selection and selects the handle of light 0, so a
    // spotlight is current from the start.
    EXPECT_EQ(scene.GetSelection(), handle->GetHandle(0));
    EXPECT_TRUE(renderer.GetRoot()->isSelected(handle->GetHandle(0)->RootNode()));

    // An object added meanwhile is unpickable too.
    C3DSceneObject* later = AddBuiltBox(scene);
    // AddObject has to take the current mode into account. The pass over the objects on entering
    // the mode ran before this box existed.
    EXPECT_EQ(later->GetPickStyle(), kPickUnpickable);

    // The handle's cones are selected by their nodes and become the active light.
    EXPECT_TRUE(scene.SelectByNode(handle->GetHandle(2)->RootNode()));
    EXPECT_EQ(handle->GetActiveLight(), 2);

    // Entering the mode already set this flag. It is cleared here so that the check below proves
    // leaving the mode sets it again.
    handle->SetChanged(false);
    scene.SetSpotlightMode(0);
    EXPECT_FALSE(scene.IsSpotlightMode());
    EXPECT_FALSE(handle->IsActive());
    EXPECT_TRUE(handle->IsChanged());
    EXPECT_TRUE(handle->IsDetached());
    EXPECT_FALSE(scene.HasSelection());
    // The handle leaves the graph but the scene still owns it, so the pointer stays valid and the
    // mode can be entered again.
    EXPECT_EQ(renderer.GetRoot()->findChild(handle->RootNode()), -1);
    EXPECT_EQ(box->GetPickStyle(), kPickBoundingBox);
    // Leaving the mode restores pickability for the box added during the mode as well as for the
    // earlier one.
    EXPECT_EQ(later->GetPickStyle(), kPickBoundingBox);
}

TEST(Scene, NextSpotlightWrapsAfterTheLast) {
    C3DScene scene;
    auto owned = std::make_unique<CTestSpotlightHandle>();
    CTestSpotlightHandle* handle = owned.get();
    scene.AttachSpotlightHandle(std::move(owned));
    scene.SetSpotlightMode(1);
    // The double starts with -1, so 0 shows that entering the mode picked the first light. The
    // sequence below counts from there.
    ASSERT_EQ(handle->GetActiveLight(), 0);
    // With three lights the step from 2 goes back to 0, and the fourth call shows that the cycle
    // carries on normally after the wrap.
    const int expected[] = {1, 2, 0, 1};
    for (int next : expected) {
        EXPECT_EQ(scene.SelectNextSpotlight(), handle->GetHandle(next));
        EXPECT_EQ(handle->GetActiveLight(), next);
        EXPECT_EQ(scene.GetSelection(), handle->GetHandle(next));
    }
}

TEST(Scene, ZoomStepsFollowTheLens) {
    struct Case {
        int lens;
        float step;   // camera movement per zoom
        int zoomIns;  // moves before the limit (-1: never limited)
        int zoomOuts;
    };
    // The step is 1 divided by the lens's height angle: 1 / 0.785398 = 1.27324 for the normal
    // lens. From z = 25, its 31 zoom-ins end near -14.5 and its 97 zoom-outs near 148.5.
    const Case cases[] = {
        {C3DCamera::kLensNormal, 1.27324f, 31, 97},
        // A step of 1 / 1.5 or 1 / 2 truncates to 0: the counter never moves.
        {C3DCamera::kLensWideAngle, 0.666667f, -1, -1},
        {C3DCamera::kLensFisheye, 0.5f, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lens);
        for (bool in : {true, false}) {
            // A new scene for each direction, so that the step counter starts from its default and
            // zooming in does not use up or add to the zoom-outs.
            C3DScene scene;
            // Set on the camera itself and not through SetLens, which would also move the camera
            // to keep the framing and so change the starting z.
            scene.GetCamera()->SetLensType(c.lens);
            const int limit = in ? c.zoomIns : c.zoomOuts;
            // A limited lens gets 10 calls beyond its limit to show that they no longer move the
            // camera. 300 calls are well above 31 and 97, so an unlimited lens would reveal a
            // hidden stop.
            const int tries = limit < 0 ? 300 : limit + 10;
            int moves = 0;
            for (int i = 0; i < tries; ++i) {
                const float before = scene.GetCamera()->GetPosition().z;
                in ? scene.ZoomIn() : scene.ZoomOut();
                const float moved = scene.GetCamera()->GetPosition().z - before;
                // The exact comparison works because a refused zoom leaves the position untouched,
                // so the difference is exactly 0. Only real moves are counted and checked for size
                // and sign.
                if (moved != 0) {
                    ++moves;
                    EXPECT_NEAR(moved, in ? -c.step : c.step, 1e-3f);
                }
            }
            EXPECT_EQ(moves, limit < 0 ? tries : limit);
            if (limit < 0) {
                // The camera moved on each of the 300 calls, yet the counter still holds its
                // default. That is why no limit is ever reached with these lenses.
                EXPECT_EQ(scene.GetZoomSteps(), C3DScene::kDefaultZoomSteps);
            }
        }
    }
}

TEST(Scene, LensChangeKeepsTheFraming) {
    C3DScene scene;
    scene.GetCamera()->SetPosition(C3DVec(2, 3, 20));
    scene.SetLens(C3DCamera::kLensWideAngle);
    EXPECT_FLOAT_EQ(scene.GetCamera()->GetHeightAngle(), 1.5f);
    // Only z is scaled, by the old height angle over the new one: 20 * 0.785398 / 1.5 is about
    // 10.47. The wider lens moves the camera closer, while x and y stay.
    ExpectVec(scene.GetCamera()->GetPosition(), 2, 3, 20 * 0.785398f / 1.5f);
    scene.SetLens(C3DCamera::kLensTelephoto);
    // The same rule gives about 157.08 here. The distance has been rescaled twice by now, so the
    // tolerance is ten times wider.
    ExpectVec(scene.GetCamera()->GetPosition(), 2, 3, 20 * 0.785398f / 0.1f, 1e-3f);
    scene.SetLens(C3DCamera::kLensNormal);
    // Going back to the first lens returns the camera to its first distance, so lens changes can
    // be chained without drift beyond float rounding.
    ExpectVec(scene.GetCamera()->GetPosition(), 2, 3, 20, 1e-3f);
    // An unknown lens keeps the height angle, so the camera stays.
    scene.SetLens(7);
    // The unknown number is still stored as the current lens. Only the height angle is left alone,
    // so the scale factor is 1.
    EXPECT_EQ(scene.GetCamera()->GetLens(), 7);
    ExpectVec(scene.GetCamera()->GetPosition(), 2, 3, 20, 1e-3f);
}

TEST(Scene, RotateSelectedTurnsByHalfADegreePerPixel) {
    const float k = SceneMath::kRadiansPerPixel;
    const SbRotation start(SbVec3f(0, 1, 0), 0.3f);
    // The drag is 10 pixels across and 20 down. The vertical part turns about x and the horizontal
    // part about y, so 20 pixels give 10 degrees and 10 pixels give 5.
    const SbRotation rx(SbVec3f(1, 0, 0), 20 * k), ry(SbVec3f(0, 1, 0), 10 * k);
    // The turn about z also takes its angle from the vertical 20 pixels, not from the horizontal
    // 10.
    const SbRotation rz(SbVec3f(0, 0, 1), 20 * k);
    struct Case {
        int mode, flag;
        SbRotation expected;
    };
    // SbRotation applies the left factor first. With flag 0 the drag comes after the start pose
    // and turns about the fixed axes; with flag 1 it comes before it and turns about the object's
    // own axes. The two differ because the start pose is already turned by 0.3 about y.
    const Case cases[] = {
        {0, 0, start},      {3, 0, start * rz},      {3, 1, rz * start},      {1, 0, start * ry},
        {2, 1, rx * start}, {4, 0, start * rx * ry}, {4, 1, ry * rx * start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " flag " << c.flag);
        C3DScene scene;
        C3DSceneObject* box = AddBuiltBox(scene);
        box->SetRotation(C3DRotation(start));
        scene.SelectObject(box);
        scene.RotateSelected(10, 20, c.mode, c.flag);
        EXPECT_TRUE(box->GetTransform().rotation.ToSb().equals(c.expected, 1e-5f));
        // The stored transform and the scene graph node have to carry the same rotation, otherwise
        // the display and the model would disagree.
        EXPECT_TRUE(box->TransformNode()->rotation.getValue().equals(c.expected, 1e-5f));
    }
}

TEST(Scene, TurntableTiltStopsOnItsBack) {
    const float k = SceneMath::kRadiansPerPixel;
    C3DScene scene;
    C3DSceneObject* box = AddBuiltBox(scene);
    scene.SelectObject(box);

    // Modes 0 and 3 do nothing, not even accumulate.
    scene.TurntableSelected(50, 50, 0);
    scene.TurntableSelected(50, 50, 3);
    // The identity alone would not show a hidden accumulation. The next step does: had either call
    // added its 50 pixels, the tilt below would come out as more than 100.
    EXPECT_TRUE(box->GetTransform().rotation.ToSb().equals(SbRotation::identity(), 1e-6f));

    scene.TurntableSelected(0, 100, 2);
    // Mode 2 takes the vertical drag as tilt about x, so 100 pixels give 50 degrees. Mode 1 below
    // takes the horizontal drag as yaw.
    EXPECT_TRUE(box->GetTransform().rotation.ToSb().equals(SbRotation(SbVec3f(1, 0, 0), 100 * k), 1e-5f));
    scene.TurntableSelected(30, 0, 1);  // yaw now 30 pixels
    // Tilt reaches 180: the object lies on its back, turned by the accumulated yaw.
    scene.TurntableSelected(0, 90, 2);
    // The tilt is counted in pixels: 100 + 90 = 190 is held at 180, which at half a degree per
    // pixel is a quarter turn, hence an angle near 1.57. The yaw comes first in the product, so
    // the object turns about its own y axis and is then laid back.
    const SbRotation onBack = SbRotation(SbVec3f(0, 1, 0), 30 * k) * SbRotation(SbVec3f(1, 0, 0), 1.5713f);
    EXPECT_TRUE(box->GetTransform().rotation.ToSb().equals(onBack, 1e-5f));
    // Held there: further tilting gives the same pose.
    scene.TurntableSelected(0, 40, 2);
    EXPECT_TRUE(box->GetTransform().rotation.ToSb().equals(onBack, 1e-5f));
    // Tilting back starts from the clamped 180.
    scene.TurntableSelected(0, -10, 2);
    // The count goes from 180 to 170. If the excess had been kept it would stand at 230 - 10 =
    // 220, still over the limit, and the pose would not have moved.
    EXPECT_TRUE(box->GetTransform().rotation.ToSb().equals(onBack * SbRotation(SbVec3f(1, 0, 0), -10 * k), 1e-5f));
}

TEST(Scene, TurntableClampsBelowToTheOtherSide) {
    const float k = SceneMath::kRadiansPerPixel;
    C3DScene scene;
    C3DSceneObject* box = AddBuiltBox(scene);
    scene.SelectObject(box);
    // Mode 4: the tilt (held at -180, lying face down, yaw still 0), then the swivel.
    scene.TurntableSelected(20, -200, 4);
    const SbRotation faceDown(SbVec3f(-1, 0, 0), 1.5713f);
    // The 20 pixels of yaw are 10 degrees. They stand to the left of the tilt as in the test
    // above, so the swivel stays about the object's own y axis even though it is applied after the
    // tilt was held.
    const SbRotation expected = SbRotation(SbVec3f(0, 1, 0), 20 * k) * faceDown;
    EXPECT_TRUE(box->GetTransform().rotation.ToSb().equals(expected, 1e-5f));
}

TEST(Scene, ProgressIsReportedPerPass) {
    std::vector<int> reported;
    // The callback needs the scene, which does not exist until its constructor has taken the
    // callback. The pointer bridges that gap and is read only for the progress code, after it has
    // been set below.
    C3DScene* self = nullptr;
    C3DScene scene([&](int code) {
        if (code == C3DScene::kProgressCode)
            reported.push_back(self->GetProgressPercent());
        return 0;
    });
    // Must come before RenderPreview, because the first progress report dereferences it.
    self = &scene;
    scene.RenderPreview([&] {
        for (int pass = 1; pass <= scene.GetRenderPasses(); ++pass)
            scene.ReportRenderProgress(pass);
    });
    // A new scene uses four passes, so pass 1 reports 100 * 1 / 4 = 25. The callback reads the
    // percentage from the scene, which therefore has to be updated before the callback runs.
    EXPECT_EQ(reported, (std::vector<int>{25, 50, 75, 100}));
    scene.SetRenderPasses(3);
    EXPECT_EQ(scene.ReportRenderProgress(1), 33);
    // Two of three passes are 66.7 percent, reported as 67: the value is rounded to the nearest
    // whole number and not cut off.
    EXPECT_EQ(scene.ReportRenderProgress(2), 67);
}

TEST(Scene, ResetEmptiesAndRebuildRestoresTheDefaults) {
    C3DScene scene;
    C3DSceneRenderer renderer;
    renderer.BuildGraph(scene);
    C3DSceneObject* box = AddBuiltBox(scene);
    // Leaves one object in the deleted list, so the reset has both lists to empty.
    scene.RemoveObject(AddBuiltBox(scene));
    scene.SelectObject(box);
    scene.SetBackgroundColour(C3DColour(0.5f, 0.5f, 0.5f));
    // Both lists that own objects are emptied here, so box must not be used after this call.
    scene.ResetScene();
    EXPECT_EQ(scene.GetCamera(), nullptr);
    EXPECT_EQ(scene.GetFloodlight(), nullptr);
    EXPECT_TRUE(scene.GetLights().empty());
    EXPECT_TRUE(scene.GetObjects().empty());
    EXPECT_TRUE(scene.GetDeletedObjects().empty());
    EXPECT_FALSE(scene.HasSelection());
    EXPECT_EQ(scene.GetBackgroundColour(), C3DColour(0, 0, 0));
    EXPECT_EQ(renderer.GetRoot()->getNumChildren(), 0);
    // Everything that needs a camera copes without one.
    scene.ZoomIn();
    scene.SetLens(1);
    // The scene has neither camera nor floodlight at this point. These three calls have no result
    // to check; the test passes if they return without touching a null pointer.
    scene.SetFloodlightLevel(3);

    scene.RebuildScene();
    ASSERT_EQ(scene.GetLights().size(), 3u);
    ASSERT_NE(scene.GetCamera(), nullptr);
    EXPECT_EQ(scene.GetZoomSteps(), C3DScene::kDefaultZoomSteps);
    // BuildGraph is not called a second time, so the renderer has to stay linked through the reset
    // and fill its root again on the rebuild.
    ASSERT_EQ(renderer.GetRoot()->getNumChildren(), 7);
    // The camera node must be the new camera's, not one left from before the reset.
    EXPECT_EQ(renderer.GetRoot()->getChild(1), scene.GetCamera()->GetRootNode());
}

TEST(Scene, RebuildMakesANewHandleOfTheRegisteredClass) {
    C3DScene scene;
    scene.AttachSpotlightHandle(std::make_unique<CTestSpotlightHandle>());
    scene.ResetScene();
    // The scene remembers through the reset that it had a handle. RebuildScene relies on this to
    // decide that a new one is needed.
    EXPECT_TRUE(scene.IsHandlePresent());
    scene.RebuildScene();
    ISpotlightHandle* handle = scene.GetSpotlightHandle();
    ASSERT_NE(handle, nullptr);
    // The handle is looked up by class name, so the test knows it only through ISpotlightHandle
    // and does not assume it is the double attached above.
    EXPECT_STREQ(handle->Object().GetRuntimeClass()->name, C3DScene::kSpotlightHandleClassName);
    // One handle for each of the three rebuilt lights, which shows that the new handle was given
    // the new lights.
    EXPECT_EQ(handle->GetHandleCount(), 3);
    scene.SetSpotlightMode(1);
    EXPECT_TRUE(scene.IsSpotlightMode());
}

TEST(Scene, DestroyingEitherSideFirstLeavesNoDanglingLink) {
    auto renderer = std::make_unique<C3DSceneRenderer>();
    {
        // The inner block ends the scene's life first while the renderer, held outside, lives on.
        C3DScene scene;
        renderer->BuildGraph(scene);
        AddBuiltBox(scene);
    }
    EXPECT_EQ(renderer->GetScene(), nullptr);
    // Picking with no scene has to give null and not follow the old link.
    EXPECT_EQ(renderer->PickSelect(100, 100), nullptr);

    C3DScene scene;
    renderer->BuildGraph(scene);
    // Now the other order: the renderer goes first, and its destructor has to clear the pointer
    // the scene holds.
    renderer.reset();
    EXPECT_EQ(scene.GetRenderer(), nullptr);
    AddBuiltBox(scene);
    // Adding an object and redrawing both normally reach the renderer, so they are the calls that
    // would follow a stale pointer.
    scene.Redraw();
}

TEST(Scene, ImportedModelsJoinTheSceneOnlyWhenTheyRead) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run at the same time from sharing or
    // deleting each other's files.
    const fs::path dir = fs::temp_directory_path() / ("orvia-scene-import-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before the import reads it.
    std::ofstream(dir / "cube.iv") << "#Inventor V2.1 ascii\n\nSeparator { Cube { width 2 } }\n";
    // The extension is right but the Inventor header is missing, so the import has to judge the
    // file by its content. A missing file gives a different code than an unreadable one.
    std::ofstream(dir / "notes.iv") << "just some text\n";

    C3DScene scene;
    C3DSceneRenderer renderer;
    renderer.BuildGraph(scene);
    EXPECT_EQ(scene.ImportModel((dir / "missing.wrl").string()), C3DVRML::kImportNotOpened);
    EXPECT_EQ(scene.ImportModel((dir / "notes.iv").string()), C3DVRML::kImportNotSceneFile);
    // Checked before the good import, so that an object left by either failure is not mistaken for
    // the imported model.
    EXPECT_TRUE(scene.GetObjects().empty());
    EXPECT_EQ(scene.ImportModel((dir / "cube.iv").string()), C3DVRML::kImportDone);
    ASSERT_EQ(scene.GetObjects().size(), 1u);
    EXPECT_EQ(scene.GetObjects()[0]->GetType(), kTypeVRML);
    EXPECT_EQ(renderer.GetObjectsGroup()->getChild(0), scene.GetObjects()[0]->GetRootNode());
    fs::remove_all(dir);
}
