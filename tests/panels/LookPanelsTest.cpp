// The Color, Material and Studio panels driven through their real controls on a real
// document and view: every change one undo step under its name (or none), undone again.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "commands/CCmdUI.h"
#include "panels/CColourCT.h"
#include "panels/CColourTabWindow.h"
#include "panels/CEditColoursDlg.h"
#include "panels/CPropertyCT.h"
#include "panels/CPropertyTabWindow.h"
#include "panels/CStudioCT.h"
#include "panels/CStudioTabWindow.h"
#include "panels/LookPanelIds.h"
#include "panels/PaletteColour.h"
#include "panels/PanelIds.h"
#include "panels/PanelTabs.h"
#include "scene/C3DCamera.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DSpotLightManipulator.h"
#include "settings/CAppColourTable.h"
#include "settings/CSettingsKey.h"
#include "tests/support/CScopedEnv.h"
#include "tests/support/CTempDir.h"
#include "tests/support/TestFiles.h"
#include "tests/view/tools/ToolsTestSupport.h"
#include "toolkit/CColourPaletteWnd.h"
#include "toolkit/CPalette.h"
#include "toolkit/CPaletteManager.h"
#include "toolkit/CTPBitmapButton.h"
#include "toolkit/CTPComponentBar.h"
#include "toolkit/CTPNumberEdit.h"
#include "toolkit/CTPSlider.h"

namespace {

using ToolsTestSupport::CBox;

// The file dialog and the message boxes of Import, answered by the test.
class CScriptedImport : public ITextureImportUi {
public:
    // With an empty path ChooseFile returns false, as a file dialog that was cancelled would.
    explicit CScriptedImport(std::string path) : m_path(std::move(path)) {}
    bool ChooseFile(const std::string&, const std::string&, int& filterIndex, std::string& path) override {
        filterIndex = 8;
        path = m_path;
        return !m_path.empty();
    }
    // Kept in order instead of shown, so no modal box stops the test and the text can be checked
    // afterwards.
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void BeginWait() override {}
    void EndWait() override {}
    std::vector<std::string> messages;

private:
    std::string m_path;
};

// Gives the Color, Material and Studio tabs a palette each on the inherited document and view,
// with one command target per panel. A panel hands its command to the router, the router passes it
// to the target in the matching slot, and the target edits the document. Tests work the controls
// and read the outcome from the document, its undo stack or the controls.
class LookPanelsTest : public ToolsTestSupport::CToolsTest {
protected:
    // The order matters: the base class sets up first, the tabs must be in the manager before
    // Install looks them up by id, and the targets are in their slots before the panels are
    // attached to the router.
    void SetUp() override {
        CToolsTest::SetUp();
        m_owner.setGeometry(6, 6, 478, 542);
        m_owner.show();
        CPaletteManager* manager = CPaletteManager::Create(CPaletteManager::kProgramManagerId);
        manager->SetOwner(&m_owner);
        // The owner covers x from 6 to 483, so palettes starting at 500 and then 700 and 900 stay
        // clear of it.
        int x = 500;
        for (CTabWindow* tab : PanelTabs::CreateTabWindows()) {
            manager->AddTabWindow(tab);
            const int id = tab->GetId();
            // The other tabs are still handed to the manager, but they get no palette here.
            if (id != PanelId::kColour && id != PanelId::kProperty && id != PanelId::kStudio)
                continue;
            CPalette* palette = manager->AddPalette();
            manager->MoveTab(*tab, *palette);
            palette->move(x, 6);
            palette->FitToStrip();
            palette->show();
            x += 200;
        }
        // The path is fixed here but no file exists there yet; the import tests write one first,
        // either junk or a real picture. The raw pointer is taken before ownership moves on, so
        // that tests can still read the messages.
        auto import = std::make_unique<CScriptedImport>(m_dir / "broken.png");
        m_import = import.get();
        // The order of these three calls fixes the indexes in m_targets: 0 is Color, 1 is
        // Material, 2 is Studio. Tests refresh the Material panel through m_targets[1], so a
        // target inserted before it would break them.
        Install(ECommandSlot::kColour, PanelId::kColour, std::make_unique<CColourCT>(&document, view.get()));
        Install(ECommandSlot::kProperty, PanelId::kProperty,
                std::make_unique<CPropertyCT>(&document, view.get(), nullptr, std::move(import)));
        Install(ECommandSlot::kStudio, PanelId::kStudio, std::make_unique<CStudioCT>(&document, view.get()));
        for (int id : {PanelId::kColour, PanelId::kProperty, PanelId::kStudio})
            qobject_cast<CCommandPanel*>(manager->FindTabWindow(id))
                ->Attach([this](int command) { router.Execute(command); }, [this](CCmdUI& ui) { router.Update(ui); });
        // qobject_cast gives null for a missing tab or one of another class. The assertion below
        // then fails, and since a fatal failure in SetUp keeps googletest from running the test
        // body, the tests use these pointers unchecked.
        m_colour = qobject_cast<CColourTabWindow*>(manager->FindTabWindow(PanelId::kColour));
        m_property = qobject_cast<CPropertyTabWindow*>(manager->FindTabWindow(PanelId::kProperty));
        m_studio = qobject_cast<CStudioTabWindow*>(manager->FindTabWindow(PanelId::kStudio));
        ASSERT_TRUE(m_colour && m_property && m_studio);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_colour));
    }
    void TearDown() override {
        // The router holds plain pointers to the targets, and m_targets is destroyed before the
        // router because it is declared after it. Emptying the slots first leaves no pointer to a
        // deleted target. The palettes go next, while the base class still has its document and
        // view.
        for (ECommandSlot slot : {ECommandSlot::kColour, ECommandSlot::kProperty, ECommandSlot::kStudio})
            router.SetTarget(slot, nullptr);
        CPaletteManager::Destroy(CPaletteManager::kProgramManagerId);
        CToolsTest::TearDown();
    }

    // A target in its routing slot, driving its panel.
    void Install(ECommandSlot slot, int panelId, std::unique_ptr<CBaseCT> target) {
        // The tab has to be in the program's manager by now, as it is found there by id.
        target->SetPanel(CPaletteManager::Find(CPaletteManager::kProgramManagerId)->FindTabWindow(panelId));
        // The router gets the plain pointer before the move; m_targets is what keeps the target
        // alive until the fixture ends.
        router.SetTarget(slot, target.get());
        m_targets.push_back(std::move(target));
    }

    // A click on the grid's cell of that index, scrolled into sight first.
    void ClickCell(int index) {
        CColourPaletteWnd* grid = m_colour->GetGrid();
        grid->SelectIndex(index, false);
        // Read after the scroll, because the cell's place in the widget depends on the scroll
        // position. An empty rectangle stops the helper before it clicks somewhere meaningless.
        // The assertion leaves only this helper, though: the calling test goes on and fails at its
        // own checks.
        const QRect cell = grid->CellRect(index);
        ASSERT_FALSE(cell.isEmpty());
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    size_t Undos() const { return document.GetUndoStack().GetUndoCount(); }
    // Index 0 is the newest step. Ask for it only when there is at least one step, which is why
    // tests assert the count first where that is in doubt.
    std::string LastUndo() const { return document.GetUndoStack().GetUndoName(0); }

    CTempDir m_dir;
    // Points the per-user settings at a file in the test's own directory, so stored colours don't
    // reach the real settings or another test. It must stay below m_dir, whose path its
    // initialiser uses.
    CScopedEnv m_user{"ORVIA_USER_SETTINGS", m_dir / "user.conf"};
    CCommandRouter router;
    QWidget m_owner;
    // Owns the targets in the order Install was called.
    std::vector<std::unique_ptr<CBaseCT>> m_targets;
    // Not owned: the object belongs to the Material panel's target.
    CScriptedImport* m_import = nullptr;
    CColourTabWindow* m_colour = nullptr;
    CPropertyTabWindow* m_property = nullptr;
    CStudioTabWindow* m_studio = nullptr;
};

// What a palette colour is applied to, and what it is read back from.
enum class ETarget { kCube, kSpotlight, kBackdrop };

// Runs the same test body once for each thing a palette colour can land on; the selection made at
// the start decides which one that is.
class ColourTargets : public LookPanelsTest, public ::testing::WithParamInterface<ETarget> {};

TEST_P(ColourTargets, AGridCellColoursTheTargetUnderOneStepThatUndoTakesBack) {
    CBox* cube = nullptr;
    C3DSpotLight* light = nullptr;
    switch (GetParam()) {
    case ETarget::kCube:
        cube = PlaceBox(200, 200);
        Scene().SelectObject(cube);
        break;
    case ETarget::kSpotlight: {
        // The mode is switched on before the handle is fetched, and the assertion stops the test
        // if the scene has no spotlight handle of the expected class.
        view->SetSpotlightMode(1);
        auto* handle = dynamic_cast<C3DSpotLightManipulator*>(Scene().GetSpotlightHandle());
        ASSERT_NE(handle, nullptr);
        // The active light, the selected handle and the light read back must share one index;
        // otherwise the click could colour one light while the test watches another.
        handle->SetActiveLight(1);
        Scene().SelectObject(handle->GetHandle(1));
        light = handle->GetLight(1);
        break;
    }
    case ETarget::kBackdrop:
        // With nothing selected, a palette colour goes to the background.
        Scene().ClearSelection();
        break;
    }
    // At most one of the two pointers is set by the switch above. Both being null means the
    // backdrop case, so the same lambda reads the right colour before and after the click.
    const auto colourNow = [&] {
        if (cube)
            return cube->GetMaterial().diffuse;
        if (light)
            return light->GetColour();
        return Scene().GetBackgroundColour();
    };
    const C3DColour before = colourNow();
    const size_t undos = Undos();
    const int cell = 17;
    // Taken from the grid rather than written out, so the test doesn't depend on which colour the
    // table has in that cell. The value is packed, and PaletteToModelColour turns it into the form
    // the scene uses.
    const uint32_t v = m_colour->GetGrid()->GetColour(cell);
    ClickCell(cell);
    EXPECT_EQ(colourNow(), PaletteToModelColour(v));
    EXPECT_EQ(CTPComponentBar::GetCurrentColour(), v);
    EXPECT_TRUE(document.IsModified());
    if (GetParam() == ETarget::kBackdrop) {
        // The backdrop colour is part of no undo step.
        EXPECT_EQ(Undos(), undos);
        return;
    }
    // Fatal, because the name check below needs a step to read.
    ASSERT_EQ(Undos(), undos + 1);
    EXPECT_EQ(LastUndo(), "Color Change");
    // The same cell again applies again: another step.
    ClickCell(cell);
    EXPECT_EQ(Undos(), undos + 2);
    // Two undos are needed to see the old colour. The second click started from the colour the
    // first had set, so the first undo changes nothing visible and the second brings back the
    // original.
    ASSERT_TRUE(document.Undo());
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(colourNow(), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, ColourTargets,
                         ::testing::Values(ETarget::kCube, ETarget::kSpotlight, ETarget::kBackdrop),
                         [](const ::testing::TestParamInfo<ETarget>& tested) {
                             // The returned text ends the test's name, so a failure reads as
                             // .../Cube rather than .../0. Googletest wants these names unique and
                             // free of spaces.
                             switch (tested.param) {
                             case ETarget::kCube:
                                 return std::string("Cube");
                             case ETarget::kSpotlight:
                                 return std::string("Spotlight");
                             case ETarget::kBackdrop:
                                 return std::string("Backdrop");
                             }
                             // Reached by no listed value; it gives the lambda a result on the
                             // path the compiler can't rule out.
                             return std::string();
                         });

TEST_F(LookPanelsTest, AGreyCellBeyondTheTableClearsTheSelectionAndAppliesNothing) {
    CBox* cube = PlaceBox(200, 200);
    Scene().SelectObject(cube);
    CColourPaletteWnd* grid = m_colour->GetGrid();
    // With 230 colours in rows of 8 there are 29 rows, of which 9 show. Scrolled to the bottom,
    // the grid shows rows 20 to 28, so visible row 8 is the last one. Column 7 there would be
    // index 28 * 8 + 7 = 231, past the last colour at 229.
    grid->GetScrollBar()->setValue(grid->GetScrollBar()->maximum());
    const C3DColour before = cube->GetMaterial().diffuse;
    // The last row holds 6 colours; its two last cells are grey.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier,
                      QPoint(1 + 7 * CColourPaletteWnd::kCellSize + 6, 1 + 8 * CColourPaletteWnd::kCellSize + 6));
    // -1 means no cell is selected.
    EXPECT_EQ(grid->GetSelected(), -1);
    EXPECT_EQ(cube->GetMaterial().diffuse, before);
    // Placing and selecting the box records no step, so the count can be compared with zero.
    EXPECT_EQ(Undos(), 0u);
}

TEST_F(LookPanelsTest, TheGridsCellsAreNamedByTheirHintsAndChosenWithoutAMouse) {
    CBox* cube = PlaceBox(200, 200);
    Scene().SelectObject(cube);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(m_colour->GetGrid());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->text(QAccessible::Name), QStringLiteral("Color"));
    // One child for each colour; the grey cells that fill up the last row are not counted.
    ASSERT_EQ(grid->childCount(), m_colour->GetGrid()->GetCount());
    // Found by its hint and not by index, so the test holds wherever the table's order puts pure
    // red. If several cells had that hint, the last would be taken.
    QAccessibleInterface* red = nullptr;
    for (int i = 0; i < grid->childCount(); ++i)
        if (grid->child(i)->text(QAccessible::Name) == QStringLiteral("Click to use the color shown - [R255 G0 B0]"))
            red = grid->child(i);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(red->actionInterface(), nullptr);
    // Pressing through the accessibility interface has to end in the same command as a mouse
    // click: the box is coloured, the cell is selected and the step has the usual name. Red 255 in
    // the palette becomes 1 in the model's colour.
    red->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(cube->GetMaterial().diffuse, C3DColour(1, 0, 0));
    EXPECT_TRUE(red->state().selected);
    EXPECT_EQ(LastUndo(), "Color Change");
}

TEST_F(LookPanelsTest, ThePaletteIsDisabledForAModelAndForABackdropPicture) {
    auto* model = PlaceBox(200, 200);
    // A box that calls itself a VRML model.
    struct CModel : CBox {
        // Changing the type is enough for the panels to treat the box as a model, so no VRML file
        // has to be loaded.
        CModel() { m_type = kTypeVRML; }
    };
    auto* vrml = Place(std::make_unique<CModel>(), 100, 100);
    Scene().SelectObject(vrml);
    // The panels are refreshed by hand after each change of selection, so the checks don't have to
    // wait for the event loop.
    m_colour->RefreshControls();
    m_property->RefreshControls();
    EXPECT_FALSE(m_colour->GetGrid()->isEnabled());
    EXPECT_FALSE(m_colour->GetEditButton()->isEnabled());
    EXPECT_FALSE(m_property->GetShininess()->isEnabled());
    EXPECT_FALSE(m_property->GetImport()->isEnabled());
    EXPECT_TRUE(m_studio->GetButton(StudioControl::kFisheye)->isEnabled());
    // Back to a plain box: the same controls must come on again, which shows that they follow the
    // selection and were not switched off for good.
    Scene().SelectObject(model);
    m_colour->RefreshControls();
    m_property->RefreshControls();
    EXPECT_TRUE(m_colour->GetGrid()->isEnabled());
    EXPECT_TRUE(m_property->GetShininess()->isEnabled());
    // No picture yet: frequency and On are disabled.
    EXPECT_FALSE(m_property->GetFrequency()->isEnabled());
    EXPECT_FALSE(m_property->GetTextureOn()->isEnabled());
}

TEST_F(LookPanelsTest, TheStrengthSliderActsOnceOnReleaseAndNotOnArrowKeys) {
    CTPSlider* slider = m_colour->GetIntensitySlider();
    EXPECT_FALSE(slider->isEnabled());
    view->SetSpotlightMode(1);
    // Spotlight mode, this call and a selected light handle all come before the slider is expected
    // to be enabled; it starts out disabled.
    m_colour->EnableIntensity(true, false);
    auto* handle = dynamic_cast<C3DSpotLightManipulator*>(Scene().GetSpotlightHandle());
    ASSERT_NE(handle, nullptr);
    handle->SetActiveLight(0);
    Scene().SelectObject(handle->GetHandle(0));
    ASSERT_TRUE(slider->isEnabled());
    // The drag relies on this: at 100 the thumb sits at the right end, where the press below
    // lands.
    ASSERT_EQ(slider->value(), 100);
    // Drag the thumb from the right end to the middle.
    const QPoint from(slider->width() - 4, slider->height() / 2);
    const QPoint to(slider->width() / 2, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    // The offset is multiplied by i before it is divided by 5, so rounding doesn't add up and the
    // last move lands exactly on the end point. In a slider 100 wide the drag runs from x = 96 to
    // x = 50 in steps of about 9. Each event reports the left button as held, as in a real drag.
    for (int i = 1; i <= 5; ++i) {
        QMouseEvent move(QEvent::MouseMove, QPointF(from + (to - from) * i / 5), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    // The moves alone must record nothing; otherwise one drag would fill the undo stack with
    // steps.
    EXPECT_EQ(Undos(), 0u);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_EQ(Undos(), 1u);
    EXPECT_EQ(LastUndo(), "Intensity");
    // The exact value depends on the slider's width, so the test asks only that it dropped and
    // that the light has the same number.
    EXPECT_LT(slider->value(), 100);
    EXPECT_EQ(handle->GetLight(0)->GetIntensity(), slider->value());
    const int intensity = handle->GetLight(0)->GetIntensity();
    slider->setFocus();
    // Neither key may add a step or alter the light. What the slider itself shows after them is
    // not checked.
    QTest::keyClick(slider, Qt::Key_Left);
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(Undos(), 1u);
    EXPECT_EQ(handle->GetLight(0)->GetIntensity(), intensity);
    ASSERT_TRUE(document.Undo());
    // One undo takes back the whole drag, to the value the light had before the press.
    EXPECT_EQ(handle->GetLight(0)->GetIntensity(), 100);
}

TEST_F(LookPanelsTest, AFailedImportLeavesOneStepAndTheObjectAsItWas) {
    // Plain text under a picture's name, at the path the scripted dialog answers with: the choice
    // succeeds and the loading fails.
    WriteWholeFile(m_dir / "broken.png", "this is no picture");
    CBox* cube = PlaceBox(200, 200);
    Scene().SelectObject(cube);
    m_property->RefreshControls();
    ASSERT_TRUE(m_property->GetImport()->isEnabled());
    QTest::mouseClick(m_property->GetImport(), Qt::LeftButton);
    // The step is there even though the load failed. Undoing it below must work and still leave
    // the box without a picture.
    ASSERT_EQ(Undos(), 1u);
    EXPECT_EQ(LastUndo(), "Import Texture");
    EXPECT_FALSE(cube->GetTexture().HasImage());
    ASSERT_EQ(m_import->messages.size(), 1u);
    // rfind with start position 0 can match only at the beginning, so this checks that the message
    // starts with the text. The rest of the message is free, apart from the file name, which it
    // gives in capitals.
    EXPECT_EQ(m_import->messages[0].rfind("Unable to load the Texture file\n", 0), 0u);
    EXPECT_NE(m_import->messages[0].find("BROKEN.PNG"), std::string::npos);
    ASSERT_TRUE(document.Undo());
    EXPECT_FALSE(cube->GetTexture().HasImage());
}

TEST_F(LookPanelsTest, AnImportedPictureIsTheTextureAndItsFrequencyAndOnBoxFollow) {
    // A 16 x 16 picture of two colours.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(160, 100, 40));
    // Written to the same scripted path, this time as a real picture; QImage picks the PNG format
    // from the file's suffix.
    ASSERT_TRUE(picture.save(QString::fromStdString(m_dir / "broken.png")));
    CBox* cube = PlaceBox(200, 200);
    Scene().SelectObject(cube);
    m_property->RefreshControls();
    QTest::mouseClick(m_property->GetImport(), Qt::LeftButton);
    // If the import fails, the first message it showed is printed with the assertion. The check
    // for an empty list keeps that from reading past its end.
    ASSERT_TRUE(cube->GetTexture().HasImage()) << (m_import->messages.empty() ? "" : m_import->messages[0]);
    EXPECT_EQ(m_import->messages.size(), 0u);
    EXPECT_NE(m_property->GetPreview()->GetPicture(), nullptr);
    // The frequency box is disabled while the object has no picture, so the panel has to be
    // refreshed before it can be used.
    m_property->RefreshControls();
    ASSERT_TRUE(m_property->GetFrequency()->isEnabled());
    // The last frequency is reached through a static function and so is not tied to this test's
    // target. The reset keeps a value left by an earlier test from affecting this one.
    CPropertyCT::ResetLastFrequency();
    m_property->GetFrequency()->setValue(4);
    EXPECT_EQ(cube->GetTexture().GetScaleS(), 4.0f);
    EXPECT_EQ(LastUndo(), "Texture Frequency");
    // Counted after the import and the frequency change, so the click on the box must add exactly
    // one more.
    const size_t undos = Undos();
    // The box follows the object's flag; a click switches the texture.
    const int on = cube->GetTextureOn();
    m_property->RefreshControls();
    EXPECT_EQ(m_property->GetTextureOn()->isChecked(), on != 0);
    QTest::mouseClick(m_property->GetTextureOn(), Qt::LeftButton);
    EXPECT_EQ(cube->GetTextureOn(), on ? 0 : 1);
    EXPECT_EQ(Undos(), undos + 1);
    EXPECT_EQ(LastUndo(), "Texture On");
    m_property->RefreshControls();
    EXPECT_EQ(m_property->GetTextureOn()->isChecked(), cube->GetTextureOn() != 0);
}

TEST_F(LookPanelsTest, APageStepOnTheTransparencySliderIsOneStepAndTheSliderFollowsUndo) {
    CBox* cube = PlaceBox(200, 200);
    Scene().SelectObject(cube);
    m_property->RefreshControls();
    CTPSlider* slider = m_property->GetTransparency();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);  // an arrow key changes nothing
    EXPECT_EQ(Undos(), 0u);
    // Setting the value from code records nothing by itself: the count after the page step is 1,
    // not 2.
    slider->setValue(30);
    QTest::keyClick(slider, Qt::Key_PageUp);
    ASSERT_EQ(Undos(), 1u);
    EXPECT_EQ(LastUndo(), "Transparency");
    // The object stores a fraction from 0 to 1 and the slider a whole percentage. Adding a half
    // rounds to the nearest number, so 39.9999 becomes 40 where a plain cast would give 39.
    EXPECT_EQ(int(cube->GetMaterial().transparency * 100 + 0.5f), slider->value());
    ASSERT_TRUE(document.Undo());
    // Undo changes the object; the slider is brought into line by refreshing the Material target,
    // which is index 1. It then shows 0, the transparency of a new box.
    m_targets[1]->RefreshPanel();
    EXPECT_EQ(slider->value(), 0);
}

// Every position set on the transparency slider is the one it shows again when the panel
// follows the object, so the next page step starts from it.
TEST_F(LookPanelsTest, TheTransparencySliderShowsTheValueSetAtEveryPosition) {
    CBox* cube = PlaceBox(200, 200);
    Scene().SelectObject(cube);
    m_property->RefreshControls();
    CTPSlider* slider = m_property->GetTransparency();
    slider->setFocus();
    // Gathers the values that came back different, so one failure lists them together instead of
    // stopping at the first.
    std::vector<int> shownOtherwise;
    for (int start = 0; start < 100; ++start) {
        slider->setValue(start);
        QTest::keyClick(slider, Qt::Key_PageUp);
        const int set = slider->value();
        // Writes the object's transparency back to the slider, so the value goes from whole number
        // to fraction and back. If 58 were stored as slightly less than 0.58 and then cut off
        // instead of rounded, the slider would show 57 and 58 would join the list.
        m_targets[1]->RefreshPanel();
        if (slider->value() != set)
            shownOtherwise.push_back(set);
    }
    EXPECT_EQ(shownOtherwise, std::vector<int>{});
}

TEST_F(LookPanelsTest, ALensOrLevelAlreadyChosenRecordsNothing) {
    struct CCase {
        int button;
        std::string name;
    };
    const CCase cases[] = {{StudioControl::kWideAngle, "Wide Angle Lens"},
                           {StudioControl::kBright, "Bright Floodlight"}};
    // The scene starts with the normal lens.
    document.ClearModified();
    QTest::mouseClick(m_studio->GetButton(StudioControl::kNormalLens), Qt::LeftButton);
    QTest::mouseClick(m_studio->GetButton(StudioControl::kNormalLens), Qt::LeftButton);
    EXPECT_EQ(Undos(), 0u);
    EXPECT_FALSE(document.IsModified());
    for (const CCase& c : cases) {
        // Of the two clicks, the first changes the setting and records a step; the second finds it
        // already chosen and must add nothing. Compare the colour grid, where clicking the same
        // cell again does record another step.
        const size_t undos = Undos();
        QTest::mouseClick(m_studio->GetButton(c.button), Qt::LeftButton);
        QTest::mouseClick(m_studio->GetButton(c.button), Qt::LeftButton);
        EXPECT_EQ(Undos(), undos + 1) << c.name;
        EXPECT_EQ(LastUndo(), c.name);
        m_studio->RefreshControls();
        EXPECT_TRUE(m_studio->GetButton(c.button)->isChecked()) << c.name;
    }
    EXPECT_EQ(Scene().GetCamera()->GetLens(), C3DCamera::kLensWideAngle);
    // Steps come off newest first: this undo takes back the floodlight and the next one the lens.
    ASSERT_TRUE(document.Undo());
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(Scene().GetCamera()->GetLens(), C3DCamera::kLensNormal);
    m_studio->RefreshControls();
    EXPECT_TRUE(m_studio->GetButton(StudioControl::kNormalLens)->isChecked());
}

// Each of these panels' commands is one edit: one step under its name, the document
// modified, and the scene rendered once for it.
TEST_F(LookPanelsTest, EachPanelCommandIsOneStepMarksTheDocumentAndRendersOnce) {
    CBox* cube = PlaceBox(200, 200);
    Scene().SelectObject(cube);
    m_property->RefreshControls();
    // The name expected on the undo stack, and the action that should put it there.
    struct CCase {
        const char* undoName;
        std::function<void()> act;
    };
    const CCase cases[] = {
        {"Shininess",
         [this] {
             // The slider is only positioned here and the command is sent straight to the router,
             // without mouse or key events, so the single step and single render belong to the
             // command.
             m_property->GetShininess()->setSliderPosition(70);
             router.Execute(PropertyControl::kShininess);
         }},
        {"Transparency",
         [this] {
             m_property->GetTransparency()->setSliderPosition(40);
             router.Execute(PropertyControl::kTransparency);
         }},
        {"Wide Angle Lens", [this] { router.Execute(StudioControl::kWideAngle); }},
        {"Bright Floodlight", [this] { router.Execute(StudioControl::kBright); }},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.undoName);
        // Every case starts from an unmodified document and its own counts, so an earlier case
        // can't make a later one pass.
        document.ClearModified();
        const size_t undos = Undos();
        const uint64_t renders = document.GetRenderer().GetRenderCount();
        c.act();
        EXPECT_EQ(Undos(), undos + 1);
        EXPECT_EQ(LastUndo(), c.undoName);
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(document.GetRenderer().GetRenderCount() - renders, 1u);
        // The command must also have closed its edit, not just recorded it.
        EXPECT_FALSE(document.IsEditing());
    }
}

// --- Edit Colors, on a table of its own

class EditColoursTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        m_table.SetDefaults();
        // Sorted before the copy is taken: the comparisons with m_before are by position, so both
        // have to be in the same order.
        m_table.SortColours();
        m_before = m_table.Colours();
    }
    CTempDir m_dir;
    // The dialog's grid stores the table in this file, which the Cancel test reads back.
    CScopedEnv m_user{"ORVIA_USER_SETTINGS", m_dir / "user.conf"};
    CAppColourTable m_table;
    std::vector<uint32_t> m_before;
};

TEST_F(EditColoursTest, CancelAfterAddUpdateAndDeletePutsTheTableBackAndStoresThat) {
    {
        // The dialog lives in a block of its own, so it and its grid are gone before the stored
        // file is read.
        CEditColoursDlg dialog(m_table, 20, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // The current colour is static, shared by the colour bars and the dialog. Add and Update
        // below both take it from there.
        CTPComponentBar::SetCurrentColour(CAppColourTable::Rgb(1, 2, 3));
        QTest::mouseClick(dialog.GetButton(EditColoursControl::kAdd), Qt::LeftButton);
        EXPECT_EQ(m_table.Colours().size(), m_before.size() + 1);
        // A new colour goes to the end and becomes the selected cell; with n colours before, its
        // index is n.
        EXPECT_EQ(dialog.GetGrid()->GetSelected(), int(m_before.size()));
        dialog.GetGrid()->SelectIndex(30, true);
        QTest::mouseClick(dialog.GetButton(EditColoursControl::kUpdate), Qt::LeftButton);
        EXPECT_EQ(m_table.Colours()[30], CAppColourTable::Rgb(1, 2, 3));
        // Deletes cell 30, the one just updated. The size is back to the original, but the
        // contents are not: the old colour 30 is gone and the added one is still at the end. That
        // is why Cancel is checked against the whole table below.
        QTest::mouseClick(dialog.GetButton(EditColoursControl::kDelete), Qt::LeftButton);
        EXPECT_EQ(m_table.Colours().size(), m_before.size());
        QTest::mouseClick(dialog.GetButton(EditColoursControl::kCancel), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(m_table.Colours(), m_before);
    }
    // The dialog's grid stored the table as it was put back.
    CAppColourTable stored;
    ASSERT_TRUE(stored.Load(CSettingsKey::OnFile(ESettingsScope::kUser, m_dir / "user.conf")));
    EXPECT_EQ(stored.Colours(), m_before);
}

TEST_F(EditColoursTest, OkAsksWhenTheCurrentColourIsNotInThePalette) {
    // The answer given to the question, whether the dialog then closes, and how many colours the
    // table gains.
    struct CCase {
        QMessageBox::StandardButton answer;
        bool closes;
        size_t added;
    };
    const CCase cases[] = {{QMessageBox::Cancel, false, 0}, {QMessageBox::No, true, 0}, {QMessageBox::Yes, true, 1}};
    for (const CCase& c : cases) {
        // The Yes case adds a colour, so each case starts from the saved table again.
        m_table.Colours() = m_before;
        CEditColoursDlg dialog(m_table, 40, nullptr);
        int asked = 0;
        // Stands in for the message box: it counts how often the dialog asks and returns the
        // case's answer.
        dialog.SetQuestion([&](QWidget*) {
            ++asked;
            return c.answer;
        });
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const uint32_t selected = dialog.GetGrid()->GetSelectedColour();
        // Drag the red bar to its left end: a colour the palette need not hold.
        CTPComponentBar* red = dialog.GetBar(EditColoursControl::kRed);
        QTest::mousePress(red, Qt::LeftButton, Qt::NoModifier, QPoint(red->width() / 2, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(red, &move);
        QTest::mouseRelease(red, Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
        const uint32_t current = CTPComponentBar::GetCurrentColour();
        // The mask drops the lowest byte, which is red. The other bytes must be as before, since
        // only the red bar was moved.
        ASSERT_EQ(current & 0xFFFFFF00, selected & 0xFFFFFF00);
        // Looked up in the copy and not in m_table, which OK may extend. If the palette already
        // holds the colour, no question is expected and the checks on the answer don't apply.
        const bool known = std::count(m_before.begin(), m_before.end(), current) > 0;
        QTest::mouseClick(dialog.GetButton(EditColoursControl::kOk), Qt::LeftButton);
        EXPECT_EQ(asked, known ? 0 : 1);
        if (known)
            continue;
        // Cancel returns to the open dialog; No and Yes both close it, and only Yes adds the
        // colour.
        EXPECT_EQ(dialog.isVisible(), !c.closes);
        EXPECT_EQ(m_table.Colours().size(), m_before.size() + c.added);
        // The cell handed back holds the colour selected at OK (the added one after Yes).
        if (c.closes) {
            EXPECT_EQ(m_table.Colours()[size_t(dialog.GetChosenIndex())], c.added ? current : selected);
        }
    }
}

TEST_F(EditColoursTest, DeletingTheLastCellSelectsTheOneBeforeAndAnEmptyPaletteTakesAnAdd) {
    // Two colours with the dialog opened on index 1, so the first Delete removes the last cell and
    // the selection has to step back to 0.
    m_table.Colours() = {CAppColourTable::Rgb(255, 0, 0), CAppColourTable::Rgb(0, 255, 0)};
    CEditColoursDlg dialog(m_table, 1, nullptr);
    dialog.show();
    QTest::mouseClick(dialog.GetButton(EditColoursControl::kDelete), Qt::LeftButton);
    EXPECT_EQ(dialog.GetGrid()->GetSelected(), 0);
    QTest::mouseClick(dialog.GetButton(EditColoursControl::kDelete), Qt::LeftButton);
    EXPECT_TRUE(m_table.Colours().empty());
    // With the palette empty there is nothing left to delete, so the button goes off, while Add
    // must still work and select its colour at index 0.
    EXPECT_FALSE(dialog.GetButton(EditColoursControl::kDelete)->isEnabled());
    CTPComponentBar::SetCurrentColour(CAppColourTable::Rgb(9, 9, 9));
    QTest::mouseClick(dialog.GetButton(EditColoursControl::kAdd), Qt::LeftButton);
    ASSERT_EQ(m_table.Colours().size(), 1u);
    EXPECT_EQ(dialog.GetGrid()->GetSelected(), 0);
    EXPECT_EQ(dialog.GetGrid()->GetSelectedColour(), CAppColourTable::Rgb(9, 9, 9));
}

// The program's table on a first start: this runs in a process of its own, where the table
// is made for the first time.
TEST(ColourPanelFirstStart, TheGridScrollsOver29RowsOf230ColoursAndStoresThem) {
    // In this style googletest starts the test program again for the child instead of only forking
    // it. The child therefore begins without a colour table made by earlier tests, which is the
    // first start this test needs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs the test from its beginning, so it makes its own directory and file name here
    // and finds no stored settings in it.
    CTempDir dir;
    const std::string file = dir / "user.conf";
    // The child reports through its exit code, because failed checks inside it would not reach the
    // parent: 1 for the grid's size, 2 for its last row, 3 for the stored table, 0 for success. A
    // later fault replaces an earlier one. The numbers fit together: 28 full rows of 8 hold 224
    // colours and a 29th holds 6; scrolled to 20, visible row 8 is row 28, whose sixth cell is 28
    // * 8 + 5 = 229.
    EXPECT_EXIT(
        {
            CScopedEnv user("ORVIA_USER_SETTINGS", file);
            int fault = 0;
            {
                CColourTabWindow panel;
                CColourPaletteWnd* grid = panel.GetGrid();
                if (grid->GetCount() != 230 || grid->GetTotalRows() != 29 || grid->GetScrollBar()->maximum() != 20)
                    fault = 1;
                grid->GetScrollBar()->setValue(20);
                // The last row: six colours, then two grey cells.
                if (grid->CellAt(1 + 5 * 13, 8 * 13 + 1) != 229 || grid->CellAt(1 + 6 * 13, 8 * 13 + 1) != -1)
                    fault = 2;
            }
            CAppColourTable stored;
            if (!stored.Load(CSettingsKey::OnFile(ESettingsScope::kUser, file)) || stored.Colours().size() != 230)
                fault = 3;
            std::_Exit(fault);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
