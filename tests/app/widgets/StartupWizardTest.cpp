// The Startup Wizard on the screen: its sheet walked through the four ways to start with
// real clicks and typing, and what Finish builds into the document.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/C3DFileDialog.h"
#include "app/CHintBox.h"
#include "app/CStartupSheet.h"
#include "app/CStartupWizard.h"
#include "app/CWizardQuestionsDialog.h"
#include "document/DocumentPreview.h"
#include "document/COrviaDoc.h"
#include "document/IDocumentSettings.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DCube.h"
#include "scene/C3DScene.h"
#include "scene/C3DText.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"
#include "wizards/CStartupFlow.h"
#include "wizards/CWizardDescriptor.h"
#include "tests/support/CTempDir.h"
#include "wizards/WizardAuthoring.h"
#include "tests/wizards/WizardTestSupport.h"

namespace {

namespace fs = std::filesystem;

using WizardTestSupport::NewDocument;

// Walks the Startup Wizard's sheet with real clicks and compares the resulting scene and the
// requests made to the application. AddTemplate writes scenes and their question files to a
// temporary folder and registers the category in a settings file, where the catalogue finds them.
// RunWizard starts the wizard and hands the shown sheet to the test's own function, and
// CRecordingHost stands in for the application and logs its calls. Templates have to be added
// before the wizard runs. Further tests cover path shortening, the making of a template from a
// document, and a category whose folder is gone.
std::vector<std::string> Texts(const COrviaDoc& doc) {
    return WizardTestSupport::Texts(doc.GetScene());
}

// A host that records what the wizard asks of the application.
class CRecordingHost : public IStartupWizardHost {
public:
    explicit CRecordingHost(const fs::path& folder)
        : machine(CSettingsKey::OnFile(ESettingsScope::kMachine, (folder / "machine.conf").string())),
          catalogue(machine),
          doc(NewDocument()) {}

    COrviaDoc& GetWizardDocument() override { return *doc; }
    IWizardCatalogue& GetCatalogue() override { return catalogue; }
    std::vector<std::string> GetRecentFiles() const override { return recent; }
    void NewBlankDocument() override { calls.push_back("new"); }
    void OpenExistingDocument(const std::string& path) override { calls.push_back("open " + path); }
    void DocumentRebuilt() override { calls.push_back("rebuilt"); }
    void ShowExclamation(const std::string& text) override { calls.push_back("message " + text); }
    std::string BrowseForScene(QWidget*) override { return browsed; }
    std::unique_ptr<C3DBitmap> ReadPreview(const std::string& path) override {
        return DocumentPreview::ReadDocumentPreview(path);
    }

    // The catalogue is built on this key, so the key must be declared before it; members are built
    // in the order of declaration.
    CSettingsKey machine;
    CSettingsWizardCatalogue catalogue;
    std::unique_ptr<COrviaDoc> doc;
    std::vector<std::string> recent;
    // Holds the requests in the order they came. Tests that compare the whole list therefore also
    // fail on a request that should not have been made.
    std::vector<std::string> calls;
    // The path BrowseForScene hands back without opening a dialog; a test sets it before the run.
    std::string browsed;
};

class StartupWizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.IsValid());
        m_folder = m_dir.Path();
        // The folder is new for each test, so machine.conf starts without categories.
        m_host = std::make_unique<CRecordingHost>(m_folder);
    }

    // A scene document with `texts` text objects and its template asking `questions` of
    // them, in the folder of a category registered for `mode`.
    void AddTemplate(const std::string& section, const std::string& category, const std::string& name, int texts,
                     int questions) {
        const fs::path folder = m_folder / category;
        fs::create_directories(folder);
        // The key is the section and the category, such as TextWizards\Chrome. A second template
        // in the same category writes the same two values again.
        m_host->machine.WriteString(section + "\\" + category, kValueWizardDirectory, folder.string());
        m_host->machine.WriteString(section + "\\" + category, kValueWizardHint, category + " hint");
        auto doc = NewDocument();
        for (int i = 0; i < texts; ++i)
            doc->AddText("Sample " + std::to_string(i), "Arial", 0, 0, false);
        // Names have to be given before the save, because the questions find their texts by name
        // in the saved file. With texts alone in the scene the names run from OBJECT_0.
        WizardAuthoring::NameTextObjects(doc->GetScene());
        ASSERT_TRUE(doc->Save((folder / (name + ".orv")).string()));
        auto descriptor = WizardAuthoring::BeginTemplate(*doc);
        descriptor->SetDescription(name);
        // The number of questions may exceed the number of texts. With 1 text and 2 questions, the
        // second one names OBJECT_1, which the scene does not hold.
        for (int q = 0; q < questions; ++q)
            descriptor->AddQuestion(CWizardQuestion("OBJECT_" + std::to_string(q), "Question " + std::to_string(q),
                                                    "Sample " + std::to_string(q)));
        ASSERT_TRUE(descriptor->SaveToFile((folder / (name + ".3DW")).string()));
    }

    template <class T>
    static T* Find(QWidget* root, int id) {
        // Widgets carry their control id as object name. Some ids, such as 1007 and 1012, are used
        // on more than one page, so searching from the current page avoids finding a widget of
        // another one. A miss records a failure and returns null.
        T* found = root->findChild<T*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    static void Click(QAbstractButton* button) {
        // A failure here leaves Click only, and the caller carries on with its next step.
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
        // Near the left edge: a radio button takes clicks only on its mark and label.
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(std::min(10, button->width() / 2), button->height() / 2));
    }

    // Runs the wizard; `drive` clicks through the shown sheet.
    bool RunWizard(const std::function<void(CStartupSheet&)>& drive) {
        CStartupWizard wizard(*m_host, nullptr);
        bool driven = false;
        // Run does not return while the sheet is open, so the clicks have to come from this hook,
        // which is called with the sheet on the screen.
        wizard.SetShownHook([&](CStartupSheet& sheet) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&sheet));
            drive(sheet);
            driven = true;
            if (sheet.isVisible())
                sheet.reject();  // a drive that failed half-way must not leave the test waiting
        });
        // True when the wizard was finished, false when it was cancelled.
        const bool finished = wizard.Run();
        // Catches a run that ended without showing the sheet, in which none of the checks inside
        // drive would have been made.
        EXPECT_TRUE(driven);
        return finished;
    }

    CTempDir m_dir;
    fs::path m_folder;
    std::unique_ptr<CRecordingHost> m_host;
};

TEST_F(StartupWizardTest, TextEffectWithCategoriesAndThreeQuestions) {
    AddTemplate("TextWizards", "Chrome", "Shiny", 1, 1);
    AddTemplate("TextWizards", "Stone", "Carved", 3, 3);
    AddTemplate("TextWizards", "Stone", "Alone", 1, 0);
    const bool finished = RunWizard([&](CStartupSheet& sheet) {
        // A text effect still needs a template, so the start page offers no Finish for it.
        EXPECT_FALSE(sheet.FinishButton()->isVisible());
        Click(sheet.NextButton());
        ASSERT_EQ(sheet.CurrentPage()->objectName(), "286");
        auto* second = Find<QRadioButton>(&sheet, 1023);
        EXPECT_EQ(second->text(), "Stone");
        // Two categories are registered, so the third button stays hidden.
        EXPECT_FALSE(Find<QRadioButton>(&sheet, 1024)->isVisible());
        Click(second);
        EXPECT_EQ(Find<CHintBox>(sheet.CurrentPage(), CHintBox::kControlId)->GetBody(), "Stone hint");
        Click(sheet.NextButton());
        ASSERT_EQ(sheet.CurrentPage()->objectName(), "264");
        auto* list = Find<QListWidget>(sheet.CurrentPage(), 1007);
        ASSERT_EQ(list->count(), 2);
        // Alone comes first although it was added after Carved, so the rows do not follow the
        // order of adding.
        EXPECT_EQ(list->item(0)->text(), "Alone");
        EXPECT_TRUE(sheet.FinishButton()->isVisible());  // no questions: finish from here
        // Carved has three questions, so Next leads on to them.
        list->setCurrentRow(1);
        EXPECT_FALSE(Find<CPreviewFrame>(sheet.CurrentPage(), 1012)->GetPicture().isNull());
        Click(sheet.NextButton());
        ASSERT_EQ(sheet.CurrentPage()->objectName(), "230");
        for (int q = 0; q < 3; ++q) {
            // The page is asked for again in each turn, so label and answer box belong to the
            // question now showing.
            EXPECT_EQ(Find<QLabel>(sheet.CurrentPage(), 1020)->text(), "Question " + QString::number(q));
            auto* answer = Find<QPlainTextEdit>(sheet.CurrentPage(), 1001);
            EXPECT_EQ(answer->toPlainText(), "Sample " + QString::number(q));
            answer->selectAll();
            QTest::keyClicks(answer, "Mine " + QString::number(q));
            // Next shows for questions 0 and 1; on the last one, q = 2, only Finish leads on.
            EXPECT_EQ(sheet.NextButton()->isVisible(), q < 2);
            if (q == 1) {
                // Ctrl+Enter starts a new line; Enter alone goes on.
                QTest::keyClick(answer, Qt::Key_Return, Qt::ControlModifier);
                QTest::keyClicks(answer, "more");
                QTest::keyClick(answer, Qt::Key_Return);
            } else {
                Click(q < 2 ? sheet.NextButton() : sheet.FinishButton());
            }
        }
    });
    EXPECT_TRUE(finished);
    // The line break typed into the answer reaches the scene as a carriage return.
    EXPECT_EQ(Texts(*m_host->doc), (std::vector<std::string>{"Mine 0", "Mine 1\rmore", "Mine 2"}));
    EXPECT_TRUE(m_host->doc->IsModified());
    EXPECT_EQ(m_host->calls, (std::vector<std::string>{"rebuilt"}));
}

TEST_F(StartupWizardTest, InstantSceneWithOneCategorySkipsTheCategoryPage) {
    AddTemplate("SceneWizards", "Beach", "Sunset", 2, 0);
    const bool finished = RunWizard([&](CStartupSheet& sheet) {
        Click(Find<QAbstractButton>(&sheet, 126));
        Click(sheet.NextButton());
        // With a single category there is nothing to choose, so the template list follows the
        // start page directly.
        ASSERT_EQ(sheet.CurrentPage()->objectName(), "264");
        Click(sheet.BackButton());
        // Back skips the category page as well and returns to the start page.
        ASSERT_EQ(sheet.CurrentPage()->objectName(), "107");
        Click(sheet.NextButton());
        Click(sheet.FinishButton());
    });
    EXPECT_TRUE(finished);
    // A template without questions keeps the texts it was saved with.
    EXPECT_EQ(Texts(*m_host->doc), (std::vector<std::string>{"Sample 0", "Sample 1"}));
    // The scene comes from a template file but does not take over its path, so the document stays
    // untitled.
    EXPECT_TRUE(m_host->doc->GetPathName().empty());
}

TEST_F(StartupWizardTest, EmptySceneFinishesFromTheStartPage) {
    const bool finished = RunWizard([&](CStartupSheet& sheet) {
        Click(Find<QAbstractButton>(&sheet, 127));
        EXPECT_FALSE(sheet.NextButton()->isVisible());
        Click(sheet.FinishButton());
    });
    EXPECT_TRUE(finished);
    // The host is asked for a blank document and for nothing else; no rebuilt notice follows.
    EXPECT_EQ(m_host->calls, (std::vector<std::string>{"new"}));
}

TEST_F(StartupWizardTest, ExistingSceneListsRecentFilesWithPreviewsAndBrowses) {
    AddTemplate("SceneWizards", "Beach", "Sunset", 1, 0);
    const std::string recent = (m_folder / "Beach" / "Sunset.orv").string();
    // The two empty entries are skipped and the missing file is kept, so four entries give two
    // rows.
    m_host->recent = {recent, "", (m_folder / "gone.orv").string(), ""};
    m_host->browsed = (m_folder / "other.orv").string();
    const bool finished = RunWizard([&](CStartupSheet& sheet) {
        Click(Find<QAbstractButton>(&sheet, 111));
        Click(sheet.NextButton());
        ASSERT_EQ(sheet.CurrentPage()->objectName(), "422");
        auto* list = Find<QListWidget>(sheet.CurrentPage(), 1007);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->toolTip().toStdString(), recent);
        // No row has been set yet, so the preview shows that the first one is selected from the
        // start.
        EXPECT_FALSE(Find<CPreviewFrame>(sheet.CurrentPage(), 1012)->GetPicture().isNull());
        list->setCurrentRow(1);  // a missing file has no preview
        EXPECT_TRUE(Find<CPreviewFrame>(sheet.CurrentPage(), 1012)->GetPicture().isNull());
        // Choosing a file by browsing closes the sheet as finished, with no click on Finish.
        Click(Find<QPushButton>(sheet.CurrentPage(), 1071));
    });
    EXPECT_TRUE(finished);
    EXPECT_EQ(m_host->calls, (std::vector<std::string>{"open " + m_host->browsed}));
}

TEST_F(StartupWizardTest, CancelLeavesTheSceneAsItWas) {
    AddTemplate("TextWizards", "Chrome", "Shiny", 1, 1);
    m_host->doc->AddText("Kept", "Arial", 0, 0, false);
    const bool finished = RunWizard([&](CStartupSheet& sheet) {
        Click(sheet.NextButton());
        // This button is named by a word and not by a number, so Find cannot look it up.
        Click(sheet.findChild<QPushButton*>("IDCANCEL"));
    });
    EXPECT_FALSE(finished);
    // Going on to the template list has not touched the document; it changes only after Finish.
    EXPECT_EQ(Texts(*m_host->doc), (std::vector<std::string>{"Kept"}));
    EXPECT_TRUE(m_host->calls.empty());
}

TEST_F(StartupWizardTest, ATextMissingFromTheSceneIsReported) {
    AddTemplate("TextWizards", "Chrome", "Shiny", 1, 2);  // the second question names OBJECT_1
    const bool finished = RunWizard([&](CStartupSheet& sheet) {
        Click(sheet.NextButton());
        Click(sheet.NextButton());
        // The first Next goes to the template list, as there is one category, the second to
        // question 0 and this one to question 1.
        Click(sheet.NextButton());
        Click(sheet.FinishButton());
    });
    // A missing target does not make the wizard fail: it finishes and then reports the text it
    // could not place.
    EXPECT_TRUE(finished);
    ASSERT_EQ(m_host->calls.size(), 2u);
    EXPECT_EQ(m_host->calls[1], "message The Startup Wizard was unable to insert a text object into the scene.");
}

TEST(StartupWizardPaths, LongPathsAreShortenedToTheirStartAndFileName) {
    const QFontMetrics metrics(QApplication::font());
    const QString path = "/home/someone/a/very/long/folder/name/that/goes/on/Scene.orv";
    // A width with ample room returns the path unchanged.
    EXPECT_EQ(C3DOpenWizard::ShortenedPath(path, metrics, 100000), path);
    // When space is short, the first three characters, three dots and the file name with its slash
    // remain.
    EXPECT_EQ(C3DOpenWizard::ShortenedPath(path, metrics, 50), "/ho.../Scene.orv");
}

}  // namespace

namespace {

TEST(CreateWizard, NamesTheTextsAsksTheQuestionsAndWritesTheTemplateBeside) {
    CTempDir dir;
    const fs::path folder = dir.Path();
    auto doc = NewDocument();
    // The cube takes index 0 in the scene, so the texts at 1 and 2 become OBJECT_1 and OBJECT_2.
    // The numbers follow the place among all objects, not among the texts.
    doc->GetScene().AddObject(std::make_unique<C3DCube>());
    doc->AddText("First", "Arial", 0, 0, false);
    doc->AddText("Second", "Arial", 0, 0, false);
    const std::string path = (folder / "Sign.orv").string();
    // The document needs to be saved first, since RunCreateWizard refuses one with unsaved
    // changes.
    ASSERT_TRUE(doc->Save(path));

    std::vector<std::string> messages;
    // These callbacks take the place of the message box and the dialogs, so the run needs no user.
    CCreateWizardPrompts prompts;
    prompts.message = [&](const std::string& text) { messages.push_back(text); };
    prompts.askDescription = [](std::string& description) {
        description = "A sign";
        return true;
    };
    prompts.askQuestions = [&](CWizardDescriptor& descriptor) {
        CWizardQuestionsDialog dialog(&descriptor, doc.get());
        // Shown without a loop of its own, so the clicks below act at once and the callback can
        // return.
        dialog.show();
        auto* list = dialog.findChild<QListWidget*>("1007");
        // The scene holds three objects, but the list offers only the two texts.
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(1)->text(), "Second");
        auto* add = dialog.findChild<QPushButton*>("1076");
        QTest::mouseClick(add, Qt::LeftButton);  // nothing selected: nothing added
        list->item(0)->setSelected(true);
        // Both rows are selected, so the next Add makes one question with two targets,
        // OBJECT_1,OBJECT_2.
        list->item(1)->setSelected(true);
        QTest::keyClicks(dialog.findChild<QPlainTextEdit*>("1020"), "Your words?");
        QTest::keyClicks(dialog.findChild<QPlainTextEdit*>("1003"), "Hello");
        QTest::mouseClick(add, Qt::LeftButton);
        // Only the second row is left selected, so this Add makes a second question for OBJECT_2
        // alone. Three clicks on Add thus give two questions.
        list->item(0)->setSelected(false);
        QTest::mouseClick(add, Qt::LeftButton);
        return true;
    };
    RunCreateWizard(*doc, nullptr, prompts);

    // Naming the texts changed the document after its save, so the user is told to save again.
    EXPECT_EQ(messages, (std::vector<std::string>{"Document has been changed.\rPlease save again."}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetScene().GetObjects()[2]->GetName(), "OBJECT_2");
    CWizardDescriptor written;
    ASSERT_TRUE(written.LoadFromFile((folder / "Sign.3DW").string()));
    EXPECT_EQ(written.GetDescription(), "A sign");
    // The template stores the bare file name of the scene, without its folder.
    EXPECT_EQ(written.GetSceneFileName(), "Sign.orv");
    ASSERT_EQ(written.GetQuestions().size(), 2u);
    EXPECT_EQ(written.GetQuestions()[0]->GetTargets(), "OBJECT_1,OBJECT_2");
    EXPECT_EQ(written.GetQuestions()[0]->GetPrompt(), "Your words?");
    EXPECT_EQ(written.GetQuestions()[0]->GetAnswer(), "Hello");
    EXPECT_EQ(written.GetQuestions()[1]->GetTargets(), "OBJECT_2");

    // Changed since: refused, and nothing is written.
    fs::remove(folder / "Sign.3DW");
    messages.clear();
    RunCreateWizard(*doc, nullptr, prompts);
    EXPECT_EQ(messages, (std::vector<std::string>{"Document must be saved"}));
    EXPECT_FALSE(fs::exists(folder / "Sign.3DW"));
}

}  // namespace

namespace {

TEST_F(StartupWizardTest, AMissingTemplateFolderIsReportedAndTheCategoryPageStays) {
    AddTemplate("TextWizards", "Chrome", "Shiny", 1, 1);
    AddTemplate("TextWizards", "Stone", "Carved", 1, 1);
    // The folder goes only after it was registered, so the settings still list Chrome as a
    // category.
    fs::remove_all(m_folder / "Chrome");
    CSettingsWizardCatalogue catalogue(m_host->machine);
    CStartupFlow flow(catalogue, {});
    CStartupSheet sheet(flow, nullptr, nullptr);
    std::vector<QString> messages;
    // Set before the first click, so the message lands in the list and can be checked.
    sheet.SetMessageHandler([&](const QString& text) { messages.push_back(text); });
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    Click(sheet.NextButton());
    Click(sheet.NextButton());
    // The first Next reached the category page, and the second could not load Chrome and stayed
    // there, leaving Stone to be chosen.
    EXPECT_EQ(sheet.CurrentPage()->objectName(), "286");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith("Orvia was unable to locate the Wizard Templates."));
    // The message names the folder that was looked for.
    EXPECT_TRUE(messages[0].contains(QString::fromStdString((m_folder / "Chrome").string())));
}

}  // namespace
