// The program's palettes as a new user meets them and as the next run finds them again.
#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QPushButton>
#include <QToolButton>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "tests/app/widgets/AppTestSupport.h"
#include "app/CCommandActions.h"
#include "document/COrviaDoc.h"
#include "panels/CColourTabWindow.h"
#include "panels/CLibraryTabWindow.h"
#include "panels/CPropertyTabWindow.h"
#include "panels/CToolsTabWindow.h"
#include "panels/LookPanelIds.h"
#include "panels/PaletteColour.h"
#include "commands/CommandIds.h"
#include "scene/C3DCamera.h"
#include "scene/C3DCube.h"
#include "resources/strings/StringTable.h"
#include "scene/C3DScene.h"
#include "settings/CAppColourTable.h"
#include "toolkit/CColourPaletteWnd.h"
#include "toolkit/CTPSlider.h"
#include "panels/PanelIds.h"
#include "toolkit/CPalette.h"
#include "toolkit/CPaletteManager.h"
#include "toolkit/CTPBitmapButton.h"
#include "toolkit/CTabStrip.h"
#include "view/COrviaView.h"
#include "view/tools/ToolIds.h"

namespace {

// Walks the strip by index, so the vector carries the order of the tabs as well as their ids:
// {kStudio, kTools} does not equal {kTools, kStudio}.
std::vector<int> TabIds(const CPalette& palette) {
    std::vector<int> ids;
    for (int i = 0; i < palette.GetStrip().GetTabCount(); ++i)
        ids.push_back(palette.GetStrip().GetTab(i)->GetId());
    return ids;
}

// The menu is read here without being opened, so it is updated first; its check marks could be
// stale otherwise. A shown tab reads "Tools *", a hidden one "Tools".
QStringList TabsMenu(CMainFrame& frame) {
    frame.GetActions().UpdateMenu(frame.GetTabsMenu());
    QStringList entries;
    for (QAction* action : frame.GetTabsMenu()->actions())
        entries << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
    return entries;
}

CPaletteManager& Manager() {
    CPaletteManager* manager = CPaletteManager::Find(CPaletteManager::kProgramManagerId);
    EXPECT_NE(manager, nullptr);
    return *manager;
}

constexpr int kToolsEntry = 2006;  // "Tools", last of the seven sorted names

TEST(AppPanels, ANewUserFindsThreePalettesBesideTheMainWindowAndTheNextRunKeepsTheirLayout) {
    // Outlives the inner block, so both applications work on the same settings files and the
    // second run finds what the first one left.
    CAppSandbox sandbox;
    {
        CTestApp t(sandbox, {}, CTestApp::EDocument::kReal);
        ASSERT_TRUE(t.Start());
        CMainFrame& frame = *t.app.GetMainFrame();
        CPaletteManager& manager = Manager();
        struct CExpected {
            QPoint position;
            std::vector<int> tabs;
        };
        const CExpected expected[] = {
            {{488, 6}, {PanelId::kLibrary, PanelId::kProperty, PanelId::kColour}},
            {{641, 6}, {PanelId::kTools, PanelId::kStudio}},
            {{641, 190}, {PanelId::kText, PanelId::kProfile}},
        };
        // Fatal, because the loop below dereferences palettes 0 to 2.
        ASSERT_EQ(manager.GetPaletteCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const CPalette& palette = *manager.GetPalette(i);
            EXPECT_EQ(palette.pos(), expected[i].position) << i;
            EXPECT_EQ(TabIds(palette), expected[i].tabs) << i;
            EXPECT_TRUE(palette.isVisible()) << i;
            EXPECT_EQ(palette.parentWidget(), &frame);
        }
        // Beside the main window, and side by side.
        EXPECT_GT(manager.GetPalette(0)->x(), frame.frameGeometry().right());
        // With the positions above, the first palette's right edge must stay below x 641, and the
        // second's bottom edge below y 190.
        EXPECT_LT(manager.GetPalette(0)->geometry().right(), manager.GetPalette(1)->x());
        EXPECT_LT(manager.GetPalette(1)->geometry().bottom(), manager.GetPalette(2)->y());
        // The 3 + 2 + 2 tabs of the palettes give seven entries in the order of their captions,
        // which can differ from the ids: kProperty is listed as Material and kProfile as Bevel.
        EXPECT_EQ(TabsMenu(frame),
                  (QStringList{"Bevel *", "Color *", "Library *", "Material *", "Studio *", "Text *", "Tools *"}));

        // The Tools panel is usable: its buttons choose the view's tool, their hints reach
        // the hint line.
        auto* tools = qobject_cast<CToolsTabWindow*>(manager.FindTabWindow(PanelId::kTools));
        ASSERT_NE(tools, nullptr);
        ASSERT_TRUE(tools->isVisible());
        CTPBitmapButton* rotate = tools->GetButton(ToolCommandId::kRotate);
        QTest::mouseClick(rotate, Qt::LeftButton);
        EXPECT_EQ(t.app.GetView()->GetToolMode(), int32_t(EToolMode::kRotate));
        EXPECT_TRUE(rotate->isChecked());
        QEvent enter(QEvent::Enter);
        // sendEvent delivers the event before it returns, so the hint can be read at once and does
        // not depend on where the real pointer is.
        QApplication::sendEvent(tools->GetButton(ToolCommandId::kSpotlight), &enter);
        EXPECT_EQ(frame.GetHintLine()->GetMessageText(), QLatin1String("Click to select the Spotlight tool"));
        // The toolbar's way of choosing a command shows on the panel too.
        frame.GetActions().Execute(ToolCommandId::kSceneMove);
        EXPECT_TRUE(tools->GetButton(ToolCommandId::kSceneMove)->isChecked());

        // Tabs > Tools hides the tab; the entry loses its check mark.
        EXPECT_TRUE(frame.GetActions().Execute(kToolsEntry));
        // The manager still finds a hidden tab by its id, although it has left the strip: palette
        // 1 goes from {kTools, kStudio} to {kStudio}.
        EXPECT_TRUE(manager.FindTabWindow(PanelId::kTools)->IsHidden());
        EXPECT_EQ(TabIds(*manager.GetPalette(1)), std::vector<int>{PanelId::kStudio});
        EXPECT_EQ(TabsMenu(frame).last(), QLatin1String("Tools"));
        // Moves one palette away from its default of (641, 190), so that the next run can tell a
        // restored layout from a fresh default one.
        manager.GetPalette(2)->move(900, 500);
        // Choosing Rotate marked the document modified; nothing is to be saved here.
        t.app.GetOrviaDoc()->ClearModified();
        EXPECT_TRUE(frame.close());
    }
    CSettingsKey user = sandbox.User();
    EXPECT_TRUE(CPaletteManager::HasSavedLayout(user));
    int32_t index = 0;
    // index starts at 0 and a failed read ends the test, so the -10 compared below has to come
    // from the stored entry.
    ASSERT_TRUE(user.ReadNumber("Tab", "Index2855", index));
    EXPECT_EQ(index, -10);

    CTestApp again(sandbox, {}, CTestApp::EDocument::kReal);
    ASSERT_TRUE(again.Start());
    CMainFrame& frame = *again.app.GetMainFrame();
    CPaletteManager& manager = Manager();
    ASSERT_EQ(manager.GetPaletteCount(), 3);
    EXPECT_EQ(manager.GetPalette(2)->pos(), QPoint(900, 500));
    EXPECT_TRUE(manager.FindTabWindow(PanelId::kTools)->IsHidden());
    EXPECT_EQ(TabsMenu(frame).last(), QLatin1String("Tools"));
    // Shown again, Tools goes back to its place beside Studio.
    EXPECT_TRUE(frame.GetActions().Execute(kToolsEntry));
    // The order counts here: Tools returns in front of Studio, not at the end of the strip.
    EXPECT_EQ(TabIds(*manager.GetPalette(1)), (std::vector<int>{PanelId::kTools, PanelId::kStudio}));
    EXPECT_EQ(TabsMenu(frame).last(), QLatin1String("Tools *"));
}

}  // namespace

namespace {

TEST(AppPanels, TheLookPanelsWorkOnTheOpenDocumentAndFollowUndoAndTheTool) {
    CAppSandbox sandbox;
    CTestApp t(sandbox, {}, CTestApp::EDocument::kReal);
    ASSERT_TRUE(t.Start());
    CMainFrame& frame = *t.app.GetMainFrame();
    CPaletteManager& manager = Manager();
    COrviaDoc& document = *t.app.GetOrviaDoc();
    // The scene takes the cube over from the unique_ptr. The raw pointer stays good through the
    // undo steps below, which take back changes to the cube's look and do not remove it.
    C3DSceneObject* cube = document.GetScene().AddObject(std::make_unique<C3DCube>());
    document.GetScene().SelectObject(cube);
    t.app.GetView()->RefreshPanels();
    auto* colour = qobject_cast<CColourTabWindow*>(manager.FindTabWindow(PanelId::kColour));
    auto* material = qobject_cast<CPropertyTabWindow*>(manager.FindTabWindow(PanelId::kProperty));
    ASSERT_TRUE(colour && material);
    colour->RefreshControls();
    material->RefreshControls();

    // A cell of the grid colours the cube; Edit > Undo takes it back and the grid shows
    // the cube's colour again.
    const C3DColour before = cube->GetMaterial().diffuse;
    CColourPaletteWnd* grid = colour->GetGrid();
    grid->ClickCell(40);
    // The expected colour is taken from the grid and converted to the model's form, so the test
    // holds whatever colour cell 40 has.
    EXPECT_EQ(cube->GetMaterial().diffuse, PaletteToModelColour(grid->GetColour(40)));
    EXPECT_EQ(document.GetUndoStack().GetUndoName(0), "Color Change");
    ASSERT_TRUE(frame.GetActions().Execute(CommandId::kEditUndo));
    EXPECT_EQ(cube->GetMaterial().diffuse, before);
    // The cube's colour again: its first cell is selected (a new cube is 192, 192, 192 grey).
    const auto& colours = grid->GetTable()->Colours();
    // std::find stops at the first match, so if the grey stood in cells 7 and 20, the grid would
    // have to select 7.
    const auto grey = std::find(colours.begin(), colours.end(), CAppColourTable::Rgb(192, 192, 192));
    ASSERT_NE(grey, colours.end());
    EXPECT_EQ(grid->GetSelected(), int(grey - colours.begin()));

    // The shininess slider follows the object through undo.
    material->GetShininess()->setValue(90);
    // triggerAction goes the way of a user's press and emits actionTriggered, which setValue alone
    // does not. The slider stops at its maximum, so the page step from 90 has to end at 100.
    material->GetShininess()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(cube->GetShininessPercent(), 100);
    ASSERT_TRUE(frame.GetActions().Execute(CommandId::kEditUndo));
    EXPECT_EQ(material->GetShininess()->value(), cube->GetShininessPercent());
    // Rules out an undo that did nothing: slider and cube would then agree at 100 and the check
    // above would still pass.
    EXPECT_NE(cube->GetShininessPercent(), 100);

    // The strength slider applies with the Spotlight tool only.
    EXPECT_FALSE(colour->GetIntensitySlider()->isEnabled());
    frame.GetActions().Execute(ToolCommandId::kSpotlight);
    // Read straight after the command with no refresh by the test, so the change of tool itself
    // has to bring the slider up to date.
    EXPECT_TRUE(colour->GetIntensitySlider()->isEnabled());
    frame.GetActions().Execute(ToolCommandId::kMove);
    EXPECT_FALSE(colour->GetIntensitySlider()->isEnabled());

    // The Studio buttons reach the scene through the frame's routing.
    ASSERT_TRUE(frame.GetActions().Execute(StudioControl::kWideAngle));
    EXPECT_EQ(document.GetScene().GetCamera()->GetLens(), C3DCamera::kLensWideAngle);
    EXPECT_EQ(document.GetUndoStack().GetUndoName(0), "Wide Angle Lens");
    document.ClearModified();
    EXPECT_TRUE(frame.close());
}

TEST(AppPanels, TheLibraryButtonsGoThroughTheRoutingAndTheirHintsFollowTheCategory) {
    CAppSandbox sandbox;
    // Climbs from this source file through widgets, app and tests to the folder that holds tests,
    // then down to data/Gallery. The copy is made before the application starts, so the library
    // finds it in the data folder; a failed copy throws and ends the test.
    std::filesystem::copy(
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "data" / "Gallery",
        sandbox.DataFolder() + "/Gallery", std::filesystem::copy_options::recursive);
    CTestApp t(sandbox, {}, CTestApp::EDocument::kReal);
    ASSERT_TRUE(t.Start());
    CMainFrame& frame = *t.app.GetMainFrame();
    auto* library = qobject_cast<CLibraryTabWindow*>(Manager().FindTabWindow(PanelId::kLibrary));
    ASSERT_NE(library, nullptr);
    ASSERT_EQ(library->GetStore().GetCategories().size(), 5u);
    // Controls carry their id in decimal as object name, and findChild matches the class too: Add
    // and Delete are QPushButtons, the category buttons QToolButtons.
    QPushButton* add = library->findChild<QPushButton*>(QString::number(CLibraryTabWindow::kAddButton));
    std::vector<int> executed;
    // Notes each command that CCommandActions reports, which shows that a click went through the
    // frame's routing and was not handled inside the panel alone.
    QObject::connect(&frame.GetActions(), &CCommandActions::CommandExecuted, [&](int id) { executed.push_back(id); });
    // The add field says whether Add is enabled. Materials has it off because the test puts no
    // object in the scene whose material could be taken.
    const struct {
        int button;
        const char* addHint;
        const char* deleteHint;
        bool add;
    } cases[] = {
        {CLibraryTabWindow::kLightsButton, "Add the current light scheme to the library",
         "Delete the selected light scheme from the library", true},
        {CLibraryTabWindow::kMaterialsButton, "Add the selected object's material to the library",
         "Delete the selected material from the library", false},
        {CLibraryTabWindow::kObjectsButton, "Objects cannot be added to the library",
         "Objects cannot be deleted from the library", false},
    };
    // What the hint line shows while the pointer rests on a control of the panel.
    const auto hintOver = [&](QWidget* control) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control, &enter);
        const std::string text = frame.GetHintLine()->GetMessageText().toStdString();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control, &leave);
        return text;
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison below asks for exactly one command per click; a
        // second report of the same id would fail it.
        executed.clear();
        QTest::mouseClick(library->findChild<QToolButton*>(QString::number(c.button)), Qt::LeftButton);
        EXPECT_EQ(executed, std::vector<int>{c.button});
        EXPECT_EQ(add->isEnabled(), c.add) << c.button;
        // The hint line's texts for Add and Delete name what the shown category holds.
        EXPECT_EQ(frame.GetMessageString(CLibraryTabWindow::kAddButton), c.addHint) << c.button;
        EXPECT_EQ(frame.GetMessageString(CLibraryTabWindow::kDeleteButton), c.deleteHint) << c.button;
        // and the hint line shows them, and the category buttons' own, under the pointer.
        EXPECT_EQ(hintOver(add), c.addHint) << c.button;
        EXPECT_EQ(hintOver(library->findChild<QPushButton*>(QString::number(CLibraryTabWindow::kDeleteButton))),
                  c.deleteHint)
            << c.button;
        QToolButton* category = library->findChild<QToolButton*>(QString::number(c.button));
        EXPECT_EQ(hintOver(category), StringTable::HintPart(c.button)) << c.button;
        // Two empty strings would satisfy the comparison above, so the text from the table must
        // also hold something.
        EXPECT_FALSE(StringTable::HintPart(c.button).empty());
    }
    EXPECT_TRUE(frame.close());
}

}  // namespace
