// The packed DIB (clipboard, BMP body, metafile picture) and the BMP file around it.

#include <gtest/gtest.h>

#include <cstring>

#include "tests/scene/PictureTestSupport.h"
#include "picture/PackedDib.h"
#include "picture/RasterEncoders.h"

using namespace PictureTestSupport;

namespace {

// Assembles little-endian header fields byte by byte, so the checks hold whatever the host's byte
// order or alignment. Each byte is widened to uint32_t before its shift; as an int, a byte of 128
// or more shifted by 24 would reach the sign bit. Nothing checks the index, so callers need at + 3
// inside the buffer.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

TEST(PackedDib, HeaderDescribesBottomUpRowsPaddedToFourBytes) {
    for (int bits : {24, 32}) {
        const std::vector<uint8_t> dib = PackedDib::FromPicture(MakeTestPicture(ERowOrder::kTopDown), bits, 96);
        const size_t stride = bits == 24 ? 112 : 148;  // 37 * 3 = 111 rounds up to 112
        // ASSERT, not EXPECT: a wrong size must end the test here, because the reads below index
        // the buffer unchecked.
        ASSERT_EQ(dib.size(), 40 + stride * kHeight);
        EXPECT_EQ(Le32(dib, 0), 40u);
        EXPECT_EQ(Le32(dib, 4), uint32_t(kWidth));
        EXPECT_EQ(Le32(dib, 8), uint32_t(kHeight)) << "positive height: bottom row first";
        EXPECT_EQ(Le16(dib, 12), 1);
        EXPECT_EQ(Le16(dib, 14), bits);
        EXPECT_EQ(Le32(dib, 16), 0u);
        EXPECT_EQ(Le32(dib, 20), stride * kHeight);
        EXPECT_EQ(Le32(dib, 24), 3780u) << "96 dpi in pixels per metre";
        EXPECT_EQ(Le32(dib, 28), 3780u);
        EXPECT_EQ(Le32(dib, 32), 0u);
        // The first row stored is the bottom row: blue, green, red.
        const uint8_t* bottom = dib.data() + 40;
        EXPECT_EQ(bottom[0], kBottomLeft.b);
        EXPECT_EQ(bottom[1], kBottomLeft.g);
        EXPECT_EQ(bottom[2], kBottomLeft.r);
        // Rows run upwards in memory, so the picture's top row is the last one stored, at stride *
        // (kHeight - 1) past the header.
        const uint8_t* top = dib.data() + 40 + stride * (kHeight - 1);
        EXPECT_EQ(top[0], kMarker.b);
        EXPECT_EQ(top[2], kMarker.r);
        if (bits == 24)
            EXPECT_EQ(top[111], 0) << "padding is zero";
        else
            EXPECT_EQ(top[3], 255) << "opaque alpha";
    }
}

TEST(PackedDib, IndexedPicturesCarryTheirColourTableAndPackedIndices) {
    CIndexedPicture p;
    p.width = 3;
    p.height = 2;
    p.bitsPerPixel = 4;
    p.palette = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
    p.indices = {0, 1, 2,   // top row
                 2, 2, 1};  // bottom row
    const std::vector<uint8_t> dib = PackedDib::FromIndexed(p, 0);
    // The table has all 16 entries of a 4-bit picture although only three colours are given. A row
    // of three 4-bit indices needs 2 bytes and is padded to 4.
    ASSERT_EQ(dib.size(), 40u + 16 * 4 + 4 * 2);
    EXPECT_EQ(Le16(dib, 14), 4);
    EXPECT_EQ(Le32(dib, 32), 16u);
    EXPECT_EQ(Le32(dib, 24), 0u) << "no resolution given";
    // Table entries are blue, green, red and a zero byte, so {10, 20, 30} is stored as 30, 20, 10,
    // 0.
    const uint8_t firstQuads[] = {30, 20, 10, 0, 60, 50, 40, 0};
    EXPECT_EQ(std::memcmp(dib.data() + 40, firstQuads, sizeof firstQuads), 0);
    EXPECT_EQ(dib[40 + 3 * 4], 0) << "unused entries are black";
    const uint8_t* rows = dib.data() + 40 + 64;
    // The first index of each pair goes into the high half of the byte; the odd third index leaves
    // the low half zero.
    EXPECT_EQ(rows[0], 0x22);  // bottom row: 2, 2 | 1, pad
    EXPECT_EQ(rows[1], 0x10);
    EXPECT_EQ(rows[4], 0x01);  // top row: 0, 1 | 2
    EXPECT_EQ(rows[5], 0x20);
}

TEST(PackedDib, RefusesWhatItCannotHold) {
    EXPECT_TRUE(PackedDib::FromPicture(MakeTestPicture(), 16, 96).empty());
    EXPECT_TRUE(PackedDib::FromPicture(CPicture(), 24, 96).empty());
    // One bit can address two colours, so a palette of three is refused even though the only index
    // used, 0, is in range.
    CIndexedPicture tooManyColours;
    tooManyColours.width = tooManyColours.height = 1;
    tooManyColours.bitsPerPixel = 1;
    tooManyColours.palette.resize(3);
    tooManyColours.indices = {0};
    EXPECT_TRUE(PackedDib::FromIndexed(tooManyColours, 96).empty());
}

TEST(BmpFile, FileHeaderPointsAtThePixels) {
    const std::vector<uint8_t> bmp = RasterEncoders::Bmp(MakeTestPicture(), 24, 300);
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Le32(bmp, 2), bmp.size());
    EXPECT_EQ(Le32(bmp, 10), 54u);
    // The DIB header starts after the 14-byte file header, which moves its resolution field from
    // 24 to 38. 300 / 0.0254 = 11811.02, rounded to 11811.
    EXPECT_EQ(Le32(bmp, 14 + 24), 11811u) << "300 dpi";
}

}  // namespace
