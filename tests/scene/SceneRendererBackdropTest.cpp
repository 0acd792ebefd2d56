// The backdrop picture as it comes out of an offscreen render of the renderer's graph:
// the right way up, stretched over the frame, behind the objects, and without the
// selection highlight.
#include <gtest/gtest.h>

#include <Inventor/SbColor.h>

#include "tests/scene/SceneTestDoubles.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "picture/CPicture.h"

namespace {

const SbColor kRed(1, 0, 0), kGreen(0, 1, 0), kBlue(0, 0, 1), kYellow(1, 1, 0);

// A picture whose top half is red and bottom half green, in the layout files decode in
// (top row first, blue first).
CPicture TwoBandPicture(int width, int height) {
    CPicture picture;
    picture.Allocate(width, height, 24);
    picture.order = EPixelOrder::kBGR;
    picture.rows = ERowOrder::kTopDown;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = picture.Row(y);
        for (int x = 0; x < width; ++x, row += 3) {
            const bool top = y < height / 2;
            row[0] = 0;              // blue
            row[1] = top ? 0 : 255;  // green
            row[2] = top ? 255 : 0;  // red
        }
    }
    return picture;
}

class BackdropRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer.BuildGraph(scene);
        scene.SetViewportSize(kWidth, kHeight);
    }
    // A box of pure yellow, whatever the lights do.
    C3DSceneObject* AddYellowBox() {
        auto box = std::make_unique<CTestBoxObject>(4, 4, 4);
        box->BuildNodes();
        C3DMaterial m;
        m.ambient = m.diffuse = m.specular = C3DColour(0, 0, 0);
        m.emissive = C3DColour(1, 1, 0);
        box->SetMaterial(m);
        return scene.AddObject(std::move(box));
    }
    CSnapshot Render(int width = kWidth, int height = kHeight) {
        return CSnapshot(renderer.GetRoot(), width, height, kBlue);
    }

    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;
    C3DScene scene;
    C3DSceneRenderer renderer;
};

}  // namespace

TEST_F(BackdropRenderTest, PictureFillsTheFrameTheRightWayUp) {
    renderer.SetBackdrop(TwoBandPicture(32, 24));
    EXPECT_FLOAT_EQ(renderer.GetPixelZoomX(), 2.0f);
    EXPECT_FLOAT_EQ(renderer.GetPixelZoomY(), 2.0f);
    const CSnapshot shot = Render();
    ASSERT_TRUE(shot.Ok());
    // Rows counted from the bottom: the picture's top band is at the top of the frame.
    for (int x : {0, 31, 63}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(shot.At(x, kHeight - 1), kRed);
        EXPECT_EQ(shot.At(x, kHeight / 2), kRed);
        EXPECT_EQ(shot.At(x, kHeight / 2 - 1), kGreen);
        EXPECT_EQ(shot.At(x, 0), kGreen);
    }
}

TEST_F(BackdropRenderTest, PixelZoomFitsAnyRenderSize) {
    renderer.SetBackdrop(TwoBandPicture(32, 24));
    // An export at another size fits the picture to that size first.
    renderer.SetPixelZoom(100, 30);
    const CSnapshot shot = Render(100, 30);
    ASSERT_TRUE(shot.Ok());
    EXPECT_EQ(shot.At(99, 29), kRed);
    EXPECT_EQ(shot.At(99, 0), kGreen);
    EXPECT_EQ(shot.At(0, 15), kRed);
    EXPECT_EQ(shot.At(0, 14), kGreen);
    renderer.RestorePixelZoom();
    EXPECT_FLOAT_EQ(renderer.GetPixelZoomX(), 2.0f);
}

TEST_F(BackdropRenderTest, ObjectsAreDrawnOverThePicture) {
    renderer.SetBackdrop(TwoBandPicture(kWidth, kHeight));
    AddYellowBox();
    const CSnapshot shot = Render();
    ASSERT_TRUE(shot.Ok());
    EXPECT_EQ(shot.At(kWidth / 2, kHeight / 2 + 2), kYellow);
    EXPECT_EQ(shot.At(kWidth / 2, kHeight / 2 - 2), kYellow);
    EXPECT_EQ(shot.At(1, 1), kGreen);
}

TEST_F(BackdropRenderTest, DelayedTransparentObjectsDoNotRedrawThePicture) {
    renderer.SetBackdrop(TwoBandPicture(kWidth, kHeight));
    AddYellowBox();
    auto glass = std::make_unique<CTestBoxObject>(2, 2, 2);
    glass->BuildNodes();
    glass->SetTranslation(C3DVec(-12, 0, 0));
    glass->SetTransparency(0.5f);
    scene.AddObject(std::move(glass));
    for (auto type : {SoGLRenderAction::SORTED_OBJECT_BLEND, SoGLRenderAction::DELAYED_BLEND,
                      SoGLRenderAction::SORTED_LAYERS_BLEND}) {
        SCOPED_TRACE(int(type));
        const CSnapshot shot(renderer.GetRoot(), kWidth, kHeight, kBlue, type);
        ASSERT_TRUE(shot.Ok());
        EXPECT_EQ(shot.At(kWidth / 2, kHeight / 2 + 2), kYellow);
        EXPECT_EQ(shot.At(kWidth - 2, 1), kGreen);
    }
}

TEST_F(BackdropRenderTest, HiddenOrClearedPictureLeavesTheBackgroundColour) {
    renderer.SetBackdrop(TwoBandPicture(32, 24));
    renderer.ShowBackdrop(false);
    CSnapshot hidden = Render();
    ASSERT_TRUE(hidden.Ok());
    EXPECT_EQ(hidden.At(5, 5), kBlue);
    EXPECT_EQ(hidden.At(5, 45), kBlue);

    renderer.ShowBackdrop(true);
    EXPECT_EQ(Render().At(5, 5), kGreen);
    renderer.ClearBackdrop();
    renderer.ShowBackdrop(true);
    EXPECT_FALSE(renderer.IsBackdropShown());
    EXPECT_EQ(Render().At(5, 5), kBlue);
}

TEST_F(BackdropRenderTest, SceneBackdropPictureReachesTheRender) {
    auto picture = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    ASSERT_TRUE(picture->CopyFrom(TwoBandPicture(16, 12)));
    scene.SetBackgroundImage(std::move(picture), std::string());
    const CSnapshot shot = Render();
    ASSERT_TRUE(shot.Ok());
    EXPECT_EQ(shot.At(10, 40), kRed);
    EXPECT_EQ(shot.At(10, 5), kGreen);

    // A renderer meeting a scene that has a picture already takes it over.
    C3DSceneRenderer second;
    second.BuildGraph(scene);
    second.SetViewportSize(kWidth, kHeight);
    const CSnapshot again(second.GetRoot(), kWidth, kHeight, kBlue);
    EXPECT_EQ(again.At(10, 40), kRed);
}

TEST_F(BackdropRenderTest, HighlightNeverReachesAFinishedPicture) {
    C3DSceneObject* box = AddYellowBox();
    const CSnapshot plain = Render();
    scene.SelectObject(box);
    ASSERT_TRUE(renderer.GetRoot()->isSelected(box->RootNode()));
    const CSnapshot selected = Render();
    ASSERT_TRUE(plain.Ok() && selected.Ok());
    EXPECT_EQ(plain.Pixels(), selected.Pixels());
}
