#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tests/scene/TestShapes.h"
#include "tests/support/CTempDir.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/PictureReader.h"

// The scene's own wrappers: final quality around the export pipeline, through the
// renderer's exporter.
TEST(SceneExport, ExportPictureAndRenderPictureGoThroughTheRenderer) {
    C3DScene scene;
    C3DSceneRenderer renderer;
    renderer.BuildGraph(scene);
    scene.SetBackgroundColour(C3DColour(0, 0, 1));
    scene.AddObject(std::make_unique<CTestBoxObject>());

    const CTempDir dir("orvia-scene-export");
    const std::string path = dir.File("out.bmp");
    EXPECT_EQ(scene.ExportPicture(6, 80, 60, path, 24, false, false), 1);
    CPictureInfo info;
    ASSERT_TRUE(PictureReader::ReadInfo(path, info));
    EXPECT_EQ(info.width, 80);
    EXPECT_EQ(info.height, 60);
    EXPECT_EQ(info.bitsPerPixel, 24);

    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    ASSERT_EQ(scene.RenderPicture(bitmap, 40, 30, false, 1), 1);
    ASSERT_TRUE(bitmap.IsLoaded());
    EXPECT_EQ(bitmap.Width(), 40);
    // A corner shows the blue backdrop; the object covers the centre.
    const uint8_t* corner = bitmap.Picture().RowFromTop(0);
    const int blue = bitmap.Picture().order == EPixelOrder::kBGR ? 0 : 2;
    EXPECT_EQ(corner[blue], 255);
    const uint8_t* centre = bitmap.Picture().RowFromTop(15) + 20 * 3;
    EXPECT_LT(centre[blue], 255);

    C3DScene alone;
    EXPECT_LT(alone.RenderPicture(bitmap, 10, 10, false, 1), 0);
}
