// Cut, Copy and Paste through the X server's real clipboard, with another program (xclip)
// on the other side: it reads the pictures and the text the program copied, and the program
// pastes the text and the picture it put there. The program serves its clipboard only while
// its event loop runs, so every exchange waits for the other program with events processed.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <memory>

#include "app/CCommandActions.h"
#include "app/CMainFrame.h"
#include "commands/CCmdUI.h"
#include "document/COrviaDoc.h"
#include "document/ClipboardFormats.h"
#include "panels/CFontComboBox.h"
#include "panels/CTextTabWindow.h"
#include "panels/PanelIds.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DScene.h"
#include "scene/C3DText.h"
#include "picture/PictureReader.h"
#include "picture/PictureWriter.h"
#include "tests/app/widgets/AppTestSupport.h"
#include "toolkit/CPaletteManager.h"
#include "view/COrviaView.h"

namespace {

// Drives the running program's clipboard commands and checks them against a second process, xclip.
// RunToEnd and ReadClipboard fetch what the program copied, while COtherOwner goes the other way
// and holds foreign data for the program to paste. The Clipboard fixture starts the program in a
// sandbox and reaches its document, scene and commands by id. A COtherOwner has to stay in scope
// until the paste is done, because its data goes when its process ends. Each wait on xclip ends
// after kWaitMs milliseconds at the latest.
constexpr int kWaitMs = 10000;

// Runs the other program to its end while this one keeps serving its clipboard.
QByteArray RunToEnd(const QStringList& arguments, const QByteArray& input = QByteArray()) {
    QProcess process;
    process.start(QStringLiteral("xclip"), arguments);
    // If xclip cannot start, the failure is recorded and empty bytes come back, so the caller goes
    // on with no data instead of waiting.
    if (!process.waitForStarted(kWaitMs)) {
        ADD_FAILURE() << "xclip did not start (scripts/install-deps installs it)";
        return {};
    }
    process.write(input);
    // Closing the input gives xclip its end of file; a process that reads to the end would
    // otherwise keep waiting.
    process.closeWriteChannel();
    QElapsedTimer timer;
    timer.start();
    // The two calls take turns: processEvents answers xclip's request for data this program owns,
    // and waitForFinished notices the exit. With the second call alone, xclip would wait for an
    // answer that never comes, until the deadline.
    while (process.state() != QProcess::NotRunning && timer.elapsed() < kWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        process.waitForFinished(10);
    }
    // Still running here means the deadline passed. The process is killed and waited for, and
    // whatever it had written so far is still returned.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "xclip did not finish: " << arguments.join(' ').toStdString();
    }
    return process.readAllStandardOutput();
}

// The type is the X target to ask for. The special target TARGETS returns the names of the formats
// on offer, which lets tests check what is missing as well.
QByteArray ReadClipboard(const char* type) {
    return RunToEnd({"-selection", "clipboard", "-t", QString::fromLatin1(type), "-o"});
}

// Another program that owns the clipboard with these bytes until the test ends.
class COtherOwner {
public:
    COtherOwner(const char* type, const QByteArray& bytes) {
        // With -quiet xclip stays in the foreground, so m_process is the real owner. By default it
        // moves to the background, where killing the started process would not free the clipboard.
        m_process.start(QStringLiteral("xclip"),
                        {"-quiet", "-selection", "clipboard", "-t", QString::fromLatin1(type), "-i"});
        EXPECT_TRUE(m_process.waitForStarted(kWaitMs));
        m_process.write(bytes);
        // xclip takes the clipboard only after it has read its input to the end.
        m_process.closeWriteChannel();
        // It owns the clipboard once this program has lost it and sees its format there.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kWaitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QClipboard* clipboard = QGuiApplication::clipboard();
            // Ownership is tested first, because this program's own earlier copy could offer the
            // same format and end the wait too soon.
            const QMimeData* data = clipboard->ownsClipboard() ? nullptr : clipboard->mimeData();
            if (data && data->hasFormat(QString::fromLatin1(type)))
                return;
        }
        ADD_FAILURE() << "the other program's " << type << " never reached the clipboard";
    }
    // Killing the process gives up its hold on the clipboard, so the data does not reach the next
    // test.
    ~COtherOwner() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

// Bytes that cannot be read record a failure but do not stop the test; the caller still gets the
// info object.
CPictureInfo InfoOf(const QByteArray& bytes) {
    CPictureInfo info;
    EXPECT_TRUE(PictureReader::ReadInfoFromMemory(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                  size_t(bytes.size()), info));
    return info;
}

class Clipboard : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so Doc and the tests may
    // dereference these pointers without checking them again.
    void SetUp() override {
        ASSERT_TRUE(m_t.Start());
        ASSERT_NE(m_t.app.GetOrviaDoc(), nullptr);
        ASSERT_NE(m_t.app.GetView(), nullptr);
    }

    COrviaDoc& Doc() { return *m_t.app.GetOrviaDoc(); }
    C3DScene& Scene() { return Doc().GetScene(); }
    bool Run(int id) { return m_t.app.GetMainFrame()->GetActions().Execute(id); }
    // Asks the command router for the state of a command without running it.
    bool IsEnabled(int id) {
        CCmdUI ui(id);
        m_t.app.GetMainFrame()->GetRouter().Update(ui);
        return ui.IsEnabled();
    }

    // The sandbox is declared before the program that uses it, so it is built first and destroyed
    // last.
    CAppSandbox m_sandbox;
    CTestApp m_t{m_sandbox, {}, CTestApp::EDocument::kReal};
};

TEST_F(Clipboard, AnotherProgramReadsTheCopiedPicturesAndText) {
    C3DSceneObject* text = Doc().AddText("Hello", "Arial", 0, 0, false);
    // With nothing selected, Copy takes the whole scene.
    Scene().ClearSelection();
    ASSERT_TRUE(Run(CommandId::kEditCopy));
    // The whole scene at the view's height, in the scene's proportions.
    const int height = m_t.app.GetView()->height();
    // Rounded to the nearest pixel: a height of 600 and a ratio of 1.3333 give 799.98, so 800.
    const int width = int(std::lround(height * Scene().GetAspectRatio()));
    for (const char* type : {"image/png", "image/bmp"}) {
        SCOPED_TRACE(type);
        const CPictureInfo info = InfoOf(ReadClipboard(type));
        EXPECT_EQ(info.width, width);
        EXPECT_EQ(info.height, height);
    }
    // A copy of the whole scene offers pictures only; the private format needs a selected object.
    EXPECT_FALSE(ReadClipboard("TARGETS").contains(ClipboardFormats::kPrivateMimeType));

    Scene().SelectObject(text);
    ASSERT_TRUE(Run(CommandId::kEditCopy));
    const QByteArray targets = ReadClipboard("TARGETS");
    for (const char* type : {ClipboardFormats::kPrivateMimeType, "text/plain", "image/png", "image/bmp"})
        EXPECT_TRUE(targets.contains(type)) << type << " in " << targets.toStdString();
    EXPECT_EQ(ReadClipboard("text/plain"), QByteArray("Hello"));
    for (const char* type : {"image/png", "image/bmp"}) {
        SCOPED_TRACE(type);
        const CPictureInfo info = InfoOf(ReadClipboard(type));
        // A selected object is copied as a picture of fixed size, whatever the height of the view.
        EXPECT_EQ(info.width, 100);
        EXPECT_EQ(info.height, 100);
    }
}

TEST_F(Clipboard, CutTakesTheObjectAndPasteBringsItBackAtTheOrigin) {
    C3DSceneObject* text = Doc().AddText("Round trip", "Arial", 0, 0, false);
    // Moved off the origin so that x = 0 after the paste shows that the position was reset and not
    // carried along.
    text->SetTranslation(C3DVec(3, 0, 0));
    ASSERT_TRUE(IsEnabled(CommandId::kEditCut));
    ASSERT_TRUE(Run(CommandId::kEditCut));
    EXPECT_TRUE(Scene().GetObjects().empty());
    EXPECT_TRUE(IsEnabled(CommandId::kEditPaste));
    ASSERT_TRUE(Run(CommandId::kEditPaste));
    ASSERT_EQ(Scene().GetObjects().size(), 1u);
    const auto* pasted = dynamic_cast<const C3DText*>(Scene().GetObjects()[0].get());
    ASSERT_TRUE(pasted) << "the private format, not the plain text, was pasted";
    EXPECT_EQ(pasted->GetText(), "Round trip");
    EXPECT_FLOAT_EQ(pasted->GetTransform().translation.x, 0);
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Insert Text");
}

TEST_F(Clipboard, CopyAndCutAreDisabledInSpotlightMode) {
    Doc().AddText("Lit", "Arial", 0, 0, false);
    EXPECT_TRUE(IsEnabled(CommandId::kEditCopy));
    EXPECT_TRUE(IsEnabled(CommandId::kEditCut));
    m_t.app.GetView()->SetSpotlightMode(1);
    EXPECT_FALSE(IsEnabled(CommandId::kEditCopy));
    EXPECT_FALSE(IsEnabled(CommandId::kEditCut));
    m_t.app.GetView()->SetSpotlightMode(0);
    // Without a selection Copy still has the whole scene to take, but Cut has no object to remove.
    Scene().ClearSelection();
    EXPECT_TRUE(IsEnabled(CommandId::kEditCopy));
    EXPECT_FALSE(IsEnabled(CommandId::kEditCut));
}

TEST_F(Clipboard, TextCopiedInAnotherProgramPastesAsATextObject) {
    // Made in the face the Text panel shows.
    auto* panel = qobject_cast<CTextTabWindow*>(
        CPaletteManager::Find(CPaletteManager::kProgramManagerId)->FindTabWindow(PanelId::kText));
    ASSERT_NE(panel, nullptr);
    panel->GetFontList().SelectFace("Courier New");
    // Only the first line becomes the text of the object; the second is dropped.
    COtherOwner other("text/plain", "Copied elsewhere\nsecond line");
    ASSERT_TRUE(IsEnabled(CommandId::kEditPaste));
    ASSERT_TRUE(Run(CommandId::kEditPaste));
    ASSERT_EQ(Scene().GetObjects().size(), 1u);
    const auto* text = dynamic_cast<const C3DText*>(Scene().GetObjects()[0].get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), "Copied elsewhere");
    EXPECT_EQ(text->GetFontName(), "Courier New");
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Insert Text");
}

TEST_F(Clipboard, APictureFromAnotherProgramPastesAsTheBackdrop) {
    CPicture picture;
    // Unequal sides, 30 by 20, would reveal a swap of width and height.
    picture.Allocate(30, 20, 24, 180);
    std::vector<uint8_t> png;
    ASSERT_TRUE(PictureWriter::Encode(EPictureFormat::kPng, picture, 24, 96, png));
    COtherOwner other("image/png", QByteArray(reinterpret_cast<const char*>(png.data()), int(png.size())));
    ASSERT_TRUE(IsEnabled(CommandId::kEditPaste));
    ASSERT_TRUE(Run(CommandId::kEditPaste));
    ASSERT_TRUE(Scene().HasBackgroundImage());
    EXPECT_EQ(Scene().GetBackgroundImage()->Width(), 30);
    EXPECT_EQ(Scene().GetBackgroundImage()->Height(), 20);
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Add Background Image");
    EXPECT_TRUE(Scene().GetObjects().empty());
}

TEST_F(Clipboard, DamagedPrivateDataFromAnotherProgramChangesNothing) {
    COtherOwner other(ClipboardFormats::kPrivateMimeType, "not an archive at all");
    // Cleared just before the paste, so that IsModified reports on the paste alone.
    Doc().ClearModified();
    // Execute returns true even though the data is rejected, so the result does not tell whether
    // something was pasted.
    EXPECT_TRUE(Run(CommandId::kEditPaste));
    EXPECT_TRUE(Scene().GetObjects().empty());
    EXPECT_EQ(Doc().GetUndoStack().GetUndoCount(), 0u);
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
