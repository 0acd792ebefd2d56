// The pixel steps between a render and a file: resize, grey, transparency, conversions.

#include <gtest/gtest.h>

#include "tests/scene/PictureTestSupport.h"
#include "picture/PictureOps.h"

using namespace PictureTestSupport;

namespace {

struct Layout {
    ERowOrder rows;
    EPixelOrder order;
    int bits;
};
// Four of the eight combinations are enough to pair every row order with both channel orders and
// both depths, and every channel order with both depths. Keep that when changing the list, or a
// mix-up of two properties may go unnoticed.
const Layout kLayouts[] = {{ERowOrder::kTopDown, EPixelOrder::kRGB, 24},
                           {ERowOrder::kBottomUp, EPixelOrder::kBGR, 24},
                           {ERowOrder::kBottomUp, EPixelOrder::kRGB, 32},
                           {ERowOrder::kTopDown, EPixelOrder::kBGR, 32}};

TEST(PictureOps, ResizeKeepsThePictureUprightInEveryLayout) {
    for (const Layout& l : kLayouts)
        for (const auto& [w, h] : {std::pair{74, 46}, std::pair{19, 12}, std::pair{37, 60}}) {
            // Resize works in place, so each size starts from a fresh picture.
            CPicture p = MakeTestPicture(l.rows, l.order, l.bits);
            ASSERT_TRUE(PictureOps::Resize(p, w, h));
            EXPECT_EQ(p.width, w);
            EXPECT_EQ(p.height, h);
            // Rows are tightly packed, without the four-byte padding of a DIB: 19 pixels at 24
            // bits take 57 bytes, not 60.
            EXPECT_EQ(p.bytesPerLine, w * l.bits / 8);
            EXPECT_EQ(p.pixels.size(), size_t(w) * size_t(h) * size_t(l.bits / 8));
            EXPECT_EQ(p.rows, l.rows);
            EXPECT_EQ(p.order, l.order);
            // Quadrant centres, scaled: far from the edges, the colours are unmixed.
            const Rgb expected[] = {kTopLeft, kTopRight, kBottomLeft, kBottomRight};
            // Same order as the expected colours. At 19x12 the probes are (4, 3), (14, 3), (4, 9)
            // and (14, 9).
            const Probe probes[] = {{w / 4, h / 4}, {w * 3 / 4, h / 4}, {w / 4, h * 3 / 4}, {w * 3 / 4, h * 3 / 4}};
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(Near(expected[i], PixelAt(p, probes[i].x, probes[i].y), 1))
                    << w << "x" << h << " quadrant " << i;
        }
}

TEST(PictureOps, ResizeOfAFlatPictureStaysExactlyFlat) {
    CPicture p;
    p.Allocate(13, 7, 24, 201);
    // Widens 13 to 40 and shortens 7 to 3 in one call. The filter weights must add up to exactly
    // one in both directions, since even a rounding error of one level fails the test.
    ASSERT_TRUE(PictureOps::Resize(p, 40, 3));
    for (uint8_t v : p.pixels)
        ASSERT_EQ(v, 201);
}

// Shrinking averages: alternate black and white columns become grey, not one of the two.
TEST(PictureOps, ShrinkingAveragesNeighbours) {
    CPicture p;
    p.Allocate(8, 2, 8);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            p.Row(y)[x] = x % 2 ? 255 : 0;
    // Each result pixel spans four source columns, two black and two white, so the mean is 127.5.
    // The bounds leave room for the filter to reach into neighbouring columns, while picking a
    // single column would give 0 or 255.
    ASSERT_TRUE(PictureOps::Resize(p, 2, 1));
    for (uint8_t v : p.pixels) {
        EXPECT_GT(v, 96);
        EXPECT_LT(v, 160);
    }
}

TEST(PictureOps, ResizeRefusesSizesOutsideTheLimits) {
    CPicture p = MakeTestPicture();
    std::string why;
    EXPECT_FALSE(PictureOps::Resize(p, 0, 10, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(PictureOps::Resize(p, 20000, 20000));
    // A refused resize leaves the picture at its old size.
    EXPECT_EQ(p.width, kWidth);
    CPicture empty;
    EXPECT_FALSE(PictureOps::Resize(empty, 10, 10));
}

TEST(PictureOps, GreyUsesRec601Weights) {
    struct Case {
        Rgb colour;
        int grey;
    };
    // The weights are 0.299, 0.587 and 0.114, rounded to nearest: {10, 20, 30} gives 2.99 + 11.74
    // + 3.42 = 18.15, so 18.
    const Case cases[] = {{{255, 0, 0}, 76},      {{0, 255, 0}, 150}, {{0, 0, 255}, 29},
                          {{255, 255, 255}, 255}, {{0, 0, 0}, 0},     {{10, 20, 30}, 18}};
    for (const Layout& l : kLayouts)
        for (const Case& c : cases) {
            CPicture p;
            // The other pixels are filled with 77, a grey that no case expects, so reading the
            // wrong pixel or row cannot pass by chance.
            p.Allocate(3, 2, l.bits, 77);
            p.rows = l.rows;
            p.order = l.order;
            uint8_t* px = p.RowFromTop(1) + 2 * (l.bits / 8);
            px[0] = uint8_t(l.order == EPixelOrder::kRGB ? c.colour.r : c.colour.b);
            px[1] = uint8_t(c.colour.g);
            px[2] = uint8_t(l.order == EPixelOrder::kRGB ? c.colour.b : c.colour.r);
            ASSERT_TRUE(PictureOps::ConvertToGrey(p));
            EXPECT_EQ(p.bitsPerPixel, 8);
            EXPECT_EQ(p.rows, l.rows);
            EXPECT_EQ(p.RowFromTop(1)[2], c.grey);
        }
}

TEST(PictureOps, MarkTransparentGivesAlphaOnlyToThatColour) {
    for (const Layout& l : kLayouts) {
        CPicture p = MakeTestPicture(l.rows, l.order, l.bits);
        ASSERT_TRUE(
            PictureOps::MarkTransparent(p, CRgb{uint8_t(kTopRight.r), uint8_t(kTopRight.g), uint8_t(kTopRight.b)}));
        // 24-bit layouts must have been widened to 32 bits before the loop, which reads alpha at x
        // * 4 + 3.
        ASSERT_EQ(p.bitsPerPixel, 32);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t alpha = p.RowFromTop(y)[x * 4 + 3];
                const Rgb c = ExpectedAt(x, y);
                ASSERT_EQ(alpha, c.r == kTopRight.r && c.g == kTopRight.g && c.b == kTopRight.b ? 0 : 255);
                // Tolerance 0: marking changes alpha alone, and even the transparent pixels keep
                // their colour.
                ASSERT_TRUE(Near(c, PixelAt(p, x, y), 0));
            }
    }
}

TEST(PictureOps, IndexedTransparencyAndExpansion) {
    CIndexedPicture p;
    p.width = 2;
    p.height = 2;
    p.bitsPerPixel = 4;
    p.palette = {{1, 2, 3}, {200, 100, 50}, {9, 9, 9}};
    p.indices = {0, 1, 2, 1};
    // A colour missing from the palette is reported as false and leaves the index at -1, meaning
    // none.
    EXPECT_FALSE(PictureOps::MarkTransparent(p, CRgb{5, 5, 5}));
    EXPECT_EQ(p.transparentIndex, -1);
    ASSERT_TRUE(PictureOps::MarkTransparent(p, CRgb{200, 100, 50}));
    EXPECT_EQ(p.transparentIndex, 1);

    // Without the second argument the transparent index is ignored and the result has no alpha.
    const CPicture opaque = PictureOps::ToTrueColour(p);
    EXPECT_EQ(opaque.bitsPerPixel, 24);
    EXPECT_TRUE(Near(PixelAt(opaque, 0, 1), Rgb{9, 9, 9}, 0));
    const CPicture clear = PictureOps::ToTrueColour(p, true);
    ASSERT_EQ(clear.bitsPerPixel, 32);
    // Byte 3 is the alpha of the first pixel in a row, byte 7 that of the second. Index 1 is the
    // second pixel of both rows, so both are clear there.
    EXPECT_EQ(clear.RowFromTop(0)[3], 255);
    EXPECT_EQ(clear.RowFromTop(0)[7], 0);
    EXPECT_EQ(clear.RowFromTop(1)[7], 0);
}

TEST(PictureOps, MakePictureCopiesTheCallersRows) {
    const uint8_t pixels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const CPicture p = PictureOps::MakePicture(pixels, 2, 2, 32, EPixelOrder::kBGR, ERowOrder::kBottomUp);
    ASSERT_TRUE(PictureOps::IsValid(p));
    EXPECT_EQ(p.bytesPerLine, 8);
    EXPECT_EQ(p.pixels, CPixelBytes(pixels, pixels + 16));
    // With bottom-up rows the top row begins at the ninth byte; 9, 10, 11 read as blue, green, red
    // give {11, 10, 9}.
    EXPECT_TRUE(Near(PixelAt(p, 0, 0), Rgb{11, 10, 9}, 0)) << "the top row is the second in memory";
    // An unsupported depth, a null pointer or a zero width yields an empty picture, so callers
    // have to test IsEmpty().
    EXPECT_TRUE(PictureOps::MakePicture(pixels, 2, 2, 16, EPixelOrder::kRGB, ERowOrder::kTopDown).IsEmpty());
    EXPECT_TRUE(PictureOps::MakePicture(nullptr, 2, 2, 24, EPixelOrder::kRGB, ERowOrder::kTopDown).IsEmpty());
    EXPECT_TRUE(PictureOps::MakePicture(pixels, 0, 2, 24, EPixelOrder::kRGB, ERowOrder::kTopDown).IsEmpty());
}

}  // namespace
