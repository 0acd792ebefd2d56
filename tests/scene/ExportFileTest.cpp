#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/scene/ExportTestSupport.h"

using namespace ExportTestSupport;

namespace {

using ExportFileTest = ExportFixture;

constexpr EPictureFormat kBmp = EPictureFormat::kBmp, kGif = EPictureFormat::kGif, kJpg = EPictureFormat::kJpg,
                         kPcx = EPictureFormat::kPcx, kTga = EPictureFormat::kTga, kTif = EPictureFormat::kTif,
                         kWmf = EPictureFormat::kWmf, kPng = EPictureFormat::kPng;
constexpr EColourDepth k16c = EColourDepth::k16Colour, k256c = EColourDepth::k256Colour,
                       k256g = EColourDepth::k256Grey, k16 = EColourDepth::k16Bit, k24 = EColourDepth::k24Bit,
                       k32 = EColourDepth::k32Bit;

}  // namespace

// Every format at every depth: the file opens in two independent readers at the size asked
// for, and its header holds the depth the format's rule gives (a depth the format cannot
// take becomes 256 colours for GIF and 24 bits elsewhere). TIFF has no 16-bit colour pixel
// readers take: its 16-bit choice is written as 24 bits, never as 16 bits per sample.
TEST_F(ExportFileTest, FilesOpenAtTheSizeAndDepthAsked) {
    struct Case {
        EPictureFormat format;
        EColourDepth asked;
        int bitsInFile;
    };
    const Case cases[] = {
        {kBmp, k256c, 8}, {kBmp, k24, 24}, {kBmp, k16c, 24}, {kBmp, k32, 24},  {kGif, k16c, 4},   {kGif, k256c, 8},
        {kGif, k16, 8},   {kGif, k24, 8},  {kGif, k32, 8},   {kJpg, k16c, 24}, {kJpg, k256c, 24}, {kJpg, k24, 24},
        {kJpg, k32, 24},  {kPcx, k16c, 4}, {kPcx, k256c, 8}, {kPcx, k16, 24},  {kPcx, k24, 24},   {kTga, k16c, 24},
        {kTga, k256c, 8}, {kTga, k16, 16}, {kTga, k24, 24},  {kTga, k32, 32},  {kTif, k256c, 8},  {kTif, k16, 24},
        {kTif, k24, 24},  {kTif, k32, 24}, {kWmf, k16c, 24}, {kWmf, k256c, 8}, {kWmf, k24, 24},   {kPng, k16c, 4},
        {kPng, k256c, 8}, {kPng, k24, 24}, {kPng, k32, 32},
    };
    for (const Case& c : cases) {
        const std::string extension = PictureFormats::Extension(c.format);
        SCOPED_TRACE(extension + " at depth " + std::to_string(int(c.asked)));
        const std::string path = File(c.format, "depth" + std::to_string(int(c.asked)));
        ASSERT_EQ(Export(c.format, path, 120, 90, c.asked), CPictureExport::kSaved) << m_exporter.LastError();
        EXPECT_EQ(FileBitsPerPixel(extension, ReadAll(path), 120, 90), c.bitsInFile);
        if (c.format == kWmf) {
            EXPECT_EQ(WmfSize(path), "120 90");
            EXPECT_TRUE(GraphicsMagick(path, "%m").has_value());
        } else {
            EXPECT_EQ(GraphicsMagick(path, "%w %h"), "120 90");
            EXPECT_EQ(Magick(path, "%w %h"), "120 90");
        }
    }
}

// 256 Gray is 8-bit grey wherever the type takes it; JPG does not, and its rule makes it
// 24-bit colour, as the Export dialog and the command line make it.
TEST_F(ExportFileTest, GreyIsEightBitGrey) {
    for (EPictureFormat format : {kBmp, kGif, kTga, kTif, kPng, kWmf, kJpg}) {
        const std::string extension = PictureFormats::Extension(format);
        SCOPED_TRACE(extension);
        const std::string path = File(format, "grey");
        ASSERT_EQ(Export(format, path, 100, 75, k256g), CPictureExport::kSaved) << m_exporter.LastError();
        EXPECT_EQ(FileBitsPerPixel(extension, ReadAll(path), 100, 75), format == kJpg ? 24 : 8);
        if (format == kWmf)
            continue;  // no second reader decodes metafiles
        const auto corner = MagickPixel(path, 0, 0);
        ASSERT_TRUE(corner);
        if (format == kJpg) {
            EXPECT_NEAR((*corner)[2], 153, 3);  // the blue-grey backdrop in colour
            continue;
        }
        // The backdrop and the red square as their grey levels, and nothing in colour.
        EXPECT_EQ(Magick(path, "%[type]").value_or("").rfind("Grayscale", 0), 0u);
        EXPECT_NEAR((*corner)[0], 0.299 * 51 + 0.587 * 102 + 0.114 * 153, 1);
    }
}

// The resolution goes into the formats that carry one.
TEST_F(ExportFileTest, RecordsTheResolution) {
    for (EPictureFormat format : {kBmp, kPng, kJpg, kTif}) {
        for (int dpi : {96, 300}) {
            SCOPED_TRACE(std::string(PictureFormats::Extension(format)) + " at " + std::to_string(dpi));
            const std::string path = File(format, "dpi" + std::to_string(dpi));
            CPictureRequest request = Request(format, 64, 48, k24);
            request.dpi = dpi;
            ASSERT_EQ(Export(request, path), CPictureExport::kSaved);
            const std::optional<std::string> x = RunTool("identify -units PixelsPerInch -format '%x' '" + path + "'");
            ASSERT_TRUE(x);
            EXPECT_NEAR(std::stod(*x), dpi, 0.5);
        }
    }
}

// Four passes averaged over a white background must leave it pure white, and the white
// test is made on the stored single-precision colour: the (254, 254, 254) of a square in
// that colour is made white exactly when the backdrop counts as white.
TEST_F(ExportFileTest, WhiteBackdropStaysPureWhite) {
    m_scene->Material()->diffuseColor.setValue(254 / 255.0f, 254 / 255.0f, 254 / 255.0f);
    struct Case {
        C3DColour backdrop;
        int square;
    };
    const Case cases[] = {
        {C3DColour(1, 1, 1), 255},      {C3DColour(1, 1, 0.99995f), 255}, {C3DColour(1, 1, 0.9999f), 254},
        {C3DColour(1, 1, 0.999f), 254}, {C3DColour(0.9999f, 1, 1), 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.backdrop.r << " " << c.backdrop.g << " " << c.backdrop.b);
        m_source.backdropColour = c.backdrop;
        const std::string path = File(kBmp, "white");
        ASSERT_EQ(Export(kBmp, path, 80, 60, k24), CPictureExport::kSaved);
        EXPECT_EQ(MagickPixel(path, 0, 0), (std::array<int, 4>{255, 255, 255, 255}));
        EXPECT_EQ(MagickPixel(path, 79, 59), (std::array<int, 4>{255, 255, 255, 255}));
        EXPECT_EQ(MagickPixel(path, 40, 30), (std::array<int, 4>{c.square, c.square, c.square, 255}));
    }
}

TEST_F(ExportFileTest, WebSafePaletteHoldsOnlyWebColours) {
    m_source.backdropColour = C3DColour(0.3f, 0.5f, 0.7f);  // not a web-safe colour
    for (bool webSafe : {false, true}) {
        SCOPED_TRACE(webSafe);
        CPictureRequest request = Request(kGif, 80, 60, k256c);
        request.palette = webSafe ? EPalette::kWebSafe : EPalette::kOptimized;
        const std::string path = File(kGif, webSafe ? "web" : "optimized");
        ASSERT_EQ(Export(request, path), CPictureExport::kSaved);
        const std::optional<CGifInfo> gif = ReadGif(ReadAll(path));
        ASSERT_TRUE(gif);
        bool allWebSafe = true;
        for (const CRgb& c : gif->palette)
            allWebSafe = allWebSafe && c.red % 51 == 0 && c.green % 51 == 0 && c.blue % 51 == 0;
        EXPECT_EQ(allWebSafe, webSafe);
    }
}
