// The metafile writer: its records, and libwmf's wmf2svg as an independent reader.

#include <gtest/gtest.h>

#include <regex>

#include "tests/scene/PictureTestSupport.h"
#include "picture/PackedDib.h"
#include "picture/PictureOps.h"
#include "picture/PictureReader.h"
#include "picture/PictureWriter.h"
#include "picture/WmfWriter.h"

using namespace PictureTestSupport;

namespace {

// Low byte first: D7 CD reads as 0xCDD7. The index is not checked, so at + 1 has to lie inside the
// vector.
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}
// Low word first: 0xCDD7 followed by 0x9AC6 gives 0x9AC6CDD7. The high word is widened before the
// shift so that its top bit stays unsigned.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(Le16(b, at)) | uint32_t(Le16(b, at + 2)) << 16;
}

TEST(WmfWriter, PlaceableMetafileWithOneStretchDibRecord) {
    const CPicture picture = MakeTestPicture();
    const std::vector<uint8_t> wmf = WmfWriter::Encode(picture, 120);
    const std::vector<uint8_t> dib = PackedDib::FromPicture(picture, 24, 120);
    // The parts in file order start at 0, 22, 40, 50, 60, 88 and, after the bitmap, six bytes
    // before the end. The offsets used below follow from these sizes.
    ASSERT_EQ(wmf.size(), 22 + 18 + 10 + 10 + 28 + dib.size() + 6);

    // Placeable header: key, frame in pixels, units per inch, checksum of the ten words before.
    EXPECT_EQ(Le32(wmf, 0), 0x9AC6CDD7u);
    EXPECT_EQ(Le16(wmf, 10), kWidth);
    EXPECT_EQ(Le16(wmf, 12), kHeight);
    EXPECT_EQ(Le16(wmf, 14), 120);
    // Exclusive or over the words at bytes 0 to 18; the result is stored right behind them at byte
    // 20.
    uint16_t checksum = 0;
    for (size_t i = 0; i < 20; i += 2)
        checksum = uint16_t(checksum ^ Le16(wmf, i));
    EXPECT_EQ(Le16(wmf, 20), checksum);

    // Metafile header: memory metafile, 9 words, Windows 3.0, total size in words.
    EXPECT_EQ(Le16(wmf, 22), 1);
    EXPECT_EQ(Le16(wmf, 24), 9);
    EXPECT_EQ(Le16(wmf, 26), 0x0300);
    // The size counts 16-bit words and leaves out the 22 bytes of the placeable header.
    EXPECT_EQ(Le32(wmf, 28) * 2, wmf.size() - 22);
    const uint32_t stretchWords = Le32(wmf, 22 + 18 + 20);
    EXPECT_EQ(Le32(wmf, 34), stretchWords) << "the largest record";

    EXPECT_EQ(Le16(wmf, 40 + 4), 0x020B);  // SetWindowOrg
    EXPECT_EQ(Le16(wmf, 50 + 4), 0x020C);  // SetWindowExt: height, then width
    EXPECT_EQ(Le16(wmf, 50 + 6), kHeight);
    EXPECT_EQ(Le16(wmf, 50 + 8), kWidth);
    const size_t stretch = 60;
    EXPECT_EQ(Le16(wmf, stretch + 4), 0x0F43);
    EXPECT_EQ(Le32(wmf, stretch + 6), 0x00CC0020u) << "SRCCOPY";
    // The record's 28 bytes of fields come first, then the packed bitmap without any change.
    EXPECT_EQ(stretchWords * 2, 28 + dib.size());
    EXPECT_TRUE(std::equal(dib.begin(), dib.end(), wmf.begin() + long(stretch + 28)));
    EXPECT_EQ(Le32(wmf, wmf.size() - 6), 3u);  // the end record
    EXPECT_EQ(Le16(wmf, wmf.size() - 2), 0);
}

TEST(WmfWriter, RefusesPicturesBeyondSixteenBitCoordinates) {
    CPicture wide;
    // One pixel past the limit. The encoder answers with an empty result, which PictureWriter
    // turns into false and a reason.
    wide.Allocate(WmfWriter::kMaxSide + 1, 1, 24);
    EXPECT_TRUE(WmfWriter::Encode(wide, 96).empty());
    std::string why;
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(PictureWriter::Encode(EPictureFormat::kWmf, wide, 24, 96, bytes, &why));
    EXPECT_FALSE(why.empty());
}

// wmf2svg draws the metafile and writes its bitmap out as a PNG beside the metafile.
class WmfWitness : public ::testing::TestWithParam<int> {
protected:
    CTempDir m_dir;
};

TEST_P(WmfWitness, Wmf2SvgShowsThePictureAtItsSizeWithItsPixels) {
    const int bits = GetParam();
    CPicture source = MakeTestPicture(ERowOrder::kBottomUp, EPixelOrder::kBGR);
    // A parameter of 0 asks for the grey picture, which is saved at 8 bits like the palette case.
    const bool grey = bits == 0;
    if (grey) {
        // The source itself is converted, so the comparison at the end is grey against grey.
        ASSERT_TRUE(PictureOps::ConvertToGrey(source));
    }
    const std::string wmf = m_dir.File("picture.wmf");
    ASSERT_TRUE(PictureWriter::Save(wmf, EPictureFormat::kWmf, source, grey ? 8 : bits, 96));
    const std::string svg = m_dir.File("picture.svg");
    CommandOutput("wmf2svg -o " + Quoted(svg) + " " + Quoted(wmf) + " 2>&1");
    const std::string text = CommandOutput("cat " + Quoted(svg));
    EXPECT_NE(text.find("<svg width=\"37\" height=\"23\""), std::string::npos) << text;
    // The reader picks the name of the PNG, so it is taken from the link in the SVG.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex("xlink:href=\"([^\"]+\\.png)\""))) << text;
    CPicture drawn;
    std::string why;
    ASSERT_TRUE(PictureReader::Load(m[1].str(), 24, drawn, &why)) << why;
    ASSERT_EQ(drawn.width, kWidth);
    ASSERT_EQ(drawn.height, kHeight);
    // A tolerance of 0 asks for identical pixels, so the 8-bit form has to keep each colour of the
    // test picture too.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_TRUE(Near(PixelAt(source, x, y), PixelAt(drawn, x, y), 0)) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Depths, WmfWitness, ::testing::Values(24, 8, 0),
                         [](const ::testing::TestParamInfo<int>& tested) {
                             // Test names may hold only letters, digits and underscores; the runs
                             // are called Bits24, Bits8 and Grey.
                             return tested.param == 0 ? std::string("Grey") : "Bits" + std::to_string(tested.param);
                         });

}  // namespace
