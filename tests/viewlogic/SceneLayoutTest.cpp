// Where the scene window goes inside the view.
#include <gtest/gtest.h>

#include <string>

#include "viewlogic/SceneLayout.h"

namespace {

struct LayoutCase {
    CViewSize extent;
    CViewSize client;
    CViewRect window;
};

class SceneWindowRectTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SceneWindowRectTest, MarginsOnOneSideOnly) {
    const LayoutCase& c = GetParam();
    const CViewRect r = SceneLayout::SceneWindowRect(c.extent, c.client);
    EXPECT_EQ(r, c.window) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    EXPECT_TRUE(r.x == 0 || r.y == 0);
    // Centred: the margins on the two sides of an axis are equal.
    EXPECT_EQ(r.x, c.client.width - r.x - r.width);
    EXPECT_EQ(r.y, c.client.height - r.y - r.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneWindowRectTest,
                         ::testing::Values(
                             // A client wider than the scene: grey left and right.
                             LayoutCase{{3000, 3000}, {400, 200}, {100, 0, 200, 200}},
                             // Taller: grey above and below.
                             LayoutCase{{4000, 3000}, {400, 600}, {0, 150, 400, 300}},
                             // Exactly the scene's shape: no margins.
                             LayoutCase{{2000, 1000}, {600, 300}, {0, 0, 600, 300}},
                             // Shapes whose fit does not come out even.
                             LayoutCase{{3, 2}, {301, 205}, {0, 2, 301, 201}},
                             LayoutCase{{2, 3}, {205, 301}, {2, 0, 201, 301}},
                             // A scene without a shape fills the view.
                             LayoutCase{{0, 0}, {300, 200}, {0, 0, 300, 200}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& tested) {
                             const LayoutCase& c = tested.param;
                             return "scene" + std::to_string(c.extent.width) + "x" + std::to_string(c.extent.height) +
                                    "_in" + std::to_string(c.client.width) + "x" + std::to_string(c.client.height);
                         });

TEST(SceneLayoutTest, FitRoundsOnTheNarrowAxisAndTruncatesOnTheOther) {
    // Width limits: 1000 x (400 / 1000) x ... rounds.
    EXPECT_EQ(SceneLayout::FitScene({3, 2}, {100, 1000}), (CViewSize{100, 67}));
    // Height limits: truncates.
    EXPECT_EQ(SceneLayout::FitScene({2, 3}, {1000, 100}), (CViewSize{66, 100}));
}

TEST(SceneLayoutTest, TheBorderTakesTwoPixelsOfTheDrawing) {
    EXPECT_EQ(SceneLayout::ViewportSize({200, 150}), (CViewSize{198, 148}));
    EXPECT_EQ(SceneLayout::ViewportSize({1, 1}), (CViewSize{0, 0}));
}

TEST(SceneLayoutTest, TheResizeFrameIsCentredBothWays) {
    EXPECT_EQ(SceneLayout::ResizeFrameRect({1, 1}, {400, 200}), (CViewRect{100, 0, 200, 200}));
    EXPECT_EQ(SceneLayout::ResizeFrameRect({3, 2}, {301, 205}), (CViewRect{0, 2, 301, 201}));
}

}  // namespace
