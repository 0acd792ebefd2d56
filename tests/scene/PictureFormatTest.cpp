// The depth rule shared by the export dialog and the writer.

#include <gtest/gtest.h>

#include <array>

#include "picture/PictureFormat.h"

namespace {

using D = EColourDepth;

struct FormatRule {
    EPictureFormat format;
    // The depth used for each asked depth, in button order: 16 Color, 256 Color, 256 Gray,
    // 16-bit, 24-bit, 32-bit.
    std::array<EColourDepth, 6> forced;
};

// Each depth a row forces is one that the same row leaves unchanged, so applying the rule twice
// gives the same result as once: TGA turns 16 Color into 24-bit, and 24-bit stays 24-bit. A
// changed entry has to keep this, or a depth that was already forced would be refused when asked
// for again.
const FormatRule kRules[] = {
    {EPictureFormat::kBmp, {D::k24Bit, D::k256Colour, D::k256Grey, D::k24Bit, D::k24Bit, D::k24Bit}},
    {EPictureFormat::kGif, {D::k16Colour, D::k256Colour, D::k256Grey, D::k256Colour, D::k256Colour, D::k256Colour}},
    {EPictureFormat::kJpg, {D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit}},
    {EPictureFormat::kPcx, {D::k16Colour, D::k256Colour, D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit}},
    {EPictureFormat::kTga, {D::k24Bit, D::k256Colour, D::k256Grey, D::k16Bit, D::k24Bit, D::k32Bit}},
    {EPictureFormat::kTif, {D::k24Bit, D::k256Colour, D::k256Grey, D::k16Bit, D::k24Bit, D::k24Bit}},
    {EPictureFormat::kWmf, {D::k24Bit, D::k256Colour, D::k256Grey, D::k24Bit, D::k24Bit, D::k24Bit}},
    {EPictureFormat::kPng, {D::k16Colour, D::k256Colour, D::k256Grey, D::k24Bit, D::k24Bit, D::k32Bit}},
};

TEST(PictureFormats, EachFormatForcesTheDepthsItCannotTake) {
    for (const FormatRule& rule : kRules)
        for (int i = 0; i < 6; ++i) {
            // The cast ties the enumerators' values 0 to 5 to the column order of the table;
            // reordering the enum without the columns would compare the wrong depths.
            const EColourDepth asked = EColourDepth(i);
            EXPECT_EQ(PictureFormats::ForcedDepth(rule.format, asked), rule.forced[size_t(i)])
                << PictureFormats::Extension(rule.format) << " asked " << i;
            // A depth counts as allowed exactly when the rule maps it to itself. BMP asked for 16
            // Color yields 24-bit, so that choice is not allowed, while 256 Color yields 256 Color
            // and is.
            EXPECT_EQ(PictureFormats::IsDepthAllowed(rule.format, asked), rule.forced[size_t(i)] == asked);
        }
}

// The same rule asked by bit count needs the grey flag, because 8 bits alone can mean 256 colours
// or 256 greys: PCX keeps 8 in colour but goes to 24 in grey. Counts that match no depth, such as
// 7 for BMP or 48 for PNG, end at 24, and a single bit survives for GIF and PNG but not for BMP.
TEST(PictureFormats, BitsFollowTheSameRule) {
    struct Case {
        EPictureFormat format;
        int bits;
        bool grey;
        int expected;
    };
    const Case cases[] = {
        {EPictureFormat::kJpg, 8, false, 24},  {EPictureFormat::kJpg, 32, false, 24},
        {EPictureFormat::kGif, 24, false, 8},  {EPictureFormat::kGif, 16, false, 8},
        {EPictureFormat::kGif, 32, false, 8},  {EPictureFormat::kGif, 4, false, 4},
        {EPictureFormat::kGif, 1, false, 1},   {EPictureFormat::kPng, 1, false, 1},
        {EPictureFormat::kBmp, 4, false, 24},  {EPictureFormat::kBmp, 1, false, 24},
        {EPictureFormat::kTga, 4, false, 24},  {EPictureFormat::kTga, 16, false, 16},
        {EPictureFormat::kTif, 32, false, 24}, {EPictureFormat::kPcx, 8, true, 24},
        {EPictureFormat::kPcx, 8, false, 8},   {EPictureFormat::kTga, 8, true, 8},
        {EPictureFormat::kBmp, 7, false, 24},  {EPictureFormat::kPng, 48, false, 24},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureFormats::ForcedBits(c.format, c.bits, c.grey), c.expected)
            << PictureFormats::Extension(c.format) << " at " << c.bits << (c.grey ? " grey" : "");
}

// What the files hold for the depths the rule lets through: only TIFF's 16-bit choice is
// stored differently (no 16-bit colour TIFF pixel that readers take), and only PNG and TIFF
// carry an alpha channel; GIF keeps a transparent colour besides them.
TEST(PictureFormats, StoredBitsAndAlpha) {
    for (EPictureFormat format :
         {EPictureFormat::kBmp, EPictureFormat::kGif, EPictureFormat::kJpg, EPictureFormat::kPcx,
          EPictureFormat::kTga, EPictureFormat::kTif, EPictureFormat::kWmf, EPictureFormat::kPng}) {
        SCOPED_TRACE(PictureFormats::Extension(format));
        for (int bits : {1, 4, 8, 16, 24, 32})
            EXPECT_EQ(PictureFormats::StoredBits(format, bits),
                      format == EPictureFormat::kTif && bits == 16 ? 24 : bits);
        EXPECT_EQ(PictureFormats::HasAlphaChannel(format),
                  format == EPictureFormat::kPng || format == EPictureFormat::kTif);
        EXPECT_EQ(PictureFormats::KeepsTransparency(format),
                  format == EPictureFormat::kPng || format == EPictureFormat::kTif || format == EPictureFormat::kGif);
    }
}

}  // namespace

// The command line's format names come from the one table: each format once, in the export
// list's order, and each name leads back to its format.
TEST(PictureFormats, EveryFormatHasOneExtensionThatNamesIt) {
    const std::vector<std::string> names = PictureFormats::Extensions();
    EXPECT_EQ(names, (std::vector<std::string>{"bmp", "gif", "jpg", "pcx", "tga", "tif", "wmf", "png"}));
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(PictureFormats::FormatOfExtension(names[i]), EPictureFormat(i)) << names[i];
        EXPECT_EQ(PictureFormats::Extension(EPictureFormat(i)), names[i]);
    }
    EXPECT_EQ(PictureFormats::FormatOfExtension("JPEG"), EPictureFormat::kJpg);
    EXPECT_EQ(PictureFormats::FormatOfExtension("Tiff"), EPictureFormat::kTif);
    EXPECT_EQ(PictureFormats::FormatOfExtension("orv"), std::nullopt);
}
