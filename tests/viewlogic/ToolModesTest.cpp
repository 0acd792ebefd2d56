// Which tool takes the mouse in each tool mode.
#include <gtest/gtest.h>

#include "viewlogic/ToolModes.h"

namespace {

TEST(ToolModesTest, EachModeHasItsFamilySubModeAndCursor) {
    struct Case {
        EToolMode mode;
        EToolFamily family;
        int subMode;
        int cursor;
    };
    // Modes that share a family are told apart by subMode: kRotate, kSpin and kRotateOther are 0,
    // 1 and 2 of EToolFamily::kRotate. In this table a cursor id other than 0 goes with that
    // family alone.
    const Case cases[] = {
        {EToolMode::kMove, EToolFamily::kMove, 0, 0},
        {EToolMode::kDistance, EToolFamily::kMove, 1, 0},
        {EToolMode::kResize, EToolFamily::kResize, 0, 0},
        {EToolMode::kExtrude, EToolFamily::kResize, 1, 0},
        {EToolMode::kRotate, EToolFamily::kRotate, 0, 281},
        {EToolMode::kSpin, EToolFamily::kRotate, 1, 403},
        {EToolMode::kRotateOther, EToolFamily::kRotate, 2, 404},
        {EToolMode::kSceneMove, EToolFamily::kSceneMove, 0, 0},
        {EToolMode::kSceneDistance, EToolFamily::kSceneDistance, 0, 0},
        {EToolMode::kSpotlight, EToolFamily::kSpotlight, 0, 0},
    };
    for (const Case& c : cases) {
        // The ASSERT below must come before the field checks: it ends the test on an empty
        // optional, which must not be dereferenced.
        const auto choice = ToolModes::ToolFor(int32_t(c.mode));
        ASSERT_TRUE(choice.has_value()) << int(c.mode);
        EXPECT_EQ(choice->family, c.family) << int(c.mode);
        EXPECT_EQ(choice->subMode, c.subMode) << int(c.mode);
        EXPECT_EQ(choice->cursorId, c.cursor) << int(c.mode);
    }
}

// A value without a tool must give an empty optional, not a default tool; negative and large
// numbers count as such values too.
TEST(ToolModesTest, ScaleAndTheUnusedModeChangeNoTool) {
    for (int32_t mode : {7, 10, -1, 12, 1000})
        EXPECT_FALSE(ToolModes::ToolFor(mode).has_value()) << mode;
}

}  // namespace
