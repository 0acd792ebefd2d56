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
    // For use after a run that reached the render. Tests that run more than once must clear the
    // calls first, or the count is no longer one. The reference points into that list and ends
    // with the clearing.
    const CExportCall& OnlyCall() const {
        EXPECT_EQ(m_target.calls.size(), 1u);
        return m_target.calls.front();
    }

    CScriptedUi m_ui;
    // Must stay below m_ui, whose event list it refers to. Sharing one list is what lets a test
    // check the order of dialog and render steps together.
    CRecordingTarget m_target{m_ui.events};
    // 600 / 400 is exactly the scene's ratio of 1.5, so keeping the proportions leaves the window
    // size unchanged.
    CExportScene m_scene{1.5f, false, 600, 400, "/scenes/ship.orv"};
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(ExportCommand, AsksRemembersRendersAndReportsInThatOrder) {
    EXPECT_EQ(Run(), CExportCommand::EResult::kExported);
    // The wait ends before the message appears, so the user does not answer it under a busy sign.
    EXPECT_EQ(m_ui.events, (Events{"file", "options", "wait", "export", "end wait", "message"}));
    EXPECT_EQ(m_ui.messageId, 191);
    EXPECT_FALSE(m_ui.messageWarns);
}

TEST_F(ExportCommand, TheSaveDialogStartsFromTheSettingsAndTheDocumentsName) {
    m_settings.WriteString(kSectionDirectories, kValueExportDir, "/home/me/pictures");
    m_settings.WriteNumber(kSectionImportExport, kValueLastExportFormat, 6);
    m_ui.chooseFile = false;
    EXPECT_EQ(Run(), CExportCommand::EResult::kCancelled);
    EXPECT_EQ(m_ui.fileRequest.folder, "/home/me/pictures");
    EXPECT_EQ(m_ui.fileRequest.format, EPictureFormat::kTif);  // the sixth type
    EXPECT_EQ(m_ui.shownFormat, EPictureFormat::kTif);
    EXPECT_EQ(m_ui.fileRequest.titleId, 78);
    EXPECT_EQ(m_ui.fileRequest.fileName, "ship");
    // The first 35 characters are the whole first entry, description and pattern with both bars.
    EXPECT_EQ(m_ui.fileRequest.filter.substr(0, 35), "BMP - OS/2 or Windows Bitmap|*.bmp|");
    EXPECT_EQ(m_ui.events, Events{"file"});
}

TEST_F(ExportCommand, WithoutSettingsTheFirstTypeIsShownAndWrittenAndNothingElse) {
    m_ui.chooseFile = false;
    m_scene.documentPath.clear();
    Run();
    EXPECT_EQ(m_ui.fileRequest.format, EPictureFormat::kBmp);
    EXPECT_EQ(m_ui.fileRequest.folder, "");
    EXPECT_EQ(m_ui.fileRequest.fileName, "");
    // The type shown is written back even though the dialog was cancelled, while the folder is
    // not.
    EXPECT_EQ(ExportNumber(kValueLastExportFormat), 1);
    EXPECT_EQ(String(kSectionDirectories, kValueExportDir), std::nullopt);
}

TEST_F(ExportCommand, AStoredTypeOutsideTheListShowsTheFirst) {
    m_settings.WriteNumber(kSectionImportExport, kValueLastExportFormat, 42);
    m_ui.chooseFile = false;
    Run();
    EXPECT_EQ(m_ui.fileRequest.format, EPictureFormat::kBmp);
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
    // A backdrop rules out transparency even for GIF.
    EXPECT_FALSE(m_ui.opened->IsTransparentEnabled());
    EXPECT_FLOAT_EQ(m_ui.opened->GetAspectRatio(), 1.5f);
    EXPECT_EQ(m_ui.opened->GetHeight(), 400);
    EXPECT_EQ(m_ui.opened->GetWidth(), 600);  // 600 x 400 is the scene's shape already
}

TEST_F(ExportCommand, AcceptedChoicesAreRememberedBeforeTheRender) {
    m_ui.fileChoice = {"/home/me/out/ship", EPictureFormat::kTga};
    m_ui.changeOptions = [](CExportOptions& o) {
        o.ChooseDepth(EColourDepth::k32Bit);
        // The click toggles the box, which starts checked, so one click stores 0. The two texts
        // are the sizes typed at that moment.
        o.ClickMaintainAspectRatio("600", "400");
    };
    m_target.status = EExportResult::kFailed;  // even a failed render keeps them
    Run();
    EXPECT_EQ(ExportNumber(kValueLastExportFormat), 5);
    // Only the folder of the chosen path is kept, without the name.
    EXPECT_EQ(String(kSectionDirectories, kValueExportDir), "/home/me/out");
    EXPECT_EQ(ExportNumber(kValueColourDepth), int32_t(EColourDepth::k32Bit));
    EXPECT_EQ(ExportNumber(kValueMaintainAspectRatio), 0);
}

// The options' request reaches the scene as it is: the type, the depth the type's rule
// left of the stored one, the size, and the scene's proportions kept.
TEST_F(ExportCommand, TheRenderGetsTheTypeTheSizeTheDepthAndTheAspectKept) {
    using D = EColourDepth;
    struct Case {
        EPictureFormat format;
        int storedDepth;
        EColourDepth depth;
        const char* path;
    };
    // The same stored number can end as different depths, because the type has the last word: 2
    // stays 256 Gray for TIF but becomes 24 bit for PCX.
    const Case cases[] = {
        {EPictureFormat::kBmp, 0, D::k24Bit, "/p/ship.bmp"},      // BMP has no 16 Color
        {EPictureFormat::kGif, 4, D::k256Colour, "/p/ship.gif"},  // GIF never above 8 bits
        {EPictureFormat::kGif, 0, D::k16Colour, "/p/ship.gif"},
        {EPictureFormat::kJpg, 1, D::k24Bit, "/p/ship.jpg"},  // JPG always 24
        {EPictureFormat::kPcx, 2, D::k24Bit, "/p/ship.pcx"},  // PCX has no grey
        {EPictureFormat::kTga, 5, D::k32Bit, "/p/ship.tga"},
        {EPictureFormat::kTif, 2, D::k256Grey, "/p/ship.tif"},  // 256 Gray: grey at 8 bits
        {EPictureFormat::kWmf, 3, D::k24Bit, "/p/ship.wmf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Written anew in each round, because accepting the options stores a depth and would
        // change the next row's starting point.
        m_settings.WriteNumber(kSectionImportExport, kValueColourDepth, c.storedDepth);
        m_ui.fileChoice = {"/p/ship", c.format};
        m_target.calls.clear();
        Run();
        const CExportCall& call = OnlyCall();
        EXPECT_EQ(call.request.format, c.format);
        EXPECT_EQ(call.request.depth, c.depth);
        EXPECT_EQ(call.path, c.path);
        EXPECT_EQ(call.request.width, 600);
        EXPECT_EQ(call.request.height, 400);
        EXPECT_TRUE(call.request.keepAspect);
        EXPECT_TRUE(call.request.finalQuality);
        EXPECT_EQ(call.request.dpi, CPictureRequest::kDefaultDpi);
    }
}

TEST_F(ExportCommand, TheSizeIsTheOneAcceptedInTheOptions) {
    m_ui.changeOptions = [](CExportOptions& o) {
        o.ClickMaintainAspectRatio("600", "400");  // off
        // 1234 x 99 is far from the scene's 1.5, so the proportions had to be released first. A
        // failed ASSERT here leaves only the lambda, not the test.
        ASSERT_TRUE(o.Accept("1234", "99"));
    };
    Run();
    EXPECT_EQ(OnlyCall().request.width, 1234);
    EXPECT_EQ(OnlyCall().request.height, 99);
}

// Both boxes start checked for a GIF without a backdrop, so a click turns one off: the first row
// clicks nothing and gets both, the last loses only the transparency.
TEST_F(ExportCommand, TheGifOptionsAndThePaletteReachTheRenderer) {
    struct Case {
        bool clickTransparent, clickAntiAlias, webSafe;
        ETransparency transparency;
        bool antiAlias;
        EPalette palette;
    };
    const Case cases[] = {
        {false, false, false, ETransparency::kBackdropColour, true, EPalette::kOptimized},
        {false, true, true, ETransparency::kBackdropColour, false, EPalette::kWebSafe},
        {true, false, false, ETransparency::kNone, true, EPalette::kOptimized},
    };
    for (const Case& c : cases) {
        m_target.calls.clear();
        m_ui.changeOptions = [&c](CExportOptions& o) {
            if (c.clickAntiAlias)
                o.ClickAntiAliasToBackground();
            if (c.clickTransparent)
                o.ClickTransparent();
            if (c.webSafe)
                o.ChoosePalette(EPalette::kWebSafe);
        };
        // The rounds share the settings, so the last row also shows that the palette and the
        // anti-alias choice of the row before are not carried over.
        Run();
        const CPictureRequest& request = OnlyCall().request;
        EXPECT_EQ(request.transparency, c.transparency);
        EXPECT_EQ(request.antiAliasToBackground, c.antiAlias);
        EXPECT_EQ(request.palette, c.palette);
    }
}

TEST_F(ExportCommand, OnlyAWrittenFileIsReportedAsExported) {
    struct Case {
        EExportResult status;
        CExportCommand::EResult result;
        int message;
        bool warns;
        std::string detail;  // the reason the renderer gave, shown with the message
    };
    const std::string reason = "No space left on device";
    const Case cases[] = {
        {EExportResult::kSaved, CExportCommand::EResult::kExported, 191, false, ""},
        {EExportResult::kFailed, CExportCommand::EResult::kFailed, 190, true, reason},
        // Stopped before anything was saved: no failure to explain.
        {EExportResult::kStopped, CExportCommand::EResult::kFailed, 190, true, ""},
    };
    for (const Case& c : cases) {
        m_target.status = c.status;
        // The target offers the same reason in every row, so an empty detail proves that the
        // command itself withholds it unless the render failed.
        m_target.failureReason = reason;
        EXPECT_EQ(Run(), c.result) << int(c.status);
        EXPECT_EQ(m_ui.messageId, c.message) << int(c.status);
        EXPECT_EQ(m_ui.messageWarns, c.warns) << int(c.status);
        EXPECT_EQ(m_ui.messageDetail, c.detail) << int(c.status);
    }
}

TEST_F(ExportCommand, AnEmptyChoiceIsACancel) {
    // The dialog is still answered with yes here; it is the empty path alone that makes the
    // command stop.
    m_ui.fileChoice = {"", EPictureFormat::kBmp};
    EXPECT_EQ(Run(), CExportCommand::EResult::kCancelled);
    EXPECT_TRUE(m_target.calls.empty());
}
