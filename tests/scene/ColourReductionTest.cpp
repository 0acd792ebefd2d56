// Colour reduction: palette sizes, the fixed backdrop colour as entry 0, the web-safe cube.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/scene/PictureTestSupport.h"
#include "picture/ColourReduction.h"
#include "picture/PictureOps.h"

using namespace PictureTestSupport;
using ColourReduction::EPaletteKind;

namespace {

constexpr CRgb kBackdrop{70, 90, 200};  // not web-safe, so the web palette cannot hold it by chance

// A rendered-looking picture: a shaded disc on the backdrop, with a soft rim whose colours
// come very close to the backdrop, where a careless ditherer would scatter entry 0.
CPicture RenderLikePicture(int size = 96) {
    CPicture p;
    p.Allocate(size, size, 24);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* px = p.Row(y) + size_t(x) * 3;
            const double dx = x - size / 2.0, dy = y - size / 2.0;
            const double r = std::sqrt(dx * dx + dy * dy) / (size * 0.4);
            if (r >= 1.0) {
                px[0] = kBackdrop.red, px[1] = kBackdrop.green, px[2] = kBackdrop.blue;
                continue;
            }
            const double shade = 1.0 - r * r;
            const double rim = r > 0.9 ? (r - 0.9) * 10 : 0;  // blends into the backdrop
            px[0] = uint8_t(std::lround((40 + 200 * shade) * (1 - rim) + kBackdrop.red * rim));
            px[1] = uint8_t(std::lround((20 + 150 * shade * (x % 7) / 6.0) * (1 - rim) + kBackdrop.green * rim));
            px[2] = uint8_t(std::lround((30 + 90 * shade) * (1 - rim) + kBackdrop.blue * rim + (r > 0.99 ? 1 : 0)));
        }
    return p;
}

struct ReductionCase {
    const char* name;
    int bits;
    EPaletteKind kind;
};

void PrintTo(const ReductionCase& c, std::ostream* os) {
    *os << c.name;
}

class ColourReductionWithFixedColour : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(ColourReductionWithFixedColour, BackdropIsEntryZeroAndExactlyItsPixelsUseIt) {
    const ReductionCase c = GetParam();
    const CPicture source = RenderLikePicture();
    CIndexedPicture out;
    std::string why;
    ASSERT_TRUE(ColourReduction::Reduce(source, c.bits, c.kind, kBackdrop, out, &why)) << why;
    EXPECT_EQ(out.bitsPerPixel, c.bits);
    ASSERT_FALSE(out.palette.empty());
    EXPECT_LE(out.palette.size(), size_t(1) << c.bits);
    EXPECT_EQ(out.palette[0], kBackdrop);
    ASSERT_EQ(out.indices.size(), size_t(source.width) * size_t(source.height));
    size_t backdropPixels = 0;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            const uint8_t* px = source.Row(y) + size_t(x) * 3;
            const bool isBackdrop = CRgb{px[0], px[1], px[2]} == kBackdrop;
            const uint8_t index = out.Row(y)[x];
            ASSERT_LT(index, out.palette.size());
            ASSERT_EQ(index == 0, isBackdrop) << "at " << x << "," << y;
            backdropPixels += isBackdrop;
        }
    EXPECT_GT(backdropPixels, 0u);
}

INSTANTIATE_TEST_SUITE_P(Palettes, ColourReductionWithFixedColour,
                         ::testing::Values(ReductionCase{"Optimized256", 8, EPaletteKind::kOptimized},
                                           ReductionCase{"Optimized16", 4, EPaletteKind::kOptimized},
                                           ReductionCase{"Optimized2", 1, EPaletteKind::kOptimized},
                                           ReductionCase{"WebSafe256", 8, EPaletteKind::kWebSafe}),
                         [](const ::testing::TestParamInfo<ReductionCase>& tested) { return tested.param.name; });

TEST(ColourReduction, WebSafePaletteIsTheCubeOfMultiplesOf51) {
    const std::vector<CRgb> web = ColourReduction::WebSafePalette();
    ASSERT_EQ(web.size(), 216u);
    std::set<uint32_t> distinct;
    for (const CRgb& c : web) {
        EXPECT_EQ(c.red % 51, 0);
        EXPECT_EQ(c.green % 51, 0);
        EXPECT_EQ(c.blue % 51, 0);
        distinct.insert(uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue);
    }
    EXPECT_EQ(distinct.size(), 216u);

    CIndexedPicture plain, withBackdrop;
    ASSERT_TRUE(ColourReduction::Reduce(RenderLikePicture(), 8, EPaletteKind::kWebSafe, std::nullopt, plain));
    EXPECT_EQ(plain.palette, web);
    ASSERT_TRUE(ColourReduction::Reduce(RenderLikePicture(), 8, EPaletteKind::kWebSafe, kBackdrop, withBackdrop));
    ASSERT_EQ(withBackdrop.palette.size(), 217u);
    EXPECT_EQ(std::vector<CRgb>(withBackdrop.palette.begin() + 1, withBackdrop.palette.end()), web);
}

// Error diffusion keeps a flat colour's average even where no palette entry is near it.
TEST(ColourReduction, DitheringKeepsTheAverageColour) {
    CPicture flat;
    flat.Allocate(64, 64, 24, 120);  // between the web levels 102 and 153
    for (EPaletteKind kind : {EPaletteKind::kWebSafe, EPaletteKind::kOptimized}) {
        CIndexedPicture out;
        ASSERT_TRUE(ColourReduction::Reduce(flat, kind == EPaletteKind::kWebSafe ? 8 : 1, kind, std::nullopt, out));
        double sum = 0;
        for (uint8_t index : out.indices)
            sum += out.palette[index].red;
        EXPECT_NEAR(sum / double(out.indices.size()), 120.0, 3.0);
    }
}

// The reduced picture against the 24-bit gradient it came from: per pixel the error stays
// that of a well chosen palette, and over 8 x 8 blocks, where the eye averages a dither, it
// nearly vanishes (without error diffusion it is three times larger on the large picture).
// Small and large pictures (the palette search takes more care on small ones), at 16 and
// 256 colours; the bounds sit about a quarter above what the reduction reaches.
TEST(ColourReduction, DitheredPictureStaysCloseToTheTrueColourPicture) {
    struct Case {
        int size, bits;
        double pixelRms, blockRms;
    };
    // 2100 x 2100 is large enough for the palette to come from a sample of the pixels.
    const Case cases[] = {
        {96, 8, 6.5, 0.82}, {96, 4, 26.6, 10.2}, {1100, 8, 7.1, 1.4}, {1100, 4, 27.0, 10.5}, {2100, 8, 7.1, 1.4}};
    for (const Case& c : cases) {
        CPicture source;
        source.Allocate(c.size, c.size, 24);
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x) {
                uint8_t* px = source.Row(y) + size_t(x) * 3;
                px[0] = uint8_t(255 * x / (c.size - 1));
                px[1] = uint8_t(255 * y / (c.size - 1));
                px[2] = uint8_t(255 * (x + y) / (2 * c.size - 2));
            }
        CIndexedPicture out;
        ASSERT_TRUE(ColourReduction::Reduce(source, c.bits, EPaletteKind::kOptimized, std::nullopt, out));
        constexpr int kBlock = 8;
        double pixelSum = 0, blockSum = 0;
        int blocks = 0;
        for (int by = 0; by + kBlock <= c.size; by += kBlock)
            for (int bx = 0; bx + kBlock <= c.size; bx += kBlock) {
                double blockError[3] = {0, 0, 0};
                for (int y = by; y < by + kBlock; ++y)
                    for (int x = bx; x < bx + kBlock; ++x) {
                        const uint8_t* px = source.Row(y) + size_t(x) * 3;
                        const CRgb got = out.palette[out.Row(y)[x]];
                        const int d[3] = {got.red - px[0], got.green - px[1], got.blue - px[2]};
                        for (int k = 0; k < 3; ++k) {
                            pixelSum += d[k] * d[k];
                            blockError[k] += d[k];
                        }
                    }
                for (double e : blockError)
                    blockSum += (e / (kBlock * kBlock)) * (e / (kBlock * kBlock));
                ++blocks;
            }
        const double pixelRms = std::sqrt(pixelSum / (3.0 * blocks * kBlock * kBlock));
        const double blockRms = std::sqrt(blockSum / (3.0 * blocks));
        const std::string at = std::to_string(c.size) + " at " + std::to_string(c.bits) + " bits";
        EXPECT_LE(pixelRms, c.pixelRms) << at;
        EXPECT_LE(blockRms, c.blockRms) << at;
    }
}

// Large pictures are dithered on several threads, in bands of rows fixed by the picture
// alone, so the result must be the one thread's result exactly, backdrop pixels included.
// The picture is a gradient (where dithering error shows) tall enough for many bands, with
// backdrop stripes cutting every row, and heights that do not fill the last band.
TEST(ColourReduction, ThreadedDitheringEqualsOneThread) {
    struct Case {
        int width, height, bits;
        EPaletteKind kind;
        bool backdrop;
    };
    const Case cases[] = {
        {701, 613, 8, EPaletteKind::kOptimized, true},
        {640, 480, 4, EPaletteKind::kOptimized, false},
        {1000, 333, 8, EPaletteKind::kWebSafe, true},
        {3, 60000, 1, EPaletteKind::kOptimized, true},
    };
    for (const Case& c : cases) {
        CPicture gradient;
        gradient.Allocate(c.width, c.height, 24);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                uint8_t* px = gradient.Row(y) + size_t(x) * 3;
                if (c.backdrop && (x + y / 3) % 97 < 5) {
                    px[0] = kBackdrop.red, px[1] = kBackdrop.green, px[2] = kBackdrop.blue;
                    continue;
                }
                px[0] = uint8_t(255 * x / std::max(1, c.width - 1));
                px[1] = uint8_t(255 * (y % 512) / 511);
                px[2] = uint8_t((x + 2 * y) % 256);
            }
        const std::optional<CRgb> fixed = c.backdrop ? std::optional<CRgb>(kBackdrop) : std::nullopt;
        CIndexedPicture one, several;
        std::string why;
        ASSERT_TRUE(ColourReduction::Reduce(gradient, c.bits, c.kind, fixed, one, &why, 1)) << why;
        ASSERT_TRUE(ColourReduction::Reduce(gradient, c.bits, c.kind, fixed, several, nullptr, 6));
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(one.palette, several.palette) << at;
        ASSERT_EQ(one.indices.size(), several.indices.size()) << at;
        size_t differing = 0;
        for (size_t i = 0; i < one.indices.size(); ++i)
            differing += one.indices[i] != several.indices[i];
        EXPECT_EQ(differing, 0u) << at;
    }
}

TEST(ColourReduction, FewColoursAreKeptExactly) {
    const CPicture source = MakeTestPicture(ERowOrder::kBottomUp, EPixelOrder::kBGR);
    for (int bits : {4, 8}) {
        CIndexedPicture out;
        ASSERT_TRUE(ColourReduction::Reduce(source, bits, EPaletteKind::kOptimized, std::nullopt, out));
        const CPicture back = PictureOps::ToTrueColour(out);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_TRUE(Near(ExpectedAt(x, y), PixelAt(back, x, y), 0)) << bits << " bits at " << x << "," << y;
    }
}

TEST(ColourReduction, RefusesOtherDepthsAndEmptyPictures) {
    CIndexedPicture out;
    std::string why;
    EXPECT_FALSE(ColourReduction::Reduce(MakeTestPicture(), 2, EPaletteKind::kOptimized, std::nullopt, out, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(ColourReduction::Reduce(MakeTestPicture(), 16, EPaletteKind::kOptimized, std::nullopt, out));
    EXPECT_FALSE(ColourReduction::Reduce(CPicture(), 8, EPaletteKind::kOptimized, std::nullopt, out));
}

}  // namespace
