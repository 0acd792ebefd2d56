// Scenes as JSON and back: what is asked for is what a dump shows, a dump builds back to
// the same dump (also through the scene record a document stores), omitted keys keep the
// inserted object's values, and bad JSON is refused with the path of the fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cli/CSceneBuilder.h"
#include "cli/JsonText.h"
#include "cli/SceneJson.h"
#include "archive/CArchive.h"
#include "scene/C3DText.h"
#include "picture/PictureWriter.h"
#include "scene/SolidFactory.h"
#include "tests/cli/CliTestSupport.h"

namespace {

using CliTestSupport::CSceneWithRenderer;

// Two scenes count as equal in these tests when their dumps are the same text, so a value that the
// dump leaves out is not compared.
std::string Dump(const C3DScene& scene) {
    return FormatJson(SceneJson::SceneToJson(scene));
}

// The value at a path of keys and indices ("objects", "1", "texture"...).
const CJsonValue& At(const CJsonValue& root, const std::vector<std::string>& path) {
    const CJsonValue* v = &root;
    for (const std::string& p : path) {
        // An array takes the step as a decimal index, so "objects", "1" is the second object; on
        // any other value the step is looked up as a key.
        if (v->IsArray())
            v = &v->Items().at(std::stoul(p));
        else
            v = v->Find(p);
        // A key that is not there comes back from Find as null. The throw names that step, so a
        // mistyped path fails the test with a message and is never dereferenced on the next round.
        if (!v)
            throw std::runtime_error("no " + p);
    }
    // The result points into root and is not a copy, so the caller has to keep the dump in a
    // variable for as long as it uses the value.
    return *v;
}

class SceneJsonTest : public ::testing::Test {
protected:
    CSceneWithRenderer m_built;
    // Each test gets a scene of its own built from the same JSON. If the builder refuses that
    // JSON, the exception fails the test here and its body does not run.
    void SetUp() override { CSceneBuilder().ApplyScene(ParseJson(CliTestSupport::kEveryKindJson), m_built.scene); }
};

TEST_F(SceneJsonTest, WhatIsAskedForIsWhatTheDumpShows) {
    const CJsonValue dump = SceneJson::SceneToJson(m_built.scene);
    // The object paths go by position in kEveryKindJson, so an object put in the middle of that
    // scene shifts the indices below. Append new kinds at the end or renumber the rows.
    const struct {
        std::vector<std::string> path;
        const char* json;
    } cases[] = {
        {{"backdrop_colour"}, "[0.25,0.5,0.75]"},
        {{"camera", "position"}, "[0,1,30]"},
        {{"camera", "lens"}, "3"},
        {{"camera", "far"}, "400"},
        {{"floodlight", "level"}, "3"},
        {{"floodlight", "colour"}, "[1,0.5,0.25]"},
        {{"spotlights", "0", "on"}, "0"},
        {{"spotlights", "1", "intensity"}, "70"},
        {{"spotlights", "2", "cut_off_angle"}, "0.5"},
        {{"objects", "0", "class"}, "\"C3DText\""},
        {{"objects", "0", "bevel_type"}, "3"},
        {{"objects", "0", "depth"}, "12"},
        {{"objects", "0", "bevel_depth"}, "40"},
        {{"objects", "0", "font_name"}, "\"Arial:Bold\""},
        {{"objects", "1", "name"}, "\"box\""},
        {{"objects", "1", "width"}, "2"},
        {{"objects", "1", "depth"}, "4"},
        {{"objects", "1", "texture"}, "{\"on\":1,\"scale\":[2,3],\"quality\":80,\"picture\":[16,8]}"},
        {{"objects", "2", "base_width"}, "4"},
        {{"objects", "2", "colour"}, "[1,0,0]"},
        {{"objects", "4", "draw_style"}, "1"},
        {{"objects", "5", "material", "transparency"}, "0.5"},
        {{"objects", "6", "segments"}, "12"},
        {{"objects", "6", "vertex_count"}, "169"},
        {{"objects", "7", "tube_radius"}, "1.5"},
        {{"objects", "8", "complexity"}, "30"},
        {{"objects", "9", "transform", "translation"}, "[1,2,3]"},
        {{"objects", "10", "class"}, "\"C3DMesh\""},
        {{"objects", "10", "vertices_per_row"}, "2"},
        {{"objects", "11", "model_file"}, "\"ship.wrl\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The false asks for the form without line breaks and spaces, which is how the expected
        // strings are written. The comparison is of text, so number formatting counts too: 0.5
        // must not come out as 0.50.
        EXPECT_EQ(FormatJson(At(dump, c.path), false), c.json);
    }
}

TEST_F(SceneJsonTest, ADumpBuildsBackToTheSameDump) {
    const std::string first = Dump(m_built.scene);
    CSceneWithRenderer again;
    // The builder refuses keys it does not know, so whatever the dump writes must also be accepted
    // as input. That includes values that look like mere reports, such as vertex_count or a
    // texture picture given only as its size, [16,8].
    CSceneBuilder().ApplyScene(ParseJson(first), again.scene);
    EXPECT_EQ(Dump(again.scene), first);
}

TEST_F(SceneJsonTest, TheStoredSceneDumpsTheSame) {
    std::vector<uint8_t> record;
    {
        // The inner braces end the storing archive before the record is compared or loaded, so
        // nothing is still writing to the vector when the second archive opens it.
        CArchive out(CArchive::kStore, record);
        m_built.scene.Serialize(out);
    }
    CSceneWithRenderer read;
    CArchive in(CArchive::kLoad, record);
    // The same Serialize call stores or loads depending on the mode of the archive it is handed,
    // so a field added to one direction and not the other shows up as a difference in the dumps.
    read.scene.Serialize(in);
    EXPECT_EQ(Dump(read.scene), Dump(m_built.scene));
}

// An object given only its kind is the object the insert command makes.
TEST(SceneJsonDefaults, AnObjectGivenOnlyItsKindIsTheInsertedOne) {
    // Text is not in this list because it is not made by CreateSolid; it has its own check after
    // the loop.
    const int types[] = {kTypePyramid, kTypeCone,   kTypeCube,  kTypeCylinder, kTypeDodecahedron,
                         kTypeMesh,    kTypeSphere, kTypeStarA, kTypeTorus,    kTypeHemisphere};
    for (int type : types) {
        SCOPED_TRACE(type);
        CSceneWithRenderer inserted;
        C3DSceneObject* solid = inserted.scene.AddObject(CreateSolid(type));
        // The mesh alone gets a further placing step after it has joined the scene. A build from
        // nothing but the mesh type has to end up in the same place, so the builder must take that
        // step as well.
        if (type == kTypeMesh)
            PlaceInsertedFloor(*solid);
        CSceneWithRenderer built;
        // For the cube, type 10, the text reads {"objects": [{"type": 10}]}.
        CSceneBuilder().ApplyScene(ParseJson("{\"objects\": [{\"type\": " + std::to_string(type) + "}]}"),
                                   built.scene);
        // Whole scenes are compared, so the camera, lights and backdrop that neither side mentions
        // must match as well as the object.
        EXPECT_EQ(Dump(built.scene), Dump(inserted.scene));
    }
    CSceneWithRenderer inserted;
    // These are the words and the font that a C3DText record is expected to fall back on when it
    // names neither. Changing the insert command's defaults means changing them here too.
    C3DSceneObject* text = inserted.scene.AddObject(C3DText::CreateForInsert("Orvia", "Arial"));
    // Sizing comes after the text is in the scene, and the builder must do the same for the dumps
    // to agree.
    inserted.scene.NormaliseSize(*text);
    CSceneWithRenderer built;
    CSceneBuilder().ApplyScene(ParseJson(R"({"objects": [{"class": "C3DText"}]})"), built.scene);
    EXPECT_EQ(Dump(built.scene), Dump(inserted.scene));
}

TEST(SceneJsonDefaults, PartialRecordsChangeOnlyTheKeysGiven) {
    CSceneWithRenderer s;
    CSceneBuilder().ApplyScene(
        ParseJson(R"({"objects": [{"type": 10, "transform": {"scale": [1, 2, 3]}, "material": {"shininess": 1}}]})"),
        s.scene);
    const C3DSceneObject& cube = *s.scene.GetObjects()[0];
    // Scale and rotation sit in the same nested record, so giving the one must not reset the
    // other. The same goes for shininess and diffuse in the material. The numbers are whole, which
    // floats hold exactly, so no tolerance is needed.
    EXPECT_EQ(cube.GetTransform().scale, C3DVec(1, 2, 3));
    EXPECT_EQ(cube.GetTransform().rotation, kInsertCubeRotation);
    EXPECT_EQ(cube.GetMaterial().shininess, 1.0f);
    EXPECT_EQ(cube.GetMaterial().diffuse, C3DMaterial().diffuse);
}

TEST(SceneJsonRefusals, FaultsNameTheirPath) {
    // Each message is only the beginning of the one expected. Where a single key is wrong the path
    // goes down to that key; the mesh of 9 x 2 is reported on the object, since the record gives
    // only the 9 and the fault lies in the two counts together.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"objects": [{"type": 10, "colour": [1, 0]}]})", "scene.objects[0].colour: expected 3 numbers"},
        {R"({"objects": [{"class": "C3DCube", "radius": 1}]})", "scene.objects[0].radius: unknown key"},
        {R"({"objects": [{"class": "C3DNothing"}]})", "scene.objects[0].class: \"C3DNothing\" is not"},
        {R"({"objects": [{"class": "C3DCamera"}]})", "scene.objects[0].class: \"C3DCamera\" is not"},
        {R"({"objects": [{"class": "C3DCube", "type": 9}]})", "scene.objects[0].type: the class has type 10"},
        {R"({"objects": [{"type": 5}]})", "scene.objects[0].type: type 5 is not a kind of object"},
        {R"({"objects": [{}]})", "scene.objects[0]: an object needs"},
        {R"({"objects": [{"type": 16, "segments": 0}]})", "scene.objects[0].segments: the number 0 is outside"},
        {R"({"objects": [{"type": 13, "vertices_per_row": 9}]})", "scene.objects[0]: mesh of 9 x 2"},
        {R"({"objects": [{"type": 10, "texture": {"quality": 120}}]})", "scene.objects[0].texture.quality"},
        {R"({"objects": [{"type": 10, "texture": {"picture": [0, 4]}}]})", "scene.objects[0].texture.picture"},
        {R"({"objects": [{"type": 10, "texture": {"picture": [513, 4]}}]})", "scene.objects[0].texture.picture"},
        {R"({"spotlights": [{}, {}]})", "scene.spotlights: a scene has 3 spotlights"},
        {R"({"camera": {"lens": 4}})", "scene.camera.lens"},
        {R"({"backdrop_picture": "no-such-picture.png"})", "scene.backdrop_picture: the picture"},
        {R"({"fog": 1})", "scene.fog: unknown key"},
        {R"([])", "scene: expected an object"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        CSceneWithRenderer s;
        try {
            CSceneBuilder().ApplyScene(ParseJson(json), s.scene);
            // Reached only if the builder took the scene. The JSON itself is well formed in each
            // row, so the refusal has to come from the builder's own checks and not from the
            // parser.
            ADD_FAILURE() << "accepted";
        } catch (const CBuildError& e) {
            // With a start position of 0, rfind can match only at the very beginning, so the
            // result is 0 for a message with this prefix and npos for any other. The rest of the
            // sentence may be reworded without touching the table.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

TEST(SceneJsonPictures, PictureFilesAreFoundBesideTheScene) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvia-cli-scene-json";
    std::filesystem::create_directories(folder);
    CPicture small;
    small.Allocate(8, 4, 24, 200);
    CPicture wide;
    // The width of 600 is chosen to be over what a texture may have, as a picture 513 wide is
    // already refused, while a backdrop may still use it.
    wide.Allocate(600, 4, 24, 200);
    ASSERT_TRUE(PictureWriter::Save((folder / "small.png").string(), EPictureFormat::kPng, small, 24, 96));
    ASSERT_TRUE(PictureWriter::Save((folder / "wide.bmp").string(), EPictureFormat::kBmp, wide, 24, 96));

    CSceneWithRenderer s;
    // The folder given to the builder is where the bare file names are looked up. The backdrop is
    // given as a record with a "file" key and the texture as a plain string, so both ways of
    // naming a picture are covered.
    CSceneBuilder(folder.string())
        .ApplyScene(ParseJson(R"({"backdrop_picture": {"file": "wide.bmp"},
                                 "objects": [{"type": 14, "texture": {"on": 1, "picture": "small.png"}}]})"),
                    s.scene);
    const CJsonValue dump = SceneJson::SceneToJson(s.scene);
    // A dump shows a picture as its width and height. [600,4] therefore also proves that the
    // backdrop was not scaled down on the way in.
    EXPECT_EQ(FormatJson(At(dump, {"backdrop_picture"}), false), "[600,4]");
    EXPECT_EQ(FormatJson(At(dump, {"objects", "0", "texture", "picture"}), false), "[8,4]");
    // Textures keep the program's size limit.
    CSceneWithRenderer refused;
    // The same file that served as a backdrop above is refused as a texture, so the cause is the
    // limit and not an unreadable picture.
    EXPECT_THROW(CSceneBuilder(folder.string())
                     .ApplyScene(ParseJson(R"({"objects": [{"type": 14, "texture": {"picture": "wide.bmp"}}]})"),
                                 refused.scene),
                 CBuildError);
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// The build fuzzer's seeds are the scene of every kind, as written and as dumped; with
// ORVIA_WRITE_FUZZ_SEEDS set, this test writes them afresh.
TEST_F(SceneJsonTest, TheBuildSeedsAreScenesTheBuilderTakes) {
    // Two levels up from the test data folder, then down into the seeds. A trailing slash in
    // ORVIA_TEST_DATA_DIR would use up one parent_path call and lead to the wrong folder.
    const std::filesystem::path seeds =
        std::filesystem::path(ORVIA_TEST_DATA_DIR).parent_path().parent_path() / "fuzz/seeds/cli_build";
    const std::pair<const char*, std::string> files[] = {
        {"every_kind.json", CliTestSupport::kEveryKindJson},
        {"every_kind_dump.json", Dump(m_built.scene)},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        // Only the presence of the variable counts, so an empty value also makes the test write.
        if (std::getenv("ORVIA_WRITE_FUZZ_SEEDS")) {
            std::filesystem::create_directories(seeds);
            // The stream is a temporary that closes at the end of this statement, so the file is
            // complete before it is opened again below.
            std::ofstream(seeds / name, std::ios::binary) << text;
        }
        std::ifstream in(seeds / name, std::ios::binary);
        ASSERT_TRUE(in) << "run with ORVIA_WRITE_FUZZ_SEEDS=1 to make it";
        const std::string stored{std::istreambuf_iterator<char>(in), {}};
        CSceneWithRenderer s;
        // The stored text is built, not compared with the current dump. A seed written earlier
        // keeps passing for as long as the builder accepts it.
        EXPECT_NO_THROW(CSceneBuilder().ApplyScene(ParseJson(stored), s.scene));
    }
}

}  // namespace
