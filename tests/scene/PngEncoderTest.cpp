// The direct PNG writer against the imaging library's PNG path it replaces for true-colour
// pictures: the same pixels (and alpha) in every row and colour order, no larger a file,
// and the resolution recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "scene/MagickEncoders.h"
#include "scene/PictureReader.h"
#include "scene/PictureWriter.h"
#include "scene/PngEncoder.h"
#include "tests/scene/PictureTestSupport.h"

using namespace PictureTestSupport;

namespace {

// A picture with smooth areas, edges and noise, so the row filters and deflate have work.
CPicture RenderedLike(ERowOrder rows, EPixelOrder order, int bits) {
    CPicture p = MakeTestPicture(rows, order, bits);
    uint32_t noise = 2463534242u;
    for (int y = 0; y < p.height; ++y) {
        uint8_t* px = p.Row(y);
        for (int x = 0; x < p.width; ++x, px += bits / 8) {
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            px[1] = uint8_t(px[1] / 2 + x + (noise & 7));
            if (bits == 32)
                px[3] = uint8_t(x * 255 / p.width);  // an alpha ramp
        }
    }
    return p;
}

CPicture Decoded(const std::vector<uint8_t>& file, int bits) {
    CPicture p;
    EXPECT_TRUE(PictureReader::LoadFromMemory(file.data(), file.size(), bits, p));
    return p;
}

}  // namespace

TEST(PngEncoder, WritesThePixelsTheImagingLibraryWroteInNoLargerAFile) {
    for (int bits : {24, 32})
        for (ERowOrder rows : {ERowOrder::kTopDown, ERowOrder::kBottomUp})
            for (EPixelOrder order : {EPixelOrder::kRGB, EPixelOrder::kBGR}) {
                SCOPED_TRACE(std::to_string(bits) + (rows == ERowOrder::kTopDown ? " top-down" : " bottom-up") +
                             (order == EPixelOrder::kRGB ? " RGB" : " BGR"));
                const CPicture picture = RenderedLike(rows, order, bits);
                std::vector<uint8_t> direct, magick;
                ASSERT_TRUE(PngEncoder::Takes(picture, bits == 32));
                ASSERT_TRUE(PngEncoder::TrueColour(picture, bits == 32, 96, PictureWriter::kPngZlibLevel, direct));
                ASSERT_TRUE(MagickEncoders::Png(picture, bits, 96, PictureWriter::kPngZlibLevel, magick, nullptr));
                EXPECT_LE(direct.size(), magick.size());
                const CPicture a = Decoded(direct, bits), b = Decoded(magick, bits);
                EXPECT_EQ(a.width, b.width);
                EXPECT_EQ(a.bitsPerPixel, b.bitsPerPixel);
                EXPECT_EQ(a.pixels, b.pixels);
            }
}

TEST(PngEncoder, TakesOnlyPicturesAtTheFilesDepth) {
    EXPECT_TRUE(PngEncoder::Takes(MakeTestPicture(), false));
    EXPECT_FALSE(PngEncoder::Takes(MakeTestPicture(), true));
    EXPECT_FALSE(PngEncoder::Takes(MakeTestPicture(ERowOrder::kTopDown, EPixelOrder::kRGB, 32), false));
    EXPECT_FALSE(PngEncoder::Takes(CPicture(), false));
    std::vector<uint8_t> out;
    EXPECT_FALSE(PngEncoder::TrueColour(CPicture(), false, 96, 1, out));
}

TEST(PngEncoder, RecordsTheResolutionInDotsPerMetre) {
    std::vector<uint8_t> file;
    ASSERT_TRUE(PngEncoder::TrueColour(MakeTestPicture(), false, 300, 1, file));
    const uint8_t phys[] = {'p', 'H', 'Y', 's'};
    const auto at = std::search(file.begin(), file.end(), std::begin(phys), std::end(phys));
    ASSERT_NE(at, file.end());
    const uint8_t* p = &*at + 4;
    const uint32_t x = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    EXPECT_EQ(x, 11811u);  // 300 / 0.0254, rounded
    EXPECT_EQ(p[8], 1);    // the unit is the metre
}
