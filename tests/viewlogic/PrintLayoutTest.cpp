// The arithmetic of a printed or previewed page.
#include <gtest/gtest.h>

#include <cstdint>

#include "viewlogic/PrintLayout.h"

namespace {

TEST(PrintLayoutTest, ThePixelBudgetFollowsPhysicalMemory) {
    // Each limit belongs to the smaller budget: exactly 65,000,000 bytes gives 1,800,000 pixels,
    // and one byte more gives 2,500,000. No memory size gives less than 900,000.
    const std::pair<uint64_t, int64_t> cases[] = {
        {16'000'000'000ull, 2'500'000}, {65'000'001, 2'500'000}, {65'000'000, 1'800'000}, {48'000'001, 1'800'000},
        {48'000'000, 1'250'000},        {32'000'001, 1'250'000}, {32'000'000, 900'000},   {0, 900'000},
    };
    for (const auto& [bytes, pixels] : cases)
        EXPECT_EQ(PrintLayout::PixelBudget(bytes), pixels) << bytes;
}

TEST(PrintLayoutTest, APrintShrinksInFivePercentStepsUntilBelowTheBudget) {
    float w = 2000, h = 1000;  // 2,000,000 pixels
    // Each step multiplies both sides by 0.95 and so the area by 0.9025. From 2,000,000 the fourth
    // step reaches about 1,326,800 and the fifth about 1,197,500, the first below the budget, at
    // roughly 1547.6 x 773.8.
    PrintLayout::FitToBudget(w, h, 1'250'000);
    EXPECT_LT(double(w) * h, 1'250'000.0);
    // One step less would still be at or over it.
    EXPECT_GE(double(w / 0.95f) * (h / 0.95f), 1'250'000.0 * 0.999);
    EXPECT_FLOAT_EQ(w / h, 2.0f);

    float small = 100, tall = 100;
    // 10,000 pixels are already below the budget, so not even one step is taken.
    PrintLayout::FitToBudget(small, tall, 900'000);
    EXPECT_FLOAT_EQ(small, 100);
}

TEST(PrintLayoutTest, TheSceneIsCentredAndScaledToThePage) {
    // A 2:1 scene on a portrait page 4800 x 6600 at 600 dpi: full width, centred vertically.
    const CPrintSizes s = PrintLayout::ComputeSizes(400, 2.0f, 4800, 6600, 600, 600, false, 2'500'000);
    EXPECT_EQ(s.destination, (CViewRect{0, 2100, 4800, 2400}));
    EXPECT_LT(int64_t(s.renderWidth) * s.renderHeight, 2'500'000);
    // The picture has whole pixels, so its proportions can only come close to 2.
    EXPECT_NEAR(double(s.renderWidth) / s.renderHeight, 2.0, 0.01);
}

TEST(PrintLayoutTest, APreviewRendersAtFortyPixelsPerInch) {
    const CPrintSizes s = PrintLayout::ComputeSizes(400, 2.0f, 4800, 6600, 600, 600, true, 2'500'000);
    // The destination stays in the printer's pixels, 4800 / 600 = 8 inches wide. Only the picture
    // to be rendered is made small, and it is stretched to fit.
    EXPECT_EQ(s.destination.width, 4800);
    EXPECT_EQ(s.renderWidth, 320);   // 8 inches
    EXPECT_EQ(s.renderHeight, 160);  // 4 inches
}

TEST(PrintLayoutTest, AViewNotLaidOutStillPrintsItsShape) {
    // A view width of 0 gives no size to start from, so the shape comes from the proportions: 1000
    // high at 0.5 is 500 wide, with (1000 - 500) / 2 = 250 on the left.
    const CPrintSizes s = PrintLayout::ComputeSizes(0, 0.5f, 1000, 1000, 100, 100, false, 2'500'000);
    EXPECT_EQ(s.destination, (CViewRect{250, 0, 500, 1000}));
}

TEST(PrintLayoutTest, TilesCoverTheDestinationAndThePictureExactly) {
    struct Case {
        CViewRect destination;
        int pictureWidth, pictureHeight;
        // Normally ten columns by ten rows. A picture 4 pixels wide can fill only four columns,
        // hence 4 * 10 = 40 tiles and none without source pixels.
        size_t tiles;
    };
    const Case cases[] = {
        {{0, 0, 1000, 500}, 200, 100, 100},
        {{13, 7, 1003, 509}, 207, 99, 100},  // sizes that do not divide by ten
        {{0, 0, 400, 400}, 4, 300, 40},      // a picture narrower than ten pixels
    };
    for (const Case& c : cases) {
        const std::vector<CPrintTile> tiles = PrintLayout::Tiles(c.destination, c.pictureWidth, c.pictureHeight);
        ASSERT_EQ(tiles.size(), c.tiles);
        // 64-bit sums, so that the areas of large pages can't overflow.
        int64_t destArea = 0, sourceArea = 0;
        for (const CPrintTile& t : tiles) {
            EXPECT_GT(t.destination.width, 0);
            EXPECT_GT(t.source.width, 0);
            EXPECT_GE(t.destination.x, c.destination.x);
            EXPECT_LE(t.destination.x + t.destination.width, c.destination.x + c.destination.width);
            EXPECT_LE(t.source.x + t.source.width, c.pictureWidth);
            EXPECT_LE(t.source.y + t.source.height, c.pictureHeight);
            destArea += int64_t(t.destination.width) * t.destination.height;
            sourceArea += int64_t(t.source.width) * t.source.height;
        }
        // The areas must add up exactly even where ten doesn't divide the sides: 1003 * 509 =
        // 510,527. Tiles that each rounded their own width would lose or repeat pixels, which show
        // as lines on paper.
        EXPECT_EQ(destArea, int64_t(c.destination.width) * c.destination.height);
        EXPECT_EQ(sourceArea, int64_t(c.pictureWidth) * c.pictureHeight);
    }
}

}  // namespace
