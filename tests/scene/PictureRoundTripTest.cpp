// Every format and depth the writer offers, saved to a real file and read back by our reader
// and by two independent ones (GraphicsMagick's and ImageMagick's identify; wmf2svg for
// metafiles, which ImageMagick cannot read here).

#include <gtest/gtest.h>

#include <regex>

#include "tests/scene/PictureTestSupport.h"
#include "picture/PictureOps.h"
#include "picture/PictureReader.h"
#include "picture/PictureWriter.h"

using namespace PictureTestSupport;

namespace {

constexpr int kExact = -1;     // every pixel must match
constexpr int kNoPixels = -2;  // two colours cannot hold the picture: only the depth is checked
constexpr int kDpi = 150;

struct RoundTripCase {
    const char* name;
    EPictureFormat format;
    int bits;                // asked of the writer
    bool grey;               // the picture is converted to grey first
    int readerBits;          // what our reader's information says
    int tolerance;           // per channel at the quadrant centres, or kExact / kNoPixels
    const char* imClass;     // ImageMagick: "PseudoClass" or "DirectClass"
    const char* imChannels;  // "srgb", "srgba" or "gray"
    int imDepth;             // bits per channel
    int imColourMap;         // colour-map entries (0: none)
};

const RoundTripCase kCases[] = {
    {"Bmp8", EPictureFormat::kBmp, 8, false, 8, kExact, "PseudoClass", "srgb", 8, 256},
    {"BmpGrey", EPictureFormat::kBmp, 8, true, 8, kExact, "PseudoClass", "gray", 8, 256},
    {"Bmp24", EPictureFormat::kBmp, 24, false, 24, kExact, "DirectClass", "srgb", 8, 0},
    {"Gif1", EPictureFormat::kGif, 1, false, 1, kNoPixels, "PseudoClass", "srgb", 8, 2},
    {"Gif4", EPictureFormat::kGif, 4, false, 4, kExact, "PseudoClass", "srgb", 8, 16},
    {"Gif8", EPictureFormat::kGif, 8, false, 8, kExact, "PseudoClass", "srgb", 8, 256},
    {"GifGrey", EPictureFormat::kGif, 8, true, 8, kExact, "PseudoClass", "gray", 8, 256},
    {"Jpg24", EPictureFormat::kJpg, 24, false, 24, 6, "DirectClass", "srgb", 8, 0},
    {"Pcx1", EPictureFormat::kPcx, 1, false, 4, kNoPixels, "PseudoClass", "srgb", 1, 16},
    {"Pcx4", EPictureFormat::kPcx, 4, false, 4, kExact, "PseudoClass", "srgb", 1, 16},
    {"Pcx8", EPictureFormat::kPcx, 8, false, 8, kExact, "PseudoClass", "srgb", 8, 256},
    {"Pcx24", EPictureFormat::kPcx, 24, false, 24, kExact, "DirectClass", "srgb", 8, 0},
    {"Tga8", EPictureFormat::kTga, 8, false, 8, kExact, "PseudoClass", "srgb", 8, 256},
    {"TgaGrey", EPictureFormat::kTga, 8, true, 8, kExact, "DirectClass", "gray", 8, 0},
    {"Tga16", EPictureFormat::kTga, 16, false, 24, 8, "DirectClass", "srgb", 5, 0},
    {"Tga24", EPictureFormat::kTga, 24, false, 24, kExact, "DirectClass", "srgb", 8, 0},
    {"Tga32", EPictureFormat::kTga, 32, false, 32, kExact, "DirectClass", "srgba", 8, 0},
    {"Tif8", EPictureFormat::kTif, 8, false, 8, kExact, "PseudoClass", "srgb", 8, 256},
    {"TifGrey", EPictureFormat::kTif, 8, true, 8, kExact, "DirectClass", "gray", 8, 0},
    {"Tif16", EPictureFormat::kTif, 16, false, 24, kExact, "DirectClass", "srgb", 8, 0},  // stored as 24 bits
    {"Tif24", EPictureFormat::kTif, 24, false, 24, kExact, "DirectClass", "srgb", 8, 0},
    {"Png1", EPictureFormat::kPng, 1, false, 1, kNoPixels, "PseudoClass", "srgb", 8, 2},
    {"Png4", EPictureFormat::kPng, 4, false, 4, kExact, "PseudoClass", "srgb", 8, 16},
    {"Png8", EPictureFormat::kPng, 8, false, 8, kExact, "PseudoClass", "srgb", 8, 256},
    {"PngGrey", EPictureFormat::kPng, 8, true, 8, kExact, "PseudoClass", "gray", 8, 256},
    {"Png24", EPictureFormat::kPng, 24, false, 24, kExact, "DirectClass", "srgb", 8, 0},
    {"Png32", EPictureFormat::kPng, 32, false, 32, kExact, "DirectClass", "srgba", 8, 0},
};

// ImageMagick has no metafile reader here; wmf2svg witnesses these (WmfWriterTest).
const RoundTripCase kMetafileCases[] = {
    // Metafiles are drawn by the reader, which resamples the picture slightly at its edges.
    {"Wmf8", EPictureFormat::kWmf, 8, false, 48, 2, nullptr, nullptr, 0, 0},
    {"WmfGrey", EPictureFormat::kWmf, 8, true, 48, 2, nullptr, nullptr, 0, 0},
    {"Wmf24", EPictureFormat::kWmf, 24, false, 48, 2, nullptr, nullptr, 0, 0},
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

// The picture a case writes: grey when asked; at 32 bits with the marker pixel transparent.
CPicture SourceFor(const RoundTripCase& c) {
    CPicture p = MakeTestPicture(ERowOrder::kBottomUp, EPixelOrder::kBGR);
    if (c.grey) {
        EXPECT_TRUE(PictureOps::ConvertToGrey(p));
    }
    if (c.bits == 32) {
        EXPECT_TRUE(PictureOps::MarkTransparent(p, CRgb{uint8_t(kMarker.r), uint8_t(kMarker.g), uint8_t(kMarker.b)}));
    }
    return p;
}

void ExpectSamePixels(const CPicture& expected, const CPicture& actual, int tolerance) {
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    if (tolerance == kNoPixels)
        return;
    if (tolerance == kExact) {
        for (int y = 0; y < expected.height; ++y)
            for (int x = 0; x < expected.width; ++x)
                ASSERT_TRUE(Near(PixelAt(expected, x, y), PixelAt(actual, x, y), 0)) << "at " << x << "," << y;
        return;
    }
    for (const Probe& p : QuadrantCentres())
        EXPECT_TRUE(Near(PixelAt(expected, p.x, p.y), PixelAt(actual, p.x, p.y), tolerance))
            << "at " << p.x << "," << p.y;
}

std::string ImageMagickPixel(const std::string& path, Probe p) {
    const std::string at = "p{" + std::to_string(p.x) + "," + std::to_string(p.y) + "}";
    return CommandOutput("identify -format '%[fx:round(255*" + at + ".r)],%[fx:round(255*" + at +
                         ".g)],%[fx:round(255*" + at + ".b)]' " + Quoted(path) + " 2>/dev/null");
}

class PictureRoundTrip : public ::testing::TestWithParam<RoundTripCase> {
protected:
    CTempDir m_dir;
};
using ImageMagickReadsSavedPicture = PictureRoundTrip;

TEST_P(PictureRoundTrip, SavedFileReadsBackWithItsSizeDepthAndColours) {
    const RoundTripCase& c = GetParam();
    ASSERT_TRUE(m_dir.IsValid());
    const std::string path = m_dir.File(std::string("picture.") + PictureFormats::Extension(c.format));
    const CPicture source = SourceFor(c);
    std::string why;
    ASSERT_TRUE(PictureWriter::Save(path, c.format, source, c.bits, kDpi, &why)) << why;

    CPictureInfo info;
    ASSERT_TRUE(PictureReader::ReadInfo(path, info, &why)) << why;
    EXPECT_EQ(info.format, c.format);
    EXPECT_EQ(info.width, kWidth);
    EXPECT_EQ(info.height, kHeight);
    EXPECT_EQ(info.bitsPerPixel, c.readerBits);
    EXPECT_EQ(info.grey, c.grey && c.format != EPictureFormat::kWmf) << "metafiles are drawn in colour";

    CPicture back;
    ASSERT_TRUE(PictureReader::Load(path, 24, back, &why)) << why;
    CPicture expected = source;
    if (expected.bitsPerPixel == 32)  // compare colours only; alpha is checked below
        expected = MakeTestPicture();
    ExpectSamePixels(expected, back, c.tolerance);

    if (c.bits == 32) {
        CPicture withAlpha;
        ASSERT_TRUE(PictureReader::Load(path, -1, withAlpha, &why)) << why;
        ASSERT_EQ(withAlpha.bitsPerPixel, 32);
        EXPECT_EQ(withAlpha.RowFromTop(0)[3], 0) << "the marker pixel is transparent";
        EXPECT_EQ(withAlpha.RowFromTop(kHeight / 2)[kWidth / 2 * 4 + 3], 255);
    }
}

TEST_P(PictureRoundTrip, GraphicsMagickIdentifyAgrees) {
    const RoundTripCase& c = GetParam();
    const std::string path = m_dir.File(std::string("picture.") + PictureFormats::Extension(c.format));
    ASSERT_TRUE(PictureWriter::Save(path, c.format, SourceFor(c), c.bits, kDpi));
    // A metafile is drawn at the density it is read at; ours are framed at kDpi.
    const std::string summary = CommandOutput("gm identify -density " + std::to_string(kDpi) +
                                              " -format '%w %h %q' " + Quoted(path) + " 2>&1");
    // Bits per sample as identify reports them: 16 for metafiles, which are drawn at that depth;
    // ImageMagick's check below tells the 5-bit TGA from the rest.
    const int depth = c.format == EPictureFormat::kWmf ? 16 : 8;
    EXPECT_EQ(summary, std::to_string(kWidth) + " " + std::to_string(kHeight) + " " + std::to_string(depth) + "\n");
}

TEST_P(ImageMagickReadsSavedPicture, SizeDepthPaletteAndColoursAgree) {
    const RoundTripCase& c = GetParam();
    const std::string path = m_dir.File(std::string("picture.") + PictureFormats::Extension(c.format));
    const CPicture source = SourceFor(c);
    ASSERT_TRUE(PictureWriter::Save(path, c.format, source, c.bits, kDpi));
    const std::string summary = CommandOutput("identify -format '%w %h|%r|%z|%[channels]' " + Quoted(path) + " 2>&1");
    const std::string expected = std::to_string(kWidth) + " " + std::to_string(kHeight) + "|" + c.imClass + " " +
                                 (std::string(c.imChannels) == "gray" ? "Gray" : "sRGB") +
                                 (std::string(c.imChannels) == "srgba" ? " Matte" : " ") + "|" +
                                 std::to_string(c.imDepth) + "|" + c.imChannels;
    EXPECT_EQ(summary, expected);

    const std::string verbose = CommandOutput("identify -verbose " + Quoted(path) + " 2>/dev/null");
    std::smatch m;
    const bool hasMap = std::regex_search(verbose, m, std::regex("Colormap entries: (\\d+)"));
    EXPECT_EQ(hasMap ? std::stoi(m[1].str()) : 0, c.imColourMap);

    if (c.tolerance == kNoPixels)
        return;
    const int tolerance = c.tolerance == kExact ? 0 : c.tolerance;
    // ImageMagick keeps the rows of a file whose origin is the bottom left as they are stored
    // and only notes the orientation.
    const bool bottomUp = CommandOutput("identify -format '%[orientation]' " + Quoted(path)) == "BottomLeft";
    for (const Probe& p : QuadrantCentres()) {
        const Rgb want = PixelAt(source.bitsPerPixel == 32 ? MakeTestPicture() : source, p.x, p.y);
        int r = -1, g = -1, b = -1;
        const Probe stored{p.x, bottomUp ? kHeight - 1 - p.y : p.y};
        ASSERT_EQ(std::sscanf(ImageMagickPixel(path, stored).c_str(), "%d,%d,%d", &r, &g, &b), 3);
        EXPECT_TRUE(Near(want, Rgb{r, g, b}, tolerance)) << "at " << p.x << "," << p.y;
    }
}

std::string CaseName(const ::testing::TestParamInfo<RoundTripCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Raster, PictureRoundTrip, ::testing::ValuesIn(kCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Metafile, PictureRoundTrip, ::testing::ValuesIn(kMetafileCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Raster, ImageMagickReadsSavedPicture, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
