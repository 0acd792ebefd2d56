// orvia-cli run as a program: every command on real files, the exit statuses, and clean
// failures on files that are missing, not compound files, damaged or hold unknown classes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cli/CCliSettings.h"
#include "cli/JsonText.h"
#include "cli/SceneJson.h"
#include "document/CCompoundFile.h"
#include "document/COrviaDoc.h"
#include "scene/C3DScene.h"
#include "scene/PictureReader.h"
#include "scene/PictureWriter.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/CTempDir.h"
#include "tests/support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

struct CRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}


class CliCommandTest : public ::testing::Test {
protected:
    CTempDir m_temp{"orvia-cli-test"};
    const fs::path m_folder = m_temp.Path();

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    CRun Run(const std::vector<std::string>& args) const {
        std::vector<std::string> argv{ORVIA_CLI_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        CRun run;
        run.status = RunProgram(argv, Path("stdout"), Path("stderr"));
        run.out = ReadFile(Path("stdout"));
        run.err = ReadFile(Path("stderr"));
        return run;
    }

    CJsonValue DumpOf(const std::string& file) const {
        const CRun run = Run({"dump", file});
        EXPECT_EQ(run.status, 0) << run.err;
        return ParseJson(run.out);
    }

    // The scene of every kind, with a texture and a backdrop picture from files.
    std::string WriteEveryKindScene() const {
        CPicture texture, backdrop;
        texture.Allocate(32, 16, 24, 90);
        backdrop.Allocate(40, 30, 24, 30);
        EXPECT_TRUE(PictureWriter::Save(Path("wood.png"), EPictureFormat::kPng, texture, 24, 96));
        EXPECT_TRUE(PictureWriter::Save(Path("sky.jpg"), EPictureFormat::kJpg, backdrop, 24, 96));
        CJsonValue scene = ParseJson(CliTestSupport::kEveryKindJson);
        scene.Set("backdrop_picture", CJsonValue::String("sky.jpg"));
        CJsonValue objects = *scene.Find("objects");
        CJsonValue textured = CJsonValue::Object();
        textured.Set("class", CJsonValue::String("C3DCylinder"));
        textured.Set("texture", ParseJson(R"({"on": 1, "picture": {"file": "wood.png"}})"));
        objects.Append(textured);
        scene.Set("objects", objects);
        CJsonValue doc = CJsonValue::Object();
        doc.Set("extent", JsonPair(3000, 2000));
        doc.Set("embedded_resolution", CJsonValue::Number(int32_t(150)));
        doc.Set("scene", scene);
        WriteFile(Path("every.json"), FormatJson(doc));
        return Path("every.json");
    }
};

const CJsonValue& Get(const CJsonValue& v, const std::string& key) {
    const CJsonValue* found = v.Find(key);
    if (!found)
        throw std::runtime_error("no key " + key);
    return *found;
}

TEST_F(CliCommandTest, HelpExplainsEveryCommand) {
    const CRun overview = Run({"--help"});
    EXPECT_EQ(overview.status, 0);
    for (const char* command : {"dump", "build", "title", "export", "render"}) {
        EXPECT_NE(overview.out.find(std::string("  ") + command + " "), std::string::npos) << command;
        const CRun help = Run({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_EQ(help.out.rfind(std::string("Usage: orvia-cli ") + command, 0), 0u) << command;
    }
    EXPECT_EQ(Run({}).status, 2);
}

TEST_F(CliCommandTest, DumpBuildDumpGivesTheSameJson) {
    const CRun built = Run({"build", WriteEveryKindScene(), "-o", Path("every.orv")});
    ASSERT_EQ(built.status, 0) << built.err;
    const CJsonValue first = DumpOf(Path("every.orv"));
    const CJsonValue& scene = Get(first, "scene");
    EXPECT_EQ(FormatJson(Get(first, "extent"), false), "[3000,2000]");
    EXPECT_EQ(FormatJson(Get(first, "embedded_resolution"), false), "150");
    EXPECT_EQ(FormatJson(Get(first, "preview"), false), "[150,100]");
    EXPECT_EQ(FormatJson(Get(scene, "backdrop_picture"), false), "[40,30]");
    const std::vector<CJsonValue>& objects = Get(scene, "objects").Items();
    ASSERT_EQ(objects.size(), 13u);
    EXPECT_EQ(FormatJson(Get(Get(objects[12], "texture"), "picture"), false), "[32,16]");
    EXPECT_EQ(FormatJson(Get(Get(objects[1], "texture"), "picture"), false), "[16,8]");

    WriteFile(Path("dumped.json"), FormatJson(first));
    const CRun rebuilt = Run({"build", Path("dumped.json"), "-o", Path("again.orv")});
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
    EXPECT_EQ(FormatJson(DumpOf(Path("again.orv"))), FormatJson(first));
}

TEST_F(CliCommandTest, TitleInsertsTheTextAsTheProgramDoes) {
    const CRun title = Run({"title", "Hello", "-o", Path("t.orv"), "--font", "Times New Roman", "--bold", "--bevel",
                            "3", "--depth", "20", "--colour", "FF0000", "--backdrop", "000080"});
    ASSERT_EQ(title.status, 0) << title.err;
    const CJsonValue dump = DumpOf(Path("t.orv"));
    const CJsonValue& text = Get(Get(dump, "scene"), "objects").Items().at(0);

    COrviaDoc doc(std::make_unique<CCliSettings>());
    doc.OnNewDocument();
    const C3DSceneObject* inserted = doc.AddText("Hello", "Times New Roman", 0, 0, false);
    EXPECT_EQ(FormatJson(Get(text, "transform")),
              FormatJson(Get(SceneJson::ObjectToJson(*inserted), "transform")));
    EXPECT_EQ(Get(text, "font_name").AsString(), "Times New Roman:Bold");
    EXPECT_EQ(Get(text, "bevel_type").AsInt(0, 7), 3);
    EXPECT_EQ(Get(text, "depth").AsInt(0, 100), 20);
    EXPECT_EQ(Get(text, "bevel_depth").AsInt(0, 100), 50);
    EXPECT_EQ(FormatJson(Get(Get(text, "material"), "diffuse"), false), "[1,0,0]");
    EXPECT_EQ(FormatJson(Get(Get(dump, "scene"), "backdrop_colour"), false), "[0,0,0.5019608]");
}

TEST_F(CliCommandTest, ExportAppliesEachFileTypesDepthRule) {
    ASSERT_EQ(Run({"title", "Depth", "-o", Path("d.orv")}).status, 0);
    const struct {
        const char* file;
        const char* depth;
        int bits;
    } cases[] = {
        {"a.bmp", "24", 24}, {"b.gif", "24", 8},   {"c.jpg", "256c", 24}, {"d.bmp", "256g", 8},
        {"e.tif", "24", 24}, {"f.png", "32", 32}, {"g.pcx", "256g", 24}, {"h.gif", "32", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const CRun run = Run({"export", Path("d.orv"), Path(c.file), "--width", "64", "--height", "32", "--depth",
                              c.depth});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "File Exported Correctly\n");
        CPictureInfo info;
        ASSERT_TRUE(PictureReader::ReadInfo(Path(c.file), info));
        EXPECT_EQ(info.width, 64);
        EXPECT_EQ(info.height, 32);
        EXPECT_EQ(info.bitsPerPixel, c.bits);
    }
    const CRun failed = Run({"export", Path("d.orv"), Path("none/x.png"), "--width", "8", "--height", "8"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err.find("Cannot Export File"), failed.err.find("orvia-cli export: ") + 18) << failed.err;
}

TEST_F(CliCommandTest, TitleWritesPicturesAtItsSize) {
    for (const char* passes : {"1", "4"}) {
        const CRun run = Run({"title", "Wide", "-o", Path("w.png"), "--width", "120", "--height", "40", "--passes",
                              passes, "--transparent"});
        ASSERT_EQ(run.status, 0) << run.err;
        CPictureInfo info;
        ASSERT_TRUE(PictureReader::ReadInfo(Path("w.png"), info));
        EXPECT_EQ(info.width, 120);
        EXPECT_EQ(info.height, 40);
    }
    const CRun plain = Run({"title", "Plain", "-o", Path("p.bmp"), "--passes", "1"});
    ASSERT_EQ(plain.status, 0) << plain.err;
}

TEST_F(CliCommandTest, RenderDrawsTheEmbeddedPicture) {
    ASSERT_EQ(Run({"title", "Embedded", "-o", Path("e.orv")}).status, 0);
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{}, 113},                        // 3000 hundredths of a millimetre at 96 dpi
        {{"--resolution", "300"}, 353},
        {{"--antialias", "1"}, 113},
    };
    for (const auto& [options, side] : cases) {
        std::vector<std::string> args = {"render", Path("e.orv"), Path("e.png")};
        args.insert(args.end(), options.begin(), options.end());
        const CRun run = Run(args);
        ASSERT_EQ(run.status, 0) << run.err;
        CPictureInfo info;
        ASSERT_TRUE(PictureReader::ReadInfo(Path("e.png"), info));
        EXPECT_EQ(info.width, side);
        EXPECT_EQ(info.height, side);
    }
}

TEST_F(CliCommandTest, BadInputFailsCleanlyNamingTheFile) {
    ASSERT_EQ(Run({"title", "Good", "-o", Path("good.orv")}).status, 0);
    WriteFile(Path("text.orv"), "just some text, not a compound file");
    const std::vector<uint8_t> garbage(300, 0x5A);
    CCompoundFile::Write(Path("damaged.orv"), {{"Contents", garbage}});
    // A stream whose object has a class name no program class has.
    std::vector<uint8_t> contents = CCompoundFile::ReadStream(Path("good.orv"), "Contents");
    const std::string from = "C3DText", to = "C3DTexx";
    auto at = std::search(contents.begin(), contents.end(), from.begin(), from.end());
    ASSERT_NE(at, contents.end());
    std::copy(to.begin(), to.end(), at);
    CCompoundFile::Write(Path("unknown.orv"), {{"Contents", contents}});
    WriteFile(Path("bad.json"), "{\"scene\": {\"objects\": [}}");
    WriteFile(Path("badkey.json"), R"({"scene": {"objects": [{"type": 10, "size": 3}]}})");

    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"dump", Path("missing.orv")}, 2, Path("missing.orv")},
        {{"dump", Path("text.orv")}, 2, Path("text.orv")},
        {{"dump", Path("damaged.orv")}, 2, "damaged"},
        {{"dump", Path("unknown.orv")}, 2, "C3DTexx"},
        {{"export", Path("missing.orv"), Path("x.png"), "--width", "5", "--height", "5"}, 2, Path("missing.orv")},
        {{"render", Path("damaged.orv"), Path("x.png")}, 2, "damaged"},
        {{"build", Path("missing.json"), "-o", Path("x.orv")}, 2, Path("missing.json")},
        {{"build", Path("bad.json"), "-o", Path("x.orv")}, 2, "line 1, column 24: unexpected character"},
        {{"build", Path("badkey.json"), "-o", Path("x.orv")}, 2, "scene.objects[0].size: unknown key"},
        {{"build", Path("bad.json")}, 2, "missing -o"},
        {{"export", Path("good.orv"), Path("x.png"), "--width", "0", "--height", "5"}, 2, "--width must be 1 to 3000"},
        {{"export", Path("good.orv"), Path("x.xyz"), "--width", "5", "--height", "5"}, 2, "--format"},
        {{"export", Path("good.orv"), Path("x.png"), "--width", "5", "--height", "5", "--depth", "8"}, 2, "--depth"},
        {{"title", "T", "-o", Path("t.txt")}, 2, "picture extension"},
        {{"title", "T", "-o", Path("t.orv"), "--bevel", "8"}, 2, "--bevel must be 0 to 7"},
        {{"title", "T", "-o", Path("t.orv"), "--colour", "red"}, 2, "RRGGBB"},
        {{"dump"}, 2, "missing the document file"},
        {{"frobnicate"}, 2, "unknown command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        const CRun run = Run(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_FALSE(fs::exists(Path("x.orv")));
}

// The dump fuzzer's seeds are documents the tool made; with ORVIA_WRITE_FUZZ_SEEDS set,
// this test writes them afresh.
TEST_F(CliCommandTest, TheDumpSeedsAreDocumentsTheToolReads) {
    const fs::path seeds = fs::path(ORVIA_TEST_DATA_DIR).parent_path().parent_path() / "fuzz/seeds/cli_dump";
    if (std::getenv("ORVIA_WRITE_FUZZ_SEEDS")) {
        ASSERT_EQ(Run({"build", WriteEveryKindScene(), "-o", Path("every.orv")}).status, 0);
        ASSERT_EQ(Run({"title", "Seed", "-o", Path("title.orv"), "--bevel", "7"}).status, 0);
        fs::create_directories(seeds);
        for (const char* name : {"every.orv", "title.orv"})
            fs::copy_file(Path(name), seeds / name, fs::copy_options::overwrite_existing);
    }
    for (const char* name : {"every.orv", "title.orv"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(seeds / name)) << "run with ORVIA_WRITE_FUZZ_SEEDS=1 to make it";
        EXPECT_EQ(Run({"dump", (seeds / name).string()}).status, 0);
    }
}

}  // namespace
