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

}  // namespace

// Every format at every depth: the file opens in two independent readers at the size asked
// for, and its header holds the depth the format's rule gives (a depth the format cannot
// take becomes 256 colours for GIF and 24 bits elsewhere). TIFF has no 16-bit pixel; the
// picture layer writes its 16-bit choice as 16 bits per sample.
TEST_F(ExportFileTest, FilesOpenAtTheSizeAndDepthAsked) {
    struct Case {
        EPictureFormat format;
        int bitsAsked;
        int bitsInFile;
    };
    const Case cases[] = {
        {kBmp, 8, 8},   {kBmp, 24, 24}, {kBmp, 4, 24},  {kBmp, 32, 24}, {kGif, 4, 4},   {kGif, 8, 8},
        {kGif, 16, 8},  {kGif, 24, 8},  {kGif, 32, 8},  {kJpg, 4, 24},  {kJpg, 8, 24},  {kJpg, 24, 24},
        {kJpg, 32, 24}, {kPcx, 4, 4},   {kPcx, 8, 8},   {kPcx, 16, 24}, {kPcx, 24, 24}, {kTga, 4, 24},
        {kTga, 8, 8},   {kTga, 16, 16}, {kTga, 24, 24}, {kTga, 32, 32}, {kTif, 8, 8},   {kTif, 16, 48},
        {kTif, 24, 24}, {kTif, 32, 24}, {kWmf, 4, 24},  {kWmf, 8, 8},   {kWmf, 24, 24}, {kPng, 4, 4},
        {kPng, 8, 8},   {kPng, 24, 24}, {kPng, 32, 32},
    };
    for (const Case& c : cases) {
        const std::string extension = PictureFormats::Extension(c.format);
        SCOPED_TRACE(extension + " at " + std::to_string(c.bitsAsked));
        const std::string path = File(c.format, "depth" + std::to_string(c.bitsAsked));
        ASSERT_EQ(Export(c.format, path, 120, 90, c.bitsAsked), CPictureExport::kSaved) << m_exporter.LastError();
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

TEST_F(ExportFileTest, GreyIsEightBitGrey) {
    for (EPictureFormat format : {kBmp, kGif, kTga, kTif, kPng, kWmf, kJpg}) {
        const std::string extension = PictureFormats::Extension(format);
        SCOPED_TRACE(extension);
        const std::string path = File(format, "grey");
        ASSERT_EQ(Export(format, path, 100, 75, 8, false, true), CPictureExport::kSaved) << m_exporter.LastError();
        EXPECT_EQ(FileBitsPerPixel(extension, ReadAll(path), 100, 75), format == kJpg ? 24 : 8);
        if (format == kWmf)
            continue;  // no second reader decodes metafiles
        // The backdrop and the red square as their grey levels, and nothing in colour.
        EXPECT_EQ(Magick(path, "%[type]").value_or("").rfind("Grayscale", 0), 0u);
        const auto corner = MagickPixel(path, 0, 0);
        ASSERT_TRUE(corner);
        EXPECT_NEAR((*corner)[0], 0.299 * 51 + 0.587 * 102 + 0.114 * 153, format == kJpg ? 3 : 1);
    }
}

// The resolution goes into the formats that carry one.
TEST_F(ExportFileTest, RecordsTheResolution) {
    for (EPictureFormat format : {kBmp, kPng, kJpg, kTif}) {
        for (int dpi : {96, 300}) {
            SCOPED_TRACE(std::string(PictureFormats::Extension(format)) + " at " + std::to_string(dpi));
            const std::string path = File(format, "dpi" + std::to_string(dpi));
            ASSERT_EQ(Export(format, path, 64, 48, 24, false, false, dpi), CPictureExport::kSaved);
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
        {C3DColour(1, 1, 1), 255},
        {C3DColour(1, 1, 0.99995f), 255},
        {C3DColour(1, 1, 0.9999f), 254},
        {C3DColour(1, 1, 0.999f), 254},
        {C3DColour(0.9999f, 1, 1), 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.backdrop.r << " " << c.backdrop.g << " " << c.backdrop.b);
        m_source.backdropColour = c.backdrop;
        const std::string path = File(kBmp, "white");
        ASSERT_EQ(Export(kBmp, path, 80, 60, 24), CPictureExport::kSaved);
        EXPECT_EQ(MagickPixel(path, 0, 0), (std::array<int, 4>{255, 255, 255, 255}));
        EXPECT_EQ(MagickPixel(path, 79, 59), (std::array<int, 4>{255, 255, 255, 255}));
        EXPECT_EQ(MagickPixel(path, 40, 30), (std::array<int, 4>{c.square, c.square, c.square, 255}));
    }
}

TEST_F(ExportFileTest, WebSafePaletteHoldsOnlyWebColours) {
    m_source.backdropColour = C3DColour(0.3f, 0.5f, 0.7f);  // not a web-safe colour
    for (bool webSafe : {false, true}) {
        SCOPED_TRACE(webSafe);
        m_exporter.SetWebSafePalette(webSafe);
        const std::string path = File(kGif, webSafe ? "web" : "optimized");
        ASSERT_EQ(Export(kGif, path, 80, 60, 8), CPictureExport::kSaved);
        const std::optional<CGifInfo> gif = ReadGif(ReadAll(path));
        ASSERT_TRUE(gif);
        bool allWebSafe = true;
        for (const CRgb& c : gif->palette)
            allWebSafe = allWebSafe && c.red % 51 == 0 && c.green % 51 == 0 && c.blue % 51 == 0;
        EXPECT_EQ(allWebSafe, webSafe);
    }
}
