// Where the main window opens: stored rectangle, defaults, and the off-screen check.
#include <gtest/gtest.h>

#include <climits>

#include "app/CWindowPlacement.h"
#include "tests/ui/UiTestSupport.h"

namespace {

using WindowPlacement::DefaultRect;
using WindowPlacement::ResolveStartRect;

// Together with the table below, this size pins the margin to 10 pixels: a left edge at 1013 is
// accepted and one at 1014 (1024 - 10) is not; a top edge at 757 is accepted and one at 758 (768 -
// 10) is not.
constexpr int32_t kScreenWidth = 1024;
constexpr int32_t kScreenHeight = 768;

// The stored values are x, y, width and height, while the expected ones are edges: {100, 50, 600,
// 400} becomes right 100 + 600 = 700 and bottom 50 + 400 = 450.
struct CResolveCase {
    const char* name;
    CStoredWindowPlacement stored;
    CWindowRect expected;
};

TEST(WindowPlacement, ResolvesStoredRectangles) {
    // Missing fields are filled one by one from the default 6, 6, 478, 542, so a stored size of
    // 300 x 200 alone gives right 306 and bottom 206. The extreme rows need edge sums wider than
    // 32 bits, as INT32_MAX + INT32_MAX overflows. INT32_MIN + INT32_MAX is -1, left of the
    // screen, hence the default, whereas a huge rectangle that overlaps the screen is kept with
    // its far edges cut to 32767.
    const CResolveCase cases[] = {
        {"nothing stored", {}, {6, 6, 484, 548}},
        {"on screen", {100, 50, 600, 400}, {100, 50, 700, 450}},
        {"overlapping the left edge", {-300, 10, 400, 300}, {-300, 10, 100, 310}},
        {"one pixel inside the margin", {1013, 757, 200, 200}, {1013, 757, 1213, 957}},
        {"just beyond the margin", {1014, 100, 200, 200}, DefaultRect()},
        {"below the screen", {10, 758, 200, 200}, DefaultRect()},
        {"entirely left of the screen", {-500, 10, 500, 300}, DefaultRect()},
        {"zero width", {10, 10, 0, 300}, DefaultRect()},
        {"negative height", {10, 10, 300, -20}, DefaultRect()},
        {"only the position stored, off screen", {5000, 5000, std::nullopt, std::nullopt},
         DefaultRect()},
        {"only the size stored", {std::nullopt, std::nullopt, 300, 200}, {6, 6, 306, 206}},
        {"edges beyond 32 bits", {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, DefaultRect()},
        {"huge but overlapping", {0, 0, INT32_MAX, INT32_MAX}, {0, 0, 32767, 32767}},
        {"far left, huge width", {INT32_MIN, 0, INT32_MAX, 100}, DefaultRect()},
    };
    for (const CResolveCase& c : cases) {
        // Names the row in a failure message, since all rows share the same four checks.
        SCOPED_TRACE(c.name);
        const CWindowRect rect = ResolveStartRect(c.stored, kScreenWidth, kScreenHeight);
        EXPECT_EQ(rect.left, c.expected.left);
        EXPECT_EQ(rect.top, c.expected.top);
        EXPECT_EQ(rect.right, c.expected.right);
        EXPECT_EQ(rect.bottom, c.expected.bottom);
    }
}

TEST(WindowPlacement, EmptySettingsGetTheDefaultsWritten) {
    CMapFrameSettings settings;
    const CWindowRect rect = WindowPlacement::LoadStartRect(settings, kScreenWidth, kScreenHeight);
    EXPECT_EQ(rect, DefaultRect());
    EXPECT_EQ(settings.values, (std::map<std::string, int32_t>{
                                   {"x", 6}, {"y", 6}, {"width", 478}, {"height", 542}}));
}

TEST(WindowPlacement, OnlyMissingValuesAreWritten) {
    CMapFrameSettings settings;
    settings.values = {{"x", 40}, {"height", 300}};
    const CWindowRect rect = WindowPlacement::LoadStartRect(settings, kScreenWidth, kScreenHeight);
    // The stored x of 40 joins the default width of 478 to give right 518, and the default y of 6
    // joins the stored height of 300 to give bottom 306.
    EXPECT_EQ(rect, (CWindowRect{40, 6, 518, 306}));
    EXPECT_EQ(settings.writes, (std::vector<std::string>{"y", "width"}));
}

TEST(WindowPlacement, OffScreenRectangleIsNotWrittenBackUntilClose) {
    CMapFrameSettings settings;
    settings.values = {{"x", 9000}, {"y", 9000}, {"width", 300}, {"height", 300}};
    EXPECT_EQ(WindowPlacement::LoadStartRect(settings, kScreenWidth, kScreenHeight),
              DefaultRect());
    // All four values were present, so there was no gap to fill, and falling back to the default
    // rectangle must not replace the stored 9000s.
    EXPECT_TRUE(settings.writes.empty());
}

TEST(WindowPlacement, SavesRectangleAndState) {
    struct CCase {
        bool maximised;
        bool minimised;
        int32_t style;
    };
    for (const CCase& c : {CCase{false, false, 0}, CCase{true, false, 0x1000000},
                           CCase{false, true, 0x20000000}}) {
        CMapFrameSettings settings;
        // The rectangle goes in as edges and comes out as position and size: 510 - 10 = 500 wide
        // and 420 - 20 = 400 high.
        WindowPlacement::SavePlacement(settings, {10, 20, 510, 420},
                                       WindowPlacement::StyleValue(c.maximised, c.minimised));
        EXPECT_EQ(settings.values, (std::map<std::string, int32_t>{{"x", 10},
                                                                   {"y", 20},
                                                                   {"width", 500},
                                                                   {"height", 400},
                                                                   {"Style", c.style}}));
    }
}

TEST(WindowPlacement, MissingStyleIsWrittenAsNormal) {
    CMapFrameSettings settings;
    EXPECT_EQ(WindowPlacement::LoadStyle(settings), 0);
    EXPECT_EQ(settings.values.at("Style"), 0);
    // A style that is already stored must come back unchanged; the 0 is written just when the
    // value is missing.
    settings.values["Style"] = 0x20000000;
    EXPECT_EQ(WindowPlacement::LoadStyle(settings), 0x20000000);
}

}  // namespace
