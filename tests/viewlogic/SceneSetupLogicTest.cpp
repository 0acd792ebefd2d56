// The Scene Setup dialog's decisions, without the dialog.
#include <gtest/gtest.h>

#include <string>

#include "viewlogic/CSceneSetupLogic.h"

namespace {

// Sizes given to the sliders, then what the logic must report: both sliders rounded to hundreds,
// the ratio reduced to lowest terms, and the ratio as a truncated percentage. For 651 x 349 the
// sliders become 700 and 300, the text "7 : 3", and 700 * 100 / 300 = 233.3 gives 233.
struct WholeCase {
    int width, height;
    int widthValue, heightValue;
    const char* text;
    int percent;
};

class WholeNumbersTest : public ::testing::TestWithParam<WholeCase> {};

// Whole numbers are switched on before the sliders move, so the rounding happens as part of
// MoveSliders. WholeNumbersRoundTheSlidersWhenChecked covers the opposite order.
TEST_P(WholeNumbersTest, SlidersGoToHundredsAndTheRatioIsReduced) {
    const WholeCase& c = GetParam();
    CSceneSetupLogic logic;
    logic.SetUseWholeNumbers(true);
    logic.MoveSliders(c.width, c.height);
    EXPECT_EQ(logic.GetWidthValue(), c.widthValue);
    EXPECT_EQ(logic.GetHeightValue(), c.heightValue);
    EXPECT_EQ(logic.GetRatioText(), c.text);
    EXPECT_EQ(logic.GetRatioPercent(), c.percent);
    // The result carries the rounded values, not the sizes passed in: 120 x 980 comes out as 100 x
    // 1000.
    EXPECT_EQ(logic.GetResult().width, c.widthValue);
    EXPECT_EQ(logic.GetResult().height, c.heightValue);
    EXPECT_EQ(logic.GetLineStep(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumbersTest,
    ::testing::Values(WholeCase{650, 300, 600, 300, "2 : 1", 200},  // 50 over rounds down
                      WholeCase{651, 349, 700, 300, "7 : 3", 233}, WholeCase{500, 500, 500, 500, "1 : 1", 100},
                      WholeCase{200, 800, 200, 800, "1 : 4", 25}, WholeCase{400, 600, 400, 600, "2 : 3", 66},
                      WholeCase{1000, 300, 1000, 300, "10 : 3", 333}, WholeCase{120, 980, 100, 1000, "1 : 10", 10}),
    [](const ::testing::TestParamInfo<WholeCase>& tested) {
        // The name comes from the input pair alone, and googletest wants unique names within a
        // suite, so two cases with the same width and height would clash.
        return std::to_string(tested.param.width) + "x" + std::to_string(tested.param.height);
    });

// Without whole numbers the sliders keep the exact sizes. Text and percentage round differently:
// 650 / 300 = 2.1667 is shown as "2.17" but counts as 216 percent, so neither can be derived from
// the other.
struct FreeCase {
    int width, height;            // what the sliders show
    int widthValue, heightValue;  // where they end up
    const char* text;
    int percent;
};

class FreeProportionsTest : public ::testing::TestWithParam<FreeCase> {};

TEST_P(FreeProportionsTest, OneSliderFollowsTheRatio) {
    const FreeCase& c = GetParam();
    CSceneSetupLogic logic;
    logic.MoveSliders(c.width, c.height);
    EXPECT_EQ(logic.GetWidthValue(), c.widthValue);
    EXPECT_EQ(logic.GetHeightValue(), c.heightValue);
    EXPECT_EQ(logic.GetRatioText(), c.text);
    EXPECT_EQ(logic.GetRatioPercent(), c.percent);
    // The line step is 10 here and 100 in whole-number mode, where a smaller step could be rounded
    // away.
    EXPECT_EQ(logic.GetLineStep(), 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeProportionsTest,
                         ::testing::Values(FreeCase{600, 300, 600, 300, "2.00 : 1.00", 200},
                                           FreeCase{650, 300, 650, 300, "2.17 : 1.00", 216},
                                           FreeCase{300, 600, 300, 600, "0.50 : 1.00", 50},
                                           FreeCase{440, 440, 440, 440, "1.00 : 1.00", 100}),
                         [](const ::testing::TestParamInfo<FreeCase>& tested) {
                             return std::to_string(tested.param.width) + "x" + std::to_string(tested.param.height);
                         });

// The longer side is put at 500 and the other scaled to it: 4000 x 3000 gives 500 * 3000 / 4000 =
// 375. A scaled side below 100 is held at 100, as for 100 x 3000, where 500 * 100 / 3000 is about
// 16.
TEST(SceneSetupLogicTest, AnExtentKeepsTheSlidersAtTheirStartOnTheLongSide) {
    struct Case {
        int width, height, widthValue, heightValue, percent;
        const char* text;
    };
    const Case cases[] = {
        {4000, 3000, 500, 375, 133, "1.33 : 1.00"},
        {3000, 4000, 375, 500, 75, "0.75 : 1.00"},
        {3000, 3000, 500, 500, 100, "1.00 : 1.00"},
        // Very wide and very narrow shapes stop at the sliders' ends.
        {100, 3000, 100, 500, 3, "0.03 : 1.00"},
        {9000, 100, 500, 100, 9000, "90.00 : 1.00"},
    };
    for (const Case& c : cases) {
        CSceneSetupLogic logic;
        logic.SetProportions(c.width, c.height);
        EXPECT_EQ(logic.GetWidthValue(), c.widthValue) << c.width << "x" << c.height;
        EXPECT_EQ(logic.GetHeightValue(), c.heightValue) << c.width << "x" << c.height;
        // Percentage and text come from the extent itself, not from the limited sliders: 100 x
        // 3000 gives 3 percent, while sliders at 100 and 500 would give 20.
        EXPECT_EQ(logic.GetRatioPercent(), c.percent) << c.width << "x" << c.height;
        EXPECT_EQ(logic.GetRatioText(), c.text);
        EXPECT_EQ(logic.GetResult().width, c.width);
    }
}

// Accept keeps the width and recomputes the height from the truncated percentage, so an untouched
// 4000 x 3000 does not come back unchanged: 4000 * 100 / 133 = 3007.5, cut to 3007.
TEST(SceneSetupLogicTest, OkDerivesTheHeightFromTheRatio) {
    CSceneSetupLogic logic;
    logic.SetProportions(4000, 3000);
    const CSceneSetupResult result = logic.Accept();
    EXPECT_EQ(result.width, 4000);
    EXPECT_EQ(result.height, 3007);  // 4000 / 1.33: the ratio is kept to whole percent
}

// With both sides zero there is nothing to divide, so the ratio falls back to 100 percent. The
// height from Accept must still be positive.
TEST(SceneSetupLogicTest, AShapeWithoutASideCountsAsSquare) {
    CSceneSetupLogic logic;
    logic.SetProportions(0, 0);
    EXPECT_EQ(logic.GetRatioPercent(), 100);
    const CSceneSetupResult result = logic.Accept();
    EXPECT_GT(result.height, 0);
}

// Checking the option rounds sliders that are already set: 650 is an exact half and drops to 600,
// and 349 drops to 300. Unchecking does not bring the old positions back, otherwise the text would
// show 650 / 349, about 1.86, instead of 2.00.
TEST(SceneSetupLogicTest, WholeNumbersRoundTheSlidersWhenChecked) {
    CSceneSetupLogic logic;
    logic.MoveSliders(650, 349);
    logic.SetUseWholeNumbers(true);
    EXPECT_EQ(logic.GetWidthValue(), 600);
    EXPECT_EQ(logic.GetHeightValue(), 300);
    EXPECT_EQ(logic.GetRatioText(), "2 : 1");
    logic.SetUseWholeNumbers(false);
    EXPECT_EQ(logic.GetLineStep(), 10);
    EXPECT_EQ(logic.GetRatioText(), "2.00 : 1.00");
}

// Scaling to the frame clears the whole-number option as well as disabling it, hence the
// two-decimal text. At 800 x 400 the ratio is exactly 200 percent, so truncation cannot disturb
// the accepted height. Turning the option off unlocks both controls; the whole-number state and
// the ratio after that are not checked.
TEST(SceneSetupLogicTest, ScaleToFrameTakesTheFrameAndLocksTheOtherControls) {
    CSceneSetupLogic logic;
    logic.SetHasView(true);
    logic.SetUseWholeNumbers(true);
    logic.SetScaleToFrame(true, 800, 400);
    EXPECT_FALSE(logic.GetUseWholeNumbers());
    EXPECT_FALSE(logic.AreSlidersEnabled());
    EXPECT_FALSE(logic.IsWholeNumbersEnabled());
    EXPECT_EQ(logic.GetRatioPercent(), 200);
    EXPECT_EQ(logic.GetRatioText(), "2.00 : 1.00");
    EXPECT_EQ(logic.Accept().width, 800);
    EXPECT_EQ(logic.Accept().height, 400);
    logic.SetScaleToFrame(false, 0, 0);
    EXPECT_TRUE(logic.AreSlidersEnabled());
    EXPECT_TRUE(logic.IsWholeNumbersEnabled());
}

// A new logic object starts without a view, so the option is disabled until SetHasView(true).
TEST(SceneSetupLogicTest, ScaleToFrameNeedsAView) {
    CSceneSetupLogic logic;
    EXPECT_FALSE(logic.IsScaleToFrameEnabled());
    logic.SetHasView(true);
    EXPECT_TRUE(logic.IsScaleToFrameEnabled());
}

// Only a remainder above 50 rounds up, which matches (value + 49) / 100 * 100 for these values:
// 650 gives 699 and then 600, 651 gives 700.
TEST(SceneSetupLogicTest, RoundToHundredSendsExactHalvesDown) {
    const std::pair<int, int> cases[] = {{649, 600}, {650, 600}, {651, 700}, {1000, 1000}, {149, 100}, {150, 100}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(CSceneSetupLogic::RoundToHundred(value), rounded) << value;
}

}  // namespace
