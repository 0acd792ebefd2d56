// The Export Model command's steps and the options its dialog decides, without a window.
#include <gtest/gtest.h>

#include <vector>

#include "resources/strings/ExportStringIds.h"
#include "viewlogic/CModelExportCommand.h"

// The height must lie between 1 and 10000, both included. A blank after the number is accepted,
// other text such as "mm" is not, and "nan" is refused although a float parser may read it as a
// number.
TEST(ModelExportOptions, HeightTextInRangeIsTakenAndAnythingElseKeepsTheHeight) {
    const struct {
        const char* text;
        bool taken;
        float height;
    } cases[] = {{"80", true, 80},    {"1", true, 1},     {"10000", true, 10000}, {"12.5 ", true, 12.5f},
                 {"0", false, 50},    {"0.5", false, 50}, {"10001", false, 50},   {"", false, 50},
                 {"12mm", false, 50}, {"nan", false, 50}, {"-5", false, 50}};
    for (const auto& c : cases) {
        // New options for each text, so a refused one must show the starting height of 50 and not
        // a height left over from an earlier row.
        CModelExportOptions options(false);
        EXPECT_EQ(options.TakeHeightText(c.text), c.taken) << c.text;
        EXPECT_EQ(options.GetHeightMm(), c.height) << c.text;
    }
}

// One options object goes through all five types, so each ChooseType must fully replace what the
// type before it decided.
TEST(ModelExportOptions, TypesDecideTheHeightTheFilterAndTheSuffix) {
    CModelExportOptions options(false);
    const struct {
        EModelFormat format;
        bool height;
        const char* path;
        const char* written;
        const char* filter;
    } cases[] = {
        {EModelFormat::kGlb, false, "/a/title", "/a/title.glb", "glTF binary (*.glb)"},
        {EModelFormat::kGltf, false, "/a/title.GLTF", "/a/title.GLTF", "glTF text with its data inside (*.gltf)"},
        {EModelFormat::kStl, true, "/a/title.glb", "/a/title.glb.stl", "STL (*.stl)"},
        {EModelFormat::kThreeMf, true, "/a/b.c/plate", "/a/b.c/plate.3mf", "3MF (*.3mf)"},
        {EModelFormat::kObj, false, "/a/title.obj", "/a/title.obj", "OBJ with its materials (*.obj)"},
    };
    for (const auto& c : cases) {
        options.ChooseType(c.format);
        EXPECT_EQ(options.IsHeightEnabled(), c.height) << c.filter;
        // The suffix is added unless the path already ends in the chosen type's own. Case doesn't
        // matter, so "title.GLTF" stays; another type's suffix counts as part of the name, so
        // "title.glb" becomes "title.glb.stl". The dot in the folder "b.c" is not taken for a
        // suffix.
        EXPECT_EQ(options.PathWithSuffix(c.path), c.written);
        EXPECT_EQ(options.FileFilter(), c.filter);
        EXPECT_EQ(options.Request(c.path).format, c.format);
    }
}

TEST(ModelExportOptions, SelectionOnlyNeedsASelection) {
    // The constructor's flag says whether the scene has a selection. Without one the choice is
    // disabled and asking for it has no effect.
    CModelExportOptions none(false), one(true);
    none.ChooseSelectionOnly(true);
    one.ChooseSelectionOnly(true);
    EXPECT_FALSE(none.IsSelectionOnly());
    EXPECT_FALSE(none.IsSelectionChoiceEnabled());
    EXPECT_TRUE(one.IsSelectionOnly());
    // The choice must also reach the request, which is what the exporter is given.
    EXPECT_TRUE(one.Request("x.glb").selectionOnly);
}

namespace {

// Plays the user and keeps a record. The answers are set before the run; the steps, percentages
// and message are looked at afterwards.
class CFakeUi : public IModelExportUi {
public:
    bool answerOptions = true;
    std::string answerPath = "/out/title";
    EModelFormat chosen = EModelFormat::kStl;
    std::vector<std::string> steps;
    // Kept apart from the steps, so the order of the steps can be compared without depending on
    // how often progress is shown.
    std::vector<int> percents;
    int messageId = 0;
    bool warning = false;
    std::string detail;

    bool AskOptions(CModelExportOptions& options) override {
        steps.push_back("options");
        // Changes the options in place, as a user would before pressing a button, and does so even
        // when the answer is to cancel.
        options.ChooseType(chosen);
        return answerOptions;
    }
    bool AskPath(const CModelExportOptions&, std::string& path) override {
        steps.push_back("path");
        path = answerPath;
        // An empty path stands for a cancelled file dialog.
        return !answerPath.empty();
    }
    void BeginProgress() override { steps.push_back("begin"); }
    void ShowProgress(int percent) override { percents.push_back(percent); }
    void EndProgress() override { steps.push_back("end"); }
    void ShowMessage(int id, bool warn, const std::string& text) override {
        steps.push_back("message");
        messageId = id;
        warning = warn;
        detail = text;
    }
};

}  // namespace

// Cancelling either dialog ends the command before progress begins and without a message: the
// recorded steps stop at the dialog that was cancelled.
TEST(ModelExportCommand, StopsWhereTheUserCancels) {
    int exports = 0;
    auto exporter = [&](const CModelExportRequest&) {
        ++exports;
        return CModelExportResult();
    };
    CFakeUi atOptions;
    atOptions.answerOptions = false;
    EXPECT_EQ(CModelExportCommand(atOptions, exporter).Run(false), CModelExportCommand::EResult::kCancelled);
    EXPECT_EQ(atOptions.steps, (std::vector<std::string>{"options"}));
    CFakeUi atPath;
    atPath.answerPath.clear();
    EXPECT_EQ(CModelExportCommand(atPath, exporter).Run(false), CModelExportCommand::EResult::kCancelled);
    EXPECT_EQ(atPath.steps, (std::vector<std::string>{"options", "path"}));
    // One counter serves both runs, so zero shows that neither of them reached the exporter.
    EXPECT_EQ(exports, 0);
}

TEST(ModelExportCommand, ExportsWithProgressAndReportsWhatWasLeftOutOrWhyItFailed) {
    // Filled from inside the exporter, so the request can still be checked after Run has returned.
    CModelExportRequest asked;
    CFakeUi ui;
    auto written = [&](const CModelExportRequest& request) {
        asked = request;
        // The exporter reports progress through the request's callback, and the command passes
        // each number on to the UI's ShowProgress.
        request.progress(60);
        request.progress(100);
        CModelExportResult result;
        result.written = true;
        result.unsupported = {"VRMLSound"};
        return result;
    };
    EXPECT_EQ(CModelExportCommand(ui, written).Run(false), CModelExportCommand::EResult::kExported);
    // The progress display is closed before the message appears.
    EXPECT_EQ(ui.steps, (std::vector<std::string>{"options", "path", "begin", "end", "message"}));
    EXPECT_EQ(ui.percents, (std::vector<int>{60, 100}));
    // The user typed "/out/title"; the command added ".stl" for the chosen type before calling the
    // exporter.
    EXPECT_EQ(asked.path, "/out/title.stl");
    EXPECT_EQ(asked.format, EModelFormat::kStl);
    EXPECT_EQ(ui.messageId, ExportString::kExportedCorrectly);
    // The file was written, so the text is the one for success, but the node left out turns it
    // into a warning. The detail lists its name on an indented line of its own.
    EXPECT_TRUE(ui.warning);
    EXPECT_NE(ui.detail.find("\n  VRMLSound"), std::string::npos);

    CFakeUi failing;
    auto refused = [](const CModelExportRequest&) {
        CModelExportResult result;
        result.error = "Permission denied";
        return result;
    };
    // This exporter sets only the error and leaves the written flag untouched. The command then
    // reports failure and hands the error text on unchanged.
    EXPECT_EQ(CModelExportCommand(failing, refused).Run(true), CModelExportCommand::EResult::kFailed);
    EXPECT_EQ(failing.messageId, ExportString::kCannotExport);
    EXPECT_EQ(failing.detail, "Permission denied");
}
