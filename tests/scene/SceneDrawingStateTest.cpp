// How the scene switches its drawing around a drag and around a final render, and that
// it always puts everything back.
#include <gtest/gtest.h>

#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoMaterial.h>

#include "tests/scene/SceneTestDoubles.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"

namespace {

// What a drag or a final render may change, for one object.
struct ObjectLook {
    // In percent, where the node's own value is a fraction: 50 here goes with 0.5 in
    // complexityNode.
    int complexity;
    int drawStyle;
    float transparency;
    int textureQuality;
    // Read from the scene graph node rather than from the object, so a restore that resets the
    // object's number but not its node still shows as a difference.
    float complexityNode;
    // Floats are compared exactly on purpose: a restore has to bring back the very values that
    // were saved, not ones recomputed close to them.
    bool operator==(const ObjectLook& o) const {
        return complexity == o.complexity && drawStyle == o.drawStyle && transparency == o.transparency &&
               textureQuality == o.textureQuality && complexityNode == o.complexityNode;
    }
};

// Transparency and draw style come from the object alone, so tests that care about the material
// and draw style nodes check those separately.
ObjectLook LookOf(const C3DSceneObject& o) {
    return {o.GetComplexity(), o.GetDrawStyle(), o.GetMaterial().transparency, o.GetTexture().GetQuality(),
            o.ComplexityNode()->value.getValue()};
}

// A scene shown by a renderer on a (recording) render area, with a backdrop picture,
// a backdrop colour, a filled half-transparent box and a wireframe box.
class DrawingStateTest : public ::testing::Test {
protected:
    // The graph is built while the scene is still empty, so the picture, colour and objects set
    // afterwards must reach the renderer through the scene's own updates, which the tests rely on.
    void SetUp() override {
        renderer.AttachRenderArea(&area);
        renderer.BuildGraph(scene);
        auto picture = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
        // If this fails, googletest skips the test body too, so the null object pointers below are
        // never followed.
        ASSERT_TRUE(picture->Create(8, 8, 24));
        scene.SetBackgroundImage(std::move(picture), "backdrop.bmp");
        scene.SetBackgroundColour(kColour);

        auto box = std::make_unique<CTestBoxObject>();
        box->BuildNodes();
        // The scene owns the box from here on; the fixture keeps a plain pointer, valid only while
        // the scene holds the object.
        filled = scene.AddObject(std::move(box));
        filled->SetTransparency(0.5f);
        auto frame = std::make_unique<CTestBoxObject>();
        frame->BuildNodes();
        wire = scene.AddObject(std::move(frame));
        wire->SetDrawStyle(kDrawLines);
        // 70 differs both from the 50 of a drag and from the 100 of a final render, so an unwanted
        // change to this object can't go unnoticed.
        wire->SetComplexity(70);
    }

    const C3DColour kColour{0.2f, 0.4f, 0.6f};
    // Declared before the renderer that is given its address, so it is destroyed after it.
    CTestRenderArea area;
    C3DScene scene;
    C3DSceneRenderer renderer;
    C3DSceneObject* filled = nullptr;
    C3DSceneObject* wire = nullptr;
};

}  // namespace

// The filled box goes from 100 to 50 and back, while the wireframe box keeps its 70 throughout.
TEST_F(DrawingStateTest, DragWithoutWireframeEditingOnlyLowersComplexityOfFilledObjects) {
    const ObjectLook wireBefore = LookOf(*wire);
    scene.BeginInteraction();
    EXPECT_EQ(filled->GetComplexity(), 50);
    EXPECT_FLOAT_EQ(filled->ComplexityNode()->value.getValue(), 0.5f);
    EXPECT_EQ(filled->GetDrawStyle(), kDrawFilled);
    EXPECT_FLOAT_EQ(filled->GetMaterial().transparency, 0.5f);
    EXPECT_TRUE(LookOf(*wire) == wireBefore);
    EXPECT_TRUE(scene.IsBackgroundShown());
    EXPECT_EQ(scene.GetBackgroundColour(), kColour);

    scene.EndInteraction();
    EXPECT_EQ(filled->GetComplexity(), 100);
    EXPECT_FLOAT_EQ(filled->ComplexityNode()->value.getValue(), 1.0f);
    EXPECT_TRUE(LookOf(*wire) == wireBefore);
}

TEST_F(DrawingStateTest, WireframeDragDrawsDraftsOnBlackAndPutsEverythingBack) {
    scene.SetWireframeEditing(true);
    const ObjectLook filledBefore = LookOf(*filled);
    const ObjectLook wireBefore = LookOf(*wire);

    scene.BeginInteraction();
    // Here the wireframe box is lowered as well, from 70 to 50, and the half-transparent box
    // becomes opaque, both in the object and in its material node.
    for (const C3DSceneObject* o : {filled, wire}) {
        EXPECT_EQ(o->GetDrawStyle(), kDrawLines);
        EXPECT_EQ(o->GetComplexity(), 50);
        EXPECT_FLOAT_EQ(o->GetMaterial().transparency, 0);
        EXPECT_FLOAT_EQ(o->MaterialNode()->transparency[0], 0);
    }
    EXPECT_FALSE(scene.IsBackgroundShown());
    EXPECT_FALSE(renderer.IsBackdropShown());
    EXPECT_EQ(scene.GetBackgroundColour(), C3DColour(0, 0, 0));
    // The clear colour recorded by the render area shows that black got through the renderer and
    // was not merely stored in the scene.
    EXPECT_EQ(area.clearColour, SbColor(0, 0, 0));

    scene.EndInteraction();
    EXPECT_TRUE(LookOf(*filled) == filledBefore);
    EXPECT_TRUE(LookOf(*wire) == wireBefore);
    // LookOf doesn't read these two nodes, so a restore that missed them would pass the
    // comparisons above.
    EXPECT_FLOAT_EQ(filled->MaterialNode()->transparency[0], 0.5f);
    EXPECT_EQ(filled->DrawStyleNode()->style.getValue(), SoDrawStyle::FILLED);
    EXPECT_TRUE(scene.IsBackgroundShown());
    EXPECT_TRUE(renderer.IsBackdropShown());
    EXPECT_EQ(scene.GetBackgroundColour(), kColour);
    EXPECT_EQ(area.clearColour, SbColor(0.2f, 0.4f, 0.6f));
}

TEST_F(DrawingStateTest, AStraySecondBeginOrEndDoesNotLoseTheSavedLook) {
    scene.SetWireframeEditing(true);
    const ObjectLook before = LookOf(*filled);
    scene.EndInteraction();  // no drag: nothing to undo
    EXPECT_TRUE(LookOf(*filled) == before);
    scene.BeginInteraction();
    // Were the look saved again here, the saved copy would be the draft (lines, complexity 50,
    // opaque) and the end below would restore that. Begins are not counted either: a single end
    // finishes the drag.
    scene.BeginInteraction();
    scene.EndInteraction();
    EXPECT_TRUE(LookOf(*filled) == before);
    EXPECT_EQ(scene.GetBackgroundColour(), kColour);
    scene.EndInteraction();
    EXPECT_TRUE(LookOf(*filled) == before);
}

// Spotlight mode takes precedence over wireframe editing: the filled box stays filled and the
// background keeps its colour.
TEST_F(DrawingStateTest, SpotlightModeDragsOnlyLowerComplexityEvenWithWireframeEditing) {
    scene.SetWireframeEditing(true);
    scene.AttachSpotlightHandle(std::make_unique<CTestSpotlightHandle>());
    scene.SetSpotlightMode(1);
    scene.BeginInteraction();
    EXPECT_EQ(filled->GetDrawStyle(), kDrawFilled);
    EXPECT_EQ(filled->GetComplexity(), 50);
    EXPECT_EQ(scene.GetBackgroundColour(), kColour);
    scene.EndInteraction();
    EXPECT_EQ(filled->GetComplexity(), 100);
}

TEST_F(DrawingStateTest, FinalRenderRaisesQualityAndRestoresIt) {
    // Lowered first, because at its usual 100 the raise to full complexity would not be visible.
    filled->SetComplexity(50);
    const ObjectLook filledBefore = LookOf(*filled);
    const ObjectLook wireBefore = LookOf(*wire);

    // The caller holds the saved state and must hand it back to EndFinal, unlike a drag, whose
    // saved look stays inside the scene.
    const CFinalRenderState state = scene.PrepareFinal();
    EXPECT_EQ(filled->GetTexture().GetQuality(), 100);
    EXPECT_TRUE(filled->GetTexture().IsChanged());
    EXPECT_EQ(filled->GetComplexity(), 100);
    EXPECT_FLOAT_EQ(filled->ComplexityNode()->value.getValue(), 1.0f);
    // Only filled objects get full complexity.
    EXPECT_EQ(wire->GetTexture().GetQuality(), 100);
    EXPECT_EQ(wire->GetComplexity(), 70);

    scene.EndFinal(state);
    EXPECT_TRUE(LookOf(*filled) == filledBefore);
    EXPECT_TRUE(LookOf(*wire) == wireBefore);
}

TEST_F(DrawingStateTest, FinalRenderRaisesTheQualityOfATexturedObjectsNodes) {
    C3DBitmap image(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
    ASSERT_TRUE(image.Create(4, 4, 24));
    auto texture = std::make_unique<C3DTexture>();
    texture->CopyImage(image);
    filled->SetTexture(std::move(texture), 1);
    // The texture's quality of 49 percent reaches the node as 0.49; the final render takes it to
    // 100, hence 1.0.
    EXPECT_FLOAT_EQ(filled->ComplexityNode()->textureQuality.getValue(), 0.49f);

    const CFinalRenderState state = scene.PrepareFinal();
    EXPECT_FLOAT_EQ(filled->ComplexityNode()->textureQuality.getValue(), 1.0f);
    scene.EndFinal(state);
    EXPECT_EQ(filled->GetTexture().GetQuality(), 49);
    EXPECT_FLOAT_EQ(filled->ComplexityNode()->textureQuality.getValue(), 0.49f);
}

TEST_F(DrawingStateTest, FinalRenderLeavesSpotlightModeForItsDuration) {
    auto owned = std::make_unique<CTestSpotlightHandle>();
    // Taken before the move, which leaves the unique_ptr empty.
    CTestSpotlightHandle* handle = owned.get();
    scene.AttachSpotlightHandle(std::move(owned));
    scene.SetSpotlightMode(1);

    const CFinalRenderState state = scene.PrepareFinal();
    EXPECT_FALSE(scene.IsSpotlightMode());
    // findChild returns -1 for a node that is not a child, so the handle is out of the graph and
    // can't appear in the final picture.
    EXPECT_EQ(renderer.GetRoot()->findChild(handle->RootNode()), -1);
    scene.EndFinal(state);
    EXPECT_TRUE(scene.IsSpotlightMode());
    // The position matters as well as the presence, since in Open Inventor nodes affect the
    // siblings traversed after them.
    EXPECT_EQ(renderer.GetRoot()->getChild(2), handle->RootNode());
}

TEST_F(DrawingStateTest, PreviewShowsTheBackdropAndClearsTheSelection) {
    // Hidden beforehand, so that the preview has to show the backdrop itself and hide it again
    // afterwards.
    scene.ShowBackgroundImage(0);
    scene.SelectObject(filled);
    filled->SetComplexity(50);
    bool shownDuringRender = false;
    int complexityDuringRender = 0;
    // The values are sampled inside the callback because the temporary state is already undone
    // when RenderPreview returns.
    scene.RenderPreview([&] {
        shownDuringRender = scene.IsBackgroundShown() && renderer.IsBackdropShown();
        complexityDuringRender = filled->GetComplexity();
    });
    EXPECT_TRUE(shownDuringRender);
    EXPECT_EQ(complexityDuringRender, 100);
    EXPECT_FALSE(scene.IsBackgroundShown());
    // The selection is the exception to the restoring: it stays cleared after the preview.
    EXPECT_FALSE(scene.HasSelection());
    EXPECT_EQ(filled->GetComplexity(), 50);
}

TEST_F(DrawingStateTest, PreviewRestoresEvenWhenTheRenderFails) {
    scene.ShowBackgroundImage(0);
    // The exception must still reach the caller, with the backdrop hidden again and the texture
    // quality back from 100 to 49 by then.
    EXPECT_THROW(scene.RenderPreview([] { throw std::runtime_error("no GL"); }), std::runtime_error);
    EXPECT_FALSE(scene.IsBackgroundShown());
    EXPECT_EQ(filled->GetTexture().GetQuality(), 49);
}

TEST_F(DrawingStateTest, BackdropCommandsKeepSceneAndRendererInStep) {
    EXPECT_TRUE(scene.HasBackgroundImage());
    EXPECT_EQ(scene.GetBackgroundFileName(), "backdrop.bmp");
    EXPECT_EQ(renderer.GetBackdropWidth(), 8);
    scene.ShowBackgroundImage(0);
    EXPECT_FALSE(renderer.IsBackdropShown());
    scene.ShowBackgroundImage(1);
    EXPECT_TRUE(renderer.IsBackdropShown());

    // Clearing drops the file name and the shown flag along with the picture, in scene and
    // renderer alike.
    scene.ClearBackgroundImage();
    EXPECT_FALSE(scene.HasBackgroundImage());
    EXPECT_FALSE(scene.IsBackgroundShown());
    EXPECT_TRUE(scene.GetBackgroundFileName().empty());
    EXPECT_FALSE(renderer.HasBackdrop());
    // Showing needs a picture.
    scene.ShowBackgroundImage(1);
    EXPECT_FALSE(scene.IsBackgroundShown());
    EXPECT_FALSE(renderer.IsBackdropShown());
}

TEST_F(DrawingStateTest, AFailedBackdropLoadLeavesNoPicture) {
    // A result of 1 reports the failure. The picture set up by the fixture is gone as well, so a
    // failed load does not fall back to the previous backdrop.
    EXPECT_EQ(scene.LoadBackgroundImage("/nonexistent/backdrop.bmp"), 1);
    EXPECT_FALSE(scene.HasBackgroundImage());
    EXPECT_FALSE(scene.IsBackgroundShown());
    EXPECT_FALSE(renderer.HasBackdrop());
    EXPECT_EQ(scene.GetBackgroundImage(), nullptr);
}
