/*
 * Exports one small scene into a file, a byte vector and a bitmap in turn, and checks the size,
 * format and colours that arrive. BuildGraph attaches the renderer before the first export, and
 * the scene hands its requests over to it. A second scene that no renderer was attached to has to
 * report failure.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

#include "tests/scene/TestShapes.h"
#include "tests/support/CTempDir.h"
#include "scene/CPictureExport.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/CPictureRequest.h"
#include "picture/PictureReader.h"

// The scene's one door: final quality around the export pipeline, through the renderer's
// exporter, into a file, bytes or a bitmap.
TEST(SceneExport, ExportPictureGoesThroughTheRenderer) {
    C3DScene scene;
    C3DSceneRenderer renderer;
    renderer.BuildGraph(scene);
    scene.SetBackgroundColour(C3DColour(0, 0, 1));
    scene.AddObject(std::make_unique<CTestBoxObject>());

    const CTempDir dir("orvia-scene-export");
    const std::string path = dir.File("out.bmp");
    CPictureRequest request = CPictureRequest::File(EPictureFormat::kBmp, 80, 60, EColourDepth::k24Bit, false);
    EXPECT_EQ(scene.ExportPicture(request, CPictureTarget::File(path)), CPictureExport::kSaved);
    CPictureInfo info;
    ASSERT_TRUE(PictureReader::ReadInfo(path, info));
    EXPECT_EQ(info.width, 80);
    EXPECT_EQ(info.height, 60);
    EXPECT_EQ(info.bitsPerPixel, 24);
    std::vector<uint8_t> bytes;
    // The request is reused with another format; the target passed beside it decides where the
    // picture goes.
    request.format = EPictureFormat::kPng;
    EXPECT_EQ(scene.ExportPicture(request, CPictureTarget::Bytes(bytes)), CPictureExport::kSaved);
    ASSERT_GT(bytes.size(), 8u);
    // A PNG file starts with a byte that is not text, so the letters are at offsets 1 to 3.
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");

    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    ASSERT_EQ(scene.ExportPicture(CPictureRequest::Picture(40, 30, false, 1), CPictureTarget::Bitmap(bitmap)),
              CPictureExport::kSaved);
    ASSERT_TRUE(bitmap.IsLoaded());
    EXPECT_EQ(bitmap.Width(), 40);
    // A corner shows the blue backdrop; the object covers the centre.
    const uint8_t* corner = bitmap.Picture().RowFromTop(0);
    // Blue is byte 0 of a pixel in BGR order and byte 2 in RGB order.
    const int blue = bitmap.Picture().order == EPixelOrder::kBGR ? 0 : 2;
    EXPECT_EQ(corner[blue], 255);
    // The middle of a 40 by 30 picture: row 15, pixel 20, at three bytes a pixel, so offset 60.
    const uint8_t* centre = bitmap.Picture().RowFromTop(15) + 20 * 3;
    EXPECT_LT(centre[blue], 255);

    C3DScene alone;
    EXPECT_EQ(alone.ExportPicture(CPictureRequest::Picture(10, 10, false, 1), CPictureTarget::Bitmap(bitmap)),
              CPictureExport::kFailed);
}
