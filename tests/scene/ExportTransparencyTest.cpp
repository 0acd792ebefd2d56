#include <gtest/gtest.h>

#include <string>

#include "tests/scene/ExportTestSupport.h"

using namespace ExportTestSupport;

namespace {

using ExportTransparencyTest = ExportFixture;

int UniqueColours(const std::string& path) { return std::stoi(Magick(path, "%k").value_or("0")); }

}  // namespace

// A transparent GIF: the backdrop colour is palette entry 0 and that entry is the
// transparent one, so the background is cut out and the square is not.
TEST_F(ExportTransparencyTest, GifMarksTheBackdropColourTransparent) {
    for (bool smoothing : {false, true}) {
        for (int bits : {4, 8}) {
            SCOPED_TRACE(testing::Message() << "smoothing " << smoothing << ", " << bits << " bits");
            m_exporter.SetExportTransparency(true, smoothing);
            const std::string path = File(EPictureFormat::kGif, "transparent" + std::to_string(bits));
            ASSERT_EQ(Export(EPictureFormat::kGif, path, 80, 60, bits), CPictureExport::kSaved);
            const std::optional<CGifInfo> gif = ReadGif(ReadAll(path));
            ASSERT_TRUE(gif);
            EXPECT_EQ(gif->bitsPerPixel, bits);
            EXPECT_EQ(gif->transparentIndex, 0);
            ASSERT_FALSE(gif->palette.empty());
            EXPECT_EQ(gif->palette[0], kBackdropRgb);
            EXPECT_EQ(MagickPixel(path, 0, 0).value_or(std::array<int, 4>{})[3], 0);
            EXPECT_EQ(MagickPixel(path, 79, 59).value_or(std::array<int, 4>{})[3], 0);
            EXPECT_EQ(MagickPixel(path, 40, 30), (std::array<int, 4>{255, 0, 0, 255}));
        }
    }
}

// Without "Anti-alias to Background" the picture is one plain pass: every pixel is exactly
// the backdrop or exactly the square. With it, the edges are smoothed against the backdrop.
TEST_F(ExportTransparencyTest, WithoutSmoothingNoPixelIsInBetween) {
    for (EPictureFormat format : {EPictureFormat::kGif, EPictureFormat::kBmp}) {
        for (bool smoothing : {false, true}) {
            SCOPED_TRACE(testing::Message() << PictureFormats::Extension(format) << " smoothing " << smoothing);
            m_exporter.SetExportTransparency(true, smoothing);
            const std::string path = File(format, smoothing ? "smooth" : "hard");
            ASSERT_EQ(Export(format, path, 80, 60, format == EPictureFormat::kGif ? 8 : 24), CPictureExport::kSaved);
            if (smoothing)
                EXPECT_GT(UniqueColours(path), 2);
            else
                EXPECT_EQ(UniqueColours(path), 2);
        }
    }
}

// At 8 bits the backdrop is the fixed palette entry 0 whatever the format.
TEST_F(ExportTransparencyTest, EightBitsKeepTheBackdropAsEntryZero) {
    m_exporter.SetExportTransparency(true, true);
    const std::string path = File(EPictureFormat::kBmp);
    ASSERT_EQ(Export(EPictureFormat::kBmp, path, 80, 60, 8), CPictureExport::kSaved);
    const std::vector<uint8_t> bytes = ReadAll(path);
    ASSERT_GT(bytes.size(), 60u);
    const size_t table = 14 + Le32(bytes, 14);  // the colour table follows the information header
    EXPECT_EQ((CRgb{bytes[table + 2], bytes[table + 1], bytes[table]}), kBackdropRgb);
}

TEST_F(ExportTransparencyTest, GreyGifCutsOutTheBackdropsGrey) {
    m_exporter.SetExportTransparency(true, false);
    const std::string path = File(EPictureFormat::kGif, "grey");
    ASSERT_EQ(Export(EPictureFormat::kGif, path, 80, 60, 8, false, true), CPictureExport::kSaved);
    const std::optional<CGifInfo> gif = ReadGif(ReadAll(path));
    ASSERT_TRUE(gif);
    ASSERT_GE(gif->transparentIndex, 0);
    const CRgb cut = gif->palette[size_t(gif->transparentIndex)];
    EXPECT_EQ(cut.red, cut.green);
    EXPECT_NEAR(cut.red, 0.299 * 51 + 0.587 * 102 + 0.114 * 153, 1);
    EXPECT_EQ(MagickPixel(path, 0, 0).value_or(std::array<int, 4>{})[3], 0);
    EXPECT_EQ(MagickPixel(path, 40, 30).value_or(std::array<int, 4>{})[3], 255);
}

// PNG carries a transparent background as a real alpha channel: nothing at the corners,
// the square opaque, its smoothed edges partly covered.
TEST_F(ExportTransparencyTest, PngHasAnAlphaChannel) {
    m_exporter.SetExportTransparency(true, true);
    const std::string path = File(EPictureFormat::kPng);
    ASSERT_EQ(Export(EPictureFormat::kPng, path, 80, 60, 24), CPictureExport::kSaved);
    EXPECT_EQ(FileBitsPerPixel("png", ReadAll(path), 80, 60), 32);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{79, 0}, std::pair{0, 59}, std::pair{79, 59}})
        EXPECT_EQ(MagickPixel(path, x, y).value_or(std::array<int, 4>{0, 0, 0, 255})[3], 0);
    EXPECT_EQ(MagickPixel(path, 40, 30), (std::array<int, 4>{255, 0, 0, 255}));
    const int alphaLevels = std::stoi(RunTool("convert '" + path + "' -alpha extract -format %k info:").value_or("0"));
    EXPECT_GT(alphaLevels, 2);

    const std::string opaque = File(EPictureFormat::kPng, "opaque");
    ASSERT_EQ(Export(EPictureFormat::kPng, opaque, 80, 60, 24), CPictureExport::kSaved);  // options were one-shot
    EXPECT_EQ(FileBitsPerPixel("png", ReadAll(opaque), 80, 60), 24);
}
