/*
 * Checks C3DVRML, the scene object that holds a VRML or Inventor model, along the two ways it gets
 * one. ImportModel reads the file at a given path and centres the object on it. Loading a stored
 * record takes the file name alone and looks for it in the folder given to SetModelFolder, so a
 * document cannot point elsewhere. The fixture keeps a gallery folder for imports apart from a
 * models folder for loading, which shows which of the two a model came from. The model folder
 * belongs to the class, not to an object, so a test sets it before loading and TearDown resets it.
 */
#include <gtest/gtest.h>

#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTransform.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/scene/SolidTestSupport.h"
#include "tests/support/CTempDir.h"
#include "scene/C3DVRML.h"
#include "picture/CPicture.h"
#include "scene/ModelPath.h"
#include "picture/PictureWriter.h"
#include "scene/SceneLibrary.h"

namespace {
namespace fs = std::filesystem;

// A red box of 20 x 5 x 2 whose centre lies at (1, 2, 3).
const char* const kShipVrml =
    "#VRML V2.0 utf8\n"
    "Transform { translation 1 2 3 children [\n"
    "  Shape { appearance Appearance { material Material { diffuseColor 1 0 0 } }\n"
    "          geometry Box { size 20 5 2 } }\n"
    "] }\n";
// A box of 4 x 4 x 4 around the origin.
const char* const kSmallBoxVrml = "#VRML V2.0 utf8\nShape { geometry Box { size 4 4 4 } }\n";
// Only the width is given, so Inventor's default of 2 for height and depth makes this a block of 3
// x 2 x 2.
const char* const kCubeInventor =
    "#Inventor V2.1 ascii\nSeparator { Material { diffuseColor 0 0.6 1 } Cube { width 3 } }\n";

// Children the root holds ahead of the model. Counted from zero, the model is therefore child 8,
// and an object without a model has exactly 8 children.
constexpr int kPropertyNodes = 8;

// Replaces an existing file. Binary mode keeps the line ends as written, and the stream closes on
// return, so a reader that follows sees the whole text.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Subtracting the corners drops the position, so two objects in different places compare by extent
// alone.
SbVec3f BoxSize(const C3DSceneObject& object) {
    C3DBox box;
    object.GetBoundingBox(box);
    return (box.max - box.min).ToSb();
}

// Each test gets fresh folders, but the model folder setting is shared by all objects of the class
// and has to be undone between tests.
class VrmlModel : public ::testing::Test {
protected:
    void SetUp() override {
        InitSceneLibrary();
        // A fatal failure here keeps the test body from running, so no test writes to a path that
        // was not created.
        ASSERT_TRUE(m_temp.IsValid());
        m_dir = m_temp.Path();
        // Nested three deep so that "../x.wrl" and "../../x.wrl", taken from here, still land
        // inside the temporary directory, where a test can plant files for them.
        m_models = m_dir / "a" / "b" / "models";
        fs::create_directories(m_models);
        fs::create_directories(m_dir / "gallery");
    }
    // Without this reset the next test would start with this test's folder, and the test that
    // needs no folder at all would depend on the order of the run.
    void TearDown() override { C3DVRML::SetModelFolder(""); }

    // A model record as a document holds it: the distinctive scene-object record, then the
    // stored name.
    static std::vector<uint8_t> RecordNaming(const std::string& storedName) {
        // Serves both as input for LoadTagged and as the expected output of StoreTagged, so the
        // order of tag, base record and name has to match the class's own.
        CBytes b;
        b.Raw(NewClassTag("C3DVRML"));
        AppendDistinctBaseRecord(b);
        b.S(storedName);
        return b.Get();
    }

    // ASSERT macros need a void function, so a failed import is only recorded here and the
    // returned pointer can be null. Callers check it before they go on.
    std::unique_ptr<C3DVRML> ImportShip() {
        WriteFile(m_dir / "gallery" / "ship.wrl", kShipVrml);
        C3DVRML::CImport import = C3DVRML::ImportModel((m_dir / "gallery" / "ship.wrl").string());
        EXPECT_EQ(import.result, C3DVRML::kImportDone);
        return std::move(import.object);
    }

    CTempDir m_temp{"orvia-vrml"};
    fs::path m_dir;
    fs::path m_models;
};
}  // namespace

// The name is whatever follows the last slash, backslash or colon. In "models/D:ship.wrl" the
// colon comes last, which leaves "ship.wrl"; a path that ends in a separator leaves an empty name.
TEST(VrmlModelPath, FileNamePartAcceptsBothSeparatorsAndDriveColons) {
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Models\\ship.wrl", "ship.wrl"},
        {"D:ship.wrl", "ship.wrl"},
        {"ship.wrl", "ship.wrl"},
        {"/usr/share/orvia/models/ship.wrl", "ship.wrl"},
        {"a/b\\c.wrl", "c.wrl"},
        {"a\\b/c.wrl", "c.wrl"},
        {"models/D:ship.wrl", "ship.wrl"},
        {"../../x.wrl", "x.wrl"},
        {"folder/", ""},
        {"", ""},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(ModelFileName(path), name) << path;
}

TEST(VrmlModelPath, StoredNamesStayInsideTheModelFolder) {
    // The stored text is cut to its file name and then joined to the folder: "..\\..\\x.wrl"
    // becomes "x.wrl" and then "/m/x.wrl". Names that are only dots would mean the folder or its
    // parent and give an empty path. The last case passes its length of 4 so that the zero byte
    // stays in the string; a C file call would stop there and see just "..".
    const std::pair<std::string, std::string> cases[] = {
        {"../../x.wrl", "/m/x.wrl"},
        {"..\\..\\x.wrl", "/m/x.wrl"},
        {"/etc/x.wrl", "/m/x.wrl"},
        {"C:\\Models\\x.wrl", "/m/x.wrl"},
        {"..", ""},
        {".", ""},
        {"models/..", ""},
        {"", ""},
        {std::string("..\0x", 4), ""},
    };
    for (const auto& [stored, path] : cases)
        EXPECT_EQ(ModelPathInFolder("/m", stored), path) << stored;
    // A folder that already ends in a separator does not get a second one.
    EXPECT_EQ(ModelPathInFolder("/m/", "x.wrl"), "/m/x.wrl");
    EXPECT_EQ(ModelPathInFolder("", "x.wrl"), "") << "no folder: never the current directory";
}

TEST_F(VrmlModel, ImportReportsWhatTheFileHolds) {
    // The results part at the header. Text with neither format's header is not a scene file, while
    // a file that has the header but holds no node, or breaks off inside one, counts as not
    // opened, just like a missing file.
    const struct {
        const char* file;
        const char* text;  // null: no such file
        int result;
    } cases[] = {
        {"ship.wrl", kShipVrml, C3DVRML::kImportDone},
        {"cube.iv", kCubeInventor, C3DVRML::kImportDone},
        {"notes.wrl", "just some text\n", C3DVRML::kImportNotSceneFile},
        {"blank.wrl", "", C3DVRML::kImportNotSceneFile},
        {"header.wrl", "#VRML V2.0 utf8\n", C3DVRML::kImportNotOpened},
        {"broken.wrl", "#VRML V2.0 utf8\nTransform { children [ Shape {\n", C3DVRML::kImportNotOpened},
        {"missing.wrl", nullptr, C3DVRML::kImportNotOpened},
    };
    for (const auto& c : cases) {
        const fs::path path = m_dir / "gallery" / c.file;
        // With null text nothing is written, so the import meets a path that does not exist.
        if (c.text)
            WriteFile(path, c.text);
        const C3DVRML::CImport import = C3DVRML::ImportModel(path.string());
        EXPECT_EQ(import.result, c.result) << c.file;
        // An object comes back exactly when the import is done; the other results leave the
        // pointer null.
        EXPECT_EQ(import.object != nullptr, c.result == C3DVRML::kImportDone) << c.file;
    }
    // A directory exists but cannot be read as a model, and it gives the same result as a missing
    // file.
    EXPECT_EQ(C3DVRML::ImportModel((m_dir / "gallery").string()).result, C3DVRML::kImportNotOpened);
}

TEST_F(VrmlModel, ImportBuildsAndCentresOnTheModel) {
    const std::unique_ptr<C3DVRML> ship = ImportShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->GetType(), kTypeVRML);
    EXPECT_TRUE(ship->IsBuilt());
    ASSERT_TRUE(ship->HasModel());
    // The model hangs directly behind the property nodes, so their settings apply to it: Inventor
    // passes state from earlier children to later ones.
    EXPECT_EQ(ship->RootNode()->getChild(kPropertyNodes), ship->ModelRoot());
    EXPECT_EQ(ship->GetModelName(), "ship.wrl");
    EXPECT_EQ(ship->GetModelPath(), (m_dir / "gallery" / "ship.wrl").string());
    const C3DTransform& t = ship->GetTransform();
    // The centre is the middle of the model's box, which the file's own Transform moved to (1, 2,
    // 3).
    EXPECT_LT((t.centre.ToSb() - SbVec3f(1, 2, 3)).length(), 1e-4f);
    // The -2 cancels the centre's height of 2, while x and z get no shift and stay at 1 and 3.
    EXPECT_LT((t.translation.ToSb() - SbVec3f(0, -2, 0)).length(), 1e-4f);
    // Compared exactly, without a tolerance, because the node has to carry the very values of the
    // stored transform.
    EXPECT_EQ(ship->TransformNode()->center.getValue(), t.centre.ToSb());
}

TEST_F(VrmlModel, ModelScaleSizesTheLargestExtentToTen) {
    const std::unique_ptr<C3DVRML> ship = ImportShip();
    ASSERT_NE(ship, nullptr);
    // Importing leaves the scale at 1; it changes only once ComputeModelScale is called.
    EXPECT_EQ(ship->GetModelScale(), 1.0f);
    ship->ComputeModelScale();
    EXPECT_NEAR(ship->GetModelScale(), 0.5f, 1e-5f);  // 10 / 20

    // Without a model there is no extent to divide by: the scale stays as it was.
    C3DVRML::SetModelFolder(m_models.string());
    // No file of this name was written, so the object loads without a model.
    const auto empty = LoadTagged<C3DVRML>(RecordNaming("gone.wrl"));
    empty->ComputeModelScale();
    EXPECT_EQ(empty->GetModelScale(), 1.0f);
}

TEST_F(VrmlModel, RecordStoresOnlyTheFileName) {
    std::unique_ptr<C3DVRML> ship = ImportShip();
    ASSERT_NE(ship, nullptr);
    // Gives the object the same base settings that RecordNaming writes, so the whole record can be
    // compared byte for byte and only the name is left to differ. The import came from the gallery
    // folder, yet no part of that path may show up in the bytes.
    ApplyDistinctBase(*ship);
    EXPECT_EQ(StoreTagged(*ship), RecordNaming("ship.wrl"));
}

TEST_F(VrmlModel, ReadingTakesTheModelFromTheModelFolder) {
    // The record is taken before the models folder holds any file; only the name links it to the
    // model read below.
    const std::vector<uint8_t> bytes = StoreTagged(*ImportShip());
    WriteFile(m_models / "ship.wrl", kSmallBoxVrml);  // a different model of the same name
    C3DVRML::SetModelFolder(m_models.string());
    const auto read = LoadTagged<C3DVRML>(bytes);
    ASSERT_TRUE(read->HasModel());
    EXPECT_EQ(read->GetModelPath(), (m_models / "ship.wrl").string());
    // The size tells the two files apart: 4 x 4 x 4 is the one in the models folder, while the
    // gallery's would measure 20 x 5 x 2.
    EXPECT_EQ(BoxSize(*read), SbVec3f(4, 4, 4));
    // Not centred again: the stored transform already holds the import's centring.
    EXPECT_LT((read->GetTransform().translation.ToSb() - SbVec3f(0, -2, 0)).length(), 1e-4f);
}

// A stored name cannot leave the model folder, whatever separators or drive letters it
// holds: the escape targets exist, but only a file inside the folder is ever read.
TEST_F(VrmlModel, StoredNamesCannotReachOutsideTheModelFolder) {
    // Real models are planted where the dotted names would lead, so a lookup that followed the
    // dots would find one and fail the HasModel check below.
    WriteFile(m_models.parent_path() / "x.wrl", kSmallBoxVrml);                // models/../
    WriteFile(m_models.parent_path().parent_path() / "x.wrl", kSmallBoxVrml);  // models/../../
    C3DVRML::SetModelFolder(m_models.string());
    const std::string names[] = {
        "../x.wrl",   "../../x.wrl", "..\\..\\x.wrl", "..\\x.wrl", (m_models.parent_path() / "x.wrl").string(),
        "D:..\\x.wrl"};
    for (const std::string& name : names) {
        const auto read = LoadTagged<C3DVRML>(RecordNaming(name));
        EXPECT_FALSE(read->HasModel()) << name;
        EXPECT_EQ(read->GetModelName(), "x.wrl") << name;
        // The path is set even though no such file exists yet, which shows where the lookup went.
        EXPECT_EQ(read->GetModelPath(), (m_models / "x.wrl").string()) << name;
    }
    // Once the file lies inside the folder the same names do load, so the misses above came from
    // its absence there and not from the names being refused.
    WriteFile(m_models / "x.wrl", kCubeInventor);
    for (const std::string& name : names)
        EXPECT_TRUE(LoadTagged<C3DVRML>(RecordNaming(name))->HasModel()) << name;
    // These leave no usable file name, so they find nothing even with a model in the folder.
    for (const char* name : {"..", ".", "", "models/.."})
        EXPECT_FALSE(LoadTagged<C3DVRML>(RecordNaming(name))->HasModel()) << name;
}

TEST_F(VrmlModel, WithoutAModelFolderNothingIsReadFromTheCurrentDirectory) {
    // A file of the right name waits in the directory about to become current, so a lookup by bare
    // name would succeed and be noticed.
    WriteFile(m_dir / "ship.wrl", kShipVrml);
    const fs::path previous = fs::current_path();
    fs::current_path(m_dir);
    const auto read = LoadTagged<C3DVRML>(RecordNaming("ship.wrl"));
    // The current directory belongs to the whole process, so it is put back before the checks.
    fs::current_path(previous);
    EXPECT_FALSE(read->HasModel());
    EXPECT_EQ(read->GetModelPath(), "");
    EXPECT_EQ(read->GetModelName(), "ship.wrl");
}

// A document whose model file has gone still loads: the object keeps its settings and its
// name (so saving again does not lose it) and has nothing below its property nodes.
TEST_F(VrmlModel, MissingModelLeavesAnObjectWithoutAModel) {
    C3DVRML::SetModelFolder(m_models.string());
    const std::vector<uint8_t> bytes = RecordNaming("gone.wrl");
    const auto read = LoadTagged<C3DVRML>(bytes);
    EXPECT_TRUE(read->IsBuilt());
    EXPECT_FALSE(read->HasModel());
    EXPECT_EQ(read->RootNode()->getNumChildren(), kPropertyNodes);
    // This position and the name "Shape 7" come from the base record, which shows that it was read
    // in full although the model was not found.
    EXPECT_EQ(read->TransformNode()->translation.getValue(), SbVec3f(1.5f, -2.0f, 3.25f));
    EXPECT_EQ(read->GetName(), "Shape 7");
    EXPECT_EQ(StoreTagged(*read), bytes);
}

// A copy takes over the path and the transform but no nodes. The file therefore still has to be at
// its path when the copy is built.
TEST_F(VrmlModel, CopyReadsTheFileAgainWhenBuilt) {
    const std::unique_ptr<C3DVRML> ship = ImportShip();
    ASSERT_NE(ship, nullptr);
    const auto copy = ship->CloneAs<C3DVRML>();
    EXPECT_FALSE(copy->IsBuilt());
    EXPECT_FALSE(copy->HasModel());
    EXPECT_EQ(copy->GetModelPath(), ship->GetModelPath());
    copy->BuildNodes();
    ASSERT_TRUE(copy->HasModel());
    // Each object owns a tree of its own, so changing one model's nodes does not reach the other.
    EXPECT_NE(copy->ModelRoot(), ship->ModelRoot());
    // Building the copy does not centre it a second time, which would have moved it away from the
    // original.
    EXPECT_EQ(copy->GetTransform(), ship->GetTransform());
    EXPECT_EQ(BoxSize(*copy), BoxSize(*ship));
}

// The reader looks for a model's inlined files in the model's own folder, not in the
// current directory.
TEST_F(VrmlModel, InlinedFilesResolveBesideTheModel) {
    WriteFile(m_models / "part.wrl", kSmallBoxVrml);
    WriteFile(m_models / "scene.wrl", "#VRML V2.0 utf8\nTransform { children [ Inline { url \"part.wrl\" } ] }\n");
    C3DVRML::SetModelFolder(m_models.string());
    // The current directory is left alone and holds no part.wrl of this test, so the inlined file
    // can only be found through the folder of scene.wrl.
    const auto scene = LoadTagged<C3DVRML>(RecordNaming("scene.wrl"));
    const auto part = LoadTagged<C3DVRML>(RecordNaming("part.wrl"));
    ASSERT_TRUE(scene->HasModel());
    // Two empty boxes would also compare equal, so the part has to have a real size first.
    EXPECT_GT(BoxSize(*part).length(), 1.0f);
    EXPECT_EQ(BoxSize(*scene), BoxSize(*part));
}

TEST_F(VrmlModel, TruncatedRecordsAreFormatErrors) {
    C3DVRML::SetModelFolder(m_models.string());
    const std::vector<uint8_t> bytes = RecordNaming("ship.wrl");
    // Stops one byte short of the full record, because the complete one loads without an exception
    // even though ship.wrl is missing. The cuts fall in the class tag, the base record and the
    // name in turn.
    for (size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(n));
        EXPECT_THROW(LoadTagged<C3DVRML>(part), CArchiveException) << n;
    }
}

TEST_F(VrmlModel, ImportedModelsRenderAsLitShapes) {
    // SetUp has made this call already; asking again stops the test here if the library is not
    // ready to draw.
    ASSERT_TRUE(InitSceneLibrary());
    WriteFile(m_dir / "gallery" / "ship.wrl", kShipVrml);
    WriteFile(m_dir / "gallery" / "cube.iv", kCubeInventor);
    for (const char* file : {"ship.wrl", "cube.iv"}) {
        C3DVRML::CImport import = C3DVRML::ImportModel((m_dir / "gallery" / file).string());
        ASSERT_NE(import.object, nullptr) << file;
        import.object->SetRotation(C3DRotation(C3DVec(1, 1, 0), 0.6f));
        // The turn about the diagonal axis, 0.6 radians or about 34 degrees, shows several faces
        // at different angles to the light.
        const CRenderStats stats = RenderObject(import.object->GetRootNode(), std::string("vrml-") + file);
        ASSERT_GT(stats.width, 0);
        EXPECT_GT(stats.CoveredFraction(), 0.05) << file;
        EXPECT_GT(stats.brightest, 120) << file;
        // A flat silhouette would have one shade throughout. Here a brightest value of 130 needs a
        // darkest one below 100.
        EXPECT_GT(stats.brightest - stats.darkest, 30) << file;
    }
}

// A model's own textures: a VRML ImageTexture and an Inventor Texture2, each naming a green
// picture beside the model by a relative URL, on a white shape. Imported from the model's
// folder (whatever the current directory is), the shapes show the picture's green rather
// than their white.
TEST_F(VrmlModel, ModelsShowTheirOwnTexturesFromBesideTheModel) {
    ASSERT_TRUE(InitSceneLibrary());
    CPicture green;
    green.Allocate(8, 8, 24);
    // Green is the middle byte of three in both RGB and BGR, so the loop need not ask for the
    // picture's pixel order.
    for (int y = 0; y < green.height; ++y)
        for (int x = 0; x < green.width; ++x)
            green.RowFromTop(y)[x * 3 + 1] = 255;
    ASSERT_TRUE(PictureWriter::Save((m_models / "green.png").string(), EPictureFormat::kPng, green, 24, 96));
    WriteFile(m_models / "textured.wrl",
              "#VRML V2.0 utf8\n"
              "Shape { appearance Appearance { material Material { diffuseColor 1 1 1 }\n"
              "                                texture ImageTexture { url \"green.png\" } }\n"
              "        geometry Box { size 4 4 4 } }\n");
    WriteFile(m_models / "textured.iv",
              "#Inventor V2.1 ascii\n"
              "Separator { Material { diffuseColor 1 1 1 } Texture2 { filename \"green.png\" } Cube { } }\n");
    for (const char* file : {"textured.wrl", "textured.iv"}) {
        SCOPED_TRACE(file);
        C3DVRML::CImport import = C3DVRML::ImportModel((m_models / file).string());
        ASSERT_NE(import.object, nullptr);
        const std::unique_ptr<C3DVRML>& model = import.object;
        model->SetRotation(C3DRotation(C3DVec(1, 1, 0), 0.6f));
        const CRenderStats stats = RenderObject(model->GetRootNode(), std::string("texture-") + file);
        ASSERT_GT(stats.CoveredFraction(), 0.05);
        // Keeps a nearly black picture from passing the ratio below, where three times zero would
        // be easy to exceed.
        EXPECT_GT(stats.green, 60);
        // Without its texture the white shape would give equal red, green and blue and fail. With
        // red at 30 and blue at 20, green has to be above 90.
        EXPECT_GT(stats.green, 3 * std::max(stats.red, stats.blue))
            << "red " << stats.red << ", green " << stats.green << ", blue " << stats.blue;
    }
}
