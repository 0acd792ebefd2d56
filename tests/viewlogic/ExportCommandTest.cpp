// The Export command's steps with stand-ins for its windows and the renderer: what it asks,
// what it remembers, how it renders and what it reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewlogic/ExportCommandTestSupport.h"
#include "tests/viewlogic/ViewLogicTestSupport.h"
#include "viewlogic/CExportCommand.h"

namespace {

class ExportCommand : public CSettingsFixture {
protected:
    CExportCommand::EResult Run() {
        CExportCommand command(m_settings, m_ui, m_target);
        return command.Run(m_scene);
    }
    const CExportCall& OnlyCall() const {
        EXPECT_EQ(m_target.calls.size(), 1u);
        return m_target.calls.front();
    }

    CScriptedUi m_ui;
    CRecordingTarget m_target{m_ui.events};
    CExportScene m_scene{1.5f, false, 600, 400, "/scenes/ship.orv"};
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(ExportCommand, AsksRemembersRendersAndReportsInThatOrder) {
    EXPECT_EQ(Run(), CExportCommand::EResult::kExported);
    EXPECT_EQ(m_ui.events, (Events{"file", "options", "wait", "transparency 11", "web-safe 0", "export", "end wait",
                                   "message"}));
    EXPECT_EQ(m_ui.messageId, 191);
    EXPECT_FALSE(m_ui.messageWarns);
}

TEST_F(ExportCommand, TheSaveDialogStartsFromTheSettingsAndTheDocumentsName) {
    m_settings.WriteString(kSectionDirectories, kValueExportDir, "/home/me/pictures");
    m_settings.WriteNumber(kSectionImportExport, kValueLastExportFormat, 6);
    m_ui.chooseFile = false;
    EXPECT_EQ(Run(), CExportCommand::EResult::kCancelled);
    EXPECT_EQ(m_ui.fileRequest.folder, "/home/me/pictures");
    EXPECT_EQ(m_ui.fileRequest.filterIndex, 6);
    EXPECT_EQ(m_ui.shownIndex, 6);
    EXPECT_EQ(m_ui.fileRequest.titleId, 78);
    EXPECT_EQ(m_ui.fileRequest.fileName, "ship");
    EXPECT_EQ(m_ui.fileRequest.filter.substr(0, 35), "BMP - OS/2 or Windows Bitmap|*.bmp|");
    EXPECT_EQ(m_ui.events, Events{"file"});
}

TEST_F(ExportCommand, WithoutSettingsTheFirstTypeIsShownAndWrittenAndNothingElse) {
    m_ui.chooseFile = false;
    m_scene.documentPath.clear();
    Run();
    EXPECT_EQ(m_ui.fileRequest.filterIndex, 1);
    EXPECT_EQ(m_ui.fileRequest.folder, "");
    EXPECT_EQ(m_ui.fileRequest.fileName, "");
    EXPECT_EQ(ExportNumber(kValueLastExportFormat), 1);
    EXPECT_EQ(String(kSectionDirectories, kValueExportDir), std::nullopt);
}

TEST_F(ExportCommand, AStoredTypeOutsideTheListShowsTheFirst) {
    m_settings.WriteNumber(kSectionImportExport, kValueLastExportFormat, 42);
    m_ui.chooseFile = false;
    Run();
    EXPECT_EQ(m_ui.fileRequest.filterIndex, 1);
}

TEST_F(ExportCommand, CancellingTheOptionsKeepsOnlyWhatTheFirstStepWrote) {
    m_ui.acceptOptions = false;
    EXPECT_EQ(Run(), CExportCommand::EResult::kCancelled);
    EXPECT_EQ(m_ui.events, (Events{"file", "options"}));
    EXPECT_EQ(ExportNumber(kValueLastExportFormat), 1);
    EXPECT_EQ(ExportNumber(kValueMaintainAspectRatio), 1);  // written by the options on opening
    EXPECT_EQ(ExportNumber(kValueColourDepth), std::nullopt);
    EXPECT_EQ(String(kSectionDirectories, kValueExportDir), std::nullopt);
    EXPECT_TRUE(m_target.calls.empty());
}

TEST_F(ExportCommand, TheOptionsOpenOnTheChosenTypeTheScenesShapeAndTheWindowSize) {
    m_scene.backdropPresent = true;
    m_ui.acceptOptions = false;
    Run();
    ASSERT_TRUE(m_ui.opened);
    EXPECT_EQ(m_ui.opened->GetFormat(), EPictureFormat::kGif);
    EXPECT_TRUE(m_ui.opened->IsBackdropPresent());
    EXPECT_FALSE(m_ui.opened->IsTransparentEnabled());
    EXPECT_FLOAT_EQ(m_ui.opened->GetAspectRatio(), 1.5f);
    EXPECT_EQ(m_ui.opened->GetHeight(), 400);
    EXPECT_EQ(m_ui.opened->GetWidth(), 600);  // 600 x 400 is the scene's shape already
}

TEST_F(ExportCommand, AcceptedChoicesAreRememberedBeforeTheRender) {
    m_ui.fileChoice = {"/home/me/out/ship", 5};
    m_ui.changeOptions = [](CExportOptions& o) {
        o.ChooseDepth(EColourDepth::k32Bit);
        o.ClickMaintainAspectRatio("600", "400");
    };
    m_target.status = -1;  // even a failed render keeps them
    Run();
    EXPECT_EQ(ExportNumber(kValueLastExportFormat), 5);
    EXPECT_EQ(String(kSectionDirectories, kValueExportDir), "/home/me/out");
    EXPECT_EQ(ExportNumber(kValueColourDepth), int32_t(EColourDepth::k32Bit));
    EXPECT_EQ(ExportNumber(kValueMaintainAspectRatio), 0);
}

TEST_F(ExportCommand, TheRenderGetsTheTypesCodeTheSizeTheDepthAndTheAspectKept) {
    struct Case {
        int filterIndex;
        int storedDepth;
        int code;
        int bits;
        bool grey;
        const char* path;
    };
    const Case cases[] = {
        {1, 0, 6, 24, false, "/p/ship.bmp"},   // BMP has no 16 Color
        {2, 4, 2, 8, false, "/p/ship.gif"},    // GIF never above 8 bits
        {2, 0, 2, 4, false, "/p/ship.gif"},
        {3, 1, 10, 24, false, "/p/ship.jpg"},  // JPG always 24
        {4, 2, 1, 24, false, "/p/ship.pcx"},   // PCX has no grey
        {5, 5, 4, 32, false, "/p/ship.tga"},
        {6, 2, 3, 8, true, "/p/ship.tif"},     // 256 Gray: grey at 8 bits
        {7, 3, 15, 24, false, "/p/ship.wmf"},
    };
    for (const Case& c : cases) {
        m_settings.WriteNumber(kSectionImportExport, kValueColourDepth, c.storedDepth);
        m_ui.fileChoice = {"/p/ship", c.filterIndex};
        m_target.calls.clear();
        Run();
        const CExportCall& call = OnlyCall();
        EXPECT_EQ(call.code, c.code) << c.filterIndex;
        EXPECT_EQ(call.bits, c.bits) << c.filterIndex;
        EXPECT_EQ(call.greyscale, c.grey) << c.filterIndex;
        EXPECT_EQ(call.path, c.path) << c.filterIndex;
        EXPECT_EQ(call.width, 600);
        EXPECT_EQ(call.height, 400);
        EXPECT_TRUE(call.keepAspect);
    }
}

TEST_F(ExportCommand, TheSizeIsTheOneAcceptedInTheOptions) {
    m_ui.changeOptions = [](CExportOptions& o) {
        o.ClickMaintainAspectRatio("600", "400");  // off
        ASSERT_TRUE(o.Accept("1234", "99"));
    };
    Run();
    EXPECT_EQ(OnlyCall().width, 1234);
    EXPECT_EQ(OnlyCall().height, 99);
}

TEST_F(ExportCommand, TheGifOptionsAndThePaletteReachTheRenderer) {
    struct Case {
        bool clickTransparent, clickAntiAlias, webSafe;
        Events calls;
    };
    const Case cases[] = {
        {false, false, false, {"transparency 11", "web-safe 0"}},
        {false, true, true, {"transparency 10", "web-safe 1"}},
        {true, false, false, {"web-safe 0"}},  // not transparent: the one-shot flags stay clear
    };
    for (const Case& c : cases) {
        m_ui.events.clear();
        m_ui.changeOptions = [&c](CExportOptions& o) {
            if (c.clickAntiAlias)
                o.ClickAntiAliasToBackground();
            if (c.clickTransparent)
                o.ClickTransparent();
            if (c.webSafe)
                o.ChoosePalette(CExportOptions::EPalette::kWebSafe);
        };
        Run();
        Events calls;
        for (const std::string& e : m_ui.events)
            if (e.rfind("transparency", 0) == 0 || e.rfind("web-safe", 0) == 0)
                calls.push_back(e);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(ExportCommand, OnlyAWrittenFileIsReportedAsExported) {
    struct Case {
        int status;
        CExportCommand::EResult result;
        int message;
        bool warns;
        std::string detail;  // the reason the renderer gave, shown with the message
    };
    const std::string reason = "No space left on device";
    const Case cases[] = {
        {1, CExportCommand::EResult::kExported, 191, false, ""},
        {-1, CExportCommand::EResult::kFailed, 190, true, reason},
        {-7, CExportCommand::EResult::kFailed, 190, true, reason},
        // Stopped before anything was saved: no failure to explain.
        {0, CExportCommand::EResult::kFailed, 190, true, ""},
    };
    for (const Case& c : cases) {
        m_target.status = c.status;
        m_target.failureReason = reason;
        EXPECT_EQ(Run(), c.result) << c.status;
        EXPECT_EQ(m_ui.messageId, c.message) << c.status;
        EXPECT_EQ(m_ui.messageWarns, c.warns) << c.status;
        EXPECT_EQ(m_ui.messageDetail, c.detail) << c.status;
    }
}

TEST_F(ExportCommand, AnEmptyChoiceIsACancel) {
    m_ui.fileChoice = {"", 1};
    EXPECT_EQ(Run(), CExportCommand::EResult::kCancelled);
    m_ui.fileChoice = {"/p/x", 9};
    EXPECT_EQ(Run(), CExportCommand::EResult::kCancelled);
    EXPECT_TRUE(m_target.calls.empty());
}
