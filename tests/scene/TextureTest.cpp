/*
 * Tests textures from the picture file to the rendered pixel: import limits, copying, saving, the
 * scene nodes and the final colours. Each test writes its own small bitmaps into a temporary
 * folder, so the expected size and colour of each picture are known from the code. A texture is
 * loaded first and then handed over to an object, which owns it from then on. The last test covers
 * the whole path by rendering a picture whose areas differ in colour, so that flips and swapped
 * channels show.
 */
#include <gtest/gtest.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTexture2.h>
#include <Inventor/nodes/SoTexture2Transform.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "tests/scene/TestShapes.h"
#include "tests/support/CTempDir.h"
#include "scene/C3DTexture.h"

namespace {

// Writes a 24-bit Windows bitmap; colour(x, y) with y counted from the top.
template <class F>
void WriteBmp(const std::string& path, int w, int h, F colour) {
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 513 takes 1539 bytes of colour
    // and a stride of 1540.
    const int stride = (w * 3 + 3) & ~3;
    // The pixels follow a 14-byte file header and a 40-byte info header, 54 bytes in all.
    const uint32_t size = 54 + uint32_t(stride * h);
    std::vector<uint8_t> b(size, 0);
    // Writes the lowest byte first, as the format demands, whatever the byte order of the machine.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(w));
    put32(22, uint32_t(h));
    // One plane, 24 bits per pixel. The header fields left at zero include the compression, where
    // zero means plain pixels.
    b[26] = 1, b[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto c = colour(x, h - 1 - y);  // stored bottom row first
            uint8_t* p = &b[54 + size_t(y * stride + x * 3)];
            // The format stores blue, green, red, so the colour is written in reverse.
            p[0] = c[2], p[1] = c[1], p[2] = c[0];
        }
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a test loads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
}

using Rgb = std::array<uint8_t, 3>;

// Red top half; bottom half green on the left, blue on the right.
Rgb Quadrants(int x, int y, int w, int h) {
    if (y < h / 2)
        return {255, 0, 0};
    return x < w / 2 ? Rgb{0, 255, 0} : Rgb{0, 0, 255};
}

}  // namespace

TEST(Texture, ImportRefusesUndecodableAndOversizedPictures) {
    CTempDir dir("orvia-texture");
    const std::string junk = dir.File("junk.bmp");
    std::ofstream(junk) << "not a picture";
    CTextureImport bad = ImportTexture(junk, 512);
    EXPECT_EQ(bad.messageId, 63012);
    EXPECT_EQ(bad.texture, nullptr);
    EXPECT_NE(bad.message.find("JUNK.BMP"), std::string::npos);
    // A file that does not exist gives the same message number as one that cannot be decoded.
    EXPECT_EQ(ImportTexture(dir.File("missing.png"), 512).messageId, 63012);

    const std::string wide = dir.File("wide.bmp");
    // One pixel too wide while the height fits: a single side over the limit is enough for a
    // refusal.
    WriteBmp(wide, 513, 256, [](int, int) { return Rgb{1, 2, 3}; });
    // Refused even where the graphics system would allow more.
    CTextureImport big = ImportTexture(wide, CappedMaxTextureSize(16384));
    EXPECT_EQ(big.messageId, 4005);
    // The file is named without its folder.
    EXPECT_EQ(big.message, "The Texture WIDE.BMP is too large.\rThe maximum texture size is 512x512.");

    const std::string fine = dir.File("fine.bmp");
    // Exactly 512 wide is accepted, so the limit itself is allowed.
    WriteBmp(fine, 512, 256, [](int, int) { return Rgb{1, 2, 3}; });
    CTextureImport ok = ImportTexture(fine, 512);
    EXPECT_EQ(ok.messageId, 0);
    ASSERT_NE(ok.texture, nullptr);
    EXPECT_TRUE(ok.texture->HasImage());
    EXPECT_EQ(ok.texture->GetFileName(), fine);
}

// The copy has to carry the pixels themselves, since without a file name it could not load them
// again.
TEST(Texture, CopiesKeepTheImageButNotTheFileName) {
    CTempDir dir("orvia-texture");
    const std::string file = dir.File("t.bmp");
    WriteBmp(file, 8, 4, [](int x, int y) { return Quadrants(x, y, 8, 4); });
    CTestBoxObject obj;
    auto texture = std::make_unique<C3DTexture>();
    ASSERT_TRUE(texture->LoadFile(file));
    obj.SetTexture(std::move(texture), 1);
    auto copy = obj.CloneAs<C3DSceneObject>();
    EXPECT_TRUE(copy->GetTexture().HasImage());
    EXPECT_EQ(copy->GetTexture().GetFileName(), "");
    EXPECT_EQ(copy->GetTexture().GetBitmap().Width(), 8);
}

TEST(Texture, RecordWritesTheImageOnlyWhenShown) {
    CTempDir dir("orvia-texture");
    const std::string file = dir.File("t.bmp");
    WriteBmp(file, 8, 4, [](int x, int y) { return Quadrants(x, y, 8, 4); });

    C3DSceneObject shown;
    auto t1 = std::make_unique<C3DTexture>();
    ASSERT_TRUE(t1->LoadFile(file));
    shown.SetTexture(std::move(t1), 1);
    C3DSceneObject back;
    ASSERT_EQ(ReadRecord(back, WriteRecord(shown)), 0u);
    EXPECT_TRUE(back.GetTexture().HasImage());
    EXPECT_EQ(back.GetTexture().GetBitmap().Width(), 8);
    EXPECT_EQ(back.GetTextureOn(), 1);

    // An image that is not shown is dropped on save.
    C3DSceneObject hidden;
    auto t2 = std::make_unique<C3DTexture>();
    ASSERT_TRUE(t2->LoadFile(file));
    hidden.SetTexture(std::move(t2), 0);
    const std::vector<uint8_t> bytes = WriteRecord(hidden);
    C3DSceneObject plain;
    // An object without a texture gives the length to expect. Image data left in the record would
    // make it longer.
    EXPECT_EQ(bytes.size(), WriteRecord(plain).size());
    C3DSceneObject back2;
    ASSERT_EQ(ReadRecord(back2, bytes), 0u);
    EXPECT_FALSE(back2.GetTexture().HasImage());
}

TEST(Texture, FrequencySetsTheCoordinateScale) {
    CTempDir dir("orvia-texture");
    const std::string file = dir.File("t.bmp");
    WriteBmp(file, 4, 4, [](int, int) { return Rgb{9, 9, 9}; });
    CTestBoxObject obj;
    // The nodes must exist before the texture is set, since the test reads the result from them.
    obj.BuildNodes();
    auto texture = std::make_unique<C3DTexture>();
    ASSERT_TRUE(texture->LoadFile(file));
    // Set before the hand-over, because the move leaves the local pointer empty.
    texture->SetFrequency(3);
    obj.SetTexture(std::move(texture), 1);
    EXPECT_EQ(obj.TextureTransformNode()->scaleFactor.getValue(), SbVec2f(3, 3));
    // Switching the texture off must empty the node's image, which then reports a size of 0 by 0.
    obj.ApplyTexture(0);
    SbVec2s size;
    int comps = 0;
    obj.TextureNode()->image.getValue(size, comps);
    EXPECT_EQ(size, SbVec2s(0, 0));
}

// A textured square seen head-on must show the picture upright and in its true colours.
TEST(Texture, RendersUprightInTrueColours) {
    CTempDir dir("orvia-texture");
    const std::string file = dir.File("q.bmp");
    WriteBmp(file, 64, 64, [](int x, int y) { return Quadrants(x, y, 64, 64); });

    CTestBoxObject obj(2, 2, 0.01f);
    obj.BuildNodes();
    auto texture = std::make_unique<C3DTexture>();
    ASSERT_TRUE(texture->LoadFile(file));
    obj.SetTexture(std::move(texture), 1);
    // Full texture quality: no filtering across the colour borders matters at the samples.
    obj.GetTexture().SetQuality(100);
    obj.ApplyTexture(1);

    SoSeparator* root = new SoSeparator;
    // Inventor nodes start with a reference count of 0. Without this reference the render action
    // would release the root when it finishes and delete the scene. The unref at the end balances
    // it.
    root->ref();
    auto* camera = new SoOrthographicCamera;
    camera->position.setValue(0, 0, 5);
    // The view is 2 units high and 64 pixels square, so the 2 by 2 square fills it and one pixel
    // shows about one pixel of the picture.
    camera->height = 2;
    root->addChild(camera);
    auto* model = new SoLightModel;
    model->model = SoLightModel::BASE_COLOR;  // modulate with white: the texture's own colours
    root->addChild(model);
    root->addChild(obj.RootNode());
    // The object's material would modulate with grey; make it white.
    C3DMaterial white;
    white.diffuse = C3DColour(1, 1, 1);
    obj.SetMaterial(white);

    SoOffscreenRenderer renderer{SbViewportRegion(64, 64)};
    ASSERT_TRUE(renderer.render(root));
    const unsigned char* px = renderer.getBuffer();  // bottom row first
    const int n = renderer.getComponents();
    // Turns a row counted from the top into the buffer's order: row 10 from the top is stored row
    // 53, so x = 32 there starts at (53 * 64 + 32) * n.
    auto at = [&](int x, int yFromTop) { return px + ((63 - yFromTop) * 64 + x) * n; };
    const unsigned char* top = at(32, 10);
    // The samples lie 22 pixels from the colour borders, and the bounds of 200 and 40 leave room
    // for small rendering differences. An upside-down picture would show green or blue up here, a
    // mirrored one would swap the two lower samples, and exchanged red and blue channels would
    // fail here too.
    EXPECT_GT(top[0], 200);
    EXPECT_LT(top[1], 40);
    EXPECT_LT(top[2], 40);
    const unsigned char* bottomLeft = at(10, 54);
    EXPECT_LT(bottomLeft[0], 40);
    EXPECT_GT(bottomLeft[1], 200);
    const unsigned char* bottomRight = at(54, 54);
    EXPECT_LT(bottomRight[0], 40);
    EXPECT_GT(bottomRight[2], 200);
    root->unref();
}
