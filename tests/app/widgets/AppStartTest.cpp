// Starting the program: the defaults a first start writes in both scopes, the folders it
// hands out, the Startup Wizard after the first blank document, and the option saved at
// the end.
#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "app/CCommandActions.h"
#include "app/IFrameDocument.h"
#include "settings/SettingsNames.h"
#include "scene/C3DVRML.h"
#include "tests/app/widgets/AppTestSupport.h"

namespace {

// The tests rely on ReadString leaving value alone when the entry is absent: a missing entry then
// reads as "<missing>" and cannot be taken for a stored one.
std::string StringOf(const CSettingsKey& key, const char* section, const char* name) {
    std::string value = "<missing>";
    key.ReadString(section, name, value);
    return value;
}

// A missing entry reads as -1, which is none of the numbers expected below.
int32_t NumberOf(const CSettingsKey& key, const char* section, const char* name) {
    int32_t value = -1;
    key.ReadNumber(section, name, value);
    return value;
}

// The machine-wide defaults hold for the run but are never written, also where the file
// could be made (as for root and /etc/xdg).
TEST(AppStart, TheFirstStartWritesTheUsersDefaultsAndNoMachineWideFile) {
    CAppSandbox sandbox;
    {
        CTestApp t(sandbox);
        ASSERT_TRUE(t.Start());
        // The application is given prefix/bin as its executable's folder and has to find
        // prefix/share/orvia from there.
        EXPECT_EQ(t.app.GetAppFolder(), sandbox.DataFolder());
        EXPECT_EQ(t.app.GetVrmlFolder(), sandbox.DataFolder() + "/VRML");
        EXPECT_EQ(t.app.GetBackgroundsFolder(), sandbox.DataFolder() + "/Bitmaps/Backgrounds");
        EXPECT_EQ(t.app.GetTexturesFolder(), sandbox.DataFolder() + "/Bitmaps/Textures");
        EXPECT_EQ(C3DVRML::GetModelFolder(), sandbox.DataFolder() + "/VRML");
        EXPECT_EQ(t.document.calls, (std::vector<std::string>{"NewFile"}));
        const CSettingsKey& machine = t.app.GetMachineSettings();
        // The default is the relative VRML, which GetVrmlFolder resolves against the application
        // folder to the full path expected above.
        EXPECT_EQ(StringOf(machine, kSectionDirectories, kValueVrmlDir), "VRML");
        EXPECT_EQ(StringOf(machine, kSectionCDLabels, kValueDefaultDisc), "<missing>");
    }
    // Looked for after the application is gone, so a write at its end would be noticed too.
    EXPECT_FALSE(std::filesystem::exists(sandbox.MachineFile()));

    const CSettingsKey user = sandbox.User();
    for (const char* folder : {kValueSaveOpenDir, kValueImportDir, kValueExportDir})
        EXPECT_EQ(StringOf(user, kSectionDirectories, folder), "") << folder;
    EXPECT_EQ(NumberOf(user, kSectionImportExport, kValueColourDepth), 0);
    EXPECT_EQ(NumberOf(user, kSectionImportExport, kValueWidth), 640);
    EXPECT_EQ(NumberOf(user, kSectionImportExport, kValueHeight), 480);
    EXPECT_EQ(NumberOf(user, kSectionImportExport, kValueMaintainAspectRatio), 0);
    EXPECT_EQ(NumberOf(user, kSectionSettings, kValueWizards), 1);
    EXPECT_EQ(NumberOf(user, kSectionSettings, kValueStyle), 0);
}

TEST(AppStart, StoredFoldersAndTheDiscLabelAreTakenAsTheyStand) {
    CAppSandbox sandbox;
    std::filesystem::create_directories(sandbox / "elsewhere/help");
    // This index is the one file in the folder, and it is enough for the folder to be accepted; an
    // empty folder is turned down in the next test.
    WriteWholeFile(sandbox / "elsewhere/help/index.html", "<html></html>");
    {
        CSettingsKey machine = sandbox.Machine();
        machine.WriteString(kSectionDirectories, kValueAppDir, sandbox / "elsewhere");
        machine.WriteString(kSectionDirectories, kValueVrmlDir, "/srv/models");
        // A relative folder with a backslash is joined to the application folder and its separator
        // turned, giving elsewhere/Pictures/Textures. The absolute /srv/models above stays as it
        // is.
        machine.WriteString(kSectionDirectories, kValueTexturesDir, "Pictures\\Textures");
        machine.WriteString(kSectionCDLabels, kValueDefaultDisc, "ORVIA_1");
    }
    CTestApp t(sandbox);
    ASSERT_TRUE(t.Start());
    EXPECT_EQ(t.app.GetAppFolder(), sandbox / "elsewhere");
    EXPECT_EQ(t.app.GetVrmlFolder(), "/srv/models");
    EXPECT_EQ(t.app.GetTexturesFolder(), sandbox / "elsewhere/Pictures/Textures");
    EXPECT_EQ(t.app.GetDiscLabel(), "ORVIA_1");
    EXPECT_EQ(t.app.GetHelpIndexPath(), sandbox / "elsewhere/help/index.html");
}

// The machine-wide folder written by another copy of the program: gone, or without the
// program's data. This copy uses its own data folder and leaves the setting as it stands.
TEST(AppStart, AStoredApplicationFolderWithoutTheDataGivesWayToTheInstalledOne) {
    // gone is never created, bare is made below and left empty, so a missing folder and one
    // without data are both tried.
    for (const char* stored : {"gone", "bare"}) {
        SCOPED_TRACE(stored);
        CAppSandbox sandbox;
        std::filesystem::create_directories(sandbox / "bare");
        sandbox.Machine().WriteString(kSectionDirectories, kValueAppDir, sandbox / stored);
        {
            CTestApp t(sandbox);
            ASSERT_TRUE(t.Start());
            EXPECT_EQ(t.app.GetAppFolder(), sandbox.DataFolder());
            EXPECT_EQ(C3DVRML::GetModelFolder(), sandbox.DataFolder() + "/VRML");
            EXPECT_EQ(t.app.GetHelpIndexPath(), sandbox.DataFolder() + "/help/index.html");
        }
        // Read with a new key after the run: the application passed over the stored folder but did
        // not replace it with its own.
        EXPECT_EQ(StringOf(sandbox.Machine(), kSectionDirectories, kValueAppDir), sandbox / stored);
    }
}

// File New as the main frame runs it: the wizard when the application's option says so.
class CWizardSeam : public IFrameDocument {
public:
    bool IsModified() const override { return false; }
    void SetModified(bool) override {}
    std::string GetTitle() const override { return "Untitled"; }
    bool CanCloseFrame() override { return true; }
    bool SaveAllModified() override { return true; }
    // Asks the application itself, so the cases below test its option and parameters and not an
    // answer fixed here.
    bool GetRunStartupWizard() const override { return COrviaApp::Get()->GetRunStartupWizard(); }
    void RunStartupWizard() override { calls.push_back("RunStartupWizard"); }
    // Noted as well, so an expected list of RunStartupWizard alone also shows that the frame did
    // not call this.
    void NewDocument() override { calls.push_back("NewDocument"); }
    bool IsSpotlightModeOn() const override { return false; }
    void SetSpotlightMode(bool) override {}
    void NotifyItemsChanged() override {}
    void NotifyItemsClosed() override {}

    std::vector<std::string> calls;
};

TEST(AppStart, TheStartupWizardOpensOnceAfterTheFirstBlankDocument) {
    struct CCase {
        const char* name;
        std::vector<std::string> parameters;
        int32_t wizards;  // -1: not stored yet
        std::vector<std::string> expected;
    };
    // With -1 nothing is written and the default of 1 applies, so the wizard runs. /Wizard
    // together with 1 still gives one run, not two. A file to open or -Embedding suppresses it
    // even with the option on.
    const CCase cases[] = {
        {"first start", {}, -1, {"RunStartupWizard"}},
        {"option on", {"/Wizard"}, 1, {"RunStartupWizard"}},
        {"option off", {}, 0, {}},
        {"embedding", {"-Embedding"}, 1, {}},
        {"opening a file", {"scene.orv"}, 1, {}},
    };
    for (const CCase& c : cases) {
        CAppSandbox sandbox;
        if (c.wizards >= 0)
            sandbox.User().WriteNumber(kSectionSettings, kValueWizards, c.wizards);
        // Declared before the application so that it is destroyed after the frame that points to
        // it.
        CWizardSeam seam;
        CTestApp t(sandbox, c.parameters);
        t.app.SetFrameBuilder([&seam](CMainFrame& frame) { frame.SetDocumentSeam(&seam); });
        ASSERT_TRUE(t.Start()) << c.name;
        // Gives a wizard call that was put off to the event loop time to arrive; without this, the
        // cases that expect nothing could pass too early.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(seam.calls, c.expected) << c.name;
        t.app.GetMainFrame()->SetDocumentSeam(nullptr);
    }
}

TEST(AppStart, AFileThatCannotBeOpenedEndsTheProgram) {
    CAppSandbox sandbox;
    CTestApp t(sandbox, {"broken.orv"});
    // Set before InitInstance, which opens the file named in the parameters.
    t.document.openSucceeds = false;
    EXPECT_FALSE(t.app.InitInstance());
    EXPECT_NE(t.app.GetExitCode(), 0);
}

TEST(AppStart, TheStartupWizardOptionIsToggledByItsCommandAndSavedAtTheEnd) {
    CAppSandbox sandbox;
    {
        CTestApp t(sandbox);
        ASSERT_TRUE(t.Start());
        QAction* option = t.app.GetMainFrame()->GetActions().Find(CommandId::kStartupWizard);
        ASSERT_NE(option, nullptr);
        // Brings the action's check mark up to date before it is read; the same is done again
        // after the command has switched the option.
        t.app.GetMainFrame()->GetActions().UpdateAction(option);
        EXPECT_TRUE(option->isChecked());
        EXPECT_TRUE(t.app.GetMainFrame()->GetActions().Execute(CommandId::kStartupWizard));
        t.app.GetMainFrame()->GetActions().UpdateAction(option);
        EXPECT_FALSE(option->isChecked());
        // NumberOf reads the file anew: the option is already off in the running application while
        // the file still holds 1, until ExitInstance writes 0.
        EXPECT_EQ(NumberOf(sandbox.User(), kSectionSettings, kValueWizards), 1) << "written only at the end";
        t.app.ExitInstance();
    }
    EXPECT_EQ(NumberOf(sandbox.User(), kSectionSettings, kValueWizards), 0);
}

TEST(AppStart, TheApplicationAnswersItsCommandsThroughTheRouter) {
    CAppSandbox sandbox;
    CTestApp t(sandbox);
    ASSERT_TRUE(t.Start());
    CCommandRouter& router = t.app.GetMainFrame()->GetRouter();
    // The recent files form a range of ids, so its first and last stand for it.
    for (int id : {CommandId::kAppAbout, CommandId::kFileOpen, CommandId::kHelpContents, CommandId::kHelp,
                   CommandId::kFileMruFirst, CommandId::kFileMruLast})
        EXPECT_EQ(router.FindHandler(id), ECommandSlot::kApplication) << id;
    // FindHandler names the slot that would take a command; this shows that the command really
    // arrives, counted by the scripted prompts with no dialog opened.
    EXPECT_TRUE(router.Execute(CommandId::kAppAbout));
    EXPECT_EQ(t.prompts->aboutBoxes, 1);
}

}  // namespace
