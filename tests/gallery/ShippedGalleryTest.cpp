#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "gallery/CGalleryStore.h"
#include "gallery/GalleryApply.h"
#include "scene/CPictureExport.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DTexture.h"
#include "scene/C3DVRML.h"
#include "scene/CPictureRequest.h"
#include "picture/PictureWriter.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/gallery/GalleryTestSupport.h"

using namespace DocumentTestSupport;
using namespace GalleryTestSupport;

namespace {

// Three steps up from this source file, through tests/gallery and tests, to the folder that holds
// data. If the build passes a relative source path, the result depends on the working directory.
const std::filesystem::path kData =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";

// Filled by position: models, backgrounds, textures. All three are strings, so a changed field
// order in CGalleryFolders would still compile and swap the folders.
CGalleryFolders ShippedFolders() {
    return {(kData / "VRML").string(), (kData / "Bitmaps/Backgrounds").string(),
            (kData / "Bitmaps/Textures").string()};
}

// Materials, lights and objects all fall to the textures folder. Items without a data file never
// get looked up in it.
std::string MediaFolder(EGalleryKind kind) {
    const CGalleryFolders f = ShippedFolders();
    switch (kind) {
    case EGalleryKind::kModels:
        return f.models;
    case EGalleryKind::kBackgrounds:
        return f.backgrounds;
    default:
        return f.textures;
    }
}

// The name must match exactly. The pointer belongs to the store, and null means that the selected
// category has no such item.
const CGalleryEntry* Find(const CGalleryStore& store, const std::string& name) {
    for (const auto& e : store.GetEntries())
        if (e->name == name)
            return e.get();
    return nullptr;
}

}  // namespace

// The program's own library: every category full, every item a library item that reads,
// with a thumbnail and a data file that is there.
TEST(ShippedGallery, EveryItemReadsAndNamesAFileThatIsThere) {
    CGalleryStore store;
    store.SetRoot((kData / "Gallery").string());
    ASSERT_TRUE(store.ListCategories());
    ASSERT_TRUE(store.HasStandardCategories());
    const int atLeast[] = {6, 24, 12, 20, 11};  // models, backgrounds, lights, materials, objects
    for (int position = 0; position < GalleryKinds::kCategoryCount; ++position) {
        ASSERT_TRUE(store.SelectCategory(position));
        EXPECT_EQ(store.GetLeftOutCount(), 0) << position;
        EXPECT_GE(store.GetCount(), atLeast[position]) << position;
        int textured = 0;
        for (const auto& entry : store.GetEntries()) {
            EXPECT_EQ(entry->libraryItem, 1) << entry->name;
            EXPECT_EQ(entry->pictureSource, entry->name + ".oll") << entry->name;
            const C3DBitmap& thumbnail = entry->GetThumbnail();
            EXPECT_EQ(thumbnail.Width(), 100) << entry->name;
            EXPECT_EQ(thumbnail.Height(), 60) << entry->name;
            if (!entry->dataFile.empty()) {
                ++textured;
                EXPECT_EQ(entry->dataFile.find('/'), std::string::npos) << entry->name;
                EXPECT_TRUE(std::filesystem::exists(MediaFolder(EGalleryKind(position)) + "/" + entry->dataFile))
                    << entry->name;
            }
        }
        if (EGalleryKind(position) == EGalleryKind::kMaterials) {
            EXPECT_GE(textured, 4);
        }
    }
}

namespace {

// The mean difference, over the picture's height, between pixel columns a and b.
double ColumnDifference(const C3DBitmap& picture, int a, int b) {
    const CPicture& p = picture.Picture();
    double sum = 0;
    for (int y = 0; y < p.height; ++y) {
        const uint8_t* row = p.RowFromTop(y);
        for (int c = 0; c < 3; ++c)
            sum += std::abs(int(row[3 * a + c]) - int(row[3 * b + c]));
    }
    return sum / (3.0 * p.height);
}

}  // namespace

// Every background picture is full size; those that are textures, and the materials' wood,
// marble and granite, repeat without a seam: the last column meets the first as smoothly as
// neighbouring columns meet inside the picture.
TEST(ShippedGallery, BackgroundsAreFullSizeAndTexturesRepeat) {
    const std::string folder = ShippedFolders().backgrounds;
    int pictures = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.path().filename().string());
        C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
        ASSERT_TRUE(picture.LoadFile(file.path().string(), 24));
        EXPECT_EQ(picture.Width(), 1920);
        EXPECT_EQ(picture.Height(), 1080);
        ++pictures;
    }
    EXPECT_GE(pictures, 24);
    const std::string textures = ShippedFolders().textures;
    for (const std::string& texture :
         {folder + "/brushed steel.jpg", folder + "/wood.jpg", folder + "/marble.jpg", folder + "/paper.jpg",
          folder + "/slate.jpg", textures + "/wood.jpg", textures + "/marble.jpg", textures + "/granite.jpg"}) {
        SCOPED_TRACE(texture);
        C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
        ASSERT_TRUE(picture.LoadFile(texture, 24));
        const int w = picture.Width();
        double inside = 0;
        int steps = 0;
        // Pairs that straddle the picture's 8 x 8 compression blocks, as the wrap does.
        for (int x = 15; x + 1 < w; x += 16, ++steps)
            inside += ColumnDifference(picture, x, x + 1);
        EXPECT_LE(ColumnDifference(picture, w - 1, 0), 2 * inside / steps + 1.5);
    }
}

class ShippedGalleryDrop : public CDocumentTest {};

// A material, a background, a light scheme and a model from the shipped library dropped
// into one scene, rendered as the export renders it.
TEST_F(ShippedGalleryDrop, EachKindLooksRightInTheScene) {
    C3DVRML::SetModelFolder(ShippedFolders().models);
    CFakeHost host;
    const CGalleryFolders folders = ShippedFolders();
    CGalleryStore store;
    store.SetRoot((kData / "Gallery").string());
    ASSERT_TRUE(store.ListCategories());
    const auto drop = [&](EGalleryKind kind, const std::string& name, int x, int y) {
        ASSERT_TRUE(store.SelectCategory(int(kind)));
        const CGalleryEntry* entry = Find(store, name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(GalleryApply::Apply(kind, *entry, Doc(), host, folders, x, y)) << name;
    };
    Scene().SetViewportSize(400, 300);
    drop(EGalleryKind::kObjects, "Cube", 130, 150);
    drop(EGalleryKind::kMaterials, "Marble", 0, 0);
    drop(EGalleryKind::kBackgrounds, "Sunset", 0, 0);
    drop(EGalleryKind::kLights, "Warm Room", 0, 0);
    drop(EGalleryKind::kModels, "Planet", 280, 150);
    EXPECT_TRUE(host.errors.empty());
    ASSERT_EQ(Scene().GetObjects().size(), 2u);
    EXPECT_TRUE(Scene().GetObjects()[0]->GetTexture().HasImage());
    EXPECT_TRUE(Scene().HasBackgroundImage());
    EXPECT_EQ(m_doc->GetUndoStack().GetUndoCount(), 5u);

    C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    ASSERT_EQ(Scene().ExportPicture(CPictureRequest::Picture(400, 300, false, 1), CPictureTarget::Bitmap(picture)),
              CPictureExport::kSaved);
    // The backdrop's evening sky shows in the corners: dark blue-violet above, orange below.
    const uint8_t* top = picture.Picture().RowFromTop(2) + 3 * 2;
    const uint8_t* bottom = picture.Picture().RowFromTop(297) + 3 * 2;
    EXPECT_GT(top[0], top[1]);        // blue over green at the top
    EXPECT_GT(bottom[2], bottom[0]);  // red over blue at the bottom
    if (const char* keep = std::getenv("ORVIA_KEEP_PICTURES"))
        PictureWriter::Save(std::string(keep) + "/gallery-dropped.png", EPictureFormat::kPng, picture.Picture(), 24,
                            96);
}
