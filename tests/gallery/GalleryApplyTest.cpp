/*
 * Applies gallery items to a document's scene and checks the outcome in three places: the scene
 * itself, the newest step of the undo stack, and what the fake host was told. Drop passes an entry
 * to GalleryApply::Apply with folders that all point at one temporary directory, so a test first
 * writes the file it needs there and then drops the item. CanDrop, the floodlight levels and the
 * preview renderer are called directly. Refused items matter as much as applied ones: the tests
 * compare counts and materials taken before the drop with those after it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "gallery/GalleryApply.h"
#include "gallery/GalleryPreview.h"
#include "resources/strings/GalleryStringIds.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DTexture.h"
#include "picture/PictureReader.h"
#include "picture/PictureWriter.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/gallery/GalleryTestSupport.h"
#include "tests/support/TestFiles.h"

using namespace DocumentTestSupport;
using namespace GalleryTestSupport;

namespace {

// Adds a temporary folder, a fake host and the gallery folders to the document fixture. The host
// keeps lists of located paths and errors, which the tests compare as a whole.
class GalleryApplyTest : public CDocumentTest {
protected:
    bool Drop(EGalleryKind kind, const CGalleryEntry& entry) {
        return GalleryApply::Apply(kind, entry, Doc(), m_host, m_folders, 10, 10);
    }
    // Index 0 is the newest step, so this names the edit just made. It says nothing about whether
    // a new step was added; UndoCount is for that.
    std::string LastUndoName() const { return m_doc->GetUndoStack().GetUndoName(0); }
    size_t UndoCount() const { return m_doc->GetUndoStack().GetUndoCount(); }

    // A small picture in the temporary folder.
    std::string Picture(const std::string& name) {
        // The pixels are never set, as the tests that use this file need only a picture that
        // loads, not its content.
        C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
        picture.Create(16, 8, 24);
        const std::string path = m_dir.File(name);
        PictureWriter::Save(path, EPictureFormat::kBmp, picture.Picture(), 24, 96);
        return path;
    }

    // Must stay above m_folders, whose initialiser calls m_dir.Path(); members are initialised in
    // the order of declaration.
    CTempDir m_dir{"orvia-gallery-apply"};
    CFakeHost m_host;
    // All three folders are the same directory, so a file written once is found whether the item
    // is a backdrop, a material or a model.
    CGalleryFolders m_folders{m_dir.Path().string(), m_dir.Path().string(), m_dir.Path().string()};
};

CGalleryEntry Scheme() {
    CGalleryEntry scheme = MakeEntry(GalleryEntryType::kLightScheme);
    for (int i = 0; i < 3; ++i) {
        // Each light gets values of its own: x is 0, 10 and 20, and red 0, 0.1 and 0.2. Lights
        // that were swapped or all set alike would fail the comparison.
        scheme.spotLocations[i] = C3DVec(float(10 * i), -5, 40);
        scheme.spotColours[i] = C3DColour(0.1f * float(i), 0.5f, 1);
    }
    scheme.floodlightLevel = 7;  // above bright: normal
    return scheme;
}

}  // namespace

TEST_F(GalleryApplyTest, NoneBackgroundRemovesTheBackdropAsOneUndoableStep) {
    const std::string path = Picture("sky.bmp");
    // LoadBackgroundImage returns 0 on success, not true.
    ASSERT_EQ(Scene().LoadBackgroundImage(path), 0);
    // An entry of the background type with no file is the None item.
    const CGalleryEntry none = MakeEntry(GalleryEntryType::kBackground);
    ASSERT_TRUE(Drop(EGalleryKind::kBackgrounds, none));
    EXPECT_FALSE(Scene().HasBackgroundImage());
    // Removing the backdrop is recorded under the same name as adding one.
    EXPECT_EQ(LastUndoName(), "Add Background Image");
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_TRUE(Doc().Undo());
    EXPECT_TRUE(Scene().HasBackgroundImage());
    EXPECT_EQ(Scene().GetBackgroundFileName(), path);
    // Without a backdrop the None item changes nothing and records nothing.
    Scene().ClearBackgroundImage();
    // Taken after the backdrop was cleared directly on the scene, so that only the drop below can
    // change the count.
    const size_t steps = UndoCount();
    EXPECT_FALSE(Drop(EGalleryKind::kBackgrounds, none));
    EXPECT_EQ(UndoCount(), steps);
}

TEST_F(GalleryApplyTest, BackgroundItemLoadsFromTheMediaFolderOrReportsTheMissingFile) {
    Picture("sunset.bmp");
    CGalleryEntry item = MakeEntry(GalleryEntryType::kBackground, "Library/Disc/SUNSET.BMP");
    item.libraryItem = 1;
    item.dataFile = "../../sunset.bmp";  // a stored path is reduced to its file name
    ASSERT_TRUE(Drop(EGalleryKind::kBackgrounds, item));
    // "../../sunset.bmp" is looked up as "/sunset.bmp" below the backgrounds folder; the parent
    // steps in the stored path have no effect.
    EXPECT_EQ(m_host.located.back(), m_folders.backgrounds + "/sunset.bmp");
    EXPECT_TRUE(Scene().HasBackgroundImage());
    EXPECT_EQ(LastUndoName(), "Add Background Image");

    const size_t steps = UndoCount();
    item.dataFile = "gone.bmp";
    EXPECT_FALSE(Drop(EGalleryKind::kBackgrounds, item));
    // The list is compared as a whole: exactly one error, so the successful drop before it
    // reported none.
    EXPECT_EQ(m_host.errors, std::vector<int>{GalleryString::kBackgroundNotFound});
    EXPECT_EQ(UndoCount(), steps);
}

TEST_F(GalleryApplyTest, MaterialWithoutASelectionDoesNothing) {
    CBoxObject* box = AddBox();
    Scene().ClearSelection();
    CGalleryEntry gold = MakeEntry(GalleryEntryType::kMaterial);
    gold.material.diffuse = C3DColour(1, 0.8f, 0);
    // A copy, not a reference, since the box's own material is changed later in the test.
    const C3DMaterial before = box->GetMaterial();
    const size_t steps = UndoCount();
    EXPECT_FALSE(Drop(EGalleryKind::kMaterials, gold));
    EXPECT_EQ(box->GetMaterial(), before);
    EXPECT_EQ(UndoCount(), steps);
    // Holds only because adding the box and clearing the selection do not mark the document as
    // modified in this fixture.
    EXPECT_FALSE(Doc().IsModified());

    // The same entry now applies, which shows that the missing selection alone was the reason for
    // the refusal above.
    Scene().SelectObject(box);
    ASSERT_TRUE(Drop(EGalleryKind::kMaterials, gold));
    EXPECT_EQ(box->GetMaterial(), gold.material);
    EXPECT_EQ(LastUndoName(), "Add Material");
    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(box->GetMaterial(), before);
}

TEST_F(GalleryApplyTest, TexturedMaterialTakesTheTextureAtItsFrequency) {
    CBoxObject* box = AddBox();
    Scene().SelectObject(box);
    Picture("wood.bmp");
    CGalleryEntry wood = MakeEntry(GalleryEntryType::kMaterial, "wood.bmp");
    wood.libraryItem = 1;
    wood.textureFrequency = 3;
    ASSERT_TRUE(Drop(EGalleryKind::kMaterials, wood));
    EXPECT_TRUE(box->GetTexture().HasImage());
    // The entry has one frequency, and it becomes the scale in both directions.
    EXPECT_EQ(box->GetTexture().GetScaleS(), 3.0f);
    EXPECT_EQ(box->GetTexture().GetScaleT(), 3.0f);
    // Checked before the second drop, so the count covers the textured material alone.
    EXPECT_EQ(m_host.textureChanges, 1);
    // A material without a texture file takes the texture away again.
    ASSERT_TRUE(Drop(EGalleryKind::kMaterials, MakeEntry(GalleryEntryType::kMaterial)));
    // Tests the switch and not the image: the texture has to be turned off, whatever the object
    // still stores.
    EXPECT_EQ(box->GetTextureOn(), 0);
}

TEST_F(GalleryApplyTest, InSpotlightModeOnlyLightSchemesDrop) {
    CBoxObject* box = AddBox();
    // The four kinds other than lights, each with an entry type that belongs to it.
    const struct {
        EGalleryKind kind;
        int32_t type;
    } others[] = {{EGalleryKind::kBackgrounds, GalleryEntryType::kBackground},
                  {EGalleryKind::kMaterials, GalleryEntryType::kMaterial},
                  {EGalleryKind::kObjects, GalleryEntryType::kCube},
                  {EGalleryKind::kModels, GalleryEntryType::kModel}};
    // Outside spotlight mode: everything but a material on nothing can drop.
    for (const auto& other : others)
        EXPECT_EQ(GalleryApply::CanDrop(other.kind, Scene(), box), true) << int(other.kind);
    // The target is the last argument. A material needs an object under it, so null is refused
    // even outside spotlight mode.
    EXPECT_FALSE(GalleryApply::CanDrop(EGalleryKind::kMaterials, Scene(), nullptr));

    EnterSpotlightMode(0);
    const size_t objects = Scene().GetObjects().size();
    for (const auto& other : others) {
        // The same calls with the same box returned true above, so only the mode can be the reason
        // for the refusal.
        EXPECT_FALSE(GalleryApply::CanDrop(other.kind, Scene(), box)) << int(other.kind);
        // CanDrop is only the question asked beforehand. Apply has to refuse by itself as well,
        // and the object count below confirms that nothing was inserted.
        EXPECT_FALSE(Drop(other.kind, MakeEntry(other.type, "x"))) << int(other.kind);
    }
    EXPECT_EQ(Scene().GetObjects().size(), objects);
    // A light scheme needs no object under it, so a null target is accepted.
    EXPECT_TRUE(GalleryApply::CanDrop(EGalleryKind::kLights, Scene(), nullptr));
    EXPECT_TRUE(Drop(EGalleryKind::kLights, Scheme()));
}

// A scheme stands the lights where it keeps them, in its colours, and aims each at the middle
// of the objects (their intensities stay).
TEST_F(GalleryApplyTest, LightSchemeSetsLocationsAndColoursAndAimsAtTheObjects) {
    // A reference to the scene's own list, so the same `lights` shows the state after the drop and
    // again after the undo.
    const auto& lights = Scene().GetLights();
    ASSERT_GE(lights.size(), 3u);
    std::vector<int> intensities;
    for (const auto& light : lights)
        intensities.push_back(light->GetIntensity());
    // Locations and directions are copied into vectors first, because the scheme changes the
    // lights in place.
    const std::vector<C3DVec> oldLocations = {lights[0]->GetLocation(), lights[1]->GetLocation(),
                                              lights[2]->GetLocation()};
    const std::vector<C3DVec> oldDirections = {lights[0]->GetDirection(), lights[1]->GetDirection(),
                                               lights[2]->GetDirection()};
    const CGalleryEntry scheme = Scheme();
    ASSERT_TRUE(Drop(EGalleryKind::kLights, scheme));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lights[i]->GetLocation(), scheme.spotLocations[i]) << i;
        EXPECT_EQ(lights[i]->GetColour(), scheme.spotColours[i]) << i;
        // An empty scene: aimed at the origin, where objects are inserted.
        C3DVec expected = C3DVec(0, 0, 0) - scheme.spotLocations[i];
        // Both vectors are brought to length 1, so only the aim is compared. Light 0 stands at (0,
        // -5, 40), so it has to point along (0, 5, -40), which is about (0, 0.124, -0.992).
        expected.Normalize();
        C3DVec direction = lights[i]->GetDirection();
        direction.Normalize();
        EXPECT_NEAR(direction.x, expected.x, 1e-5) << i;
        EXPECT_NEAR(direction.y, expected.y, 1e-5) << i;
        EXPECT_NEAR(direction.z, expected.z, 1e-5) << i;
        EXPECT_EQ(lights[i]->GetIntensity(), intensities[i]) << i;
    }
    // The scheme stores 7, which lies above the highest level and is therefore taken as normal.
    EXPECT_EQ(Scene().GetFloodlight()->GetLevel(), C3DDirectionalLight::kLevelNormal);
    EXPECT_EQ(LastUndoName(), "Add Light Scheme");
    ASSERT_TRUE(Doc().Undo());
    for (size_t i = 0; i < 3; ++i) {
        // Exact equality, with no tolerance as for the aim above: undo has to bring back the very
        // values the lights had.
        EXPECT_EQ(lights[i]->GetLocation(), oldLocations[i]) << i;
        EXPECT_EQ(lights[i]->GetDirection(), oldDirections[i]) << i;
    }
}

TEST(GalleryFloodlight, StoredLevelsAboveBrightCountAsNormal) {
    // Pairs of stored and expected level. 0 to 3 stay as they are, and negative values rise to 0,
    // but 4 and 99 fall back to 2 and not to the nearest limit, 3.
    const int cases[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 2}, {99, 2}, {-3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GalleryApply::SchemeFloodlightLevel(c[0]), c[1]) << c[0];
}

TEST_F(GalleryApplyTest, ObjectItemsInsertTheirSolidUnderTheirInsertionName) {
    // The scene type does not always match the entry's name: the floor is inserted as a mesh.
    const struct {
        int32_t entryType;
        int sceneType;
        const char* undoName;
    } cases[] = {
        {GalleryEntryType::kCube, kTypeCube, "Insert Cube"},
        {GalleryEntryType::kPyramid, kTypePyramid, "Insert Pyramid"},
        {GalleryEntryType::kFloor, kTypeMesh, "Insert Floor"},
        {GalleryEntryType::kHemisphere, kTypeHemisphere, "Insert Hemisphere"},
        {GalleryEntryType::kStar, kTypeStarA, "Insert Star"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Drop(EGalleryKind::kObjects, MakeEntry(c.entryType))) << c.undoName;
        // New objects are appended, so the last one is the object just dropped. It has to be the
        // selection too.
        const C3DSceneObject* added = Scene().GetObjects().back().get();
        EXPECT_EQ(added->GetType(), c.sceneType) << c.undoName;
        EXPECT_EQ(Scene().GetSelection(), added) << c.undoName;
        EXPECT_EQ(LastUndoName(), c.undoName);
    }
    // Counted after all five drops; one undo may take away only the star, the last of them.
    const size_t objects = Scene().GetObjects().size();
    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(Scene().GetObjects().size(), objects - 1);
}

TEST_F(GalleryApplyTest, MissingModelIsReportedAndChangesNothing) {
    CGalleryEntry model = MakeEntry(GalleryEntryType::kModel, "ship.wrl");
    model.libraryItem = 1;
    const size_t objects = Scene().GetObjects().size();
    EXPECT_FALSE(Drop(EGalleryKind::kModels, model));
    // Checked before the second file is tried, so the list holds only the error for the model that
    // does not exist.
    EXPECT_EQ(m_host.errors, std::vector<int>{GalleryString::kModelNotFound});
    // A file that is no model at all.
    WriteWholeFile(m_dir.File("junk.wrl"), "this is not a scene\n");
    // The same item now names a file that exists but has no VRML header, so the lookup succeeds
    // and the import has to fail.
    model.dataFile = "junk.wrl";
    EXPECT_FALSE(Drop(EGalleryKind::kModels, model));
    EXPECT_EQ(Scene().GetObjects().size(), objects);
}

TEST_F(GalleryApplyTest, ModelItemIsImportedAndRecorded) {
    // The first line is the header that VRML 2.0 requires. The rest is one shape, a red box of 4
    // by 2 by 1.
    WriteWholeFile(m_dir.File("box.wrl"),
                   "#VRML V2.0 utf8\nShape { appearance Appearance { material Material { diffuseColor 1 0 0 } }"
                   " geometry Box { size 4 2 1 } }\n");
    CGalleryEntry model = MakeEntry(GalleryEntryType::kModel, "box.wrl");
    model.libraryItem = 1;
    ASSERT_TRUE(Drop(EGalleryKind::kModels, model));
    EXPECT_EQ(Scene().GetObjects().back()->GetType(), kTypeVRML);
    EXPECT_EQ(LastUndoName(), "Insert VRML Model");
    // A material never drops onto a model.
    EXPECT_FALSE(GalleryApply::CanDrop(EGalleryKind::kMaterials, Scene(), Scene().GetObjects().back().get()));
}

TEST(GalleryPreview, PreviewsGoIntoAPrivateFolderThatIsRemovedAfterwards) {
    // This test has no document fixture, so it prepares the scene library itself before rendering.
    InitSceneLibrary();
    // Declared outside the block, as the path is needed after the folder object has been
    // destroyed.
    std::string folder;
    {
        const CPrivateTempFolder temp;
        folder = temp.GetPath();
        ASSERT_FALSE(folder.empty());
        struct stat info {};
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        // The mask removes the file type bits from st_mode. 0700 leaves read, write and search to
        // the owner and nothing to group or others.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        const std::string path = temp.File(GalleryPreview::kPreviewFileName);
        C3DMaterial red;
        red.diffuse = C3DColour(1, 0, 0);
        ASSERT_TRUE(GalleryPreview::RenderMaterial(red, "", 1, 1, path));
        CPictureInfo info2;
        ASSERT_TRUE(PictureReader::ReadInfo(path, info2));
        EXPECT_EQ(info2.width, 300);
        EXPECT_EQ(info2.height, 180);
        // The cube covers the middle of the picture in its red.
        C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderRGB);
        ASSERT_TRUE(picture.LoadFile(path, 24));
        // The centre of a picture of 300 by 180: row 90, column 150, at 3 bytes a pixel. The
        // bitmap was opened in RGB order, so byte 0 is red and byte 1 green.
        const uint8_t* centre = picture.Picture().RowFromTop(90) + 3 * 150;
        // Asks for clearly more red than green rather than an exact shade, since lighting changes
        // the colour. With green at 0, red has to be above 20.
        EXPECT_GT(centre[0], 2 * (centre[1] + 10));
        C3DScene lights;
        EXPECT_TRUE(GalleryPreview::RenderLights(lights, path));
        // A model file that does not exist makes the renderer return false.
        EXPECT_FALSE(GalleryPreview::RenderModel(temp.File("none.wrl"), path));
    }
    // The preview file was still inside when the block ended, so the destructor has to remove the
    // content along with the folder.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// Every kind of item the gallery applies is one edit: one undo step, the document
// modified, one notice to the view. An item whose file fails leaves all three untouched.
TEST_F(GalleryApplyTest, EachApplyIsOneStepOneNoticeAndMarksTheDocumentModified) {
    WriteWholeFile(m_dir.File("box.wrl"), "#VRML V2.0 utf8\nShape { geometry Box { size 4 2 1 } }\n");
    Picture("wood.bmp");
    Picture("sky.bmp");
    // The file exists, so the lookup succeeds and the failure comes from reading the picture.
    WriteWholeFile(m_dir.File("broken.bmp"), "no picture at all");
    // Builds an entry with libraryItem set, for the cases whose file lies in the temporary folder.
    auto library = [](int32_t type, const std::string& file = {}) {
        CGalleryEntry entry = MakeEntry(type, file);
        entry.libraryItem = 1;
        return entry;
    };
    const struct {
        const char* name;
        EGalleryKind kind;
        CGalleryEntry entry;
        bool applied;
    } cases[] = {
        {"cube", EGalleryKind::kObjects, MakeEntry(GalleryEntryType::kCube), true},
        {"floor", EGalleryKind::kObjects, MakeEntry(GalleryEntryType::kFloor), true},
        {"text", EGalleryKind::kObjects, MakeEntry(GalleryEntryType::kText), true},
        {"model", EGalleryKind::kModels, library(GalleryEntryType::kModel, "box.wrl"), true},
        {"plain material", EGalleryKind::kMaterials, MakeEntry(GalleryEntryType::kMaterial), true},
        {"textured material", EGalleryKind::kMaterials, library(GalleryEntryType::kMaterial, "wood.bmp"), true},
        {"material whose texture fails", EGalleryKind::kMaterials, library(GalleryEntryType::kMaterial, "broken.bmp"),
         false},
        {"light scheme", EGalleryKind::kLights, Scheme(), true},
        {"backdrop", EGalleryKind::kBackgrounds, library(GalleryEntryType::kBackground, "sky.bmp"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a new document, so the expected counts are simply 1 or 0 and no
        // case depends on the one before it.
        MakeDocument();
        Scene().SelectObject(AddBox());
        // Cleared after the box was added and selected, so only notices from the drop are counted.
        m_view.notices.clear();
        const C3DMaterial material = Scene().GetSelectedObject()->GetMaterial();
        EXPECT_EQ(Drop(c.kind, c.entry), c.applied);
        EXPECT_EQ(UndoCount(), c.applied ? 1u : 0u);
        EXPECT_EQ(Doc().IsModified(), c.applied);
        EXPECT_EQ(m_view.notices.size(), c.applied ? 1u : 0u);
        // Checked for the failing case too: an edit that was begun must be closed on every path.
        EXPECT_FALSE(Doc().IsEditing());
        if (!c.applied) {
            // Object 0 is the selected box. When the texture cannot be read, the material must not
            // be applied on its own.
            EXPECT_EQ(Scene().GetObjects()[0]->GetMaterial(), material);
        }
    }
}
