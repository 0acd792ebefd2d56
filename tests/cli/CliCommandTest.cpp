// orvia-cli run as a program: every command on real files, the exit statuses, and clean
// failures on files that are missing, not compound files, damaged or hold unknown classes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/CArchive.h"
#include "cli/CCliSettings.h"
#include "cli/JsonText.h"
#include "cli/SceneJson.h"
#include "document/CCompoundFile.h"
#include "document/COrviaDoc.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"
#include "settings/SettingsPaths.h"
#include "scene/C3DBevelProfile.h"
#include "scene/C3DCamera.h"
#include "scene/C3DScene.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DText.h"
#include "picture/CPicture.h"
#include "scene/ISpotlightHandle.h"
#include "picture/PictureReader.h"
#include "picture/PictureWriter.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/CTempDir.h"
#include "tests/support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

// Tests orvia-cli from outside: each test prepares files in a temporary folder, starts the program
// through the shell and judges it by exit status, output streams and the files it leaves.
// Documents come from the tool itself or straight from the program's own classes; some tests then
// change bytes in the stored stream to imitate damage. Results are read back through dump's JSON,
// the program's picture reader or ImageMagick. Across the tables, status 2 stands for arguments or
// input that are refused and 1 for work that could not be carried out. Settings placed in the
// fixture's environment list affect every later run of that test.
struct CRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, the same as an
// empty file, so existence needs a check of its own where it matters.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and a
    // command started next sees the whole file.
    std::ofstream(path, std::ios::binary) << text;
}

// A word for the shell, quoted whatever it holds.
std::string Quoted(const std::string& s) {
    std::string q = "'";
    // A single quote cannot be escaped inside single quotes: it's becomes 'it'\''s', which closes
    // the string, adds a quote and opens it again.
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Each test gets a fresh fixture and thus an empty folder and no extra environment. Tests pass
// state between commands only through files in that folder.
class CliCommandTest : public ::testing::Test {
protected:
    static constexpr int kRunSeconds = 120;
    // The status that the timeout utility itself returns when it had to stop the command.
    static constexpr int kTimedOut = 124;
    CTempDir m_temp{"orvia-cli-test"};
    // Must stay below m_temp, since members are initialised in the order they are declared.
    const fs::path m_folder = m_temp.Path();
    // Run puts these in front of the command. Tests replace the whole list rather than add to it,
    // so an earlier setting does not linger.
    std::vector<std::string> m_environment;

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    // Runs orvia-cli (or `program`) with standard input from `input` when one is given.
    // Environment settings ("NAME=value") given in m_environment apply to every run. A run
    // that hangs is stopped and reported with status 124.
    CRun Run(const std::vector<std::string>& args, const std::string& input = "",
             const std::string& program = ORVIA_CLI_PATH) const {
        std::string command;
        // Only the value is quoted: the shell takes NAME=value as an assignment just when the name
        // and the equals sign stand bare. The split is at the first '=', so a value may hold more
        // of them. Entries without '=' are not meant to be given.
        for (const std::string& e : m_environment)
            command += e.substr(0, e.find('=') + 1) + Quoted(e.substr(e.find('=') + 1)) + " ";
        command += "timeout -k 5 " + std::to_string(kRunSeconds) + " " + Quoted(program);
        for (const std::string& a : args)
            command += " " + Quoted(a);
        // With no input given the program reads from /dev/null and meets the end at once, instead
        // of waiting on the terminal of whoever runs the tests.
        command += " <" + Quoted(input.empty() ? "/dev/null" : input);
        // The same two files serve every run, so they hold the output of the latest one only.
        command += " >" + Quoted(Path("stdout")) + " 2>" + Quoted(Path("stderr"));
        const int raw = std::system(command.c_str());
        CRun run;
        // system() returns a wait status, not an exit status; -1 is kept for a shell that did not
        // end normally.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = ReadFile(Path("stdout"));
        run.err = ReadFile(Path("stderr"));
        return run;
    }

    // The status check does not stop the test, so after a failed dump the parser gets whatever was
    // printed.
    CJsonValue DumpOf(const std::string& file) const {
        const CRun run = Run({"dump", file});
        EXPECT_EQ(run.status, 0) << run.err;
        return ParseJson(run.out);
    }

    // model.orv: a document holding the model `name` with the given text, from a model folder
    // of its own that the machine-wide settings name (as the window's do) for every run.
    void WriteModelDocument(const std::string& name, const std::string& text) {
        const fs::path models = m_folder / "models";
        // `name` goes into the JSON below without escaping, so it must not hold quotes or
        // backslashes.
        fs::create_directories(models);
        WriteFile(models / name, text);
        CSettingsKey::OnFile(ESettingsScope::kMachine, Path("machine.conf"))
            .WriteString(kSectionDirectories, kValueVrmlDir, models.string());
        // Replaces the list, and stays in force for the rest of the test: the export that follows
        // must find the same model folder as the build here.
        m_environment = {std::string(kMachineSettingsEnv) + "=" + Path("machine.conf")};
        WriteFile(Path("model.json"),
                  R"({"scene": {"objects": [{"class": "C3DVRML", "model_file": ")" + name + R"("}]}})");
        // A failed assertion leaves only this helper; the calling test carries on and fails at its
        // own first command.
        ASSERT_EQ(Run({"build", Path("model.json"), "-o", Path("model.orv")}).status, 0);
    }

    // The scene of every kind, with a texture and a backdrop picture from files.
    std::string WriteEveryKindScene() const {
        // The two pictures have different sizes, 32 by 16 and 40 by 30, so the dump's sizes show
        // which picture ended up where.
        CPicture texture, backdrop;
        texture.Allocate(32, 16, 24, 90);
        backdrop.Allocate(40, 30, 24, 30);
        EXPECT_TRUE(PictureWriter::Save(Path("wood.png"), EPictureFormat::kPng, texture, 24, 96));
        EXPECT_TRUE(PictureWriter::Save(Path("sky.jpg"), EPictureFormat::kJpg, backdrop, 24, 96));
        CJsonValue scene = ParseJson(CliTestSupport::kEveryKindJson);
        // Pictures are named without a folder; they lie beside the JSON file that names them.
        scene.Set("backdrop_picture", CJsonValue::String("sky.jpg"));
        // A copy is extended and set back, as Find gives access for reading only here. The
        // textured cylinder goes to the end and so has the highest index.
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

// Throws when the key is absent, which GoogleTest reports as a failure of the running test. The
// result refers into `v`, so when `v` is a temporary it may be used only within the same
// statement.
const CJsonValue& Get(const CJsonValue& v, const std::string& key) {
    const CJsonValue* found = v.Find(key);
    if (!found)
        throw std::runtime_error("no key " + key);
    return *found;
}

TEST_F(CliCommandTest, HelpExplainsEveryCommand) {
    const CRun overview = Run({"--help"});
    EXPECT_EQ(overview.status, 0);
    for (const char* command : {"dump", "build", "title", "export", "export-model", "animate", "render", "thumbnail",
                                "merge", "make-template"}) {
        // The two spaces in front and the one behind match a command's own entry, so
        // "export-model" does not count as "export".
        EXPECT_NE(overview.out.find(std::string("  ") + command + " "), std::string::npos) << command;
        const CRun help = Run({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        // rfind with position 0 can only match at the start, which makes this a test for the
        // beginning of the text.
        EXPECT_EQ(help.out.rfind(std::string("Usage: orvia-cli ") + command, 0), 0u) << command;
        const CRun shortHelp = Run({command, "-h"});
        EXPECT_EQ(shortHelp.status, 0) << command;
        EXPECT_EQ(shortHelp.out, help.out) << command;
    }
    // A call without any command is a usage error, unlike an explicit request for help.
    EXPECT_EQ(Run({}).status, 2);
    const CRun version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(Run({"-V"}).out, version.out);
}

// Every command that writes takes -o OUT (the positional OUT still works, not both);
// export takes --passes; --quiet leaves out the messages of success, not the warnings; a
// result standard output cannot take fails; thumbnail writes standard output for -.
TEST_F(CliCommandTest, CommandsWriteWhereAskedAndSayOnlyWhatIsAsked) {
    ASSERT_EQ(Run({"title", "Hi", "-o", Path("hi.orv")}).status, 0);
    const std::string hi = Path("hi.orv");
    // Two rows are refusals: an output named both by position and by -o, and a number of passes
    // that export does not offer.
    const struct {
        std::vector<std::string> args;
        const char* written;  // the file that must be there afterwards; null for a refusal
    } kCases[] = {
        {{"export", hi, "-o", Path("e.png"), "--width", "40"}, "e.png"},
        {{"export", hi, Path("p.png"), "--width", "40", "--passes", "1"}, "p.png"},
        {{"export", hi, Path("x.png"), "-o", Path("y.png"), "--width", "40"}, nullptr},
        {{"export", hi, "-o", Path("z.png"), "--width", "40", "--passes", "3"}, nullptr},
        {{"render", hi, "-o", Path("r.png")}, "r.png"},
        {{"export-model", hi, "-o", Path("m.stl")}, "m.stl"},
        {{"thumbnail", hi, "-o", Path("t.png"), "--size", "32"}, "t.png"},
        {{"dump", hi, "-o", Path("d.json")}, "d.json"},
    };
    for (const auto& c : kCases) {
        const CRun run = Run(c.args);
        const std::string line = c.args[0] + " " + c.args.back();
        EXPECT_EQ(run.status, c.written ? 0 : 2) << line << "\n" << run.err;
        if (c.written) {
            EXPECT_TRUE(fs::is_regular_file(Path(c.written))) << line;
        }
    }
    EXPECT_NE(ReadFile(Path("e.png")), ReadFile(Path("p.png"))) << "one pass is not four";
    EXPECT_EQ(ParseJson(ReadFile(Path("d.json"))).Find("version")->AsInt(0, 100), 12);

    // The same export twice, with and without --quiet. BMP is chosen because together with
    // --transparent it causes a warning, so one pair of runs shows that the success message goes
    // and the warning stays.
    const CRun loud = Run({"export", hi, Path("q.bmp"), "--width", "40", "--transparent"});
    const CRun quiet = Run({"export", hi, Path("q.bmp"), "--width", "40", "--transparent", "--quiet"});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_NE(loud.err.find("File Exported Correctly"), std::string::npos) << loud.err;
    EXPECT_EQ(quiet.err.find("File Exported Correctly"), std::string::npos) << quiet.err;
    EXPECT_NE(quiet.err.find("warning: BMP keeps no transparency"), std::string::npos) << quiet.err;

    const CRun thumbnail = Run({"thumbnail", hi, "-", "--size", "32"});
    EXPECT_EQ(thumbnail.status, 0) << thumbnail.err;
    // The first eight bytes are the PNG signature: nothing may be printed ahead of the picture
    // when it goes to standard output.
    EXPECT_EQ(thumbnail.out.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    // t.png was made with the same size in the table above, so the two ways of writing must give
    // the same bytes.
    EXPECT_EQ(thumbnail.out, ReadFile(Path("t.png")));

    // A full disk behind standard output.
    const int full = std::system(
        ("timeout 60 " + Quoted(ORVIA_CLI_PATH) + " dump " + Quoted(hi) + " >/dev/full 2>" + Quoted(Path("full.err")))
            .c_str());
    EXPECT_EQ(WIFEXITED(full) ? WEXITSTATUS(full) : -1, 1) << ReadFile(Path("full.err"));
    EXPECT_NE(ReadFile(Path("full.err")).find("cannot write to standard output"), std::string::npos);
}

TEST_F(CliCommandTest, DumpBuildDumpGivesTheSameJson) {
    const CRun built = Run({"build", WriteEveryKindScene(), "-o", Path("every.orv")});
    ASSERT_EQ(built.status, 0) << built.err;
    // The first dump is the reference; the checks below make sure that it really holds the things
    // the scene asked for before it is compared with the second.
    const CJsonValue first = DumpOf(Path("every.orv"));
    const CJsonValue& scene = Get(first, "scene");
    EXPECT_EQ(FormatJson(Get(first, "extent"), false), "[3000,2000]");
    EXPECT_EQ(FormatJson(Get(first, "embedded_resolution"), false), "150");
    // The preview keeps the proportions of the extent: 3000 by 2000 is 3 to 2, and so is 150 by
    // 100.
    EXPECT_EQ(FormatJson(Get(first, "preview"), false), "[150,100]");
    EXPECT_EQ(FormatJson(Get(scene, "backdrop_picture"), false), "[40,30]");
    const std::vector<CJsonValue>& objects = Get(scene, "objects").Items();
    // The cylinder with the texture was appended last, so it is number 12 of 13. A kind added to
    // the shared JSON moves both numbers.
    ASSERT_EQ(objects.size(), 13u);
    EXPECT_EQ(FormatJson(Get(Get(objects[12], "texture"), "picture"), false), "[32,16]");
    EXPECT_EQ(FormatJson(Get(Get(objects[1], "texture"), "picture"), false), "[16,8]");

    // The dump is itself valid input for build. Comparing formatted text also catches a change in
    // the order of keys or in how a number is written.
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

    // The same text is inserted directly through the document class. Only the transforms are
    // compared, since they show where and how large the text was placed; the other properties are
    // set by options here.
    COrviaDoc doc(std::make_unique<CCliSettings>());
    doc.OnNewDocument();
    const C3DSceneObject* inserted = doc.AddText("Hello", "Times New Roman", 0, 0, false);
    EXPECT_EQ(FormatJson(Get(text, "transform")), FormatJson(Get(SceneJson::ObjectToJson(*inserted), "transform")));
    // Bold is not a property of its own in the dump but a suffix of the font name.
    EXPECT_EQ(Get(text, "font_name").AsString(), "Times New Roman:Bold");
    EXPECT_EQ(Get(text, "bevel_type").AsInt(0, 7), 3);
    EXPECT_EQ(Get(text, "depth").AsInt(0, 100), 20);
    // --bevel-depth is not given, so this is the value a new text gets.
    EXPECT_EQ(Get(text, "bevel_depth").AsInt(0, 100), 50);
    EXPECT_EQ(FormatJson(Get(Get(text, "material"), "diffuse"), false), "[1,0,0]");
    // Colour bytes are divided by 255: FF becomes 1, and 80, which is 128, becomes 0.5019608.
    EXPECT_EQ(FormatJson(Get(Get(dump, "scene"), "backdrop_colour"), false), "[0,0,0.5019608]");
}

TEST_F(CliCommandTest, ExportAppliesEachFileTypesDepthRule) {
    // A scene of the pictures' proportions, so nothing is stretched.
    ASSERT_EQ(Run({"title", "Depth", "-o", Path("d.orv"), "--width", "64", "--height", "32"}).status, 0);
    // The depth asked for is a wish that the type may overrule: GIF is written with 8 bits even
    // when 24 or 32 are asked, JPEG and PCX with 24 although a 256-colour depth was named, while
    // BMP does follow 256g down to 8.
    const struct {
        const char* file;
        const char* depth;
        int bits;
    } cases[] = {
        {"a.bmp", "24", 24}, {"b.gif", "24", 8},  {"c.jpg", "256c", 24}, {"d.bmp", "256g", 8},
        {"e.tif", "24", 24}, {"f.png", "32", 32}, {"g.pcx", "256g", 24}, {"h.gif", "32", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const CRun run =
            Run({"export", Path("d.orv"), Path(c.file), "--width", "64", "--height", "32", "--depth", c.depth});
        ASSERT_EQ(run.status, 0) << run.err;
        // Compared as a whole, so an unexpected warning fails too; the scene has the picture's 2
        // to 1 shape for this reason.
        EXPECT_EQ(run.err, "File Exported Correctly\n");
        CPictureInfo info;
        ASSERT_TRUE(PictureReader::ReadInfo(Path(c.file), info));
        EXPECT_EQ(info.width, 64);
        EXPECT_EQ(info.height, 32);
        EXPECT_EQ(info.bitsPerPixel, c.bits);
    }
    const CRun failed = Run({"export", Path("d.orv"), Path("none/x.png"), "--width", "8"});
    EXPECT_EQ(failed.status, 1);
    // 18 is the length of "orvia-cli export: ", so the message must follow directly on the prefix.
    // If both were absent, npos plus 18 would wrap round to 17 and still differ from npos.
    EXPECT_EQ(failed.err.find("Cannot Export File"), failed.err.find("orvia-cli export: ") + 18) << failed.err;
}

// Where a picture or a document goes: through a link to the file it names, straight into
// standard output or another device, never over a folder; a failure says why.
TEST_F(CliCommandTest, OutputGoesWhereTheTargetLeadsAndAFailureSaysWhy) {
    ASSERT_EQ(Run({"title", "Out", "-o", Path("d.orv")}).status, 0);
    fs::create_directory(Path("folder"));
    fs::create_directory(Path("folder.orv"));
    // The link's target is relative and therefore means real.png in the same folder. The second
    // link leads a document to a device on which every write fails.
    fs::create_symlink("real.png", Path("link.png"));
    fs::create_symlink("/dev/full", Path("full.orv"));
    const std::vector<std::string> size = {"--width", "64", "--height", "48"};
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string message;  // in the error output
    } cases[] = {
        {"standard output", {"export", Path("d.orv"), "/dev/stdout", "--format", "png"}, 0, "Exported Correctly"},
        {"a device", {"export", Path("d.orv"), "/dev/null", "--format", "png"}, 0, "Exported Correctly"},
        {"a link", {"export", Path("d.orv"), Path("link.png")}, 0, "Exported Correctly"},
        {"a folder", {"export", Path("d.orv"), Path("folder"), "--format", "png"}, 1, ": it is a folder"},
        {"a full disc", {"export", Path("d.orv"), "/dev/full", "--format", "bmp"}, 1, ": No space left on device"},
        {"a document onto a folder",
         {"title", "T", "-o", Path("folder.orv")},
         1,
         "The file cannot be written: it is a folder."},
        {"a document onto a full disc",
         {"title", "T", "-o", Path("full.orv")},
         1,
         "The file cannot be written: No space left on device."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        // Only the export rows need a size; the title rows write documents and get none.
        if (args[0] == "export")
            args.insert(args.end(), size.begin(), size.end());
        const CRun run = Run(args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // The picture is in the file the link names and the link is still a link, so the export wrote
    // through it instead of putting a new file in its place.
    CPictureInfo info;
    ASSERT_TRUE(PictureReader::ReadInfo(Path("real.png"), info));
    EXPECT_EQ(info.width, 64);
    EXPECT_TRUE(fs::is_symlink(Path("link.png")));
    // The run into standard output: the picture and nothing else.
    const CRun toStdout =
        Run({"export", Path("d.orv"), "/dev/stdout", "--format", "png", "--width", "64", "--height", "48"});
    // Run redirects standard output to this file. The export is run once more because the later
    // rows of the table have overwritten it.
    ASSERT_TRUE(PictureReader::ReadInfo(Path("stdout"), info)) << toStdout.err;
    EXPECT_EQ(info.width, 64);
    EXPECT_EQ(info.height, 48);
    // Neither folder may hold a leftover, such as a temporary file from the refused write.
    EXPECT_TRUE(fs::is_empty(Path("folder")));
    EXPECT_TRUE(fs::is_empty(Path("folder.orv")));
    // /dev/null has to remain a character device. A program that writes a temporary file and
    // renames it over the target would replace the device when the tests run as root.
    struct stat st {};
    ASSERT_EQ(stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(CliCommandTest, TitleWritesPicturesAtItsSize) {
    // Both numbers of passes are tried with a transparent backdrop, and the same file is
    // overwritten in the second round.
    for (const char* passes : {"1", "4"}) {
        const CRun run = Run({"title", "Wide", "-o", Path("w.png"), "--width", "120", "--height", "40", "--passes",
                              passes, "--transparent"});
        ASSERT_EQ(run.status, 0) << run.err;
        CPictureInfo info;
        ASSERT_TRUE(PictureReader::ReadInfo(Path("w.png"), info));
        EXPECT_EQ(info.width, 120);
        EXPECT_EQ(info.height, 40);
    }
    // Without --width and --height title has to choose a size by itself.
    const CRun plain = Run({"title", "Plain", "-o", Path("p.bmp"), "--passes", "1"});
    ASSERT_EQ(plain.status, 0) << plain.err;
}

TEST_F(CliCommandTest, RenderDrawsTheEmbeddedPicture) {
    ASSERT_EQ(Run({"title", "Embedded", "-o", Path("e.orv")}).status, 0);
    // 30 mm at 96 dpi are 30 / 25.4 * 96 = 113.4, cut to 113. The 353 agrees with 113 * 300 / 96 =
    // 353.1, not with 30 mm taken directly at 300 dpi, which would be 354.3.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{}, 113},  // 3000 hundredths of a millimetre at 96 dpi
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

// A damaged document's class name is quoted in the message: a name that holds a terminal's
// command (here: set the window title) is shown escaped, and so is a file name holding a
// bidirectional override.
TEST_F(CliCommandTest, NamesFromFilesReachTheTerminalEscaped) {
    ASSERT_EQ(Run({"title", "Good", "-o", Path("good.orv")}).status, 0);
    std::vector<uint8_t> contents = CCompoundFile::ReadStream(Path("good.orv"), "Contents");
    const std::string from = "C3DText", to = "\x1b]0;ow\x07";
    // Both names have seven bytes. An equal length keeps the stored length and everything behind
    // the name in its place, so that the name is the only thing wrong with the file.
    ASSERT_EQ(from.size(), to.size());
    auto at = std::search(contents.begin(), contents.end(), from.begin(), from.end());
    ASSERT_NE(at, contents.end());
    std::copy(to.begin(), to.end(), at);
    CCompoundFile::Write(Path("title.orv"), {{"Contents", contents}});
    const CRun dumped = Run({"dump", Path("title.orv")});
    EXPECT_EQ(dumped.status, 2);
    EXPECT_NE(dumped.err.find("unknown class \"\\x1b]0;ow\\x07\""), std::string::npos) << dumped.err;
    // The file does not exist; what matters is how its name appears in the message.
    const CRun missing = Run({"dump", Path("gnp\u202e.orv")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("gnp\\u202e.orv"), std::string::npos) << missing.err;
    // Bytes from 0x80 up pass this check because they are parts of ordinary UTF-8 letters. The
    // bidirectional override consists of such bytes, which is why it gets a separate check
    // afterwards.
    for (const CRun& run : {dumped, missing})
        for (char c : run.err)
            EXPECT_TRUE(c == '\n' || (unsigned char)c >= 0x20) << int(c) << " in " << run.err;
    EXPECT_EQ(missing.err.find("\u202e"), std::string::npos);
}

TEST_F(CliCommandTest, BadInputFailsCleanlyNamingTheFile) {
    ASSERT_EQ(Run({"title", "Good", "-o", Path("good.orv")}).status, 0);
    WriteFile(Path("text.orv"), "just some text, not a compound file");
    // Wrapped in a proper compound file, these bytes get past the container and fail only when the
    // document itself is read, unlike text.orv, which fails at the container.
    const std::vector<uint8_t> garbage(300, 0x5A);
    CCompoundFile::Write(Path("damaged.orv"), {{"Contents", garbage}});
    // A stream whose object has a class name no program class has.
    std::vector<uint8_t> contents = CCompoundFile::ReadStream(Path("good.orv"), "Contents");
    // One letter differs and the length is the same, so the reader gets as far as looking up the
    // class.
    const std::string from = "C3DText", to = "C3DTexx";
    auto at = std::search(contents.begin(), contents.end(), from.begin(), from.end());
    ASSERT_NE(at, contents.end());
    std::copy(to.begin(), to.end(), at);
    CCompoundFile::Write(Path("unknown.orv"), {{"Contents", contents}});
    // The closing brace after the opening bracket is the 24th character, and the message in the
    // table has to name just that column.
    WriteFile(Path("bad.json"), "{\"scene\": {\"objects\": [}}");
    WriteFile(Path("badkey.json"), R"({"scene": {"objects": [{"type": 10, "size": 3}]}})");

    // Each message must name what was wrong: the file, the class, the place in the JSON or the
    // option.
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
        {{"export", Path("good.orv"), Path("x.png"), "--width", "0", "--height", "5"},
         2,
         "--width must be 1 to 3000"},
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
        // The error goes to standard error only, so a pipe behind the command receives nothing
        // that looks like a result.
        EXPECT_TRUE(run.out.empty());
    }
    // Several rows name x.orv as the target of a build that fails; none of them may leave a file
    // there.
    EXPECT_FALSE(fs::exists(Path("x.orv")));
}

// The dump fuzzer's seeds are documents the tool made; with ORVIA_WRITE_FUZZ_SEEDS set,
// this test writes them afresh.
TEST_F(CliCommandTest, TheDumpSeedsAreDocumentsTheToolReads) {
    // The seeds are kept in the source tree, two levels above the test data folder, not in the
    // temporary folder.
    const fs::path seeds = fs::path(ORVIA_TEST_DATA_DIR).parent_path().parent_path() / "fuzz/seeds/cli_dump";
    if (std::getenv("ORVIA_WRITE_FUZZ_SEEDS")) {
        ASSERT_EQ(Run({"build", WriteEveryKindScene(), "-o", Path("every.orv")}).status, 0);
        ASSERT_EQ(Run({"title", "Seed", "-o", Path("title.orv"), "--bevel", "7"}).status, 0);
        fs::create_directories(seeds);
        // The copies replace older seeds, so the files change only in a run with the variable set;
        // a normal run just reads them.
        for (const char* name : {"every.orv", "title.orv"})
            fs::copy_file(Path(name), seeds / name, fs::copy_options::overwrite_existing);
    }
    for (const char* name : {"every.orv", "title.orv"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(seeds / name)) << "run with ORVIA_WRITE_FUZZ_SEEDS=1 to make it";
        EXPECT_EQ(Run({"dump", (seeds / name).string()}).status, 0);
    }
}

// Standard output of a command as a picture's information (nothing when it is none).
std::optional<CPictureInfo> InfoOf(const std::string& bytes) {
    CPictureInfo info;
    if (!PictureReader::ReadInfoFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), info))
        return std::nullopt;
    return info;
}

// Returns what ImageMagick prints for the format given. Its error output is included, so a failed
// comparison shows the reason. The units are fixed to pixels per inch because a PNG stores its
// resolution per metre.
std::string Identify(const std::string& path, const std::string& format) {
    std::string command = "identify -units PixelsPerInch -format " + Quoted(format) + " " + Quoted(path) + " 2>&1";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        // fgets returns at most 255 characters at a time, so a longer line is put together from
        // several pieces.
        while (fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        pclose(pipe);
    }
    return text;
}

// The picture library, the video libraries, the model formats and the compound-file library
// are modules opened on first use: what only needs our own encoders (--version, the
// thumbnailer's PNG, a JPEG export) loads none of the first three, and only what reads or
// writes a document loads the last. Each module's libraries are loaded only by the commands
// that need them, and a missing module fails exactly those commands with a reason, never the
// others.
TEST_F(CliCommandTest, EachModuleIsLoadedOnlyByTheCommandsThatNeedIt) {
    const std::string doc = Path("hi.orv");
    ASSERT_EQ(Run({"title", "Hi", "-o", doc}).status, 0);
    const std::vector<std::string> size = {"--width", "80", "--height", "60", "--no-keep-aspect"};
    const auto exportAs = [&](const std::string& file) {
        std::vector<std::string> args = {"export", doc, Path(file)};
        args.insert(args.end(), size.begin(), size.end());
        return args;
    };
    // 0.5 seconds at 4 frames per second are two frames, enough to make the encoder load.
    const auto animateAs = [&](const std::string& file) {
        return std::vector<std::string>{"animate", doc,       Path(file), "--seconds", "0.5", "--fps",
                                        "4",       "--width", "80",       "--height",  "60"};
    };
    const struct {
        const char* variable;
        const char* file;
        const char* library;  // a library only that module loads
        const char* reason;
    } modules[] = {
        {"ORVIA_MAGICK_MODULE", "orvia-magick.so", "libGraphicsMagick", "picture library module"},
        {"ORVIA_VIDEO_MODULE", "orvia-video.so", "libopenh264", "video library module"},
        {"ORVIA_MODELFORMATS_MODULE", "orvia-modelformats.so", "lib3MF", "model formats module"},
        {"ORVIA_COMPOUNDFILE_MODULE", "orvia-compoundfile.so", "libgsf", "compound-file module"},
    };
    // The four flags follow the order of `modules`, so a new module needs a column in every row.
    // Nearly all rows need the last one because they read hi.orv.
    const struct {
        const char* name;
        std::vector<std::string> args;
        bool needs[4];  // in the order of `modules`
    } cases[] = {
        {"version", {"--version"}, {false, false, false, false}},
        {"thumbnail", {"thumbnail", doc, Path("thumb.png")}, {false, false, false, true}},
        {"jpeg", exportAs("hi.jpg"), {false, false, false, true}},
        {"tiff", exportAs("hi.tif"), {true, false, false, true}},
        {"gif", animateAs("hi.gif"), {false, false, false, true}},
        {"mp4", animateAs("hi.mp4"), {false, true, false, true}},
        {"webp", animateAs("hi.webp"), {false, true, false, true}},
        {"glb", {"export-model", doc, Path("hi.glb")}, {false, false, true, true}},
        {"3mf", {"export-model", doc, Path("hi.3mf")}, {false, false, true, true}},
        {"stl", {"export-model", doc, Path("hi.stl")}, {false, false, false, true}},
        // Builds a scene and writes a picture: no document is read or written.
        {"title picture", {"title", "Hi", "-o", Path("title.png"), "--width", "40"}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string trace = Path(std::string("loader-") + c.name);
        // LD_DEBUG=libs makes the glibc loader record the libraries it looks for. LD_DEBUG_OUTPUT
        // sends this to a file with the process number added, which keeps it out of the program's
        // own output.
        m_environment = {"LD_DEBUG=libs", "LD_DEBUG_OUTPUT=" + trace};
        ASSERT_EQ(Run(c.args).status, 0);
        std::string loaded;
        // timeout and the program it starts each write a file of their own, so all names with this
        // prefix are joined. The dot after the case's name keeps another case's files out.
        for (const auto& entry : fs::directory_iterator(m_folder))
            if (entry.path().filename().string().rfind(fs::path(trace).filename().string() + ".", 0) == 0)
                loaded += ReadFile(entry.path());
        // Without this, a platform that ignores the loader's variables would pass every check
        // below that something was not loaded.
        EXPECT_FALSE(loaded.empty());
        // The GPL-built video libraries may not ship with the program: nothing loads them.
        EXPECT_EQ(loaded.find("libavcodec"), std::string::npos);
        EXPECT_EQ(loaded.find("libavformat"), std::string::npos);
        // Each module is checked twice: its own file and a library behind it must be loaded
        // exactly when needed. The second check notices a library that has come to be linked into
        // the program itself.
        for (size_t m = 0; m < std::size(modules); ++m) {
            SCOPED_TRACE(modules[m].variable);
            EXPECT_EQ(loaded.find(modules[m].file) != std::string::npos, c.needs[m]);
            EXPECT_EQ(loaded.find(modules[m].library) != std::string::npos, c.needs[m]);

            // Replacing the list also ends the tracing, and the other three modules are found as
            // usual, so a failure can come only from the one made missing.
            m_environment = {std::string(modules[m].variable) + "=" + Path("no-such-module.so")};
            const CRun without = Run(c.args);
            if (c.needs[m]) {
                EXPECT_NE(without.status, 0);
                EXPECT_NE(without.err.find(modules[m].reason), std::string::npos) << without.err;
                // Found missing before a frame is rendered for nothing.
                EXPECT_EQ(without.err.find("frame 1 of"), std::string::npos) << without.err;
            } else {
                EXPECT_EQ(without.status, 0) << without.err;
            }
        }
    }
}

TEST_F(CliCommandTest, VersionAndHelpArePrintedWithoutAWindow) {
    const std::string version = std::string(ORVIA_VERSION) + "\n";
    const CRun cli = Run({"--version"});
    EXPECT_EQ(cli.status, 0);
    EXPECT_EQ(cli.out, "orvia-cli " + version);
    // The program prints too, with no display to open a window on.
    const std::string app = std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ") + ORVIA_APP_PATH;
    const struct {
        const char* option;
        std::string starts;
    } cases[] = {{"--version", "Orvia " + version}, {"--help", "Usage: orvia "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const std::string command = app + " " + c.option + " >" + Quoted(Path("app.out")) + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(ReadFile(Path("app.out")).rfind(c.starts, 0), 0u) << ReadFile(Path("app.out"));
    }
}

TEST_F(CliCommandTest, MinusIsStandardInputAndStandardOutput) {
    // A lone "-" has no suffix to tell the type from, so --format goes with it; the export further
    // down shows the refusal when it is absent.
    const CRun title = Run({"title", "Piped", "-o", "-", "--format", "orv"});
    ASSERT_EQ(title.status, 0) << title.err;
    WriteFile(Path("piped.orv"), title.out);
    EXPECT_EQ(Get(Get(DumpOf(Path("piped.orv")), "scene"), "objects").Items().size(), 1u);

    const CRun exported = Run({"export", "-", "-", "--format", "png", "--width", "48"}, Path("piped.orv"));
    ASSERT_EQ(exported.status, 0) << exported.err;
    // The message of success stays on standard error, so that the picture on standard output
    // remains intact.
    EXPECT_EQ(exported.err, "File Exported Correctly\n");
    const std::optional<CPictureInfo> info = InfoOf(exported.out);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, EPictureFormat::kPng);
    EXPECT_EQ(info->width, 48);

    const CRun rendered = Run({"render", "-", "-", "--format", "bmp"}, Path("piped.orv"));
    ASSERT_EQ(rendered.status, 0) << rendered.err;
    ASSERT_TRUE(InfoOf(rendered.out));
    EXPECT_EQ(InfoOf(rendered.out)->format, EPictureFormat::kBmp);

    // The same round trip as with files: a document goes to JSON and back through pipes, and the
    // rebuilt one has to dump to the same JSON.
    const CRun dumped = Run({"dump", "-"}, Path("piped.orv"));
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    WriteFile(Path("piped.json"), dumped.out);
    const CRun built = Run({"build", "-", "-o", "-"}, Path("piped.json"));
    ASSERT_EQ(built.status, 0) << built.err;
    WriteFile(Path("rebuilt.orv"), built.out);
    EXPECT_EQ(FormatJson(DumpOf(Path("rebuilt.orv"))), FormatJson(ParseJson(dumped.out)));

    const CRun noFormat = Run({"export", Path("piped.orv"), "-", "--width", "8"});
    EXPECT_EQ(noFormat.status, 2);
    EXPECT_NE(noFormat.err.find("--format"), std::string::npos);
    // JSON on standard input is no document, and the failure counts as refused input.
    EXPECT_EQ(Run({"dump", "-"}, Path("piped.json")).status, 2);  // not a document
}

// Without --depth the export is true colour, as title writes it: 24 bits, 32 with a real
// alpha channel when the backdrop is transparent; GIF keeps its 256 colours.
TEST_F(CliCommandTest, ExportWithoutADepthIsTrueColour) {
    ASSERT_EQ(Run({"title", "Deep", "-o", Path("d.orv"), "--width", "80", "--height", "40"}).status, 0);
    // Only the width is passed on, and the 80 by 40 scene supplies the height. GIF stays at 8 bits
    // in both cases.
    const struct {
        const char* file;
        bool transparent;
        int bits;
    } cases[] = {
        {"a.png", false, 24}, {"b.tif", false, 24}, {"c.bmp", false, 24}, {"d.gif", false, 8},
        {"e.png", true, 32},  {"f.tif", true, 32},  {"g.gif", true, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> args = {"export", Path("d.orv"), Path(c.file), "--width", "80"};
        if (c.transparent)
            args.push_back("--transparent");
        const CRun run = Run(args);
        ASSERT_EQ(run.status, 0) << run.err;
        CPictureInfo info;
        ASSERT_TRUE(PictureReader::ReadInfo(Path(c.file), info));
        EXPECT_EQ(info.bitsPerPixel, c.bits);
        if (c.transparent && c.bits == 32) {
            EXPECT_EQ(Identify(Path(c.file), "%[fx:p{0,0}.a]"), "0");  // the backdrop is gone
            // The text's edges are anti-aliased into the alpha channel.
            const std::string levels = Identify(Path(c.file), "%[fx:maxima.a] %[fx:minima.a]");
            EXPECT_EQ(levels, "1 0");
            // The members are evaluated from left to right, so convert has written the file before
            // ReadFile opens it.
            const CRun alphaLevels{std::system(("convert " + Quoted(Path(c.file)) +
                                                " -alpha extract -format %k info: >" + Quoted(Path("levels")))
                                                   .c_str()),
                                   ReadFile(Path("levels")), ""};
            // %k is the number of different colours, here of alpha levels. A hard cut-out would
            // have exactly two, so more than two means smoothed edges. Empty output makes stoi
            // throw and fails the test.
            EXPECT_GT(std::stoi(alphaLevels.out), 2);
        }
    }
}

// A type written opaque keeps no transparent backdrop: --transparent is warned about and
// the picture is what it is without the switch (smoothed, not cut out in one rough pass).
TEST_F(CliCommandTest, TransparencyAskedOfAnOpaqueTypeIsWarnedAboutAndIgnored) {
    ASSERT_EQ(Run({"title", "Opaque", "-o", Path("o.orv"), "--width", "80", "--height", "40"}).status, 0);
    for (const char* type : {"bmp", "jpg", "tga", "pcx"}) {
        SCOPED_TRACE(type);
        const std::string plain = Path(std::string("plain.") + type), asked = Path(std::string("asked.") + type);
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"export", Path("o.orv"), plain, "--width", "80"},
              std::vector<std::string>{"export", Path("o.orv"), asked, "--width", "80", "--transparent"}}) {
            const CRun run = Run(command);
            ASSERT_EQ(run.status, 0) << run.err;
            // Holds both ways: the warning has to appear with the switch, which is the last
            // argument in the second command, and must not appear without it.
            EXPECT_EQ(run.err.find("keeps no transparency") != std::string::npos, command.back() == "--transparent")
                << run.err;
        }
        // Equal bytes show that the ignored switch changes neither the pixels nor the header.
        EXPECT_EQ(ReadFile(asked), ReadFile(plain));
    }
    const CRun title = Run({"title", "Opaque", "-o", Path("t.jpg"), "--transparent", "--width", "40"});
    ASSERT_EQ(title.status, 0) << title.err;
    EXPECT_NE(title.err.find("orvia-cli title: warning: JPG keeps no transparency"), std::string::npos) << title.err;
    // The counterpart: GIF can mark a colour as transparent, so no warning is due.
    const CRun gif = Run({"export", Path("o.orv"), Path("kept.gif"), "--width", "80", "--transparent"});
    ASSERT_EQ(gif.status, 0);
    EXPECT_EQ(gif.err.find("warning"), std::string::npos) << gif.err;
}

// One side alone keeps the scene's proportions; both with others stretch the picture, which
// is said on standard error unless the scene is framed for them (--no-keep-aspect).
TEST_F(CliCommandTest, ExportSizeFollowsTheScenesProportions) {
    ASSERT_EQ(Run({"title", "Wide", "-o", Path("w.orv"), "--width", "200", "--height", "100"}).status, 0);
    // The scene is 2 to 1. A width of 121 asks for 60.5 rows and gets 61 without a warning. A
    // height of 2000 would need a width of 4000, which is cut to 3000, so the picture is stretched
    // and says so even though only one side was given.
    const struct {
        std::vector<std::string> size;
        int width, height;
        bool warns;
    } cases[] = {
        {{"--width", "120"}, 120, 60, false},
        {{"--height", "45"}, 90, 45, false},
        {{"--width", "121"}, 121, 61, false},  // rounded: half a pixel is no stretch
        {{"--width", "120", "--height", "60"}, 120, 60, false},
        {{"--width", "120", "--height", "120"}, 120, 120, true},
        {{"--width", "120", "--height", "120", "--no-keep-aspect"}, 120, 120, false},
        {{"--height", "2000"}, 3000, 2000, true},  // the width stops at 3000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size[0] + " " + c.size[1]);
        std::vector<std::string> args = {"export", Path("w.orv"), Path("w.bmp")};
        args.insert(args.end(), c.size.begin(), c.size.end());
        const CRun run = Run(args);
        ASSERT_EQ(run.status, 0) << run.err;
        CPictureInfo info;
        ASSERT_TRUE(PictureReader::ReadInfo(Path("w.bmp"), info));
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        // The warning and its wording are checked in both directions, so a warning about anything
        // else would also fail the rows that expect none.
        EXPECT_EQ(run.err.find("warning: ") != std::string::npos, c.warns) << run.err;
        EXPECT_EQ(run.err.find("stretched") != std::string::npos, c.warns) << run.err;
    }
    const CRun none = Run({"export", Path("w.orv"), Path("w.bmp")});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("--width W, --height H or both"), std::string::npos) << none.err;
}

// A face that is not installed, characters drawn by a fallback face and characters no face
// can draw are said on standard error; a text of which nothing can be drawn is a failure.
// Arial is drawn by its metric-compatible stand-in without a word.
TEST_F(CliCommandTest, FontsThatCannotDrawTheTextAreReported) {
    const std::string privateUse = "\xF3\xB0\x80\x80";  // U+F0000: no face has it
    const struct {
        std::string text;
        const char* font;
        int status;
        std::vector<std::string> said;
    } cases[] = {
        {"Hello", "Arial", 0, {}},
        {"Hello", "Times New Roman", 0, {}},
        {"Hello", "No Such Face Anywhere", 0, {"the font \"No Such Face Anywhere\" is not installed"}},
        {"Hi \xE6\xBC\xA2",
         "Arial",
         0,
         {"warning: \"Liberation Sans\" has no \"\xE6\xBC\xA2\"", "; they are drawn in \""}},
        {"Hi " + privateUse, "Arial", 0, {"cannot draw \"" + privateUse + "\"", "left out"}},
        {privateUse + "\xEF\xBF\xBD", "Arial", 1, {"nothing of the text"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + c.font);
        const CRun run = Run({"title", c.text, "--font", c.font, "-o", Path("f.png"), "--width", "60"});
        EXPECT_EQ(run.status, c.status) << run.err;
        // An empty list means that nothing but the success message may be printed, so the whole
        // text is compared.
        if (c.said.empty()) {
            EXPECT_EQ(run.err, "File Exported Correctly\n");
        }
        for (const std::string& part : c.said)
            EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
    }
    // The same faults in a document are reported by the commands that draw it.
    ASSERT_EQ(Run({"title", "Hi \xE6\xBC\xA2", "-o", Path("f.orv")}).status, 0);
    // The document carries the character along, so the warning arises when it is drawn, and its
    // prefix has to name the command that draws.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"export", Path("f.orv"), Path("f.bmp"), "--width", "40"},
          std::vector<std::string>{"render", Path("f.orv"), Path("f.bmp")}}) {
        const CRun run = Run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("orvia-cli " + args[0] + ": warning: "), std::string::npos) << run.err;
    }
}

TEST_F(CliCommandTest, DpiIsWrittenIntoThePicture) {
    ASSERT_EQ(Run({"title", "Dots", "-o", Path("p.orv")}).status, 0);
    // The first row gives no --dpi and so fixes the default at 96.
    const struct {
        std::vector<std::string> args;
        const char* dpi;
    } cases[] = {
        {{"export", Path("p.orv"), Path("p.png"), "--width", "30"}, "96"},
        {{"export", Path("p.orv"), Path("p.png"), "--width", "30", "--dpi", "300"}, "300"},
        {{"title", "Dots", "-o", Path("p.png"), "--width", "30", "--dpi", "150"}, "150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        ASSERT_EQ(Run(c.args).status, 0);
        // PNG stores whole pixels per metre: 96 dpi become 3780, which reads back as 96.01.
        // Rounding removes that difference.
        const std::string x = Identify(Path("p.png"), "%[fx:round(resolution.x)]");
        EXPECT_EQ(x, c.dpi);
    }
    EXPECT_EQ(Run({"export", Path("p.orv"), Path("p.png"), "--width", "30", "--dpi", "0"}).status, 2);
}

TEST_F(CliCommandTest, HelpDescribesTheNewOptions) {
    // Looks for key words rather than whole sentences, so the help can be reworded as long as
    // these subjects are still mentioned.
    const struct {
        const char* command;
        std::vector<std::string> mentions;
    } cases[] = {
        {"export", {"--dpi", "--no-keep-aspect", "keeps the", "standard output", "24 (default)", "alpha"}},
        {"title", {"--dpi", "--format", "standard output", "alpha"}},
        {"render", {"--format", "standard input"}},
        {"dump", {"standard input"}},
        {"build", {"standard input", "standard output"}},
    };
    for (const auto& c : cases) {
        const CRun help = Run({c.command, "--help"});
        for (const std::string& m : c.mentions)
            EXPECT_NE(help.out.find(m), std::string::npos) << c.command << ": " << m;
    }
    EXPECT_NE(Run({"--help"}).out.find("--version"), std::string::npos);
}

}  // namespace

namespace {

// The archive writes the number, so the bytes are the same as in a stored document without any
// assumption about byte order here.
std::vector<uint8_t> FloatBytes(float f) {
    std::vector<uint8_t> bytes;
    CArchive(CArchive::kStore, bytes).WriteFloat(f);
    return bytes;
}

// Where `needle` stands in `bytes`; fails the test unless it stands there exactly once.
size_t OnlyPlaceOf(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& needle) {
    auto at = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
    EXPECT_NE(at, bytes.end());
    // Leaves before the second search, which would otherwise start one past the end. The 0 is only
    // a placeholder, as the test has already failed.
    if (at == bytes.end())
        return 0;
    EXPECT_EQ(std::search(at + 1, bytes.end(), needle.begin(), needle.end()), bytes.end()) << "not unique";
    return size_t(at - bytes.begin());
}

// The bounds of the pixels brighter than the black backdrop, and how many there are.
struct CLitArea {
    int count = 0;
    // The starting values describe an empty area, with the right edge left of the left edge. A
    // picture without lit pixels keeps this, so `count` has to be checked before the bounds are
    // used.
    int left = 0, right = -1, top = 0, bottom = -1;
    int width = 0, height = 0;
    double redShare = 0;  // of the lit pixels, those clearly red
};

CLitArea LitAreaOf(const std::string& path) {
    CPicture picture;
    EXPECT_TRUE(PictureReader::Load(path, 24, picture)) << path;
    CLitArea a;
    a.width = picture.width;
    a.height = picture.height;
    // Starts at the far edges so that the first lit pixel sets all four bounds through min and
    // max.
    a.left = picture.width;
    a.top = picture.height;
    int red = 0;
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* row = picture.RowFromTop(y);
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = row + x * 3;  // red, green, blue
            // A pixel counts as backdrop while its strongest channel is below 40, which leaves out
            // black and the darkest shades next to it.
            if (std::max({p[0], p[1], p[2]}) < 40)
                continue;
            ++a.count;
            // Red must be more than twice the stronger of green and blue: 200, 90, 80 counts
            // because 200 is above 180, and 200, 110, 80 does not.
            red += p[0] > 2 * std::max(p[1], p[2]) ? 1 : 0;
            a.left = std::min(a.left, x);
            a.right = std::max(a.right, x);
            a.top = std::min(a.top, y);
            a.bottom = std::max(a.bottom, y);
        }
    }
    a.redShare = a.count ? double(red) / a.count : 0;
    return a;
}

}  // namespace

// A NaN or an infinity stored where a value reaches geometry, sizes or the camera once made
// every render spin for ever. Each command refuses such a document as damaged, and none
// hangs; nor does build make one from a scene that asks for it.
TEST_F(CliCommandTest, ValuesThatAreNotNumbersAreRefusedByEveryCommand) {
    COrviaDoc doc(std::make_unique<CCliSettings>());
    ASSERT_TRUE(doc.OnNewDocument());
    auto* text = static_cast<C3DText*>(doc.AddText("Bevel", "Arial", 0, 0, false));
    text->SetBevelType(3);
    // These numbers are exact in binary and unlikely to turn up elsewhere in the document. The
    // search for their bytes depends on that, and OnlyPlaceOf fails the test if one occurs twice.
    text->SetTranslation(C3DVec(12.375f, 0, 0));
    text->SetScale(C3DVec(2.625f, 2.75f, 2.875f));
    doc.GetScene().GetCamera()->SetPosition(C3DVec(0, 0, 43.125f));
    ASSERT_FALSE(doc.GetScene().GetLights().empty());
    doc.GetScene().GetLights()[0]->SetLocation(C3DVec(7.875f, 1, 1));
    const std::vector<uint8_t> stream = doc.WriteContents();

    // The bevel profile's points as they are stored: a count, then x and y of each.
    const std::vector<C3DBevelProfile::Coord>& points = text->GetProfile().GetPoints();
    // The damage goes into the second point, so there must be one.
    ASSERT_GE(points.size(), 2u);
    std::vector<uint8_t> stored;
    {
        // Writes the points in the layout of the document. The whole list, with its count, is
        // searched for because a single coordinate could easily occur more than once.
        CArchive ar(CArchive::kStore, stored);
        ar.WriteInt32(int32_t(points.size()));
        for (const C3DBevelProfile::Coord& c : points)
            ar << c.x << c.y;
    }
    // The count takes 4 bytes and the first point's two floats 8, so the second point begins 12
    // bytes into the match.
    const size_t bevelPoint = OnlyPlaceOf(stream, stored) + 4 + 8;  // the second point's x

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Five places with a mix of NaN and both infinities, since a check for one of these values
    // does not have to catch the others.
    const struct {
        const char* name;
        size_t at;
        float value;
    } cases[] = {
        {"bevel profile point", bevelPoint, nan},
        {"object translation", OnlyPlaceOf(stream, FloatBytes(12.375f)), nan},
        {"object scale", OnlyPlaceOf(stream, FloatBytes(2.625f)), inf},
        {"camera position", OnlyPlaceOf(stream, FloatBytes(43.125f)), -inf},
        {"spotlight location", OnlyPlaceOf(stream, FloatBytes(7.875f)), nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the intact stream, so exactly one value is wrong at a time.
        std::vector<uint8_t> damaged = stream;
        const std::vector<uint8_t> value = FloatBytes(c.value);
        std::copy(value.begin(), value.end(), damaged.begin() + long(c.at));
        const std::string file = Path("not a number.orv");
        CCompoundFile::Write(file, {{"Contents", damaged}});
        const std::vector<std::vector<std::string>> commands = {
            {"dump", file},
            {"export", file, Path("out.png"), "--width", "32", "--height", "24"},
            {"render", file, Path("out.bmp"), "--resolution", "10"},
        };
        for (const std::vector<std::string>& command : commands) {
            const CRun run = Run(command);
            // Status 124 would fail the next check as well; this one says in plain words that the
            // command hung.
            EXPECT_NE(run.status, kTimedOut) << command[0] << " hung";
            EXPECT_EQ(run.status, 2) << command[0];
            EXPECT_NE(run.err.find("not a number"), std::string::npos) << command[0] << ": " << run.err;
        }
    }

    // JSON has no literal for NaN, so the scene gives it as a string. build must refuse it before
    // it writes nan.orv.
    WriteFile(Path("nan.json"), R"({"scene": {"camera": {"position": [0, "NaN", 30]}}})");
    const CRun built = Run({"build", Path("nan.json"), "-o", Path("nan.orv")});
    EXPECT_EQ(built.status, 2);
    EXPECT_NE(built.err.find("not a number"), std::string::npos) << built.err;
    EXPECT_FALSE(fs::exists(Path("nan.orv")));
}

// The command line draws what the window draws: a document's model comes from the model
// folder the window uses (the machine-wide settings), and a justified text stays where the
// window keeps it, inside the picture.
TEST_F(CliCommandTest, ExportDrawsModelsAndJustifiedTextsAsTheWindowDoes) {
    WriteModelDocument("box.wrl",
                       "#VRML V2.0 utf8\nShape { appearance Appearance { material Material { diffuseColor 1 0 0 } }\n"
                       "        geometry Box { size 4 4 4 } }\n");
    const CRun exported = Run({"export", Path("model.orv"), Path("model.png"), "--width", "80", "--height", "60"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const CLitArea model = LitAreaOf(Path("model.png"));
    // A twentieth of 80 by 60 pixels is 240: enough to tell a drawn box from a few stray pixels.
    // The share of red then shows that the model's own material was used.
    EXPECT_GT(model.count, 80 * 60 / 20) << "the model is drawn";
    EXPECT_GT(model.redShare, 0.5);

    for (int justification : {kJustifyLeft, kJustifyRight, kJustifyCentre}) {
        SCOPED_TRACE(justification);
        WriteFile(Path("text.json"),
                  R"({"scene": {"objects": [{"class": "C3DText", "text": "Orvia", "justification": )" +
                      std::to_string(justification) + "}]}}");
        ASSERT_EQ(Run({"build", Path("text.json"), "-o", Path("text.orv")}).status, 0);
        ASSERT_EQ(Run({"export", Path("text.orv"), Path("text.png"), "--width", "160", "--height", "120"}).status, 0);
        const CLitArea text = LitAreaOf(Path("text.png"));
        ASSERT_GT(text.count, 0);
        // A text that touches the first or last column may have been cut off there, so both
        // columns must stay dark.
        EXPECT_GT(text.left, 0);
        EXPECT_LT(text.right, text.width - 1);
        const int centre = (text.left + text.right) / 2;
        // At a width of 160 the middle of the text must lie between columns 53 and 106. This holds
        // for all three justifications, so none of them may push the text to one side.
        EXPECT_GT(centre, text.width / 3);
        EXPECT_LT(centre, text.width * 2 / 3);
    }
}

// A document naming harmful models (one that includes itself, one nested 6,000 deep, a FIFO)
// is drawn without them: no crash, no hang, and the command says why.
TEST_F(CliCommandTest, ExportLeavesOutHarmfulModelsAndSaysWhy) {
    const fs::path models = m_folder / "models";
    fs::create_directories(models);
    // The file names itself as its inner model, so following the reference blindly would never
    // end.
    WriteFile(models / "loop.wrl", "#VRML V2.0 utf8\nInline { url \"loop.wrl\" }\n");
    std::string deep = "#Inventor V2.1 ascii\n";
    // Opens 6000 groups around one cube and closes them all again: the file is well formed and
    // only its depth is the trouble, as a reader that calls itself for each level could run out of
    // stack.
    for (int i = 0; i < 6000; ++i)
        deep += "Separator {\n";
    deep += "Cube {}\n" + std::string(6000, '}');
    WriteFile(models / "deep.iv", deep);
    // Opening a FIFO for reading waits until someone writes, and nobody does here. A program that
    // simply opened it would hang until the time limit.
    ASSERT_EQ(::mkfifo((models / "pipe.wrl").c_str(), 0600), 0);
    // The same setting as in WriteModelDocument, written out here because this document names
    // three models instead of one.
    CSettingsKey::OnFile(ESettingsScope::kMachine, Path("machine.conf"))
        .WriteString(kSectionDirectories, kValueVrmlDir, models.string());
    m_environment = {std::string(kMachineSettingsEnv) + "=" + Path("machine.conf")};

    WriteFile(Path("models.json"), R"({"scene": {"objects": [{"class": "C3DVRML", "model_file": "loop.wrl"},
        {"class": "C3DVRML", "model_file": "deep.iv"}, {"class": "C3DVRML", "model_file": "pipe.wrl"}]}})");
    const CRun built = Run({"build", Path("models.json"), "-o", Path("models.orv")});
    ASSERT_EQ(built.status, 0) << built.err;
    const CRun exported = Run({"export", Path("models.orv"), Path("models.png"), "--width", "40", "--height", "30"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    // Each message must name the file as well as the reason, so that a user with several models
    // knows which one was left out.
    EXPECT_NE(exported.err.find("loop.wrl includes itself"), std::string::npos) << exported.err;
    EXPECT_NE(exported.err.find("deep.iv nests deeper"), std::string::npos) << exported.err;
    EXPECT_TRUE(fs::exists(Path("models.png")));
}

// dump tells what the file holds: a spotlight handle only when the file stores one.
TEST_F(CliCommandTest, DumpTellsWhetherTheFileHoldsASpotlightHandle) {
    for (bool withHandle : {false, true}) {
        SCOPED_TRACE(withHandle);
        COrviaDoc doc(std::make_unique<CCliSettings>());
        ASSERT_TRUE(doc.OnNewDocument());
        // A new document comes with a handle, so the case without one has to take it away; the
        // assertion below confirms the state before saving.
        if (!withHandle)
            doc.GetScene().AttachSpotlightHandle(nullptr);
        ASSERT_EQ(doc.GetScene().GetSpotlightHandle() != nullptr, withHandle);
        ASSERT_TRUE(doc.OnSaveDocument(Path("handle.orv")));
        const CJsonValue dump = DumpOf(Path("handle.orv"));
        EXPECT_EQ(Get(Get(dump, "scene"), "handle").AsBool(), withHandle);
    }
}

// A picture that cannot be decoded is left out: the document is read, the command does its
// work and warns once on standard error.
TEST_F(CliCommandTest, ADamagedPictureIsLeftOutWithOneWarning) {
    ASSERT_EQ(Run({"title", "Picture", "-o", Path("p.orv")}).status, 0);
    std::vector<uint8_t> contents = CCompoundFile::ReadStream(Path("p.orv"), "Contents");
    // A JPEG starts with the byte FF. Should the layout in front of the preview change, this stops
    // the test before it damages something else.
    ASSERT_EQ(contents[12], 0xFF);  // the preview's JPEG block
    // Overwrites the JPEG's start marker and nothing more. All lengths stay right, so the reader
    // can step over the picture and go on with the rest of the document.
    contents[12] = contents[13] = 'X';
    CCompoundFile::Write(Path("damaged.orv"), {{"Contents", contents}});
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"dump", Path("damaged.orv")},
          std::vector<std::string>{"export", Path("damaged.orv"), Path("d.png"), "--width", "16", "--height",
                                   "16"}}) {
        const CRun run = Run(command);
        EXPECT_EQ(run.status, 0) << command[0] << ": " << run.err;
        const size_t warning = run.err.find("left out");
        EXPECT_NE(warning, std::string::npos) << command[0] << ": " << run.err;
        // Searches again from just behind the first hit, so a second warning of the same kind
        // would be found.
        EXPECT_EQ(run.err.find("left out", warning + 1), std::string::npos) << "told once";
    }
}

namespace {

// No command writes over its own input, by the same name, another name for it or a link
// to it: each is refused (exit 2) with the input left as it was.
TEST_F(CliCommandTest, NoCommandWritesOverItsOwnInput) {
    ASSERT_EQ(Run({"title", "Keep me", "-o", Path("a.orv")}).status, 0);
    WriteFile(Path("scene.json"), R"({"scene": {"objects": [{"class": "C3DText", "text": "Keep"}]}})");
    fs::create_symlink(Path("a.orv"), Path("link.orv"));
    fs::copy_file(Path("a.orv"), Path("Poster.3DW"));  // a document with a template's name
    // The rows reach the input in different ways: the same path, a link, and another spelling with
    // "./". With make-template it is the name derived from the document that leads back to it.
    const struct {
        std::vector<std::string> args;
        const char* input;
        const char* said;
    } cases[] = {
        {{"export", Path("a.orv"), Path("a.orv"), "--width", "32"}, "a.orv", "OUT is the document itself"},
        {{"export", Path("a.orv"), Path("link.orv"), "--width", "32", "--format", "png"},
         "a.orv",
         "OUT is the document itself"},
        {{"export", Path("a.orv"), Path("./a.orv"), "--width", "32", "--format", "png"},
         "a.orv",
         "OUT is the document itself"},
        {{"render", Path("a.orv"), Path("a.orv"), "--format", "png"}, "a.orv", "OUT.png is the document itself"},
        {{"thumbnail", Path("a.orv"), Path("link.orv")}, "a.orv", "OUT.png is the document itself"},
        {{"build", Path("scene.json"), "-o", Path("scene.json")}, "scene.json", "OUT.orv is the scene file itself"},
        {{"make-template", Path("Poster.3DW"), "Poster", "Name=0"},
         "Poster.3DW",
         "would be written over the document itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[2]);
        // The bytes are taken afresh before each row, and the last check compares the whole
        // content, so even a partial overwrite would show.
        const std::string before = ReadFile(Path(c.input));
        const CRun run = Run(c.args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(Path(c.input)), before) << "the input was written over";
    }
}

// make-template checks every question and every target before it writes anything: a typo
// in any of them leaves the document as it was and makes no template.
TEST_F(CliCommandTest, MakeTemplateChecksEverythingBeforeItWrites) {
    ASSERT_EQ(Run({"title", "One\nTwo", "-o", Path("card.orv")}).status, 0);
    const std::string before = ReadFile(Path("card.orv"));
    // In the first and last rows the first question is correct and only the second is wrong. A
    // tool that acted on each question as it came would already have changed the document by then.
    const struct {
        std::vector<std::string> questions;
        const char* said;
    } cases[] = {
        {{"Name=0", "Town"}, "a question is PROMPT=TARGETS"},
        {{"Name=0,nosuch"}, "no text object is named \"nosuch\""},
        {{"Name=0", "Town=7"}, "object 7 is not a text object"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"make-template", Path("card.orv"), "Card"};
        args.insert(args.end(), c.questions.begin(), c.questions.end());
        const CRun run = Run(args);
        SCOPED_TRACE(c.questions.back());
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(Path("card.orv")), before) << "the document was rewritten";
        EXPECT_FALSE(fs::exists(Path("card.3DW")));
    }
    // The same document with only the correct question succeeds, so the refusals above were due to
    // the questions and not to the document.
    EXPECT_EQ(Run({"make-template", Path("card.orv"), "Card", "Name=0"}).status, 0);
    EXPECT_TRUE(fs::exists(Path("card.3DW")));
}

}  // namespace

// export-model on the scene of every kind: the type from OUT's suffix, progress on the
// way, the triangle count on standard output and a file of that many triangles.
TEST_F(CliCommandTest, ExportModelWritesEveryTypeFromTheSuffix) {
    ASSERT_EQ(Run({"build", WriteEveryKindScene(), "-o", Path("every.orv")}).status, 0);
    for (const char* name : {"every.glb", "every.gltf", "every.stl", "every.3mf", "every.obj"}) {
        SCOPED_TRACE(name);
        const CRun run = Run({"export-model", Path("every.orv"), Path(name), "--height-mm", "80"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("export-model: 100 %\n"), std::string::npos) << run.err;
        // The scene's shapes all have to come out closed, as a printable solid needs.
        EXPECT_EQ(run.err.find("not a closed solid"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("File Exported Correctly"), std::string::npos);
        const CJsonValue result = ParseJson(run.out);
        // extension() includes the dot, so the first character is dropped before the comparison
        // with the reported format.
        const std::string suffix = fs::path(name).extension().string().substr(1);
        EXPECT_EQ(FormatJson(Get(result, "format"), false), "\"" + suffix + "\"");
        const int64_t triangles = std::stoll(FormatJson(Get(result, "triangles"), false));
        EXPECT_GT(triangles, 1000);
        if (suffix == "stl") {
            // A binary STL has an 80-byte header, a 4-byte count and 50 bytes per triangle: 1,000
            // triangles would make 50,084 bytes. The file size thus confirms the count that was
            // reported.
            EXPECT_EQ(int64_t(fs::file_size(Path(name))), 84 + 50 * triangles);
        }
    }
    // The OBJ export keeps its materials in a second file with the same base name.
    EXPECT_TRUE(fs::exists(Path("every.mtl")));
    EXPECT_EQ(ReadFile(Path("every.glb")).substr(0, 4), "glTF");
    // --format wins over the suffix.
    ASSERT_EQ(Run({"export-model", Path("every.orv"), Path("model.bin"), "--format", "stl"}).status, 0);
    // The first bytes are those of the header that our STL files begin with, which proves the type
    // although the suffix .bin says nothing about it.
    EXPECT_EQ(ReadFile(Path("model.bin")).substr(0, 5), "Orvia");
}

// A model's lines have no counterpart in a mesh: the export names them and goes on.
TEST_F(CliCommandTest, ExportModelNamesWhatAModelCannotCarryAndGoesOn) {
    // One box that can be exported and one line that cannot, so the result shows both the warning
    // and the part that was kept.
    WriteModelDocument("lines.wrl",
                       "#VRML V2.0 utf8\nShape { geometry Box { size 2 2 2 } }\n"
                       "Shape { geometry IndexedLineSet { coord Coordinate { point [0 0 0, 3 3 3] }"
                       " coordIndex [0 1 -1] } }\n");
    const CRun run = Run({"export-model", Path("model.orv"), Path("model.glb")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("warning: left out, no counterpart in a model file: VRMLIndexedLineSet"),
              std::string::npos)
        << run.err;
    // The status alone would not show that anything was written; the box must still have reached
    // the file.
    EXPECT_GT(fs::file_size(Path("model.glb")), 100u);
}

TEST_F(CliCommandTest, ExportModelRefusesBadArgumentsAndReportsAFolderItCannotWrite) {
    ASSERT_EQ(Run({"title", "Hi", "-o", Path("hi.orv")}).status, 0);
    // Status 1 goes to requests that are well formed but cannot be carried out, such as an absent
    // folder or an empty selection. Status 2 goes to bad options, an unsuitable target and an
    // input that cannot be read.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{Path("hi.orv"), Path("no/such/folder/hi.glb")}, 1, "cannot write"},
        {{Path("hi.orv"), Path("hi.glb"), "--selection-only"}, 1, "nothing is selected"},
        {{Path("hi.orv"), Path("hi.png")}, 2, "suffix names no model type"},
        {{Path("hi.orv"), Path("hi.glb"), "--format", "fbx"}, 2, "--format takes glb"},
        {{Path("hi.orv"), Path("hi.stl"), "--height-mm", "0"}, 2, "--height-mm takes millimetres"},
        {{Path("hi.orv"), Path("hi.stl"), "--height-mm", "12mm"}, 2, "--height-mm takes millimetres"},
        {{Path("hi.orv"), "-"}, 2, "not to standard output"},
        {{Path("hi.orv"), Path("hi.orv"), "--format", "glb"}, 2, "the document itself"},
        {{Path("missing.orv"), Path("hi.glb")}, 2, "missing.orv"},
    };
    for (const auto& c : cases) {
        // The rows leave out the command name, since it is the same for all of them.
        std::vector<std::string> args = {"export-model"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CRun run = Run(args);
        EXPECT_EQ(run.status, c.status) << c.message << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // The missing folder is not created on the way to the error, and no row that names hi.glb as
    // its target leaves a file behind.
    EXPECT_FALSE(fs::exists(Path("no")));
    EXPECT_FALSE(fs::exists(Path("hi.glb")));
    const CRun help = Run({"export-model", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--height-mm H"), std::string::npos);
    EXPECT_NE(Run({"--help"}).out.find("export-model FILE.orv OUT"), std::string::npos);
}
