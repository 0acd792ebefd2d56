/*
 * Checks the palette logic that needs no window: the names of stored values, the correction of
 * positions for a smaller screen, and the state of a mouse press. No real timer runs, so the tests
 * call TimerFired() themselves and control whether it comes before or after the release.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/CClickOrDrag.h"
#include "toolkit/PaletteLayout.h"

namespace {

TEST(PaletteLayout, ValueNamesPutTheNumberWhereTheFormatSays) {
    using namespace PaletteLayout;
    struct CCase {
        // Being a std::string, it makes EXPECT_EQ compare the text and not two pointers.
        std::string made;
        const char* expected;
    };
    const CCase cases[] = {
        {PaletteId(), "PaletteId"},
        {NumberOfWindows(0), "NumberOfWindows0"},
        {NumberOfWindows(kHiddenPaletteIndex), "NumberOfWindows-10"},
        {TabSizeWidth(2855), "TabSizeWidth2855"},
        {TabSizeHeight(131), "TabSizeHeight131"},
        {Index(3036), "Index3036"},
        {ArrayIndex(132), "ArrayIndex132"},
        {SiblingCount(2943), "SiblingCount2943"},
        // The tab's identifier and the sibling's number run together.
        {SiblingId(2855, 1), "SiblingID28551"},
        {SiblingId(131, 12), "SiblingID13112"},
        {PalettePositionX(2832), "PalettePosition2832x"},
        {PalettePositionY(2832), "PalettePosition2832y"},
        {RestoreAllSiblings(2831), "RestoreAllSiblings2831"},
        {PositionX(kHiddenPaletteIndex), "PositionX-10"},
        {PositionY(2), "PositionY2"},
        {Rollup(1), "Rollup1"},
        {RollupWindowSizeWidth(0), "RollupWindowSizeWidth0"},
        {RollupWindowSizeHeight(-10), "RollupWindowSizeHeight-10"},
        {NumberOfPalettes(2829), "NumberOfPalettes2829"},
        {OldResWidth(2829), "OldResWidth2829"},
        {OldResHeight(2829), "OldResHeight2829"},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(c.made, c.expected);
}

// A coordinate moves only if the screen shrank and it lies beyond half the current size; it then
// moves back by the difference, down to 0 at most. With 1024 to 800 the difference is 224, so 401
// becomes 177 while 400 stays. From 2000 to 150, 100 would become -1750 and ends at 0. The -20 is
// not beyond the middle, so it is not raised to 0.
TEST(PaletteLayout, ASmallerScreenPullsBackOnlyWhatLiesBeyondItsMiddle) {
    struct CCase {
        int coordinate, saved, current, expected;
    };
    const CCase cases[] = {
        {900, 1024, 800, 676},                        // beyond half of 800: back by 224
        {300, 1024, 800, 300},                        // left half: stays
        {400, 1024, 800, 400},                        // exactly half: stays
        {401, 1024, 800, 177},  {100, 2000, 150, 0},  // never below 0
        {900, 800, 1024, 900},                        // a larger screen changes nothing
        {900, 1024, 1024, 900}, {-20, 1024, 800, -20},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(PaletteLayout::AdjustForResolution(c.coordinate, c.saved, c.current), c.expected)
            << c.coordinate << " " << c.saved << " -> " << c.current;
}

// TimerFired() returns true just when it turns a held press into a drag. Release() reports how the
// press ended and clears it, which is why a second release yields kNothing.
TEST(ClickOrDrag, AReleaseBeforeTheTimerIsAClickAndAfterItADrop) {
    CClickOrDrag press;
    press.Press(2);
    EXPECT_TRUE(press.IsPressed());
    EXPECT_EQ(press.Release(), CClickOrDrag::EOutcome::kClick);
    // The timer firing after the release changes nothing.
    EXPECT_FALSE(press.TimerFired());
    EXPECT_FALSE(press.IsDragging());

    press.Press(1);
    EXPECT_TRUE(press.TimerFired());
    EXPECT_TRUE(press.IsDragging());
    EXPECT_EQ(press.GetTab(), 1);
    EXPECT_FALSE(press.TimerFired());  // a drag starts once
    EXPECT_EQ(press.Release(), CClickOrDrag::EOutcome::kDrop);
    EXPECT_EQ(press.Release(), CClickOrDrag::EOutcome::kNothing);
}

TEST(ClickOrDrag, APressBesideTheTabsOrACancelledDragArmsNothing) {
    CClickOrDrag press;
    // The press is over no tab, so there is nothing for the timer to drag or the release to click.
    press.Press(CClickOrDrag::kNoTab);
    EXPECT_FALSE(press.TimerFired());
    EXPECT_EQ(press.Release(), CClickOrDrag::EOutcome::kNothing);

    press.Press(0);
    ASSERT_TRUE(press.TimerFired());
    // Cancelling after the drag has begun must also take away the drop that the release would
    // report.
    press.Cancel();
    EXPECT_EQ(press.Release(), CClickOrDrag::EOutcome::kNothing);
}

}  // namespace
