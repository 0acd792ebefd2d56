// The embedded picture's size: extent, resolution and the memory budget's 5 % steps.
#include <gtest/gtest.h>

#include "document/EmbeddedPicture.h"

namespace {

using EmbeddedPicture::PictureSize;

// Extents count 2540 to the inch, so 5080 at 300 dpi gives 5080 / 2540 * 300 = 600 pixels a side.
TEST(EmbeddedPicture, TwoInchesSquareAtEachResolutionAndMemory) {
    // At 600 dpi the full square is 1,440,000 pixels. A budget of 1,800,000 leaves the side at
    // 1200; 1,250,000 takes two cuts (1200, 1140, about 1082), and 900,000 takes five.
    const struct {
        int resolution;
        uint64_t memory;
        int64_t side;
    } cases[] = {
        {96, 128000000, 192},  {300, 128000000, 600}, {600, 128000000, 1200}, {600, 48000001, 1200},
        {600, 48000000, 1082}, {600, 32000001, 1082}, {600, 32000000, 926},   {40, 128000000, 80},
    };
    for (const auto& c : cases) {
        const EmbeddedPicture::CSize s = PictureSize(5080, 5080, c.resolution, 96, c.memory);
        EXPECT_EQ(s.width, c.side) << c.resolution << " dpi, " << c.memory << " bytes";
        EXPECT_EQ(s.height, c.side) << c.resolution << " dpi, " << c.memory << " bytes";
    }
}

TEST(EmbeddedPicture, BudgetSteps) {
    // Each limit belongs to the lower step: exactly 65000000 bytes already gets 1800000 pixels.
    const std::pair<uint64_t, int64_t> cases[] = {
        {65000001, 2500000}, {65000000, 1800000}, {48000001, 1800000}, {48000000, 1250000},
        {32000001, 1250000}, {32000000, 900000},  {0, 900000},
    };
    for (const auto& [memory, pixels] : cases)
        EXPECT_EQ(EmbeddedPicture::PixelBudget(memory), pixels) << memory;
}

TEST(EmbeddedPicture, LargeExtentsShrinkUnderTheBudgetWithoutOverflow) {
    // Before shrinking this is about 2.0e9 by 9.4e8 pixels, a product far beyond 32 bits.
    const EmbeddedPicture::CSize s = PictureSize(2147483647, 1000000000, 2400, 96, 1ull << 34);
    EXPECT_GT(s.width, 0);
    EXPECT_LT(s.width * s.height, 2500000);
    // The document's default extent at its default resolution.
    const EmbeddedPicture::CSize d = PictureSize(3000, 3000, 96, 96, 1ull << 34);
    // 3000 / 2540 * 96 is about 113.4, kept as 113.
    EXPECT_EQ(d.width, 113);
    EXPECT_EQ(d.height, 113);
}

}  // namespace
