#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "scene/CJitterRenderAction.h"
#include "scene/CPassAccumulator.h"

namespace {

// Feeds the passes (each width x height BGRA, bottom row first) through an accumulator.
CPicture Average(const std::vector<std::vector<uint8_t>>& passes, int width, int height, bool keepAlpha,
                 EPixelOrder order = EPixelOrder::kBGR) {
    CPassAccumulator acc;
    acc.Begin(width, height, int(passes.size()), keepAlpha);
    for (const std::vector<uint8_t>& pass : passes) {
        std::memcpy(acc.NextPass(), pass.data(), pass.size());
        acc.PassDone();
    }
    CPicture out;
    acc.Finish(order, out);
    return out;
}

std::vector<uint8_t> Filled(int pixels, uint8_t b, uint8_t g, uint8_t r, uint8_t a) {
    std::vector<uint8_t> pass;
    for (int i = 0; i < pixels; ++i)
        pass.insert(pass.end(), {b, g, r, a});
    return pass;
}

}  // namespace

TEST(JitterOffsets, SpreadEvenlyAndAverageToZero) {
    for (int passes : {1, 2, 3, 4, 5, 6, 8, 9, 16}) {
        SCOPED_TRACE(passes);
        const std::vector<SbVec2f> offsets = JitterOffsets(passes);
        ASSERT_EQ(offsets.size(), size_t(passes));
        double sx = 0, sy = 0;
        std::set<float> xs, ys;
        for (const SbVec2f& o : offsets) {
            EXPECT_LT(std::fabs(o[0]), 0.5f);
            EXPECT_LT(std::fabs(o[1]), 0.5f);
            sx += o[0];
            sy += o[1];
            xs.insert(o[0]);
            ys.insert(o[1]);
        }
        EXPECT_NEAR(sx, 0.0, 1e-5);
        EXPECT_NEAR(sy, 0.0, 1e-5);
        EXPECT_EQ(xs.size(), size_t(passes));
        EXPECT_EQ(ys.size(), size_t(passes));
    }
    EXPECT_EQ(JitterOffsets(1)[0], SbVec2f(0, 0));
}

// An edge along either diagonal is smoothed by as many shades as the offsets have distinct
// positions across it: x + y and x - y must spread as well as x and y do.
TEST(JitterOffsets, SpreadAlongBothDiagonals) {
    for (int passes : {4, 8, 16}) {
        SCOPED_TRACE(passes);
        std::set<long> sums, differences;
        for (const SbVec2f& o : JitterOffsets(passes)) {
            // In units of 1 / (2 * passes), where every sum and difference lies on the grid.
            sums.insert(std::lround((o[0] + o[1]) * 2 * passes));
            differences.insert(std::lround((o[0] - o[1]) * 2 * passes));
        }
        EXPECT_GE(sums.size(), size_t(passes * 3 / 4));
        EXPECT_GE(differences.size(), size_t(passes * 3 / 4));
    }
}

// Any number of identical passes averages back to exactly the pass, with and without
// alpha, in either colour order, over the batch sizes and over the folding into sums
// (more than four passes).
TEST(PassAccumulator, IdenticalPassesAverageToThemselves) {
    const int width = 5, height = 3;
    std::vector<uint8_t> pass;
    for (int i = 0; i < width * height * 4; ++i)
        pass.push_back(uint8_t((i * 37 + 11) % 256));
    for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 12}) {
        SCOPED_TRACE(n);
        const std::vector<std::vector<uint8_t>> passes(size_t(n), pass);
        const CPicture rgba = Average(passes, width, height, true);
        const CPicture bgr = Average(passes, width, height, false);
        const CPicture rgb = Average(passes, width, height, false, EPixelOrder::kRGB);
        const CPicture rgbaRgb = Average(passes, width, height, true, EPixelOrder::kRGB);
        ASSERT_EQ(rgba.bitsPerPixel, 32);
        ASSERT_EQ(bgr.bitsPerPixel, 24);
        EXPECT_EQ(bgr.order, EPixelOrder::kBGR);
        EXPECT_EQ(rgb.order, EPixelOrder::kRGB);
        EXPECT_EQ(bgr.rows, ERowOrder::kTopDown);
        for (int y = 0; y < height; ++y) {
            const uint8_t* src = pass.data() + (height - 1 - y) * width * 4;  // GL rows run bottom-up
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < 4; ++c) {
                    EXPECT_EQ(rgba.Row(y)[x * 4 + c], src[x * 4 + c]);
                    EXPECT_EQ(rgbaRgb.Row(y)[x * 4 + c], src[x * 4 + (c < 3 ? 2 - c : 3)]);
                }
                for (int c = 0; c < 3; ++c) {
                    EXPECT_EQ(bgr.Row(y)[x * 3 + c], src[x * 4 + c]);
                    EXPECT_EQ(rgb.Row(y)[x * 3 + c], src[x * 4 + 2 - c]);
                }
            }
        }
    }
}

TEST(PassAccumulator, AveragesRoundToNearest) {
    struct Case {
        std::vector<uint8_t> values;  // one value per pass
        uint8_t average;
    };
    const Case cases[] = {
        {{0, 255, 255, 255}, 191},  // 191.25
        {{0, 0, 255, 255}, 128},    // 127.5 rounds up
        {{0, 0, 1}, 0},             // 0.33
        {{0, 1, 1}, 1},             // 0.67
        {{10, 20, 30, 40, 50, 60, 70, 80, 90}, 50},
        {{0, 0, 0, 0, 0, 255}, 43},  // 42.5
        {{255, 255, 255, 255, 255, 255, 255, 255}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.values));
        std::vector<std::vector<uint8_t>> passes;
        for (uint8_t v : c.values)
            passes.push_back(Filled(1, v, v, v, v));
        const CPicture out = Average(passes, 1, 1, true);
        for (int ch = 0; ch < 4; ++ch)
            EXPECT_EQ(out.pixels[size_t(ch)], c.average);
    }
}

// Passes added band by band, of uneven heights, and the last one averaged straight into
// its place in a larger picture give the average of the whole passes, in both depths.
TEST(PassAccumulator, BandsAverageIntoTheirPlace) {
    const int width = 7, height = 9, left = 3, bottom = 2;
    std::vector<std::vector<uint8_t>> passes(3);
    for (size_t p = 0; p < passes.size(); ++p)
        for (int i = 0; i < width * height * 4; ++i)
            passes[p].push_back(uint8_t((i * 29 + int(p) * 83) % 256));
    for (bool keepAlpha : {false, true}) {
        SCOPED_TRACE(keepAlpha);
        const CPicture whole = Average(passes, width, height, keepAlpha, EPixelOrder::kRGB);
        const int step = keepAlpha ? 4 : 3;
        CPicture big;
        big.width = width + 5;
        big.height = height + 4;
        big.bitsPerPixel = step * 8;
        big.bytesPerLine = big.width * step;
        big.order = EPixelOrder::kRGB;
        big.rows = ERowOrder::kTopDown;
        big.pixels.assign(size_t(big.bytesPerLine) * size_t(big.height), 0xEE);
        CPassAccumulator acc;
        acc.Begin(width, height, int(passes.size()), keepAlpha);
        const int bands[][2] = {{0, 4}, {4, 1}, {5, 4}};  // first row, rows
        for (size_t p = 0; p < passes.size(); ++p)
            for (const auto& band : bands) {
                const uint8_t* rows = passes[p].data() + size_t(band[0]) * width * 4;
                if (p + 1 < passes.size())
                    acc.AddRows(rows, band[0], band[1]);
                else
                    acc.AverageInto(rows, band[0], band[1], big, left, bottom);
                if (p + 1 < passes.size() && band[0] == 5)
                    acc.RowsDone();
            }
        const int top = big.height - bottom - height;
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x)
                for (int c = 0; c < step; ++c) {
                    const bool inside = y >= top && y < top + height && x >= left && x < left + width;
                    const uint8_t expected = inside ? whole.Row(y - top)[(x - left) * step + c] : 0xEE;
                    ASSERT_EQ(big.Row(y)[x * step + c], expected) << x << "," << y << " channel " << c;
                }
    }
}

// One accumulator serves render after render, with pass counts up to the most the 16-bit
// sums can hold; each render averages only its own passes, rounded to nearest.
TEST(PassAccumulator, RendersInTurnKeepTheirOwnExactAverage) {
    const int width = 5, height = 3;
    CPassAccumulator acc;
    for (int passCount : {CPassAccumulator::kMaxPasses, 1, 3, 2, 6}) {
        SCOPED_TRACE(passCount);
        auto value = [passCount](int pixel, int pass) { return (pixel * 37 + pass * 101 + passCount) % 256; };
        acc.Begin(width, height, passCount, true);
        for (int p = 0; p < passCount; ++p) {
            uint8_t* pass = acc.NextPass();
            for (int i = 0; i < width * height; ++i)
                std::memset(pass + size_t(i) * 4, value(i, p), 4);
            acc.PassDone();
        }
        CPicture out;
        acc.Finish(EPixelOrder::kBGR, out);
        for (int i = 0; i < width * height; ++i) {
            int sum = 0;
            for (int p = 0; p < passCount; ++p)
                sum += value(i, p);
            const int y = height - 1 - i / width, x = i % width;  // passes run bottom-up
            ASSERT_EQ(out.Row(y)[x * 4 + 1], (sum + passCount / 2) / passCount) << "pixel " << i;
        }
    }
}

// A colour covering a fraction of a pixel (an edge, or a transparent surface), rendered over
// black and over white: the matte gives back the fraction as alpha and the colour itself,
// or the colour as it looks over the background.
TEST(PassMatte, SeparatesCoverageFromColour) {
    const uint8_t colour[3] = {240, 120, 10};      // red, green, blue
    const uint8_t background[3] = {50, 100, 200};  // red, green, blue
    for (EPixelOrder order : {EPixelOrder::kBGR, EPixelOrder::kRGB}) {
        for (int alpha : {0, 1, 64, 128, 191, 254, 255}) {
            SCOPED_TRACE(testing::Message() << "alpha " << alpha << (order == EPixelOrder::kRGB ? " rgb" : " bgr"));
            CPicture overBlack, overWhite;
            overBlack.Allocate(1, 1, 24);
            overWhite.Allocate(1, 1, 24);
            overBlack.order = overWhite.order = order;
            for (int c = 0; c < 3; ++c) {
                const int at = order == EPixelOrder::kRGB ? c : 2 - c;
                overBlack.pixels[size_t(at)] = uint8_t(std::lround(colour[c] * alpha / 255.0));
                overWhite.pixels[size_t(at)] =
                    uint8_t(std::lround((colour[c] * alpha + 255.0 * (255 - alpha)) / 255.0));
            }
            CPicture straight, over;
            PassMath::Matte(overBlack, overWhite, true, background, straight);
            PassMath::Matte(overBlack, overWhite, false, background, over);
            ASSERT_EQ(straight.bitsPerPixel, 32);
            EXPECT_EQ(straight.order, order);
            EXPECT_NEAR(straight.pixels[3], alpha, 1);
            EXPECT_NEAR(over.pixels[3], alpha, 1);
            for (int c = 0; c < 3; ++c) {
                const int at = order == EPixelOrder::kRGB ? c : 2 - c;
                const double seen = (colour[c] * alpha + background[c] * (255.0 - alpha)) / 255.0;
                EXPECT_NEAR(over.pixels[size_t(at)], seen, 1.5);
                if (alpha == 0) {
                    EXPECT_EQ(straight.pixels[size_t(at)], background[c]);
                } else if (alpha >= 64) {  // below that, 8-bit inputs no longer pin the colour down
                    EXPECT_NEAR(straight.pixels[size_t(at)], colour[c], 4);
                }
            }
        }
    }
}

TEST(PassAccumulator, LargePicturesSplitAcrossThreadsStayExact) {
    // Large enough to be swept on several threads and, with eight passes, folded into sums
    // once; rows must come out in their own place, flipped top to bottom.
    const int width = 1031, height = 1277, passCount = 8;
    auto value = [](int bottomUpRow, int pass) { return (bottomUpRow * 7 + pass * 3) % 256; };
    std::vector<std::vector<uint8_t>> passes(passCount, std::vector<uint8_t>(size_t(width) * height * 4));
    for (int p = 0; p < passCount; ++p)
        for (int y = 0; y < height; ++y)
            std::memset(passes[size_t(p)].data() + size_t(y) * width * 4, value(y, p), size_t(width) * 4);
    const CPicture out = Average(passes, width, height, false);
    for (int y = 0; y < height; ++y) {
        int sum = 0;
        for (int p = 0; p < passCount; ++p)
            sum += value(height - 1 - y, p);
        const int expected = (sum + passCount / 2) / passCount;
        ASSERT_EQ(out.Row(y)[0], expected) << "row " << y;
        ASSERT_EQ(out.Row(y)[(width - 1) * 3 + 2], expected) << "row " << y;
    }
}
