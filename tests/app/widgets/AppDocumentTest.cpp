// The program's own document behind the application: saving through Save As, the save
// question before a document is replaced, opening files (damaged ones included), the
// window title, and the preview picture of a really saved document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "app/CAppDocument.h"
#include "app/CAppWizardHost.h"
#include "app/CCommandActions.h"
#include "document/DocumentPreview.h"
#include "settings/SettingsNames.h"
#include "document/CCompoundFile.h"
#include "document/COrviaDoc.h"
#include "tests/app/widgets/AppTestSupport.h"
#include "tests/support/RunProgram.h"
#include "tests/view/dialogs/DialogTestSupport.h"
#include "scene/C3DScene.h"
#include "scene/SolidFactory.h"
#include "view/COrviaView.h"
#include "view/dialogs/CAnimationExportDialog.h"
#include "view/dialogs/CModelExportDialog.h"
#include "wizards/CWizardDescriptor.h"
#include "wizards/WizardApply.h"
#include "wizards/WizardCatalogue.h"

namespace {

// Drives the program's real document through its menu commands and checks the file, the title, the
// settings and the messages that result. Dialogs are answered in two ways. The save question and
// the save path come from this scripted object, which records each request and where an empty
// savePath means a cancelled dialog. The export dialogs are real Qt windows, answered by handlers
// that have to be registered before the command that opens them. The fixture places its own
// CAppDocument over the application's COrviaDoc for the length of a test and then restores the
// application's own.
class CScriptedDocumentPrompts : public CAppDocument::IPrompts {
public:
    CAppDocument::ESaveAnswer AskToSave(QWidget*, const std::string& title) override {
        questions.push_back(title);
        return answer;
    }
    // Folder and name are joined with a bar, so a test can look for "| Untitled.orv" whatever the
    // folder is.
    std::string ChooseSavePath(QWidget*, const std::string& folder, const std::string& name) override {
        suggestions.push_back(folder + " | " + name);
        return savePath;
    }

    // Starts as kCancel, so a modified document is not given up until a test chooses another
    // answer.
    CAppDocument::ESaveAnswer answer = CAppDocument::ESaveAnswer::kCancel;
    std::string savePath;
    std::vector<std::string> questions;
    std::vector<std::string> suggestions;
};

// Both CAppDocument objects work on the same COrviaDoc. Commands therefore save and load real
// files, while the questions go to m_prompts instead of to the user.
class AppDocument : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_t.Start());
        ASSERT_NE(m_t.app.GetOrviaDoc(), nullptr);
        // The same document, with dialogs that answer as the test says.
        m_window = std::make_unique<CAppDocument>(*m_t.app.GetOrviaDoc(), m_t.app,
                                                  std::unique_ptr<CAppDocument::IPrompts>(m_prompts));
        // The application's own document lets go of the frame before m_window takes it, so the two
        // do not both serve one window. SetDocument then sends the application's commands to
        // m_window.
        m_t.app.GetAppDocument()->AttachFrame(nullptr);
        m_window->AttachFrame(m_t.app.GetMainFrame());
        m_t.app.SetDocument(m_window.get());
    }
    // The order matters. The application is pointed back at its own document before m_window is
    // destroyed, so it is not left with a dangling pointer. The COrviaDoc lives on, and gets the
    // application's document as its frame again.
    void TearDown() override {
        m_t.app.SetDocument(m_t.app.GetAppDocument());
        m_window.reset();
        m_t.app.GetOrviaDoc()->SetFrame(m_t.app.GetAppDocument());
    }

    COrviaDoc& Doc() { return *m_t.app.GetOrviaDoc(); }
    bool Run(int id) { return m_t.app.GetMainFrame()->GetActions().Execute(id); }
    QString Title() { return m_t.app.GetMainFrame()->windowTitle(); }

    CAppSandbox m_sandbox;
    CTestApp m_t{m_sandbox, {}, CTestApp::EDocument::kReal};
    // Owned by m_window once SetUp has wrapped it in a unique_ptr. This pointer is for scripting
    // and reading only, and is valid until TearDown resets m_window.
    CScriptedDocumentPrompts* m_prompts = new CScriptedDocumentPrompts;
    std::unique_ptr<CAppDocument> m_window;
};

TEST_F(AppDocument, SaveAsWritesTheFileNamesTheWindowAndJoinsTheRecentFiles) {
    EXPECT_EQ(Title(), "Untitled - Quillon Orvia");
    m_prompts->savePath = m_sandbox / "ship";  // the extension comes by itself
    EXPECT_TRUE(Run(CommandId::kFileSave)) << "an untitled document is saved through Save As";
    ASSERT_EQ(m_prompts->suggestions.size(), 1u);
    EXPECT_NE(m_prompts->suggestions[0].find("| Untitled.orv"), std::string::npos);
    const std::string path = m_sandbox / "ship.orv";
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Title(), "ship.orv - Quillon Orvia");
    // Place 0 is the newest entry.
    EXPECT_EQ(m_t.app.GetRecentFiles().Get(0), path);
    EXPECT_EQ(m_t.app.GetFolderSetting(kValueSaveOpenDir), std::filesystem::path(path).parent_path().string());

    // Save again goes to the same file without asking.
    Doc().Edit(0, EDocumentChange::kNone).MarkChanged();
    EXPECT_TRUE(Run(CommandId::kFileSave));
    // The count is still the 1 from the first save, so no second dialog was shown. The cleared
    // modified flag shows that the save did take place.
    EXPECT_EQ(m_prompts->suggestions.size(), 1u);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(AppDocument, TheSavedDocumentsPreviewIsReadFromTheFile) {
    m_prompts->savePath = m_sandbox / "preview.orv";
    ASSERT_TRUE(Run(CommandId::kFileSaveAs));
    const std::unique_ptr<C3DBitmap> picture = DocumentPreview::ReadDocumentPreview(m_sandbox / "preview.orv");
    ASSERT_TRUE(picture);
    // The document's picture in memory is the measure for the one read back from the file.
    const C3DBitmap& own = Doc().GetPreviewPicture();
    EXPECT_EQ(picture->Width(), own.Width());
    EXPECT_EQ(picture->Height(), own.Height());
    EXPECT_GT(picture->Width(), COrviaDoc::kInitialPreviewSide) << "rendered at its save";
}

// A picture of the file that cannot be decoded is left out: the document opens and the
// user is told once.
TEST_F(AppDocument, ADamagedPictureIsLeftOutAndTheUserIsToldOnce) {
    const std::string path = m_sandbox / "pictures.orv";
    m_prompts->savePath = path;
    ASSERT_TRUE(Run(CommandId::kFileSaveAs));
    // The damage is done on the extracted stream, which is then written back, so the compound file
    // around it stays well formed.
    std::vector<uint8_t> contents = CCompoundFile::ReadStream(path, CCompoundFile::kContentsStreamName);
    // Guards the patch below: if the picture no longer began at byte 12, the test would stop here
    // instead of damaging some other part of the document.
    ASSERT_EQ(contents[12], 0xFF);  // the preview's JPEG block
    // Overwrites the two bytes of the JPEG start marker, so the picture cannot be decoded while
    // the rest of the stream keeps its length and content.
    contents[12] = contents[13] = 'X';
    CCompoundFile::Write(path, {{CCompoundFile::kContentsStreamName, contents}});
    m_t.prompts->stops.clear();
    // True, because a lost picture does not make the opening fail.
    EXPECT_TRUE(m_window->OpenFile(path));
    ASSERT_EQ(m_t.prompts->stops.size(), 1u);
    EXPECT_TRUE(m_t.prompts->stops[0].text.contains("left out")) << m_t.prompts->stops[0].text.toStdString();
    EXPECT_EQ(Doc().GetPathName(), path);
}

TEST_F(AppDocument, AModifiedDocumentAsksBeforeItIsReplaced) {
    // Here proceeds is the expected result of SaveModified, and saved tells whether kept.orv
    // exists after it.
    struct CCase {
        CAppDocument::ESaveAnswer answer;
        std::string savePath;
        bool proceeds;
        bool saved;
    };
    // The saving case has to stay last. Its file remains on disk, and the cases before it check
    // that kept.orv does not exist.
    const CCase cases[] = {
        {CAppDocument::ESaveAnswer::kCancel, "", false, false},
        {CAppDocument::ESaveAnswer::kDiscard, "", true, false},
        {CAppDocument::ESaveAnswer::kSave, "", false, false},  // Save As cancelled
        {CAppDocument::ESaveAnswer::kSave, m_sandbox / "kept.orv", true, true},
    };
    for (const CCase& c : cases) {
        // Marked anew in each round, since a save clears the flag and an unchanged document would
        // not lead to a question.
        Doc().Edit(0, EDocumentChange::kNone).MarkChanged();
        m_prompts->answer = c.answer;
        m_prompts->savePath = c.savePath;
        EXPECT_EQ(m_window->SaveModified(), c.proceeds) << int(c.answer) << c.savePath;
        EXPECT_EQ(std::filesystem::exists(m_sandbox / "kept.orv"), c.saved);
    }
    // The last question was put before that round's save gave the document a name, so it still
    // says Untitled.
    EXPECT_EQ(m_prompts->questions.back(), "Untitled");
    Doc().ClearModified();
    m_prompts->questions.clear();
    EXPECT_TRUE(m_window->SaveModified());
    EXPECT_TRUE(m_prompts->questions.empty()) << "an unchanged document is not asked about";
}

TEST_F(AppDocument, OpeningASavedFileThroughTheApplication) {
    m_prompts->savePath = m_sandbox / "saved.orv";
    ASSERT_TRUE(Run(CommandId::kFileSaveAs));
    // File New takes the saved name off the window, so the title checked at the end can only come
    // from the opening.
    ASSERT_TRUE(Run(CommandId::kFileNew));
    EXPECT_EQ(Title(), "Untitled - Quillon Orvia");
    // Two sets of prompts are in play: m_t.prompts chooses the file to open, m_prompts the path to
    // save to.
    m_t.prompts->chosen = QString::fromStdString(m_sandbox / "saved.orv");
    EXPECT_TRUE(Run(CommandId::kFileOpen));
    EXPECT_EQ(Doc().GetPathName(), m_sandbox / "saved.orv");
    EXPECT_EQ(Title(), "saved.orv - Quillon Orvia");
    EXPECT_TRUE(m_t.prompts->stops.empty());
}

// A template finished in the Startup Wizard is a new, untitled scene: the window's title
// says so, as Save's proposed name does, whatever document was open before.
TEST_F(AppDocument, ATemplateFinishedInTheWizardIsTitledUntitledAsSaveProposes) {
    // Saved under a name first, so that there is an old path and title for the template to
    // replace.
    m_prompts->savePath = m_sandbox / "old.orv";
    ASSERT_TRUE(Run(CommandId::kFileSaveAs));
    ASSERT_EQ(Title(), "old.orv - Quillon Orvia");
    const std::string folder = std::string(ORVIA_SHIPPED_TEMPLATES) + "/metal";
    const CLoadedTemplates loaded = WizardCatalogue::LoadTemplates(folder);
    ASSERT_FALSE(loaded.templates.empty());
    CAppWizardHost host(m_t.app, *m_window, nullptr);
    // What the wizard's Finish does with a text effect.
    EXPECT_EQ(ApplyTemplate(*loaded.templates[0], folder, host.GetWizardDocument()).messageId, 0);
    // Called once the template is in the document; the path and the title are checked after it.
    host.DocumentRebuilt();
    EXPECT_EQ(Doc().GetPathName(), "");
    EXPECT_EQ(Title(), "Untitled - Quillon Orvia");
    m_prompts->savePath.clear();  // the save dialog is cancelled
    Run(CommandId::kFileSave);
    // The first suggestion came from the Save As at the start of the test, the second from this
    // Save.
    ASSERT_EQ(m_prompts->suggestions.size(), 2u);
    EXPECT_NE(m_prompts->suggestions[1].find("| Untitled.orv"), std::string::npos);
}

TEST_F(AppDocument, ADamagedFileIsReportedAndTheDocumentStaysAsItWas) {
    const std::string damaged = m_sandbox / "damaged.orv";
    // Plain text is no compound file, so the opening fails before there is a scene to show.
    WriteWholeFile(damaged, "not a scene");
    EXPECT_FALSE(m_t.app.OpenDocumentFile(damaged));
    ASSERT_EQ(m_t.prompts->stops.size(), 1u);
    EXPECT_TRUE(m_t.prompts->stops[0].text.contains(QString::fromStdString(damaged)));
    // The failed opening leaves the untitled document in place, without the damaged file's path or
    // name.
    EXPECT_EQ(Doc().GetPathName(), "");
    EXPECT_EQ(Title(), "Untitled - Quillon Orvia");
    EXPECT_EQ(m_t.app.GetFolderSetting(kValueSaveOpenDir), "") << "only an opened file counts";
}

}  // namespace

namespace {

// Built without the fixture, because the application's own document and its links to the view are
// what is checked.
TEST(AppView, TheViewFillsTheWindowOnTheProgramsDocument) {
    CAppSandbox sandbox;
    CTestApp t(sandbox, {}, CTestApp::EDocument::kReal);
    ASSERT_TRUE(t.Start());
    COrviaView* view = t.app.GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(t.app.GetMainFrame()->centralWidget(), view);
    // Compared through the interface type, since the address of a base part may differ from that
    // of the whole object. The next check covers the link in the other direction, from document to
    // view.
    EXPECT_EQ(&view->GetDocument(), static_cast<IEditDocument*>(&t.app.GetAppDocument()->GetDocument()));
    EXPECT_EQ(t.app.GetOrviaDoc()->GetView(), static_cast<IDocumentView*>(view));
    CCommandRouter& router = t.app.GetMainFrame()->GetRouter();
    // Scale to Frame is handled by the view and Save by the document. The command run below
    // therefore enters at the view, yet it is the document that ends up modified.
    EXPECT_EQ(router.FindHandler(CommandId::kScaleToFrame), ECommandSlot::kView);
    EXPECT_EQ(router.FindHandler(CommandId::kFileSave), ECommandSlot::kDocument);

    // Scale to Frame goes through the document: an undo step named "Aspect Ratio".
    EXPECT_TRUE(t.app.GetMainFrame()->GetActions().Execute(CommandId::kScaleToFrame));
    EXPECT_TRUE(t.app.GetOrviaDoc()->IsModified());
    // Succeeds only if the command left a step to undo.
    EXPECT_TRUE(t.app.GetOrviaDoc()->Undo());
}

TEST(AppView, PrintingFromTheCommandLineEndsTheProgram) {
    CAppSandbox sandbox;
    // The file named after /p is never created, so the print run fails at the opening.
    CTestApp t(sandbox, {"/p", sandbox / "missing.orv"}, CTestApp::EDocument::kReal);
    // False ends the program without entering its normal run; the outcome is left in the exit
    // code.
    EXPECT_FALSE(t.app.InitInstance());
    EXPECT_EQ(t.app.GetExitCode(), 1) << "nothing was printed";
    ASSERT_EQ(t.prompts->stops.size(), 1u) << "the file that failed to open is reported";
}

}  // namespace

// File > Export Model... as a user goes through it: the dialog (STL, 40 mm), the save
// dialog with a name typed without its suffix, and the report; the file is there.
TEST_F(AppDocument, ExportModelGoesFromTheMenuThroughItsDialogsToTheFile) {
    Doc().GetScene().AddObject(CreateSolid(kTypeCone));
    const std::string folder = m_sandbox / "";
    QString report;
    // The handlers are nested in the order in which the dialogs appear: export settings, save
    // dialog, report. Each one registers the next before it closes its own dialog, because the
    // next may come up at once and would otherwise wait for an answer.
    AnswerNextModalOf<QDialog>([&](QDialog* dialog) {
        ASSERT_EQ(dialog->objectName(), QString::number(CModelExportDialog::kDialogId));
        QTest::mouseClick(dialog->findChild<QRadioButton*>(QString::number(CModelExportDialog::kFirstTypeId + 2)),
                          Qt::LeftButton);
        auto* height = dialog->findChild<QLineEdit*>(QString::number(CModelExportDialog::kHeightId));
        // Selected first so that the typed 40 replaces the preset height; without this the digits
        // would be added to it.
        height->selectAll();
        QTest::keyClicks(height, "40");
        AnswerNextModalOf<QFileDialog>([&](QFileDialog* files) {
            files->selectFile(QString::fromStdString(folder + "cone"));
            AnswerNextModalOf<QMessageBox>([&](QMessageBox* box) {
                report = box->text();
                box->accept();
            });
            // QFileDialog's accept is protected, so it is called by name. Queued, it runs from the
            // event loop after this handler has returned.
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("IDOK")), Qt::LeftButton);
    });
    EXPECT_TRUE(Run(CommandId::kExportModel));
    // Keeps processing events until the report has been read or the wait times out, so the checks
    // do not depend on its coming before Run returns.
    QTRY_VERIFY(!report.isEmpty());
    EXPECT_EQ(report, QStringLiteral("File Exported Correctly"));
    const std::string stl = folder + "cone.stl";
    ASSERT_TRUE(std::filesystem::exists(stl));
    // The binary STL of a closed cone: 84 header bytes and 50 a triangle.
    EXPECT_EQ((std::filesystem::file_size(stl) - 84) % 50, 0u);
    EXPECT_GT(std::filesystem::file_size(stl), 84u + 50 * 20);
}

namespace {

// Fills the Export Animation dialog: the type button at `format`, the length, rate and size,
// one pass; then names the file in the save dialog.
void AnswerAnimationDialogs(int format, const char* seconds, const char* fps, const std::string& file) {
    // Only registers the handlers and returns, so it has to be called before the command. They run
    // later and therefore capture by value. The two char pointers are copied as pointers, so their
    // texts must still exist then, as string literals do.
    AnswerNextModalOf<QDialog>([=](QDialog* dialog) {
        ASSERT_EQ(dialog->objectName(), QString::number(CAnimationExportDialog::kDialogId));
        QTest::mouseClick(
            dialog->findChild<QRadioButton*>(QString::number(CAnimationExportDialog::kFirstFormatId + format)),
            Qt::LeftButton);
        const std::pair<int, const char*> boxes[] = {{CAnimationExportDialog::kSecondsId, seconds},
                                                     {CAnimationExportDialog::kFpsId, fps},
                                                     {CAnimationExportDialog::kWidthId, "96"},
                                                     {CAnimationExportDialog::kHeightId, "64"},
                                                     {CAnimationExportDialog::kPassesId, "1"}};
        for (const auto& [id, text] : boxes) {
            auto* box = dialog->findChild<QLineEdit*>(QString::number(id));
            // Replaces the preset value instead of typing onto it.
            box->selectAll();
            QTest::keyClicks(box, QString::fromUtf8(text));
        }
        // In place before the click on IDOK, which brings up the save dialog.
        AnswerNextModalOf<QFileDialog>([=](QFileDialog* files) {
            files->selectFile(QString::fromStdString(file));
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("IDOK")), Qt::LeftButton);
    });
}

}  // namespace

// File > Export Animation... as a user goes through it: the dialog (GIF, half a second at 8
// frames a second), the save dialog with a name typed without its suffix, the progress
// window counting the frames, and the report; ImageMagick reads four frames back.
TEST_F(AppDocument, ExportAnimationGoesFromTheMenuThroughItsDialogsToTheFile) {
    Doc().GetScene().AddObject(CreateSolid(kTypeCone));
    const std::string folder = m_sandbox / "";
    // Half a second at 8 frames a second is 0.5 * 8 = 4 frames, the number expected in the
    // progress text and in the finished file.
    AnswerAnimationDialogs(0, "0.5", "8", folder + "spin");
    QString progressText, report;
    // The label is read while the export is still running. The report comes after it, so its
    // handler is registered from in here.
    AnswerNextModalOf<QProgressDialog>([&](QProgressDialog* progress) {
        progressText = progress->labelText();
        AnswerNextModalOf<QMessageBox>([&](QMessageBox* box) {
            report = box->text();
            box->accept();
        });
    });
    EXPECT_TRUE(Run(CommandId::kExportAnimation));
    QTRY_VERIFY(!report.isEmpty());
    EXPECT_EQ(report, QStringLiteral("File Exported Correctly"));
    EXPECT_TRUE(progressText.contains(QStringLiteral(" of 4"))) << progressText.toStdString();
    const std::string gif = folder + "spin.gif";
    ASSERT_TRUE(std::filesystem::exists(gif));
    // Prints one line a frame: width, height and the delay in hundredths of a second. The 96x64 is
    // what AnswerAnimationDialogs typed in.
    const std::optional<std::string> frames = RunCommand("identify -format '%wx%h %T\\n' '" + gif + "'");
    ASSERT_TRUE(frames);
    // 1/8 s is 12.5 hundredths, written as 13.
    EXPECT_EQ(*frames, "96x64 13\n96x64 13\n96x64 13\n96x64 13\n");
    // With this variable set, the frames are also put side by side in one picture for viewing. The
    // result is not checked, so it cannot fail the test.
    if (const char* keep = std::getenv("ORVIA_KEEP_PICTURES"))
        RunCommand("convert '" + gif + "' +append '" + keep + "/animation-frames.png'");
}

// Cancel in the progress window stops between frames and leaves neither the file nor any
// frame of a PNG set.
TEST_F(AppDocument, CancellingTheAnimationLeavesNoFile) {
    Doc().GetScene().AddObject(CreateSolid(kTypeCone));
    // A folder of its own, since the sandbox holds other files and the check at the end needs one
    // that only the export writes to.
    const std::string folder = m_sandbox / "out/";
    std::filesystem::create_directories(folder);
    // Format 3 is the PNG set. Four seconds at 12 frames a second make 48 frames, so plenty are
    // still to come when Cancel is clicked.
    AnswerAnimationDialogs(3, "4", "12", folder + "frames");
    bool cancelled = false;
    AnswerNextModalOf<QProgressDialog>([&](QProgressDialog* progress) {
        // No name is given, so this takes the first push button found in the progress window, its
        // Cancel.
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        cancelled = true;
    });
    // True although the export was cancelled: the command was handled.
    EXPECT_TRUE(Run(CommandId::kExportAnimation));
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // No modal window may be left open, neither the progress window nor a report.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
