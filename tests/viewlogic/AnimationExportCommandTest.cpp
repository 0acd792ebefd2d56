// The Export Animation command's steps and the options its dialog decides, without a window;
// a cancelled export of a real scene leaves no file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "resources/strings/ExportStringIds.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/SolidFactory.h"
#include "tests/support/CTempDir.h"
#include "viewlogic/CAnimationExportCommand.h"

namespace {

using EField = CAnimationExportOptions::EField;

// Table test: each row gives the five box texts and the one field TakeTexts must blame. The rows
// sit on the limits: 60 seconds pass and 61 fail, 3000 high passes and 3001 wide fails. Length and
// rate are also judged together: 60 s at 16 fps is 960 frames and passes, while at 17 fps the rate
// is blamed.
TEST(AnimationExportOptions, TypedBoxesInRangeAreTakenAndTheFirstAtFaultIsNamed) {
    const struct {
        CAnimationExportOptions::CTexts texts;
        EField fault;
    } cases[] = {
        {{"2.5", "24", "640", "360", "8"}, EField::kNone},
        {{"60", "16", "1", "3000", "1"}, EField::kNone},
        {{"0", "12", "400", "400", "4"}, EField::kSeconds},
        {{"61", "12", "400", "400", "4"}, EField::kSeconds},
        {{"2s", "12", "400", "400", "4"}, EField::kSeconds},
        {{"", "12", "400", "400", "4"}, EField::kSeconds},
        {{"nan", "12", "400", "400", "4"}, EField::kSeconds},
        {{"3", "0", "400", "400", "4"}, EField::kFps},
        {{"3", "51", "400", "400", "4"}, EField::kFps},
        {{"3", "12.5", "400", "400", "4"}, EField::kFps},
        {{"60", "17", "400", "400", "4"}, EField::kFps},  // 1020 frames
        {{"3", "12", "3001", "400", "4"}, EField::kWidth},
        {{"3", "12", "400", "0", "4"}, EField::kHeight},
        {{"3", "12", "400", "400", "17"}, EField::kPasses},
        {{"0", "0", "0", "0", "0"}, EField::kSeconds},  // the first box at fault
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.seconds + " " + c.texts.fps + " " + c.texts.width + " " + c.texts.height + " " +
                     c.texts.passes);
        // Fresh options for each row, so texts taken by an earlier row cannot pass for the
        // starting values of this one.
        CAnimationExportOptions options(false, 1.0f);
        const CAnimationExportOptions::CTexts before = options.GetTexts();
        EXPECT_EQ(options.TakeTexts(c.texts), c.fault);
        const CAnimationExportOptions::CTexts after = options.GetTexts();
        // Taking is all or nothing. One bad box leaves all five texts as they were, so a row with
        // only a wrong width must not change the seconds or fps either.
        const CAnimationExportOptions::CTexts& expected = c.fault == EField::kNone ? c.texts : before;
        EXPECT_EQ(after.seconds, expected.seconds);
        EXPECT_EQ(after.fps, expected.fps);
        EXPECT_EQ(after.width, expected.width);
        EXPECT_EQ(after.height, expected.height);
        EXPECT_EQ(after.passes, expected.passes);
        // Each fault needs a message of its own to show; kNone has nothing to report and is not
        // asked.
        if (c.fault != EField::kNone) {
            EXPECT_NE(CAnimationExportOptions::MessageFor(c.fault), 0);
        }
    }
}

TEST(AnimationExportOptions, TheRequestIsWhatTheDialogShows) {
    // 400 high by default, as wide as the scene's proportions.
    CAnimationExportOptions options(true, 16.0f / 9.0f);
    // The width is derived from the default height: 400 * 16 / 9 = 711.1, shown as 711.
    EXPECT_EQ(options.GetTexts().width, "711");
    EXPECT_EQ(options.GetTexts().height, "400");
    EXPECT_EQ(options.GetFrames(), 36);
    // 1.5 seconds at 10 fps make the 15 frames expected below. Both sizes are odd so that the GIF
    // request can prove they are kept and the MP4 request that they are rounded.
    ASSERT_EQ(options.TakeTexts({"1.5", "10", "101", "75", "2"}), EField::kNone);
    options.ChooseMotion(EMotion::kRock);
    options.ChooseSelectionOnly(true);
    CAnimationRequest request = options.Request();
    EXPECT_EQ(request.format, EAnimationFormat::kGif);
    EXPECT_EQ(request.motion, EMotion::kRock);
    EXPECT_EQ(request.frames, 15);
    EXPECT_EQ(request.fps, 10);
    EXPECT_EQ(request.width, 101);
    EXPECT_EQ(request.height, 75);
    EXPECT_EQ(request.passes, 2);
    EXPECT_TRUE(request.selectionOnly);
    // An MP4 is written at even sizes.
    options.ChooseFormat(EAnimationFormat::kMp4);
    // A request is a snapshot, so it has to be made again after the format changes. Odd sizes go
    // down by one, never up: 101 becomes 100 and 75 becomes 74.
    request = options.Request();
    EXPECT_EQ(request.width, 100);
    EXPECT_EQ(request.height, 74);
    // Without a selection the choice is not offered and not taken.
    CAnimationExportOptions none(false, 1.0f);
    EXPECT_FALSE(none.IsSelectionChoiceEnabled());
    // The options must refuse this themselves and not count on the dialog having disabled its box.
    none.ChooseSelectionOnly(true);
    EXPECT_FALSE(none.Request().selectionOnly);
}

// A suffix is added unless the path already ends in that of the chosen format, whatever its case.
// Another format's suffix counts as part of the name, so spin.gif becomes spin.gif.mp4, and the
// dot in the folder a.b is not taken for a suffix.
TEST(AnimationExportOptions, TypesDecideTheFilterAndTheSuffix) {
    const struct {
        EAnimationFormat format;
        const char* path;
        const char* written;
        const char* filter;
    } cases[] = {
        {EAnimationFormat::kGif, "/a/spin", "/a/spin.gif", "Animated GIF (*.gif)"},
        {EAnimationFormat::kWebp, "/a/spin.WEBP", "/a/spin.WEBP", "Animated WebP (*.webp)"},
        {EAnimationFormat::kMp4, "/a/spin.gif", "/a/spin.gif.mp4", "MP4 video (H.264) (*.mp4)"},
        {EAnimationFormat::kPng, "/a.b/frames", "/a.b/frames.png", "PNG frames (*.png)"},
    };
    CAnimationExportOptions options(false, 1.0f);
    for (const auto& c : cases) {
        // PathWithSuffix and FileFilter both answer for the format chosen last, so it must be set
        // before either is called.
        options.ChooseFormat(c.format);
        EXPECT_EQ(options.PathWithSuffix(c.path), c.written);
        EXPECT_EQ(options.FileFilter(), c.filter);
    }
}

// Answers the command's questions as a user would, and cancels after `cancelAt` frames.
class CScriptedUi : public IAnimationExportUi {
public:
    // The step is recorded before the answer, so a refused dialog still shows in the list. When
    // accepted, 1 second at 8 fps gives the 8 frames the tests count on.
    bool AskOptions(CAnimationExportOptions& options) override {
        steps.push_back("options");
        if (!acceptOptions)
            return false;
        options.ChooseFormat(format);
        EXPECT_EQ(options.TakeTexts({"1", "8", "48", "32", "1"}), EField::kNone);
        return true;
    }
    // An empty path stands for a cancelled save dialog, which is also what happens when a test
    // sets no path.
    bool AskPath(const CAnimationExportOptions&, std::string& chosen) override {
        steps.push_back("path");
        chosen = path;
        return !path.empty();
    }
    void BeginProgress(int frames) override { steps.push_back("begin " + std::to_string(frames)); }
    bool ShowProgress(int done, int frames) override {
        steps.push_back(std::to_string(done) + "/" + std::to_string(frames));
        // False asks the export to stop. With the default of -1 no frame count ever matches, so
        // the export runs to its end.
        return done != cancelAt;
    }
    void EndProgress() override { steps.push_back("end"); }
    // The detail is kept out of the steps, so tests can compare the steps exactly without knowing
    // the wording of the reason.
    void ShowMessage(int textId, bool warning, const std::string& shownDetail) override {
        steps.push_back("message " + std::to_string(textId) + (warning ? " warning" : ""));
        detail = shownDetail;
    }

    bool acceptOptions = true;
    EAnimationFormat format = EAnimationFormat::kGif;
    std::string path;
    int cancelAt = -1;
    std::vector<std::string> steps;
    std::string detail;
};

// A cone in a scene that renders.
struct CConeScene {
    C3DScene scene;
    C3DSceneRenderer renderer;
    CConeScene() {
        renderer.BuildGraph(scene);
        scene.AddObject(CreateSolid(kTypeCone));
    }
};

// The returned function holds a reference to the scene, not a copy, so the scene must outlive it.
CAnimationExportCommand::Exporter ExportOf(C3DScene& scene) {
    return [&scene](const CAnimationRequest& request, const std::string& path,
                    const SceneAnimation::FrameProgress& progress,
                    std::string& why) { return SceneAnimation::Export(scene, request, path, progress, why); };
}

TEST(AnimationExportCommand, CancelledAnywhereLeavesNoFile) {
    CConeScene s;
    const CTempDir dir("orvia-animation-command");
    // Cancelled in the dialog or the save dialog: nothing is rendered.
    for (bool atOptions : {true, false}) {
        // The path stays empty here, so the round that accepts the options is cancelled at the
        // save dialog instead.
        CScriptedUi ui;
        ui.acceptOptions = !atOptions;
        EXPECT_EQ(CAnimationExportCommand(ui, ExportOf(s.scene)).Run(false, 1.0f),
                  CAnimationExportCommand::EResult::kCancelled);
        // The whole list is compared, so a progress start or a message after the cancel would fail
        // the test too.
        const std::vector<std::string> asked =
            atOptions ? std::vector<std::string>{"options"} : std::vector<std::string>{"options", "path"};
        EXPECT_EQ(ui.steps, asked);
    }
    // Cancelled while the frames render, in every format: no file, no frames, no report.
    for (EAnimationFormat format :
         {EAnimationFormat::kGif, EAnimationFormat::kWebp, EAnimationFormat::kMp4, EAnimationFormat::kPng}) {
        SCOPED_TRACE(CAnimationExportOptions::FormatOf(format).suffix);
        CScriptedUi ui;
        ui.format = format;
        ui.path = dir.File("spin");
        ui.cancelAt = 3;
        EXPECT_EQ(CAnimationExportCommand(ui, ExportOf(s.scene)).Run(false, 1.0f),
                  CAnimationExportCommand::EResult::kCancelled);
        // The answer to 3/8 stops the export: no 4/8 follows, but the progress is still ended, and
        // no message is shown.
        EXPECT_EQ(ui.steps, (std::vector<std::string>{"options", "path", "begin 8", "1/8", "2/8", "3/8", "end"}));
        // All four formats share the folder, so it must be empty after each one. The text after <<
        // is evaluated only when the check fails, when there is an entry for the iterator to point
        // to.
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << std::filesystem::directory_iterator(dir.Path())->path();
    }
}

TEST(AnimationExportCommand, WritesTheFileWithTheSuffixAndReports) {
    CConeScene s;
    const CTempDir dir("orvia-animation-command");
    CScriptedUi ui;
    ui.path = dir.File("spin");
    EXPECT_EQ(CAnimationExportCommand(ui, ExportOf(s.scene)).Run(false, 1.0f),
              CAnimationExportCommand::EResult::kExported);
    EXPECT_EQ(ui.steps.back(), "message " + std::to_string(ExportString::kExportedCorrectly));
    // Steps 0 and 1 are the two questions and step 2 starts the progress, so frames 1 to 8 are
    // steps 3 to 10.
    EXPECT_EQ(ui.steps[2], "begin 8");
    EXPECT_EQ(ui.steps[10], "8/8");
    EXPECT_TRUE(std::filesystem::exists(dir.File("spin.gif")));
    // A file that cannot be written is reported with the reason, as a warning.
    CScriptedUi failing;
    // The parent folder does not exist and the export does not create it, so writing fails after
    // both questions were answered.
    failing.path = dir.File("no-such-folder/spin");
    EXPECT_EQ(CAnimationExportCommand(failing, ExportOf(s.scene)).Run(false, 1.0f),
              CAnimationExportCommand::EResult::kFailed);
    EXPECT_EQ(failing.steps.back(), "message " + std::to_string(ExportString::kCannotExport) + " warning");
    EXPECT_FALSE(failing.detail.empty());
}

}  // namespace
