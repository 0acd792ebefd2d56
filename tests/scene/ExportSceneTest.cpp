/*
 * Exports a real C3DScene through its renderer, joined by MakeExportSource, and checks the result
 * from outside. Progress comes back through the scene's own callback, pixels are read from the
 * saved files by ImageMagick, and the renderer's zoom is compared before and after. The fixture
 * builds the scene, then the renderer's graph, then adds colour and cube; a test may add a
 * backdrop picture before exporting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "picture/C3DBitmap.h"
#include "scene/C3DCube.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/SceneExportSource.h"
#include "tests/scene/ExportTestSupport.h"

using namespace ExportTestSupport;

namespace {

// The document's kind of scene, with its renderer, a cube and a blue-grey backdrop colour.
class ExportSceneTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitSceneLibrary());
        ASSERT_TRUE(m_dir.IsValid());
        // The callback reads m_scene when it is called, so it relies on progress being reported
        // only after the new scene has been assigned.
        m_scene = std::make_unique<C3DScene>([this](int code) {
            if (code == C3DScene::kProgressCode)
                m_percents.push_back(m_scene->GetProgressPercent());
            return 0;
        });
        m_renderer = std::make_unique<C3DSceneRenderer>();
        // The graph is built while the scene is still empty, so the colour and the cube set below
        // must reach the renderer as later changes.
        m_renderer->BuildGraph(*m_scene);
        m_scene->SetViewportSize(400, 300);
        m_scene->SetBackgroundColour(C3DColour(0.2f, 0.4f, 0.6f));
        m_scene->AddObject(std::make_unique<C3DCube>());
    }
    void TearDown() override {
        // The renderer was built on the scene, so it is released first.
        m_renderer.reset();
        m_scene.reset();
    }

    // A 2 x 2 backdrop picture: red, green over blue, white.
    void SetBackdropPicture() {
        CPicture picture;
        picture.Allocate(2, 2, 24);
        // Must agree with the byte order of the literal below; the bitmap it is copied to uses
        // blue-green-red.
        picture.order = EPixelOrder::kRGB;
        picture.pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
        auto bitmap = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
        ASSERT_TRUE(bitmap->CopyFrom(picture));
        m_scene->SetBackgroundImage(std::move(bitmap), "four.bmp");
        ASSERT_TRUE(m_renderer->HasBackdrop());
    }

    CTempDir m_dir;
    std::unique_ptr<C3DScene> m_scene;
    std::unique_ptr<C3DSceneRenderer> m_renderer;
    std::vector<int> m_percents;
};

using Rgba = std::array<int, 4>;

}  // namespace

TEST_F(ExportSceneTest, ExportReportsTheScenesProgress) {
    CPictureExport exporter;
    const std::string path = m_dir.File("scene.bmp");
    CPictureRequest request = Request(EPictureFormat::kBmp, 120, 90, EColourDepth::k24Bit);
    request.keepAspect = true;
    ASSERT_EQ(exporter.Render(MakeExportSource(*m_scene, *m_renderer), request, CPictureTarget::File(path)),
              CPictureExport::kSaved);
    // Four passes, so each adds a quarter.
    EXPECT_EQ(m_percents, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(Magick(path, "%w %h"), "120 90");
    EXPECT_EQ(MagickPixel(path, 0, 0), (Rgba{51, 102, 153, 255}));
    EXPECT_NE(MagickPixel(path, 60, 45), (Rgba{51, 102, 153, 255}));  // the cube

    m_percents.clear();
    C3DBitmap preview(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    exporter.Render(MakeExportSource(*m_scene, *m_renderer), CPictureRequest::Picture(64, 48, false, 3),
                    CPictureTarget::Bitmap(preview));
    // Three passes: 33.3 rounds to 33 and 66.7 to 67.
    EXPECT_EQ(m_percents, (std::vector<int>{33, 67, 100}));  // of the render's own passes
    EXPECT_EQ(preview.Width(), 64);
}

// The backdrop picture fills the exported frame, whatever the window's size, in one piece
// or in tiles, and its zoom goes back to the window's afterwards.
TEST_F(ExportSceneTest, BackdropPictureFillsTheExportedFrame) {
    SetBackdropPicture();
    // Read before the first export, so both exporters are held to the window's original value.
    const float windowZoom = m_renderer->GetPixelZoomX();
    // Declared before the exporter that is given it, so it outlives that exporter.
    C3DOffscreenRenderer tiled(32);
    CPictureExport whole, inTiles(tiled);
    for (CPictureExport* exporter : {&whole, &inTiles}) {
        SCOPED_TRACE(exporter == &whole ? "whole" : "tiles");
        const std::string path = m_dir.File(exporter == &whole ? "whole.bmp" : "tiles.bmp");
        CPictureRequest request = Request(EPictureFormat::kBmp, 160, 120, EColourDepth::k24Bit);
        request.keepAspect = true;
        ASSERT_EQ(exporter->Render(MakeExportSource(*m_scene, *m_renderer), request, CPictureTarget::File(path)),
                  CPictureExport::kSaved);
        // Each corner lies in a different quarter of the frame, so the four colours together show
        // the whole picture, the right way up and unmirrored.
        EXPECT_EQ(MagickPixel(path, 0, 0), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(MagickPixel(path, 159, 0), (Rgba{0, 255, 0, 255}));
        EXPECT_EQ(MagickPixel(path, 0, 119), (Rgba{0, 0, 255, 255}));
        EXPECT_EQ(MagickPixel(path, 159, 119), (Rgba{255, 255, 255, 255}));
        // Column 79 is the last of the left half (0 to 79 of 160), so the colour boundary must
        // fall exactly at the middle.
        EXPECT_EQ(MagickPixel(path, 79, 30), (Rgba{255, 0, 0, 255}));  // left of centre, above the cube
        EXPECT_FLOAT_EQ(m_renderer->GetPixelZoomX(), windowZoom);
    }
}
