// Where the main window opens: stored rectangle, defaults, and the off-screen check.
#include <gtest/gtest.h>

#include <climits>

#include "app/CWindowPlacement.h"
#include "tests/app/frame/UiTestSupport.h"

namespace {

using WindowPlacement::DefaultRect;
using WindowPlacement::ResolveStartRect;

// The margin cases below are worked out from this size: 1014 is 1024 - 10 and 758 is 768 - 10.
// Changing it means recomputing them.
constexpr int32_t kScreenWidth = 1024;
constexpr int32_t kScreenHeight = 768;

struct CResolveCase {
    const char* name;
    // Stored values are position and size, the expected ones are edges: {100, 50, 600, 400}
    // becomes right 700 and bottom 450.
    CStoredWindowPlacement stored;
    CWindowRect expected;
};

TEST(WindowPlacement, ResolvesStoredRectangles) {
    // A rectangle is refused once its left or top edge is within 10 pixels of the far side, or
    // when it ends at or before the left edge: -500 + 500 = 0 is already outside. Sums must not
    // wrap in 32 bits: INT32_MIN + INT32_MAX is -1, still off screen, while accepted edges are
    // capped at 32767.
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
        {"only the position stored, off screen", {5000, 5000, std::nullopt, std::nullopt}, DefaultRect()},
        {"only the size stored", {std::nullopt, std::nullopt, 300, 200}, {6, 6, 306, 206}},
        {"edges beyond 32 bits", {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, DefaultRect()},
        {"huge but overlapping", {0, 0, INT32_MAX, INT32_MAX}, {0, 0, 32767, 32767}},
        {"far left, huge width", {INT32_MIN, 0, INT32_MAX, 100}, DefaultRect()},
    };
    for (const CResolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CWindowRect rect = ResolveStartRect(c.stored, kScreenWidth, kScreenHeight);
        EXPECT_EQ(rect.left, c.expected.left);
        EXPECT_EQ(rect.top, c.expected.top);
        EXPECT_EQ(rect.right, c.expected.right);
        EXPECT_EQ(rect.bottom, c.expected.bottom);
    }
}

class WindowPlacementSettings : public ::testing::Test {
protected:
    CUserSettingsFile file;
    // Must stay declared after file, since its initialiser calls file.Open(); the reverse order of
    // destruction also drops the key before the file object.
    std::unique_ptr<CSettingsKey> user = file.Open();
};

TEST_F(WindowPlacementSettings, EmptySettingsGetTheDefaultsWritten) {
    const CWindowRect rect = WindowPlacement::LoadStartRect(*user, kScreenWidth, kScreenHeight);
    EXPECT_EQ(rect, DefaultRect());
    // Gives up the first key, so the values below are read through a newly opened one.
    user.reset();
    const std::unique_ptr<CSettingsKey> reread = file.Open();
    EXPECT_EQ(SettingsNumber(*reread, "x"), 6);
    EXPECT_EQ(SettingsNumber(*reread, "y"), 6);
    // Sizes are written, not edges: 484 - 6 = 478 and 548 - 6 = 542.
    EXPECT_EQ(SettingsNumber(*reread, "width"), 478);
    EXPECT_EQ(SettingsNumber(*reread, "height"), 542);
}

TEST_F(WindowPlacementSettings, MissingValuesGetDefaultsAndStoredOnesStay) {
    SetSettingsNumbers(*user, {{"x", 40}, {"height", 300}});
    user->WriteString(kSectionSettings, "width", "wide");  // not a number: counts as missing
    const CWindowRect rect = WindowPlacement::LoadStartRect(*user, kScreenWidth, kScreenHeight);
    // Each missing value is filled in by itself: 40 + 478 = 518 for the right edge, 6 + 300 = 306
    // for the bottom.
    EXPECT_EQ(rect, (CWindowRect{40, 6, 518, 306}));
    EXPECT_EQ(SettingsNumber(*user, "x"), 40);
    EXPECT_EQ(SettingsNumber(*user, "y"), 6);
    // The unreadable "wide" has been replaced by the default number.
    EXPECT_EQ(SettingsNumber(*user, "width"), 478);
    EXPECT_EQ(SettingsNumber(*user, "height"), 300);
}

TEST_F(WindowPlacementSettings, OffScreenRectangleStaysStoredUntilTheNextClose) {
    SetSettingsNumbers(*user, {{"x", 9000}, {"y", 9000}, {"width", 300}, {"height", 300}});
    EXPECT_EQ(WindowPlacement::LoadStartRect(*user, kScreenWidth, kScreenHeight), DefaultRect());
    // Only missing values are written on loading; a complete but unusable rectangle is left alone
    // although the defaults were returned.
    EXPECT_EQ(SettingsNumber(*user, "x"), 9000);
}

TEST_F(WindowPlacementSettings, SavesRectangleAndState) {
    struct CCase {
        bool maximised;
        bool minimised;
        int32_t style;
    };
    // All rounds write to the same key, so each also shows that the previous Style is replaced,
    // not combined with the new one.
    for (const CCase& c : {CCase{false, false, 0}, CCase{true, false, 0x1000000}, CCase{false, true, 0x20000000}}) {
        // Takes edges and stores sizes, the reverse of loading: 510 - 10 = 500 and 420 - 20 = 400.
        WindowPlacement::SavePlacement(*user, {10, 20, 510, 420},
                                       WindowPlacement::StyleValue(c.maximised, c.minimised));
        EXPECT_EQ(SettingsNumber(*user, "x"), 10);
        EXPECT_EQ(SettingsNumber(*user, "y"), 20);
        EXPECT_EQ(SettingsNumber(*user, "width"), 500);
        EXPECT_EQ(SettingsNumber(*user, "height"), 400);
        EXPECT_EQ(SettingsNumber(*user, "Style"), c.style);
    }
}

}  // namespace
