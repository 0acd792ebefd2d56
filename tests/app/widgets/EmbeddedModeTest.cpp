// Editing a document for another program ("-Embedding"): Update saves it and renews its
// picture file, Save Copy As leaves the document as it was, Scale to Frame is off.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/CAppDocument.h"
#include "app/CCommandActions.h"
#include "app/CMainFrame.h"
#include "commands/CCmdUI.h"
#include "document/COrviaDoc.h"
#include "document/COrviaSrvrItem.h"
#include "document/IDocumentSettings.h"
#include "picture/PictureReader.h"
#include "tests/app/widgets/AppTestSupport.h"

namespace {

// Checks how the program treats a document it edits on behalf of another program. The fixture
// first writes scene.orv with a plain COrviaDoc, and each test then starts a CTestApp on that
// path, so the file must exist before Start. CCopyPathPrompts replaces the save dialogs: it
// answers with a path fixed in advance, and cancels if asked whether to save.
class CCopyPathPrompts : public CAppDocument::IPrompts {
public:
    explicit CCopyPathPrompts(std::string path) : m_path(std::move(path)) {}
    CAppDocument::ESaveAnswer AskToSave(QWidget*, const std::string&) override {
        return CAppDocument::ESaveAnswer::kCancel;
    }
    std::string ChooseSavePath(QWidget*, const std::string&, const std::string&) override { return m_path; }

private:
    std::string m_path;
};

// A saved document with one text, opened by the program as the other program would open it.
class EmbeddedMode : public ::testing::Test {
protected:
    void SetUp() override {
        COrviaDoc document;
        document.AddText("Embedded", "Arial", 0, 0, false);
        ASSERT_TRUE(document.OnSaveDocument(m_path));
    }

    bool IsEnabled(CTestApp& t, int id) {
        CCmdUI ui(id);
        t.app.GetMainFrame()->GetRouter().Update(ui);
        return ui.IsEnabled();
    }

    CAppSandbox m_sandbox;
    // Built from m_sandbox, so it has to be declared after it.
    const std::string m_path = m_sandbox / "scene.orv";
};

TEST_F(EmbeddedMode, ScaleToFrameIsOffOnlyWhileEmbedded) {
    for (const bool embedded : {true, false}) {
        SCOPED_TRACE(embedded);
        // Both turns open the same file and differ only in the switch. The program of one turn is
        // destroyed before the next one starts.
        CTestApp t(m_sandbox,
                   embedded ? std::vector<std::string>{"-Embedding", m_path} : std::vector<std::string>{m_path},
                   CTestApp::EDocument::kReal);
        ASSERT_TRUE(t.Start());
        EXPECT_EQ(IsEnabled(t, CommandId::kScaleToFrame), !embedded);
    }
}

TEST_F(EmbeddedMode, UpdateSavesTheDocumentAndRenewsItsPicture) {
    CTestApp t(m_sandbox, {"-Embedding", m_path}, CTestApp::EDocument::kReal);
    ASSERT_TRUE(t.Start());
    COrviaDoc& doc = *t.app.GetOrviaDoc();
    ASSERT_TRUE(doc.IsEmbedded());
    // Two inches by one at 96 dpi.
    doc.SetExtent({5080, 2540});
    doc.SetEmbeddedResolution(96);
    // Marks a change, so that the cleared modified state after Update is a result of the save.
    doc.Edit(0, EDocumentChange::kNone).MarkChanged();
    const std::string picture = COrviaSrvrItem::PictureFilePath(m_path);
    // No picture may exist yet; otherwise an old one could pass for the one Update writes.
    ASSERT_FALSE(std::filesystem::exists(picture));
    ASSERT_TRUE(t.app.GetMainFrame()->GetActions().Execute(CommandId::kFileUpdate));
    EXPECT_FALSE(doc.IsModified());
    CPictureInfo info;
    ASSERT_TRUE(PictureReader::ReadInfo(picture, info));
    // 2540 units make an inch, so 5080 / 2540 * 96 = 192 wide, and 2540 / 2540 * 96 = 96 high.
    EXPECT_EQ(info.width, 192);
    EXPECT_EQ(info.height, 96);

    // The saved document holds the change.
    COrviaDoc reread;
    // A second document reads the file from disk, so the check does not depend on what the first
    // holds in memory.
    ASSERT_TRUE(reread.OnOpenDocument(m_path));
    EXPECT_EQ(reread.GetExtent(), (CSceneExtent{5080, 2540}));
}

TEST_F(EmbeddedMode, SaveCopyAsWritesACopyAndLeavesTheDocumentAsItWas) {
    CTestApp t(m_sandbox, {"-Embedding", m_path}, CTestApp::EDocument::kReal);
    ASSERT_TRUE(t.Start());
    COrviaDoc& doc = *t.app.GetOrviaDoc();
    const std::string copy = m_sandbox / "copy.orv";
    doc.Edit(0, EDocumentChange::kNone).MarkChanged();
    const auto before = std::filesystem::last_write_time(m_path);
    {
        // A second CAppDocument on the same document brings its own prompts. The block ends its
        // life before the checks.
        CAppDocument window(doc, t.app, std::make_unique<CCopyPathPrompts>(copy));
        EXPECT_TRUE(window.DoSaveCopyAs());
    }
    // The temporary window is gone by now, so the document is given the program's own CAppDocument
    // as its frame again.
    doc.SetFrame(t.app.GetAppDocument());
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(doc.GetPathName(), m_path);
    EXPECT_TRUE(doc.IsModified()) << "the embedded document itself is not up to date";
    EXPECT_EQ(std::filesystem::last_write_time(m_path), before);
    // Unlike Update, saving a copy writes no picture file beside it.
    EXPECT_FALSE(std::filesystem::exists(COrviaSrvrItem::PictureFilePath(copy)));
}

}  // namespace
