/*
 * Drives real palettes with synthetic mouse events and manager calls, then checks tab order,
 * visibility, geometry and the stored layout. PaletteDrive starts its tests from the same two
 * floating palettes. The first tests cover clicks, drags, rolling up, hiding and the menus. The
 * later ones write a layout through CSettingsKey, or plant one by hand, and restore it into a
 * manager. Palettes are identified by index and tabs by identifier, and the stored names are built
 * from both.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QToolButton>
#include <optional>

#include "toolkit/CClickOrDrag.h"
#include "toolkit/PaletteLayout.h"
#include "tests/toolkit/PaletteTestSupport.h"

namespace {

using Ids = std::vector<int>;

// The layout tests spell these identifiers out inside stored names, such as Index3036 and
// ArrayIndex132, so a changed number has to be changed there too.
constexpr int kLibrary = 2943, kMaterial = 2832, kColor = 132, kTools = 2855, kStudio = 3036, kText = 131;

// Library is current in the first palette at the start. The tabs differ in needed size, so a
// palette fitted to the wrong tab shows up in the size checks.
class PaletteDrive : public PaletteTest {
protected:
    void SetUp() override {
        // Has to run first: MakePalette uses the manager that the base class creates.
        PaletteTest::SetUp();
        library = MakeTab(kLibrary, "Library", QSize(180, 200));
        material = MakeTab(kMaterial, "Material", QSize(160, 150));
        color = MakeTab(kColor, "Color", QSize(170, 240));
        tools = MakeTab(kTools, "Tools", QSize(141, 130));
        studio = MakeTab(kStudio, "Studio", QSize(150, 160));
        // Palettes are numbered in the order they are added, so `first` is 0 and `second` is 1 in
        // the stored names.
        first = MakePalette({library, material, color}, QPoint(488, 6));
        second = MakePalette({tools, studio}, QPoint(700, 6));
    }

    CTabWindow *library, *material, *color, *tools, *studio;
    CPalette *first, *second;
};

TEST_F(PaletteDrive, AShortClickOnATabOnlySwitchesToIt) {
    ASSERT_EQ(first->GetStrip().GetCurrent(), library);
    PressTab(*first, 1, 0);
    EXPECT_EQ(first->GetStrip().GetCurrent(), material);
    EXPECT_TRUE(material->isVisible());
    EXPECT_FALSE(library->isVisible());
    EXPECT_EQ(TabIds(*first), (Ids{kLibrary, kMaterial, kColor}));
    EXPECT_EQ(m_manager->GetPaletteCount(), 2);
    // The palette takes the size the new current tab needs.
    EXPECT_EQ(first->height(), CPalette::kCaptionHeight + 2 * CPalette::kBorder + CTabStrip::kTabRowHeight +
                                   material->GetNeededSize().height());
    // Released after 300 ms it is still a click.
    PressTab(*first, 2, 300, first->GetStrip().mapToGlobal(TabCentre(*first, 2)));
    EXPECT_EQ(first->GetStrip().GetCurrent(), color);
    EXPECT_EQ(TabIds(*first), (Ids{kLibrary, kMaterial, kColor}));
}

TEST_F(PaletteDrive, HoldingATabDragsItOntoAnotherPalette) {
    const QPoint overSecond = second->GetStrip().mapToGlobal(QPoint(20, 40));
    // The drag starts from a timer while PressTab waits, and the extra 200 ms give it room to
    // fire. No move event is sent, so the release position alone decides the target.
    PressTab(*first, 2, CClickOrDrag::kDragDelayMs + 200, overSecond);
    EXPECT_EQ(TabIds(*first), (Ids{kLibrary, kMaterial}));
    EXPECT_EQ(TabIds(*second), (Ids{kTools, kStudio, kColor}));
    // The dropped tab goes to the end of the strip and becomes current there.
    EXPECT_EQ(second->GetStrip().GetCurrent(), color);
    EXPECT_TRUE(color->isVisible());
    EXPECT_FALSE(second->IsHighlighted());
    EXPECT_EQ(m_manager->GetPaletteCount(), 2);
}

TEST_F(PaletteDrive, TheOutlineFollowsTheDragAndTheTargetIsHighlighted) {
    CTabStrip& strip = first->GetStrip();
    // The press, wait and release are written out here because the outline and the highlight exist
    // only between them, where PressTab gives no access.
    QTest::mousePress(&strip, Qt::LeftButton, Qt::NoModifier, TabCentre(*first, 0));
    QTest::qWait(CClickOrDrag::kDragDelayMs + 200);
    QWidget* outline = nullptr;
    // The outline is a top-level window of its own, so it is looked up by object name among all
    // the application's windows.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("DragOutline") && window->isVisible())
            outline = window;
    ASSERT_NE(outline, nullptr);
    const QPoint overSecond = second->GetStrip().mapToGlobal(QPoint(30, 50));
    // In a move event the held button belongs in the buttons state, while the button that caused
    // the event is none. sendEvent delivers it before returning, so the highlight can be checked
    // straight away.
    QMouseEvent move(QEvent::MouseMove, strip.mapFromGlobal(overSecond), overSecond, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&strip, &move);
    EXPECT_TRUE(second->IsHighlighted());
    // The outline holds the tab where the pointer took it.
    EXPECT_TRUE(outline->geometry().contains(overSecond));
    // Library needs a height of 200, so the outline must be taller than the tab row plus 196: it
    // covers the contents as well as the tab.
    EXPECT_GT(outline->height(), CTabStrip::kTabRowHeight + library->GetNeededSize().height() - 4);
    QTest::mouseRelease(&strip, Qt::LeftButton, Qt::NoModifier, strip.mapFromGlobal(overSecond));
    EXPECT_FALSE(second->IsHighlighted());
    EXPECT_EQ(TabIds(*second), (Ids{kTools, kStudio, kLibrary}));
}

TEST_F(PaletteDrive, DroppingOnEmptySpaceMakesANewPaletteThere) {
    const QPoint empty(1100, 700);
    PressTab(*first, 1, CClickOrDrag::kDragDelayMs + 200, empty);
    ASSERT_EQ(m_manager->GetPaletteCount(), 3);
    // The new palette is added behind `first` and `second`, hence index 2.
    CPalette* made = m_manager->GetPalette(2);
    EXPECT_EQ(TabIds(*made), (Ids{kMaterial}));
    EXPECT_EQ(TabIds(*first), (Ids{kLibrary, kColor}));
    EXPECT_TRUE(made->isVisible());
    EXPECT_TRUE(material->isVisible());
    EXPECT_TRUE(made->geometry().contains(empty));
}

TEST_F(PaletteDrive, TheOnlyTabStaysOnEmptySpaceButJoinsAnotherPalette) {
    // This third palette has one tab, so dropping that tab on empty space would just replace the
    // palette with an equal one. The drag is expected to leave it as it was, position included.
    CPalette* alone = MakePalette({MakeTab(kText, "Text")}, QPoint(900, 400));
    PressTab(*alone, 0, CClickOrDrag::kDragDelayMs + 200, QPoint(1200, 1000));
    EXPECT_EQ(m_manager->GetPaletteCount(), 3);
    EXPECT_EQ(TabIds(*alone), (Ids{kText}));
    EXPECT_EQ(alone->pos(), QPoint(900, 400));

    PressTab(*alone, 0, CClickOrDrag::kDragDelayMs + 200, first->GetStrip().mapToGlobal(QPoint(10, 5)));
    EXPECT_EQ(TabIds(*first), (Ids{kLibrary, kMaterial, kColor, kText}));
    // A palette left without tabs goes.
    EXPECT_EQ(m_manager->GetPaletteCount(), 2);
    // `alone` serves as an address to look up; nothing is read through it once its last tab has
    // left.
    EXPECT_EQ(m_manager->IndexOf(alone), -1);
}

TEST_F(PaletteDrive, RollingUpLeavesTheTabRowAndUnrollingGivesTheSizeBack) {
    PressTab(*first, 2, 0);
    // Taken after the switch to Color, because the palette's size follows its current tab.
    const QSize unrolled = first->size();
    QTest::mouseClick(first->GetRollUpButton(), Qt::LeftButton);
    EXPECT_TRUE(first->IsRolledUp());
    EXPECT_EQ(first->height(), CPalette::kCaptionHeight + 2 * CPalette::kBorder + CTabStrip::kTabRowHeight);
    EXPECT_FALSE(color->isVisible());
    EXPECT_EQ(first->GetRolledUpSize(), first->size());

    // A double click on the caption unrolls it.
    QTest::mouseDClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_FALSE(first->IsRolledUp());
    EXPECT_EQ(first->size(), unrolled);
    EXPECT_TRUE(color->isVisible());
    EXPECT_EQ(first->GetStrip().GetCurrent(), color);
}

TEST_F(PaletteDrive, HiddenColorComesBackIntoItsPaletteAtItsPlace) {
    m_manager->HideTab(*color);
    EXPECT_TRUE(color->IsHidden());
    // A hidden tab is still in a palette: the manager keeps a special one for hidden tabs, which
    // GetPaletteCount() leaves out.
    EXPECT_EQ(m_manager->PaletteOf(*color), m_manager->GetHiddenPalette());
    EXPECT_EQ(TabIds(*first), (Ids{kLibrary, kMaterial}));
    // The siblings are the tabs that shared the palette at the moment of hiding, without the tab
    // itself. Together with the palette's position they decide where ShowTab puts it back.
    EXPECT_EQ(color->GetSiblings(), (Ids{kLibrary, kMaterial}));
    EXPECT_EQ(color->GetPalettePosition(), QPoint(488, 6));
    // Material moves away meanwhile; Library still holds the place.
    PressTab(*first, 1, CClickOrDrag::kDragDelayMs + 200, second->GetStrip().mapToGlobal(QPoint(10, 5)));
    m_manager->ShowTab(*color);
    EXPECT_FALSE(color->IsHidden());
    // Color stood at index 2, but with Material gone just Library is left before it, so it returns
    // at index 1.
    EXPECT_EQ(TabIds(*first), (Ids{kLibrary, kColor}));
    EXPECT_EQ(first->GetStrip().GetCurrent(), color);
    EXPECT_TRUE(color->isVisible());
}

TEST_F(PaletteDrive, TabsHiddenOneByOneRememberEachOtherAndComeBackWhereThePaletteStood) {
    // Copied now, because `second` leaves the manager when its last tab is hidden.
    const QPoint place = second->pos();
    m_manager->HideTab(*tools);
    m_manager->HideTab(*studio);
    EXPECT_EQ(m_manager->IndexOf(second), -1);
    // Studio names Tools too, which was hidden from the same palette before it.
    EXPECT_EQ(studio->GetSiblings(), (Ids{kTools}));
    // Studio's one sibling is hidden as well, so no floating palette can take it in, and it gets a
    // palette at the remembered position.
    m_manager->ShowTab(*studio);
    CPalette* back = m_manager->PaletteOf(*studio);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, first);
    EXPECT_EQ(back->pos(), place);
    EXPECT_TRUE(back->isVisible());
    m_manager->ShowTab(*tools);
    // Tools remembers Studio as its sibling, and Studio floats again, so Tools joins it instead of
    // getting a palette of its own.
    EXPECT_EQ(m_manager->PaletteOf(*tools), back);
}

TEST_F(PaletteDrive, TheCloseButtonHidesEveryTabOfThePalette) {
    QTest::mouseClick(second->GetCloseButton(), Qt::LeftButton);
    // Lets anything the click has queued run before the tabs are examined.
    QApplication::processEvents();
    EXPECT_TRUE(tools->IsHidden());
    EXPECT_TRUE(studio->IsHidden());
    // Each tab names the other although one click hid both.
    EXPECT_EQ(tools->GetSiblings(), (Ids{kStudio}));
    EXPECT_EQ(studio->GetSiblings(), (Ids{kTools}));
    EXPECT_EQ(m_manager->GetPaletteCount(), 1);
    // The manager finds hidden tabs too, after the floating ones.
    EXPECT_EQ(m_manager->FindTabWindow(kStudio), studio);
    m_manager->ShowTab(*tools);
    EXPECT_EQ(m_manager->PaletteOf(*tools)->pos(), QPoint(700, 6));
}

TEST_F(PaletteDrive, TheRightButtonMenuListsTheStripsTabs) {
    // Built without a parent, so the test owns the menu and deletes it through the unique_ptr.
    std::unique_ptr<QMenu> menu(first->GetStrip().BuildPopupMenu(nullptr));
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 3);
    const Ids ids{kLibrary, kMaterial, kColor};
    const char* names[] = {"Library", "Material", "Color"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i]->text(), QLatin1String(names[i]));
        EXPECT_EQ(entries[i]->data().toInt(), ids[size_t(i)]);
    }
    // Triggering the action runs the entry's effect without showing the menu, which would wait for
    // input.
    entries[2]->trigger();
    EXPECT_EQ(first->GetStrip().GetCurrent(), color);
}

TEST_F(PaletteDrive, TheTabsMenuIndexShowsAndHidesTheManagersTabs) {
    // Being in a palette does not put a tab in the manager's own list. ShowTab's index counts in
    // the order of these calls from 0, so 3 below is Tools.
    for (CTabWindow* tab : {library, material, color, tools, studio})
        m_manager->AddTabWindow(tab);
    ASSERT_EQ(m_manager->GetTabWindowCount(), 5);
    m_manager->ShowTab(3, false);
    EXPECT_TRUE(tools->IsHidden());
    m_manager->ShowTab(3, true);
    EXPECT_FALSE(tools->IsHidden());
    // Studio never left the palette, so Tools finds its sibling there and returns to `second`.
    EXPECT_EQ(m_manager->PaletteOf(*tools), second);
}

// ---------------------------------------------------------------------------------------
// The stored layout

struct CNamedValue {
    // The full name as stored under "Tab", with its numbers already in it.
    std::string name;
    int32_t value;
};

TEST_F(PaletteDrive, TheLayoutIsSavedUnderItsExactNames) {
    m_manager->HideTab(*studio);
    second->RollUp();
    // Set by hand so that the stored resolution does not depend on the screen the test runs on.
    m_manager->SetScreenSize(QSize(1600, 1170));
    CSettingsKey settings = Settings();
    m_manager->SaveLayout(settings);

    // The number at the end of a name is a tab, a palette or the manager: 3036 is Studio, 0 and 1
    // are the palettes, -10 is the palette of hidden tabs and 77 is kManagerId. SiblingID30360 is
    // tab 3036 followed by sibling number 0.
    const CNamedValue expected[] = {
        {"NumberOfWindows-10", 1},
        {"Index3036", -10},
        {"ArrayIndex3036", 0},
        {"SiblingCount3036", 1},
        {"SiblingID30360", kTools},
        {"PalettePosition3036x", 700},
        {"PalettePosition3036y", 6},
        {"TabSizeWidth3036", 150},
        {"TabSizeHeight3036", 160},
        {"RestoreAllSiblings3036", 0},
        {"NumberOfWindows0", 3},
        {"Index132", 0},
        {"ArrayIndex132", 2},
        {"SiblingCount132", 0},
        {"PositionX0", 488},
        {"PositionY0", 6},
        {"Rollup0", 0},
        {"RollupWindowSizeWidth0", first->width()},
        {"RollupWindowSizeHeight0", first->height()},
        {"NumberOfWindows1", 1},
        {"Index2855", 1},
        {"PositionX1", 700},
        {"Rollup1", 1},
        {"RollupWindowSizeHeight1", second->height()},
        // The last palette written leaves its index.
        {"PaletteId", 1},
        {"NumberOfPalettes77", 2},
        {"OldResWidth77", 1600},
        {"OldResHeight77", 1170},
    };
    for (const CNamedValue& value : expected) {
        // The odd start value makes a read that stores nothing show up in the comparison too.
        int32_t stored = 12345;
        EXPECT_TRUE(settings.ReadNumber("Tab", value.name, stored)) << value.name;
        EXPECT_EQ(stored, value.value) << value.name;
    }
    EXPECT_TRUE(CPaletteManager::HasSavedLayout(settings));
}

TEST_F(PaletteDrive, ARestoredLayoutPutsEveryTabBackInItsPalette) {
    // Leaves three palettes to save: Library and Material, Tools rolled up, and Color alone.
    // Studio is hidden.
    PressTab(*first, 2, CClickOrDrag::kDragDelayMs + 200, QPoint(1000, 600));
    m_manager->HideTab(*studio);
    second->RollUp();
    CSettingsKey settings = Settings();
    m_manager->SaveLayout(settings);
    // Read from the palette itself, since a drop point lies somewhere inside the new palette and
    // not at its corner.
    const QPoint madePosition = m_manager->GetPalette(2)->pos();
    const QSize rolledSize = second->size();

    CPaletteManager* restored = CPaletteManager::Create(kManagerId + 1);
    restored->SetOwner(m_owner.get());
    // These are fresh tabs with the same identifiers. All get MakeTab's default size of 150 by
    // 120, so any other size found later came from the settings.
    std::vector<CTabWindow*> tabs = {MakeTab(kLibrary, "Library"),   MakeTab(kText, "Text"),
                                     MakeTab(kMaterial, "Material"), MakeTab(kColor, "Color"),
                                     MakeTab(kTools, "Tools"),       MakeTab(kStudio, "Studio")};
    // The manager's own values carry its identifier: hand them to the second manager.
    for (const char* word : {"NumberOfPalettes", "OldResWidth", "OldResHeight"}) {
        int32_t value = 0;
        ASSERT_TRUE(settings.ReadNumber("Tab", word + std::to_string(kManagerId), value));
        // Names that carry a tab or palette number are the same for both managers, so these three
        // are all that need copying.
        settings.WriteNumber("Tab", word + std::to_string(kManagerId + 1), value);
    }
    restored->RestoreLayout(settings, tabs);

    ASSERT_EQ(restored->GetPaletteCount(), 3);
    // Text was not there when the layout was saved. With no stored palette it goes to the first
    // one, and it keeps its place from the list, between Library and Material.
    EXPECT_EQ(TabIds(*restored->GetPalette(0)), (Ids{kLibrary, kText, kMaterial}));
    EXPECT_EQ(TabIds(*restored->GetPalette(1)), (Ids{kTools}));
    EXPECT_EQ(TabIds(*restored->GetPalette(2)), (Ids{kColor}));
    EXPECT_EQ(restored->PaletteOf(*tabs[5]), restored->GetHiddenPalette());
    EXPECT_TRUE(tabs[5]->IsHidden());
    EXPECT_EQ(tabs[5]->GetSiblings(), (Ids{kTools}));
    EXPECT_EQ(tabs[5]->GetPalettePosition(), QPoint(700, 6));
    // The height of 160 comes from TabSizeHeight3036; the new tab was made with 120.
    EXPECT_EQ(tabs[5]->GetNeededSize(), QSize(150, 160));
    EXPECT_EQ(restored->GetPalette(0)->pos(), QPoint(488, 6));
    EXPECT_EQ(restored->GetPalette(2)->pos(), madePosition);
    EXPECT_TRUE(restored->GetPalette(1)->IsRolledUp());
    EXPECT_EQ(restored->GetPalette(1)->size(), rolledSize);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(restored->GetPalette(i)->isVisible());
    // TearDown destroys only the manager with kManagerId, so the second one has to go here.
    CPaletteManager::Destroy(kManagerId + 1);
}

// A tab dragged onto the end of another palette stays at the end there after a restart,
// although the frame hands its tabs over in its own fixed order.
TEST_F(PaletteDrive, ARestoredPaletteKeepsTheOrderOfItsTabs) {
    PressTab(*first, 0, CClickOrDrag::kDragDelayMs + 200, second->GetStrip().mapToGlobal(QPoint(20, 40)));
    ASSERT_EQ(TabIds(*second), (Ids{kTools, kStudio, kLibrary}));
    CSettingsKey settings = Settings();
    m_manager->SaveLayout(settings);
    for (const char* word : {"NumberOfPalettes", "OldResWidth", "OldResHeight"}) {
        int32_t value = 0;
        ASSERT_TRUE(settings.ReadNumber("Tab", word + std::to_string(kManagerId), value));
        settings.WriteNumber("Tab", word + std::to_string(kManagerId + 1), value);
    }
    CPaletteManager* restored = CPaletteManager::Create(kManagerId + 1);
    restored->SetOwner(m_owner.get());
    restored->RestoreLayout(settings,
                            {MakeTab(kLibrary, "Library"), MakeTab(kMaterial, "Material"), MakeTab(kColor, "Color"),
                             MakeTab(kTools, "Tools"), MakeTab(kStudio, "Studio")});
    ASSERT_EQ(restored->GetPaletteCount(), 2);
    EXPECT_EQ(TabIds(*restored->GetPalette(0)), (Ids{kMaterial, kColor}));
    // Library is first in the list handed over, so its place at the end comes from its stored
    // ArrayIndex of 2.
    EXPECT_EQ(TabIds(*restored->GetPalette(1)), (Ids{kTools, kStudio, kLibrary}));
    CPaletteManager::Destroy(kManagerId + 1);
}

TEST_F(PaletteDrive, APaletteSavedOnAWiderScreenMovesBackIntoView) {
    CSettingsKey settings = Settings();
    // A partial layout is enough: without ArrayIndex, size or Rollup values the tabs still reach
    // their palettes.
    const CNamedValue saved[] = {
        {"NumberOfPalettes77", 2}, {"OldResWidth77", 1024}, {"OldResHeight77", 768},
        {"Index2943", 0},          {"Index2855", 1},        {"PositionX0", 900},
        {"PositionY0", 700},       {"PositionX1", 300},     {"PositionY1", 100},
    };
    for (const CNamedValue& value : saved)
        settings.WriteNumber("Tab", value.name, value.value);
    // Recreating the manager under the same identifier lets it read the names ending in 77. The
    // fixture's palettes went with the old one, so `first` and `second` must not be used below.
    CPaletteManager::Destroy(kManagerId);
    m_manager = CPaletteManager::Create(kManagerId);
    m_manager->SetOwner(m_owner.get());
    // Must come before RestoreLayout, which compares this size with the stored resolution.
    m_manager->SetScreenSize(QSize(800, 600));
    m_manager->RestoreLayout(settings, {MakeTab(kLibrary, "Library"), MakeTab(kTools, "Tools")});
    ASSERT_EQ(m_manager->GetPaletteCount(), 2);
    // The screen is 224 narrower and 168 lower than the saved one: 900 - 224 = 676 and 700 - 168 =
    // 532. The other palette at (300, 100) lies within the first half both ways and stays.
    EXPECT_EQ(m_manager->GetPalette(0)->pos(), QPoint(676, 532));
    EXPECT_EQ(m_manager->GetPalette(1)->pos(), QPoint(300, 100));
}

// Uses the plain fixture, so the manager has no palettes until the layout is restored.
TEST_F(PaletteTest, ADamagedLayoutLosesNoTabAndMakesNoEmptyPalette) {
    CSettingsKey settings = Settings();
    EXPECT_FALSE(CPaletteManager::HasSavedLayout(settings));
    // The counts are far too large, both indices point past any palette that gets a tab, and the
    // width is negative. Sibling 0 of tab 131 is Color, while sibling 1 is a tab that does not
    // exist.
    const CNamedValue saved[] = {
        {"NumberOfWindows0", 1}, {"NumberOfPalettes77", 100000}, {"Index131", 57},       {"Index132", 3},
        {"TabSizeWidth131", -5}, {"SiblingCount131", 999999},    {"SiblingID1310", 132}, {"SiblingID1311", 4242},
    };
    for (const CNamedValue& value : saved)
        settings.WriteNumber("Tab", value.name, value.value);
    EXPECT_TRUE(CPaletteManager::HasSavedLayout(settings));
    CTabWindow* text = MakeTab(kText, "Text", QSize(200, 180));
    CTabWindow* color = MakeTab(kColor, "Color");
    m_manager->RestoreLayout(settings, {text, color});
    // Indices naming no palette put the tabs in the first.
    ASSERT_EQ(m_manager->GetPaletteCount(), 1);
    EXPECT_EQ(TabIds(*m_manager->GetPalette(0)), (Ids{kText, kColor}));
    // The stored width of -5 is refused and no height is stored, so the tab keeps the size it was
    // made with.
    EXPECT_EQ(text->GetNeededSize(), QSize(200, 180));
    // Only siblings that exist are kept.
    EXPECT_EQ(text->GetSiblings(), (Ids{kColor}));
}

}  // namespace
