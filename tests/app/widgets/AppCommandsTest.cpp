// The application's commands and services: File Open, the recent files, help, the error
// boxes, finding files on the program's disc and the remembered folders.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>

#include "resources/strings/AppStringIds.h"
#include "app/CCommandActions.h"
#include "app/CFileDropFilter.h"
#include "view/COrviaView.h"
#include "settings/SettingsNames.h"
#include "tests/document/PreviewTestSupport.h"
#include "tests/app/widgets/AppTestSupport.h"

namespace {

class AppCommands : public ::testing::Test {
protected:
    // The current folder is noted before the start, so TearDown has a folder to return to even
    // when the start fails and the test body is skipped.
    void SetUp() override {
        m_oldCurrent = QDir::currentPath();
        ASSERT_TRUE(m_t.Start());
    }
    void TearDown() override { QDir::setCurrent(m_oldCurrent); }

    std::string Scene(const std::string& name) {
        const std::string path = m_sandbox / name;
        WriteWholeFile(path, "scene");
        return path;
    }
    bool Run(int id) { return m_t.app.GetMainFrame()->GetActions().Execute(id); }
    CHintLine& HintLine() { return *m_t.app.GetMainFrame()->GetHintLine(); }
    // Counts from 0, the newest file, while the menu text counts from 1.
    QString RecentEntryText(int i) {
        return m_t.app.GetMainFrame()->GetActions().Find(CommandId::kFileMruFirst + i)->text();
    }

    QString m_oldCurrent;
    // Declared before m_t, which is built from it. Members are destroyed in reverse order, so the
    // application is gone before its sandbox.
    CAppSandbox m_sandbox;
    CTestApp m_t{m_sandbox};
};

TEST_F(AppCommands, FileOpenOpensTheChosenFileAndRemembersItsFolder) {
    const std::string path = Scene("ship.orv");
    m_t.prompts->chosen = QString::fromStdString(path);
    // Drops whatever the start recorded, so the comparison below sees this command's calls alone.
    m_t.document.calls.clear();
    EXPECT_TRUE(Run(CommandId::kFileOpen));
    // The order matters: the open document gets its chance to be saved before another one replaces
    // it.
    EXPECT_EQ(m_t.document.calls, (std::vector<std::string>{"SaveModified", "OpenFile " + path}));
    EXPECT_EQ(m_t.document.hintWhileOpening, "Loading");
    std::string saveOpen;
    ASSERT_TRUE(m_sandbox.User().ReadString(kSectionDirectories, kValueSaveOpenDir, saveOpen));
    EXPECT_EQ(saveOpen, std::filesystem::path(path).parent_path().string());
    EXPECT_EQ(m_t.app.GetRecentFiles().GetEntries(), (std::vector<std::string>{path}));
    EXPECT_TRUE(RecentEntryText(0).contains(QString::fromStdString(path)));
    // The desktop's recent files (in the sandbox) have it too.
    const QString uri = QUrl::fromLocalFile(QString::fromStdString(path)).toString(QUrl::FullyEncoded);
    EXPECT_NE(ReadWholeFile(m_sandbox / "desktop-data/recently-used.xbel").find(uri.toStdString()),
              std::string::npos);

    // The next File Open starts in that folder.
    QDir::setCurrent(QDir::rootPath());
    // With the current folder moved to the root, only the remembered setting can lead back to the
    // scene's folder. An empty choice is a cancelled dialog, but the folder it was offered is
    // still recorded.
    m_t.prompts->chosen.clear();
    Run(CommandId::kFileOpen);
    ASSERT_EQ(m_t.prompts->dialogFolders.size(), 2u);
    // Canonical paths are compared so that a symbolic link or a trailing separator makes no
    // difference.
    EXPECT_EQ(QDir(m_t.prompts->dialogFolders.back()).canonicalPath(),
              QDir(QString::fromStdString(saveOpen)).canonicalPath());
}

TEST_F(AppCommands, FileOpenStopsWhenTheDialogOrTheSaveQuestionIsCancelled) {
    m_t.document.calls.clear();
    m_t.prompts->chosen.clear();
    Run(CommandId::kFileOpen);
    EXPECT_TRUE(m_t.document.calls.empty()) << "nothing to save before a file is chosen";

    m_t.prompts->chosen = QString::fromStdString(Scene("ship.orv"));
    // The document now refuses to be replaced, so SaveModified is recorded and no OpenFile may
    // follow it.
    m_t.document.saveModified = false;
    Run(CommandId::kFileOpen);
    EXPECT_EQ(m_t.document.calls, (std::vector<std::string>{"SaveModified"}));
}

TEST_F(AppCommands, RecentFilesOpenByNumberNewestFirst) {
    const std::string a = Scene("a.orv"), b = Scene("b.orv"), c = Scene("c.orv");
    for (const std::string& path : {a, b, c})
        m_t.app.AddToRecentFileList(path);
    // The ampersand makes the number the entry's shortcut key in the menu.
    EXPECT_TRUE(RecentEntryText(0).startsWith("&1 ")) << RecentEntryText(0).toStdString();
    EXPECT_TRUE(RecentEntryText(2).endsWith("a.orv"));
    m_t.document.calls.clear();
    // The files were added as a, b, c, so the list reads c, b, a and place 1 is b. Opening b moves
    // it to the front without a second entry, which gives b, c, a.
    EXPECT_TRUE(Run(CommandId::kFileMruFirst + 1));
    EXPECT_EQ(m_t.document.calls, (std::vector<std::string>{"SaveModified", "OpenFile " + b}));
    EXPECT_EQ(m_t.app.GetRecentFiles().GetEntries(), (std::vector<std::string>{b, c, a}));
    EXPECT_FALSE(Run(CommandId::kFileMruLast)) << "the fourth place is empty";
}

TEST_F(AppCommands, ARecentFileThatCannotBeOpenedLeavesTheListAndTheHintComesBack) {
    const std::string kept = Scene("kept.orv");
    const std::string gone = m_sandbox / "deleted.orv";
    m_t.app.AddToRecentFileList(kept);
    m_t.app.AddToRecentFileList(gone);
    HintLine().SetMessageText("Before");
    m_t.document.openSucceeds = false;
    // True although the opening fails: the result says that the command was carried out, not that
    // a document was opened.
    EXPECT_TRUE(Run(CommandId::kFileMruFirst));
    EXPECT_EQ(m_t.document.hintWhileOpening, "Loading");
    EXPECT_EQ(HintLine().GetMessageText(), "Before");
    // The failed file stood at place 0. Its removal moves kept.orv up from place 1 to 0 and leaves
    // the second menu entry hidden.
    EXPECT_EQ(m_t.app.GetRecentFiles().GetEntries(), (std::vector<std::string>{kept}));
    EXPECT_TRUE(RecentEntryText(0).endsWith("kept.orv"));
    EXPECT_FALSE(m_t.app.GetMainFrame()->GetActions().Find(CommandId::kFileMruFirst + 1)->isVisible());
    // A fresh list read from the settings shows that the removal was stored and not just made in
    // memory.
    CRecentFiles stored;
    stored.Load(m_sandbox.User());
    EXPECT_EQ(stored.GetEntries(), (std::vector<std::string>{kept}));
}

TEST_F(AppCommands, HelpOpensTheIndexPageInTheBrowser) {
    for (int id : {CommandId::kHelpContents, CommandId::kHelp})
        EXPECT_TRUE(Run(id));
    ASSERT_EQ(m_t.prompts->urls.size(), 2u);
    for (const QUrl& url : m_t.prompts->urls)
        EXPECT_EQ(url, QUrl::fromLocalFile(QString::fromStdString(m_sandbox.DataFolder() + "/help/index.html")));
    EXPECT_TRUE(m_t.prompts->stops.empty());
}

// File Print Setup shows the page set-up of the printer the view prints on, and what is
// chosen there stays for the next print.
TEST(AppPrinting, PrintSetupSetsUpThePrinterTheViewPrintsOn) {
    CAppSandbox sandbox;
    CTestApp t(sandbox, {}, CTestApp::EDocument::kReal);
    ASSERT_TRUE(t.Start());
    ASSERT_NE(t.app.GetView(), nullptr);
    bool shown = false;
    QTimer answer;
    // The command below blocks inside the modal dialog, so the answer has to come from a timer
    // that fires in the dialog's own event loop.
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        // Early ticks may come before the dialog is up; they return and the next one looks again.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before accepting, so no later tick answers a second time.
        answer.stop();
        shown = true;
        if (auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape")))
            landscape->click();
        // Accepted even when the landscape button was not found; otherwise the command would never
        // return.
        dialog->accept();
    });
    answer.start();
    EXPECT_TRUE(t.app.GetCommandTarget().OnCommand(CommandId::kFilePrintSetup));
    answer.stop();
    EXPECT_TRUE(shown);
    // Read from the view's own printer, which shows that the dialog changed that one and not a
    // copy.
    EXPECT_EQ(t.app.GetView()->GetPrinter().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(AppCommands, HelpThatCannotBeShownIsReported) {
    m_t.prompts->urlOpens = false;
    Run(CommandId::kHelp);
    ASSERT_EQ(m_t.prompts->stops.size(), 1u);
    EXPECT_TRUE(m_t.prompts->stops[0].text.contains("index.html"));
    // Without a browser the user can still open the pages: the message names their folder.
    EXPECT_TRUE(m_t.prompts->stops[0].text.contains(
        QString::fromStdString("from the folder " + m_sandbox.DataFolder() + "/help.")));

    // With the page itself gone the message is a different one: it starts with the missing page's
    // full path instead of naming the folder to open by hand.
    std::filesystem::remove(m_sandbox.DataFolder() + "/help/index.html");
    m_t.prompts->stops.clear();
    EXPECT_FALSE(m_t.app.OpenHelpPage("index.html"));
    ASSERT_EQ(m_t.prompts->stops.size(), 1u);
    EXPECT_TRUE(m_t.prompts->stops[0].text.startsWith(
        QString::fromStdString("The help page " + m_sandbox.DataFolder() + "/help/index.html")));
}

TEST_F(AppCommands, ErrorBoxesCarryTheirCaptionAndThePath) {
    m_t.app.ShowError(AppString::kInsertUnlabelledDisc);
    m_t.app.ShowFileError(AppString::kHelpMissing, "/Scenes/Ship.orv");
    ASSERT_EQ(m_t.prompts->stops.size(), 2u);
    EXPECT_EQ(m_t.prompts->stops[0].caption, "Quillon Orvia - Error");
    EXPECT_EQ(m_t.prompts->stops[0].text, "Please insert the Orvia disc or removable medium.");
    EXPECT_EQ(m_t.prompts->stops[1].caption, "Orvia");
    EXPECT_TRUE(m_t.prompts->stops[1].text.startsWith("The help page /Scenes/Ship.orv cannot"));
}

TEST_F(AppCommands, LocateFileAsksForTheLabelledDiscThenReports) {
    std::string path = m_sandbox / "Titles/*.3DW";
    // The first question is answered OK and the second Cancel. Only after the Cancel is the search
    // given up, with one error box that names the path.
    m_t.prompts->okAnswers = 1;
    EXPECT_EQ(m_t.app.LocateFile(path, ELocateEntry::kNone, "", AppString::kHelpMissing, "ORVIA_CD"),
              FileLocator::kNotFound);
    ASSERT_EQ(m_t.prompts->questions.size(), 2u) << "OK once, then Cancel";
    EXPECT_EQ(m_t.prompts->questions[0].text, "Please insert the disc or removable medium labeled ORVIA_CD.");
    ASSERT_EQ(m_t.prompts->stops.size(), 1u);
    EXPECT_TRUE(m_t.prompts->stops[0].text.contains(QString::fromStdString(path)));
}

TEST_F(AppCommands, FolderSettingsKeepADrivesRoot) {
    struct CCase {
        const char* document;
        const char* stored;
    };
    for (const CCase& c :
         {CCase{"C:\\ship.orv", "C:\\"}, CCase{"/ship.orv", "/"}, CCase{"/home/me/ship.orv", "/home/me"}}) {
        m_t.app.RememberSaveOpenFolder(c.document);
        EXPECT_EQ(m_t.app.GetFolderSetting(kValueSaveOpenDir), c.stored) << c.document;
    }
    // A bare drive is completed to its root as well.
    m_t.app.SetFolderSetting(kValueExportDir, "D:");
    EXPECT_EQ(m_t.app.GetFolderSetting(kValueExportDir), "D:\\");
    EXPECT_EQ(m_t.app.GetFolderSetting("NoSuchFolder"), "");
}

TEST_F(AppCommands, ThePreviewOfTheOpenDocumentIsItsCurrentPicture) {
    const std::string onDisk = m_sandbox / "other.orv";
    PreviewTestSupport::WriteDocumentFile(onDisk, PreviewTestSupport::Contents(12, true));
    m_t.document.pathName = m_sandbox / "open.orv";  // not even on disk
    const auto open = m_t.app.ReadDocumentPreview(m_sandbox / "open.orv");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->Width(), 7);
    const auto other = m_t.app.ReadDocumentPreview(onDisk);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Width(), PreviewTestSupport::kWidth);

    // File Open hands the same reader to its dialog.
    Run(CommandId::kFileOpen);
    ASSERT_TRUE(m_t.prompts->previewReader);
    EXPECT_EQ(m_t.prompts->previewReader(m_sandbox / "open.orv")->Width(), 7);
}

TEST_F(AppCommands, AFileDroppedOnTheWindowOpens) {
    const std::string path = Scene("dropped.orv");
    QMimeData data;
    // The web address comes first on purpose of the check: it has to be passed over for the local
    // file behind it.
    data.setUrls(
        {QUrl(QStringLiteral("https://example.invalid/x.orv")), QUrl::fromLocalFile(QString::fromStdString(path))});
    EXPECT_EQ(CFileDropFilter::DroppedFile(data), path);

    CMainFrame& frame = *m_t.app.GetMainFrame();
    EXPECT_TRUE(frame.acceptDrops());
    m_t.document.calls.clear();
    // The events are sent straight to the frame, with no real drag. They hold only a pointer to
    // the data, which therefore has to outlive them.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    EXPECT_EQ(m_t.document.calls, (std::vector<std::string>{"SaveModified", "OpenFile " + path}));

    QMimeData text;
    text.setText("not a file");
    // Data without a local file gives an empty path.
    EXPECT_EQ(CFileDropFilter::DroppedFile(text), "");
}

}  // namespace
