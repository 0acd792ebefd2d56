// The renderer's graph, its transparency order, its render-area seam and picking from a
// viewport alone (no window).
#include <gtest/gtest.h>

#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoSelection.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTransform.h>

#include <cmath>

#include "tests/scene/SceneTestDoubles.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/CBoxHighlightAction.h"

namespace {

// Half the height the normal lens (45 degrees) sees at 25 units: 25 tan(22.5 degrees).
const float kHalfView = 25.0f * std::tan(0.785398f / 2);

void ExpectVec(const C3DVec& v, float x, float y, float z, float tolerance = 1e-3f) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

class RendererTest : public ::testing::Test {
protected:
    // The graph is built while the scene is still empty, so objects added later must reach the
    // renderer through the scene. A 200 by 200 viewport puts the centre at pixel (100, 100), and
    // 100 pixels from there to an edge equal kHalfView at z = 0.
    void SetUp() override {
        renderer.BuildGraph(scene);
        scene.SetViewportSize(200, 200);
    }
    // Building the nodes before AddObject keeps the box at its own size, since the scene rescales
    // only objects that arrive unbuilt. The scene owns the box, and the returned pointer is just a
    // view of it.
    C3DSceneObject* AddBox(const C3DVec& at, float transparency = 0) {
        auto box = std::make_unique<CTestBoxObject>();
        box->BuildNodes();
        box->SetTranslation(at);
        box->SetTransparency(transparency);
        return scene.AddObject(std::move(box));
    }

    // Passing a callback is what makes this a single-selection scene. Members are destroyed in
    // reverse order, so the renderer goes before the scene it shows.
    C3DScene scene{[](int) { return 0; }};
    C3DSceneRenderer renderer;
};

}  // namespace

TEST_F(RendererTest, GraphHasTheFixedLayout) {
    C3DSceneObject* a = AddBox(C3DVec());
    C3DSceneObject* b = AddBox(C3DVec(3, 0, 0));
    // SetUp has already built this graph once. Building it again must replace the children, not
    // append to them, or the count below would exceed 7: callback, camera, floodlight, three
    // lights and the objects group.
    renderer.BuildGraph(scene);
    SoSelection* root = renderer.GetRoot();
    ASSERT_EQ(root->getNumChildren(), 7);
    EXPECT_TRUE(root->getChild(0)->isOfType(SoCallback::getClassTypeId()));
    EXPECT_EQ(root->getChild(1), scene.GetCamera()->GetRootNode());
    EXPECT_EQ(root->getChild(2), scene.GetFloodlight()->GetRootNode());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(root->getChild(3 + i), scene.GetLights()[size_t(i)]->GetRootNode());
    EXPECT_EQ(root->getChild(6), renderer.GetObjectsGroup());
    ASSERT_EQ(renderer.GetObjectsGroup()->getNumChildren(), 2);
    EXPECT_EQ(renderer.GetObjectsGroup()->getChild(0), a->RootNode());
    EXPECT_EQ(renderer.GetObjectsGroup()->getChild(1), b->RootNode());
    // The document's scene selects one object at a time; previews do not ask for that.
    EXPECT_EQ(root->policy.getValue(), SoSelection::SINGLE);
    // Without a callback the scene is not single-selection, and BuildGraph carries that over into
    // the policy of the root node.
    C3DScene preview;
    C3DSceneRenderer previewRenderer;
    previewRenderer.BuildGraph(preview);
    EXPECT_NE(previewRenderer.GetRoot()->policy.getValue(), SoSelection::SINGLE);
    EXPECT_EQ(preview.GetRenderer(), &previewRenderer);
}

TEST_F(RendererTest, ObjectsReadUnbuiltAreBuiltWhenTheGraphIsMadeButNotResized) {
    scene.ResetScene();
    scene.RebuildScene();
    // What reading leaves: objects with values and no nodes, in the scene's lists.
    std::vector<uint8_t> bytes;
    {
        // The source scene lives only inside this block, so the bytes are all that links it to the
        // scene that loads them.
        C3DScene source;
        auto copy = std::make_unique<CTestBoxObject>(2, 2, 2);
        copy->BuildNodes();
        copy->SetTranslation(C3DVec(1, 2, 3));
        source.AddObject(std::move(copy));
        CArchive ar(CArchive::kStore, bytes);
        source.Serialize(ar);
    }
    CArchive ar(CArchive::kLoad, bytes);
    scene.Serialize(ar);
    ASSERT_EQ(scene.GetObjects().size(), 1u);
    C3DSceneObject* read = scene.GetObjects()[0].get();
    EXPECT_FALSE(read->IsBuilt());
    renderer.BuildGraph(scene);
    ASSERT_TRUE(read->IsBuilt());
    EXPECT_EQ(renderer.GetObjectsGroup()->getChild(0), read->RootNode());
    EXPECT_EQ(read->TransformNode()->translation.getValue(), SbVec3f(1, 2, 3));
    // Normalising would have scaled this 2 x 2 x 2 box by 7 / 2 = 3.5. A stored object already
    // carries its final scale, so building it late must leave that at 1.
    EXPECT_EQ(read->GetTransform().scale, C3DVec(1, 1, 1));
}

TEST_F(RendererTest, TransparentObjectsAreDrawnLastFarthestFirst) {
    C3DSceneObject* nearGlass = AddBox(C3DVec(0, 0, 5), 0.5f);
    C3DSceneObject* solid = AddBox(C3DVec(0, 0, 0));
    C3DSceneObject* farGlass = AddBox(C3DVec(0, 0, -5), 0.3f);
    // Selecting a glass object before the sort makes the reordering prove that it preserves the
    // selection.
    scene.SelectObject(nearGlass);
    // With the camera at z = 25 the near glass is 20 units away and the far one 30. The solid box
    // goes first although it was added second, and the glass then follows from 30 down to 20.
    renderer.SortTransparent();
    SoSeparator* group = renderer.GetObjectsGroup();
    ASSERT_EQ(group->getNumChildren(), 3);
    EXPECT_EQ(group->getChild(0), solid->RootNode());
    EXPECT_EQ(group->getChild(1), farGlass->RootNode());
    EXPECT_EQ(group->getChild(2), nearGlass->RootNode());
    // The selected glass was taken out and put back: it is still selected and highlighted.
    EXPECT_EQ(scene.GetSelection(), nearGlass);
    EXPECT_TRUE(renderer.GetRoot()->isSelected(nearGlass->RootNode()));

    // The order follows the objects, not the order they were added in.
    nearGlass->SetTranslation(C3DVec(0, 0, -9));
    // Moved to z = -9, this box is 34 units from the camera against 30 for the other, so the two
    // swap. The group node itself stays the same, which is why the pointer taken earlier still
    // works.
    renderer.SortTransparent();
    EXPECT_EQ(group->getChild(1), nearGlass->RootNode());
    EXPECT_EQ(group->getChild(2), farGlass->RootNode());
    // The document's order is untouched.
    EXPECT_EQ(scene.GetObjects()[0].get(), nearGlass);
}

TEST_F(RendererTest, RenderAreaGetsTheGraphHighlightActionAndClearColour) {
    CTestRenderArea area;
    area.maxTextureSize = 2048;
    renderer.AttachRenderArea(&area);
    EXPECT_EQ(area.graph, renderer.GetRoot());
    ASSERT_NE(area.action, nullptr);
    EXPECT_NE(dynamic_cast<CBoxHighlightAction*>(area.action), nullptr);
    // The area offers 2048, but the renderer reports no more than 512.
    EXPECT_EQ(renderer.GetMaxTextureSize(), 512);

    scene.SetBackgroundColour(C3DColour(0.25f, 0.5f, 1));
    EXPECT_EQ(area.clearColour, SbColor(0.25f, 0.5f, 1));
    // Attaching and the colour change may already have asked for redraws, so the count is compared
    // with its value here. One added object must cost exactly one redraw.
    const int before = area.redraws;
    AddBox(C3DVec());
    EXPECT_EQ(area.redraws, before + 1);

    // Picking uses the area's viewport once there is one.
    area.viewport = SbViewportRegion(400, 100);
    // In a 400 by 100 viewport, x = 400 lies 200 pixels from the centre and a half view is 50
    // pixels, which gives 4. The scene's own 200 by 200 size would have given 300 / 100 = 3.
    ExpectVec(renderer.WindowToWorld(400, 50, 0), 4 * kHalfView, 0, 0);

    // The area is a local that dies before the fixture's renderer, so it has to be detached here.
    // Detaching also takes the graph and the action back from the area.
    renderer.AttachRenderArea(nullptr);
    EXPECT_EQ(area.graph, nullptr);
    EXPECT_EQ(area.action, nullptr);
}

TEST_F(RendererTest, WindowToWorldMapsPixelsOntoTheGroundPlane) {
    struct Case {
        int width, height, x, y;
        C3DVec camera;
        C3DVec expected;
    };
    // The shorter side of the viewport spans the lens angle. At 400 x 200, x = 400 gives (400 -
    // 200) / 100 = 2 half views; at 100 x 200, y = 0 gives (100 - 0) / 50 = 2.
    const Case cases[] = {
        // The centre lies under the camera, wherever the camera is.
        {200, 200, 100, 100, C3DVec(0, 0, 25), C3DVec(0, 0, 0)},
        {200, 100, 100, 50, C3DVec(3, -2, 25), C3DVec(3, -2, 0)},
        // Window y grows downwards.
        {200, 200, 100, 0, C3DVec(0, 0, 25), C3DVec(0, kHalfView, 0)},
        {200, 200, 0, 200, C3DVec(0, 0, 25), C3DVec(-kHalfView, -kHalfView, 0)},
        // A wide viewport sees more sideways; a tall one more upwards.
        {400, 200, 400, 100, C3DVec(0, 0, 25), C3DVec(2 * kHalfView, 0, 0)},
        {100, 200, 50, 0, C3DVec(0, 0, 25), C3DVec(0, 2 * kHalfView, 0)},
        {100, 200, 100, 100, C3DVec(0, 0, 25), C3DVec(kHalfView, 0, 0)},
        // Twice as far, twice as much.
        {200, 200, 200, 100, C3DVec(0, 0, 50), C3DVec(2 * kHalfView, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.x << "," << c.y);
        scene.SetViewportSize(c.width, c.height);
        scene.GetCamera()->SetPosition(c.camera);
        // The height passed in is only copied to the result. x and y are still those of the plane
        // z = 0; on a plane at z = 7 they would shrink to 18 / 25 of the expected values.
        const C3DVec p = renderer.WindowToWorld(c.x, c.y, 7);
        ExpectVec(p, c.expected.x, c.expected.y, 7);
    }
}

TEST_F(RendererTest, PlacedObjectIsHitWhereItWasPlaced) {
    scene.SetViewportSize(300, 200);
    C3DSceneObject* box = AddBox(C3DVec());
    box->SetCenter(C3DVec(0.5f, 0, 0));
    scene.PlaceAtPoint(*box, 240, 50);
    // The object's centre, not its origin, lands under the pixel. Here x is (240 - 150) / 100 =
    // 0.9 half views, about 9.32, less the centre offset of 0.5, so the translation is about 8.82.
    const C3DVec expected = renderer.WindowToWorld(240, 50, 0) - C3DVec(0.5f, 0, 0);
    ExpectVec(box->GetTransform().translation, expected.x, expected.y, 0);
    EXPECT_TRUE(renderer.HitTest(240, 50, *box));
    // This pixel mirrors the first one through the viewport's centre, so a placement with both
    // signs flipped would be caught.
    EXPECT_FALSE(renderer.HitTest(60, 150, *box));
}

TEST_F(RendererTest, ClicksWalkThroughStackedObjectsNearestFirstAndWrap) {
    // Added in an order that is not their depth order.
    C3DSceneObject* middle = AddBox(C3DVec(0, 0, -5));
    C3DSceneObject* nearest = AddBox(C3DVec(0, 0, 5));
    C3DSceneObject* farthest = AddBox(C3DVec(0, 0, -15));
    C3DSceneObject* aside = AddBox(C3DVec(8, 0, 0));
    // HitTest asks about one object alone, so boxes hidden behind a nearer one count as hit too.
    for (C3DSceneObject* o : {nearest, middle, farthest})
        EXPECT_TRUE(renderer.HitTest(100, 100, *o));
    EXPECT_FALSE(renderer.HitTest(100, 100, *aside));

    // Each click takes the object behind the current selection. The distances are 20, 30 and 40
    // units, and the fourth click finds nothing behind the farthest and returns to the nearest.
    C3DSceneObject* expected[] = {nearest, middle, farthest, nearest, middle};
    for (C3DSceneObject* e : expected) {
        EXPECT_EQ(renderer.PickSelect(100, 100), e);
        EXPECT_EQ(scene.GetSelection(), e);
        EXPECT_TRUE(renderer.GetRoot()->isSelected(e->RootNode()));
        EXPECT_EQ(renderer.GetRoot()->getNumSelected(), 1);
    }
    // With something else selected, a click starts again at the nearest.
    scene.SelectObject(aside);
    EXPECT_EQ(renderer.PickSelect(100, 100), nearest);
    EXPECT_FALSE(aside->IsSelected());

    // Empty space clears the selection.
    EXPECT_EQ(renderer.PickSelect(2, 2), nullptr);
    EXPECT_FALSE(scene.HasSelection());
    EXPECT_EQ(renderer.GetRoot()->getNumSelected(), 0);
}

TEST_F(RendererTest, SpotlightModePicksHandlesAndWalksTheLightsOnEmptySpace) {
    C3DSceneObject* box = AddBox(C3DVec());
    auto owned = std::make_unique<CTestSpotlightHandle>();
    // The scene takes ownership of the handle on attaching, so a plain pointer is kept for the
    // checks.
    CTestSpotlightHandle* handle = owned.get();
    scene.AttachSpotlightHandle(std::move(owned));
    scene.SetSpotlightMode(1);
    ASSERT_EQ(scene.GetSelection(), handle->GetHandle(0));

    // The object under the middle cone cannot be picked; the cone can.
    EXPECT_FALSE(renderer.HitTest(100, 100, *box));
    // Picking a cone does more than select it: its light also becomes the active one.
    EXPECT_EQ(renderer.PickSelect(100, 100), handle->GetHandle(1));
    EXPECT_EQ(handle->GetActiveLight(), 1);
    EXPECT_TRUE(renderer.GetRoot()->isSelected(handle->GetHandle(1)->RootNode()));

    // In this mode a click on empty space does not clear the selection. It moves on from light 1
    // to 2, and then wraps to 0.
    EXPECT_EQ(renderer.PickSelect(2, 2), handle->GetHandle(2));
    EXPECT_EQ(renderer.PickSelect(2, 2), handle->GetHandle(0));
    EXPECT_EQ(handle->GetActiveLight(), 0);
    EXPECT_TRUE(renderer.GetRoot()->isSelected(handle->GetHandle(0)->RootNode()));
}

TEST_F(RendererTest, PickingWithoutAGraphFindsNothing) {
    C3DSceneObject* box = AddBox(C3DVec());
    // The box stays in the scene, but with no graph to search both kinds of picking report a miss
    // instead of failing.
    renderer.ClearGraph();
    EXPECT_FALSE(renderer.HitTest(100, 100, *box));
    EXPECT_EQ(renderer.PickSelect(100, 100), nullptr);
}
