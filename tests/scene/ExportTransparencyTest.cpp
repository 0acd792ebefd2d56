#include <gtest/gtest.h>

#include <string>

#include "tests/scene/ExportTestSupport.h"

using namespace ExportTestSupport;

namespace {

using ExportTransparencyTest = ExportFixture;

int UniqueColours(const std::string& path) {
    return std::stoi(Magick(path, "%k").value_or("0"));
}

// The backdrop colour cut out, smoothed against it or not.
CPictureRequest Transparent(CPictureRequest request, bool smoothing,
                            ETransparency transparency = ETransparency::kBackdropColour) {
    request.transparency = transparency;
    request.antiAliasToBackground = smoothing;
    return request;
}

}  // namespace

// A transparent GIF: the backdrop colour is palette entry 0 and that entry is the
// transparent one, so the background is cut out and the square is not.
TEST_F(ExportTransparencyTest, GifMarksTheBackdropColourTransparent) {
    for (bool smoothing : {false, true}) {
        for (auto [depth, bits] : {std::pair{EColourDepth::k16Colour, 4}, std::pair{EColourDepth::k256Colour, 8}}) {
            SCOPED_TRACE(testing::Message() << "smoothing " << smoothing << ", " << bits << " bits");
            const std::string path = File(EPictureFormat::kGif, "transparent" + std::to_string(bits));
            ASSERT_EQ(Export(Transparent(Request(EPictureFormat::kGif, 80, 60, depth), smoothing), path),
                      CPictureExport::kSaved);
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
            const std::string path = File(format, smoothing ? "smooth" : "hard");
            const EColourDepth depth =
                format == EPictureFormat::kGif ? EColourDepth::k256Colour : EColourDepth::k24Bit;
            ASSERT_EQ(Export(Transparent(Request(format, 80, 60, depth), smoothing), path), CPictureExport::kSaved);
            if (smoothing)
                EXPECT_GT(UniqueColours(path), 2);
            else
                EXPECT_EQ(UniqueColours(path), 2);
        }
    }
}

// At 8 bits the backdrop is the fixed palette entry 0 whatever the format.
TEST_F(ExportTransparencyTest, EightBitsKeepTheBackdropAsEntryZero) {
    const std::string path = File(EPictureFormat::kBmp);
    ASSERT_EQ(Export(Transparent(Request(EPictureFormat::kBmp, 80, 60, EColourDepth::k256Colour), true), path),
              CPictureExport::kSaved);
    const std::vector<uint8_t> bytes = ReadAll(path);
    ASSERT_GT(bytes.size(), 60u);
    const size_t table = 14 + Le32(bytes, 14);  // the colour table follows the information header
    EXPECT_EQ((CRgb{bytes[table + 2], bytes[table + 1], bytes[table]}), kBackdropRgb);
}

TEST_F(ExportTransparencyTest, GreyGifAndPngCutOutTheBackdropsGrey) {
    const std::string path = File(EPictureFormat::kGif, "grey");
    ASSERT_EQ(Export(Transparent(Request(EPictureFormat::kGif, 80, 60, EColourDepth::k256Grey), false), path),
              CPictureExport::kSaved);
    const std::optional<CGifInfo> gif = ReadGif(ReadAll(path));
    ASSERT_TRUE(gif);
    ASSERT_GE(gif->transparentIndex, 0);
    const CRgb cut = gif->palette[size_t(gif->transparentIndex)];
    EXPECT_EQ(cut.red, cut.green);
    EXPECT_NEAR(cut.red, 0.299 * 51 + 0.587 * 102 + 0.114 * 153, 1);
    EXPECT_EQ(MagickPixel(path, 0, 0).value_or(std::array<int, 4>{})[3], 0);
    EXPECT_EQ(MagickPixel(path, 40, 30).value_or(std::array<int, 4>{})[3], 255);

    // PNG marks the grey level with its transparent palette entry too.
    const std::string png = File(EPictureFormat::kPng, "grey");
    ASSERT_EQ(Export(Transparent(Request(EPictureFormat::kPng, 80, 60, EColourDepth::k256Grey), false), png),
              CPictureExport::kSaved);
    EXPECT_EQ(MagickPixel(png, 0, 0).value_or(std::array<int, 4>{0, 0, 0, 255})[3], 0);
    const std::optional<std::array<int, 4>> square = MagickPixel(png, 40, 30);
    ASSERT_TRUE(square);
    EXPECT_EQ((*square)[3], 255);
    EXPECT_EQ((*square)[0], (*square)[2]);  // still grey
}

// A true-colour PNG or TIFF asked for with an alpha channel carries a transparent
// background in it: nothing at the corners, the square opaque, its edges partly covered
// (smoothed even without "anti-alias to background"). The backdrop colour alone leaves a
// true-colour picture opaque.
TEST_F(ExportTransparencyTest, PngAndTiffHaveAnAlphaChannel) {
    for (EPictureFormat format : {EPictureFormat::kPng, EPictureFormat::kTif}) {
        const std::string extension = PictureFormats::Extension(format);
        SCOPED_TRACE(extension);
        const std::string path = File(format);
        const CPictureRequest request = Request(format, 80, 60, EColourDepth::k24Bit);
        ASSERT_EQ(Export(Transparent(request, false, ETransparency::kAlpha), path), CPictureExport::kSaved);
        EXPECT_EQ(FileBitsPerPixel(extension, ReadAll(path), 80, 60), 32);
        EXPECT_EQ(Magick(path, "%[channels]"), "srgba");
        for (auto [x, y] : {std::pair{0, 0}, std::pair{79, 0}, std::pair{0, 59}, std::pair{79, 59}})
            EXPECT_EQ(MagickPixel(path, x, y).value_or(std::array<int, 4>{0, 0, 0, 255})[3], 0);
        EXPECT_EQ(MagickPixel(path, 40, 30), (std::array<int, 4>{255, 0, 0, 255}));
        const int alphaLevels =
            std::stoi(RunTool("convert '" + path + "' -alpha extract -format %k info:").value_or("0"));
        EXPECT_GT(alphaLevels, 2);

        const std::string opaque = File(format, "opaque");
        ASSERT_EQ(Export(Transparent(request, true), opaque), CPictureExport::kSaved);
        EXPECT_EQ(FileBitsPerPixel(extension, ReadAll(opaque), 80, 60), 24);
    }
}

// A palette TIFF has no way to mark one entry transparent that common readers accept (an
// extra sample of unspecified meaning beside the indices is refused or ignored). Asked for
// alpha, a 256-colour or grey TIFF holds the palette's colours with an unassociated alpha
// sample: both readers see the backdrop cut out and the square opaque. The backdrop colour
// alone (the Export dialog's GIF options, which stay set for every type) leaves a plain
// palette or grey TIFF.
TEST_F(ExportTransparencyTest, ReducedTiffKeepsTransparencyInAFormReadersTake) {
    struct Case {
        EColourDepth depth;
        ETransparency transparency;
        const char* channels;
        const char* photometric;
    };
    const Case cases[] = {
        {EColourDepth::k256Colour, ETransparency::kAlpha, "srgba", "RGB"},
        {EColourDepth::k256Grey, ETransparency::kAlpha, "graya", "min-is-black"},
        {EColourDepth::k256Colour, ETransparency::kBackdropColour, "srgb", "palette"},
        {EColourDepth::k256Grey, ETransparency::kBackdropColour, "gray", "min-is-black"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channels);
        const std::string path = File(EPictureFormat::kTif, c.channels);
        ASSERT_EQ(Export(Transparent(Request(EPictureFormat::kTif, 80, 60, c.depth), false, c.transparency), path),
                  CPictureExport::kSaved);
        EXPECT_EQ(Magick(path, "%[channels] %z"), std::string(c.channels) + " 8");
        EXPECT_EQ(Magick(path, "%[tiff:photometric]"), c.photometric);
        const bool cut = c.transparency == ETransparency::kAlpha;
        if (cut) {
            EXPECT_EQ(Magick(path, "%[tiff:alpha]"), "unassociated");
        }
        EXPECT_EQ(MagickPixel(path, 0, 0).value_or(std::array<int, 4>{0, 0, 0, 128})[3], cut ? 0 : 255);
        EXPECT_EQ(MagickPixel(path, 40, 30).value_or(std::array<int, 4>{})[3], 255);
        EXPECT_EQ(GraphicsMagick(path, "%w %h %A"), std::string("80 60 ") + (cut ? "true" : "false"));
        EXPECT_LE(UniqueColours(path), 256);
    }
}
