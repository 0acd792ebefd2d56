// The depth rule shared by the export dialog and the writer.

#include <gtest/gtest.h>

#include <array>

#include "scene/PictureFormat.h"

namespace {

using D = ColourDepth;

struct FormatRule {
    PictureFormat format;
    // The depth used for each asked depth, in button order: 16 Color, 256 Color, 256 Gray,
    // 16-bit, 24-bit, 32-bit.
    std::array<ColourDepth, 6> forced;
};

const FormatRule kRules[] = {
    {PictureFormat::kBmp, {D::k24Bit, D::k256Colour, D::k256Grey, D::k24Bit, D::k24Bit, D::k24Bit}},
    {PictureFormat::kGif, {D::k16Colour, D::k256Colour, D::k256Grey, D::k256Colour, D::k256Colour, D::k256Colour}},
    {PictureFormat::kJpg, {D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit}},
    {PictureFormat::kPcx, {D::k16Colour, D::k256Colour, D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit}},
    {PictureFormat::kTga, {D::k24Bit, D::k256Colour, D::k256Grey, D::k16Bit, D::k24Bit, D::k32Bit}},
    {PictureFormat::kTif, {D::k24Bit, D::k256Colour, D::k256Grey, D::k16Bit, D::k24Bit, D::k24Bit}},
    {PictureFormat::kWmf, {D::k24Bit, D::k256Colour, D::k256Grey, D::k24Bit, D::k24Bit, D::k24Bit}},
    {PictureFormat::kPng, {D::k16Colour, D::k256Colour, D::k256Grey, D::k24Bit, D::k24Bit, D::k32Bit}},
};

TEST(PictureFormats, EachFormatForcesTheDepthsItCannotTake) {
    for (const FormatRule& rule : kRules)
        for (int i = 0; i < 6; ++i) {
            const ColourDepth asked = ColourDepth(i);
            EXPECT_EQ(PictureFormats::ForcedDepth(rule.format, asked), rule.forced[size_t(i)])
                << PictureFormats::Extension(rule.format) << " asked " << i;
            EXPECT_EQ(PictureFormats::IsDepthAllowed(rule.format, asked), rule.forced[size_t(i)] == asked);
        }
}

TEST(PictureFormats, BitsFollowTheSameRule) {
    struct Case {
        PictureFormat format;
        int bits;
        bool grey;
        int expected;
    };
    const Case cases[] = {
        {PictureFormat::kJpg, 8, false, 24},  {PictureFormat::kJpg, 32, false, 24},
        {PictureFormat::kGif, 24, false, 8},  {PictureFormat::kGif, 16, false, 8},
        {PictureFormat::kGif, 32, false, 8},  {PictureFormat::kGif, 4, false, 4},
        {PictureFormat::kGif, 1, false, 1},   {PictureFormat::kPng, 1, false, 1},
        {PictureFormat::kBmp, 4, false, 24},  {PictureFormat::kBmp, 1, false, 24},
        {PictureFormat::kTga, 4, false, 24},  {PictureFormat::kTga, 16, false, 16},
        {PictureFormat::kTif, 32, false, 24}, {PictureFormat::kPcx, 8, true, 24},
        {PictureFormat::kPcx, 8, false, 8},   {PictureFormat::kTga, 8, true, 8},
        {PictureFormat::kBmp, 7, false, 24},  {PictureFormat::kPng, 48, false, 24},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureFormats::ForcedBits(c.format, c.bits, c.grey), c.expected)
            << PictureFormats::Extension(c.format) << " at " << c.bits << (c.grey ? " grey" : "");
}

TEST(PictureFormats, LibraryCodesMapToFormats) {
    const std::pair<int, PictureFormat> codes[] = {{6, PictureFormat::kBmp}, {2, PictureFormat::kGif},
                                                   {10, PictureFormat::kJpg}, {1, PictureFormat::kPcx},
                                                   {4, PictureFormat::kTga}, {3, PictureFormat::kTif},
                                                   {15, PictureFormat::kWmf}};
    for (const auto& [code, format] : codes) {
        EXPECT_EQ(PictureFormats::FromLibraryCode(code), format);
        EXPECT_EQ(PictureFormats::LibraryCode(format), code);
    }
    EXPECT_FALSE(PictureFormats::FromLibraryCode(0));
    EXPECT_FALSE(PictureFormats::FromLibraryCode(-1));
    EXPECT_FALSE(PictureFormats::FromLibraryCode(75));
}

}  // namespace
