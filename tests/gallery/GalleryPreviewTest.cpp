// The previews of the Objects folder's items: each object is framed by its own box, so a
// tall cone or a wide text fills the middle of the picture and no part of it is cut by the
// picture's edge.
#include <gtest/gtest.h>

#include <string>

#include "gallery/GalleryPreview.h"
#include "scene/C3DBase.h"
#include "picture/C3DBitmap.h"
#include "scene/SceneLibrary.h"

namespace {

struct CPixelBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// The box of the pixels brighter than the black backdrop.
CPixelBox LitBox(const C3DBitmap& picture) {
    CPixelBox box;
    const CPicture& p = picture.Picture();
    for (int y = 0; y < p.height; ++y) {
        const uint8_t* row = p.RowFromTop(y);
        for (int x = 0; x < p.width; ++x)
            if (row[3 * x] + row[3 * x + 1] + row[3 * x + 2] > 24) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    }
    return box;
}

}  // namespace

TEST(GalleryPreview, EveryObjectIsFramedByItsOwnBox) {
    ASSERT_TRUE(InitSceneLibrary());
    CPrivateTempFolder folder;
    ASSERT_FALSE(folder.GetPath().empty());
    const struct {
        const char* name;
        int type;
    } objects[] = {
        {"text", kTypeText},         {"pyramid", kTypePyramid},
        {"cone", kTypeCone},         {"cube", kTypeCube},
        {"cylinder", kTypeCylinder}, {"dodecahedron", kTypeDodecahedron},
        {"sphere", kTypeSphere},     {"star", kTypeStarA},
        {"torus", kTypeTorus},       {"hemisphere", kTypeHemisphere},
    };
    for (const auto& o : objects) {
        SCOPED_TRACE(o.name);
        const std::string path = folder.File(std::string(o.name) + ".bmp");
        ASSERT_TRUE(GalleryPreview::RenderObject(o.type, path));
        C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
        ASSERT_TRUE(picture.LoadFile(path, 24));
        const int w = picture.Width(), h = picture.Height();
        const CPixelBox box = LitBox(picture);
        ASSERT_GE(box.right, box.left);
        // Inside the picture with a margin all round...
        EXPECT_GT(box.left, w / 40);
        EXPECT_GT(box.top, h / 40);
        EXPECT_LT(box.right, w - 1 - w / 40);
        EXPECT_LT(box.bottom, h - 1 - h / 40);
        // ...and filling nearly half of it in one direction at least (the box of a turned
        // solid is larger than its outline).
        EXPECT_TRUE(box.right - box.left > w * 9 / 20 || box.bottom - box.top > h * 9 / 20)
            << box.left << "," << box.top << " - " << box.right << "," << box.bottom;
        // Centred: the margins left and right differ by little.
        EXPECT_LT(std::abs(box.left - (w - 1 - box.right)), w / 8);
    }
}
