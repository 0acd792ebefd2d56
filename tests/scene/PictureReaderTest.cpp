// Reading picture files: depths, format recognition, and clean refusal of everything that is
// not a whole picture of a sensible size.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "tests/scene/PictureTestSupport.h"
#include "picture/PictureOps.h"
#include "picture/PictureReader.h"
#include "picture/PictureWriter.h"

using namespace PictureTestSupport;

namespace {

// Exercises PictureReader on files the tests make themselves, in a temporary folder that each
// test's fixture holds. Sound samples come from PictureWriter through Saved, so a failure may lie
// in either the writer or the reader. Damaged samples start as such files, are read back as bytes,
// cut short or patched with PutBe32 and PutLe16, and go out again through Written. Refusals then
// pass through ExpectRefused, which checks the result, the reason and the output picture together.
// Crc32 gives the checksum a patched PNG header needs, so it has to run after the last patch to
// that header.
uint32_t Crc32(const uint8_t* data, size_t n) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // Bits leave from the low end, hence the reflected polynomial. 0u - (crc & 1) is all ones
        // when the outgoing bit is set and zero otherwise, so it applies the polynomial without a
        // branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// The caller must make sure that four bytes exist from at onwards, since nothing is checked here.
// 20000 is 0x4E20 and is stored as 00 00 4E 20.
void PutBe32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v >> 24), b[at + 1] = uint8_t(v >> 16), b[at + 2] = uint8_t(v >> 8), b[at + 3] = uint8_t(v);
}
// Writes two bytes only. In a four-byte BMP field the upper two keep what the writer stored, so
// this serves only where they are already zero.
void PutLe16(std::vector<uint8_t>& b, size_t at, int v) {
    b[at] = uint8_t(v), b[at + 1] = uint8_t(v >> 8);
}

// A busy picture, so that compressed formats have a long body to cut into.
CPicture NoisyPicture(int w = 160, int h = 120) {
    CPicture p;
    p.Allocate(w, h, 24);
    // The fixed seed gives the same bytes on every run. Unsigned arithmetic wraps by definition,
    // and the bytes are taken from bit 16 upwards because the low bits of such a generator repeat
    // after a short period.
    uint32_t state = 12345;
    for (uint8_t& v : p.pixels) {
        state = state * 1103515245u + 12345u;
        v = uint8_t(state >> 16);
    }
    return p;
}

class PictureReaderFiles : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // folder.
    void SetUp() override { ASSERT_TRUE(m_dir.IsValid()); }
    std::string Saved(const std::string& name, EPictureFormat format, const CPicture& p, int bits) {
        const std::string path = m_dir.File(name);
        // EXPECT rather than ASSERT, because the fatal form cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(PictureWriter::Save(path, format, p, bits, 96));
        return path;
    }
    std::string Written(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = m_dir.File(name);
        WriteAll(path, bytes);
        return path;
    }
    // A file whose header is already unusable is refused by ReadInfo too; a truncated one may
    // still have a readable header.
    static void ExpectRefused(const std::string& path, const char* what, const char* reasonPart = nullptr,
                              bool headerUnusable = true) {
        // The picture starts out empty and must still be empty after the refusal, so a loader that
        // leaves a half-filled picture behind fails here.
        CPicture picture;
        CPictureInfo info;
        std::string why;
        EXPECT_FALSE(PictureReader::Load(path, -1, picture, &why)) << what;
        EXPECT_FALSE(why.empty()) << what;
        EXPECT_TRUE(picture.IsEmpty()) << what;
        if (reasonPart) {
            // Only the reader's message is lowered, so reasonPart must be given in lower case. The
            // lambda takes unsigned char because std::tolower is undefined for negative values.
            std::string lower = why;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            EXPECT_NE(lower.find(reasonPart), std::string::npos) << what << ": " << why;
        }
        if (headerUnusable) {
            EXPECT_FALSE(PictureReader::ReadInfo(path, info)) << what << " (information)";
        }
    }
    CTempDir m_dir;
};

TEST_F(PictureReaderFiles, RefusesWhatIsNoPictureFile) {
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // A reader that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(m_dir.File("fifo").c_str(), 0600), 0);
    std::vector<uint8_t> random(4096);
    uint32_t state = 99;
    for (uint8_t& v : random) {
        state = state * 1664525u + 1013904223u;
        v = uint8_t(state >> 24);
    }
    const char text[] = "This is a text file that merely pretends to be a picture by its name.";
    ExpectRefused(m_dir.File("missing.png"), "missing file");
    ExpectRefused(m_dir.Path(), "folder");
    ExpectRefused(m_dir.File("fifo"), "FIFO");
    ExpectRefused(Written("empty.bmp", {}), "empty file");
    ExpectRefused(Written("text.jpg", std::vector<uint8_t>(text, text + sizeof text)), "text", "not a picture");
    ExpectRefused(Written("random.tga", random), "random bytes");
    // These eight bytes are enough for DetectFormat to answer PNG, as the recognition test shows,
    // so the refusal has to come from reading what should follow them.
    ExpectRefused(Written("magic-only.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}), "PNG signature only");
}

TEST_F(PictureReaderFiles, RefusesTruncatedFilesOfEveryFormat) {
    const CPicture noisy = NoisyPicture();
    const std::pair<EPictureFormat, int> formats[] = {{EPictureFormat::kBmp, 24}, {EPictureFormat::kGif, 8},
                                                      {EPictureFormat::kJpg, 24}, {EPictureFormat::kPcx, 24},
                                                      {EPictureFormat::kTga, 24}, {EPictureFormat::kTif, 24},
                                                      {EPictureFormat::kPng, 24}, {EPictureFormat::kWmf, 24}};
    for (const auto& [format, bits] : formats) {
        const std::string name = std::string("whole.") + PictureFormats::Extension(format);
        std::vector<uint8_t> bytes = ReadAll(Saved(name, format, noisy, bits));
        // The whole file must load first; otherwise the refusal of its half would prove nothing
        // about the cut.
        CPicture whole;
        ASSERT_TRUE(PictureReader::Load(m_dir.File(name), 24, whole)) << name;
        // Half of the file ends well inside the picture data. The 24-bit BMP, for instance, has
        // 160 * 120 * 3 = 57600 bytes of pixels behind a short header.
        bytes.resize(bytes.size() / 2);
        ExpectRefused(Written(std::string("half.") + PictureFormats::Extension(format), bytes), name.c_str(), nullptr,
                      false);
    }
}

TEST_F(PictureReaderFiles, RefusesPicturesLargerThanTheLimitFromTheirHeaders) {
    // PNG: a real picture whose header claims 20000 x 20000, checksum mended.
    std::vector<uint8_t> png = ReadAll(Saved("small.png", EPictureFormat::kPng, MakeTestPicture(), 24));
    PutBe32(png, 16, 20000);
    PutBe32(png, 20, 20000);
    // The checksum covers the four-byte chunk type and 13 bytes of header data, 17 bytes from
    // offset 12, and is stored right behind them at 12 + 17 = 29. With a stale checksum the file
    // could be refused as damaged, and the expected "limit" would be missing from the reason.
    PutBe32(png, 29, Crc32(png.data() + 12, 17));

    // BMP: a bare header for 20000 x 20000 at 24 bits.
    std::vector<uint8_t> bmp = ReadAll(Saved("small.bmp", EPictureFormat::kBmp, MakeTestPicture(), 24));
    // 14 bytes of file header and 40 of picture header remain. The pixels are gone as well, so the
    // reader must weigh the claimed size before it complains about the missing body.
    bmp.resize(54);
    // The small picture has 23 rows of 112 bytes, 2576 in all, so its sizes fit in 16 bits and
    // writing the low half replaces the whole value.
    PutLe16(bmp, 2, 54);  // the file size
    PutLe16(bmp, 18, 20000);
    PutLe16(bmp, 22, 20000);
    PutLe16(bmp, 34, 0);  // no image size: computed from the header

    // TGA: 60000 x 60000.
    std::vector<uint8_t> tga = ReadAll(Saved("small.tga", EPictureFormat::kTga, MakeTestPicture(), 24));
    // 60000 is 0xEA60 and fits 16 bits only when they are unsigned; read as signed it would be
    // -5536.
    PutLe16(tga, 12, 60000);
    PutLe16(tga, 14, 60000);

    // JPEG: the frame header claims 60000 x 60000.
    std::vector<uint8_t> jpg = ReadAll(Saved("small.jpg", EPictureFormat::kJpg, MakeTestPicture(), 24));
    // This is the marker of a baseline frame. Behind it come two bytes of length and one of
    // precision, which puts the height at +5 and the width at +7, high byte first.
    const uint8_t frameMarker[] = {0xFF, 0xC0};
    const auto sof = std::search(jpg.begin(), jpg.end(), std::begin(frameMarker), std::end(frameMarker));
    // Without a match, at would equal the file's size and the patches below would write past the
    // end.
    ASSERT_NE(sof, jpg.end());
    const size_t at = size_t(sof - jpg.begin());
    jpg[at + 5] = jpg[at + 7] = 60000 >> 8;
    jpg[at + 6] = jpg[at + 8] = 60000 & 0xFF;

    ExpectRefused(Written("huge.png", png), "PNG", "limit");
    ExpectRefused(Written("huge.bmp", bmp), "BMP", "limit");
    ExpectRefused(Written("huge.tga", tga), "TGA", "limit");
    ExpectRefused(Written("huge.jpg", jpg), "JPEG", "limit");
}

TEST_F(PictureReaderFiles, OwnDepthIsTheNearestOfGreyColourAndAlpha) {
    CPicture grey = MakeTestPicture();
    ASSERT_TRUE(PictureOps::ConvertToGrey(grey));
    CPicture alpha = MakeTestPicture();
    ASSERT_TRUE(PictureOps::MarkTransparent(alpha, CRgb{uint8_t(kMarker.r), uint8_t(kMarker.g), uint8_t(kMarker.b)}));
    struct Case {
        std::string path;
        int bits;
    };
    // The files are saved while this table is being filled. Palette files in colour are expected
    // at 24 bits although they store 8, because an 8-bit picture in memory holds grey values only.
    const Case cases[] = {
        {Saved("grey.png", EPictureFormat::kPng, grey, 8), 8},
        {Saved("grey.tif", EPictureFormat::kTif, grey, 8), 8},
        {Saved("palette.gif", EPictureFormat::kGif, MakeTestPicture(), 8), 24},
        {Saved("palette.pcx", EPictureFormat::kPcx, MakeTestPicture(), 8), 24},
        {Saved("colour.bmp", EPictureFormat::kBmp, MakeTestPicture(), 24), 24},
        {Saved("colour.jpg", EPictureFormat::kJpg, MakeTestPicture(), 24), 24},
        {Saved("alpha.png", EPictureFormat::kPng, alpha, 32), 32},
    };
    for (const Case& c : cases) {
        CPicture p;
        CPictureInfo info;
        std::string why;
        ASSERT_TRUE(PictureReader::Load(c.path, -1, p, &why, EPixelOrder::kRGB, &info)) << c.path << ": " << why;
        EXPECT_EQ(p.bitsPerPixel, c.bits) << c.path;
        // NearestLoadBits must predict from the information alone the depth that Load chose for
        // -1.
        EXPECT_EQ(PictureReader::NearestLoadBits(info), c.bits) << c.path;
        EXPECT_EQ(p.rows, ERowOrder::kTopDown);
        // The right end of the top row lies in the top-right quadrant, away from the marker pixel
        // that the alpha case makes transparent. JPEG is lossy and may differ by 8 per channel;
        // the others must match exactly.
        EXPECT_TRUE(Near(PixelAt(p, kWidth - 1, 0), PixelAt(c.bits == 8 ? grey : MakeTestPicture(), kWidth - 1, 0),
                         c.path.find(".jpg") != std::string::npos ? 8 : 0))
            << c.path;
    }
}

TEST_F(PictureReaderFiles, LoadsAtTheAskedDepthAndColourOrder) {
    const std::string path = Saved("colour.png", EPictureFormat::kPng, MakeTestPicture(), 24);
    CPicture grey, bgra, bgr;
    ASSERT_TRUE(PictureReader::Load(path, 8, grey));
    EXPECT_EQ(grey.bitsPerPixel, 8);
    // The first pixel of the last row is kBottomLeft (40, 60, 230): 11.96 + 35.22 + 26.22 = 73.4,
    // so the tolerance of 1 accepts either way of rounding.
    EXPECT_NEAR(grey.RowFromTop(kHeight - 1)[0],
                0.299 * kBottomLeft.r + 0.587 * kBottomLeft.g + 0.114 * kBottomLeft.b, 1.0);
    ASSERT_TRUE(PictureReader::Load(path, 32, bgra, nullptr, EPixelOrder::kBGR));
    EXPECT_EQ(bgra.bitsPerPixel, 32);
    EXPECT_EQ(bgra.order, EPixelOrder::kBGR);
    EXPECT_EQ(bgra.pixels[0], kMarker.b);
    EXPECT_EQ(bgra.pixels[2], kMarker.r);
    // The file was saved at 24 bits and has no alpha, so the reader must fill in opaque.
    EXPECT_EQ(bgra.pixels[3], 255);
    std::string why;
    // Files may be stored at 16 or 4 bits, but a picture cannot be asked for at those depths.
    EXPECT_FALSE(PictureReader::Load(path, 16, bgr, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(PictureReader::Load(path, 4, bgr));
}

TEST_F(PictureReaderFiles, MemoryAndFileGiveTheSamePicture) {
    // A TGA header does not begin with a signature, and a block of memory has no name to help, so
    // the format must be found from the header fields.
    const std::string path = Saved("picture.tga", EPictureFormat::kTga, MakeTestPicture(), 24);
    const std::vector<uint8_t> bytes = ReadAll(path);
    CPicture fromFile, fromMemory;
    ASSERT_TRUE(PictureReader::Load(path, 24, fromFile));
    ASSERT_TRUE(PictureReader::LoadFromMemory(bytes.data(), bytes.size(), 24, fromMemory));
    EXPECT_EQ(fromFile.pixels, fromMemory.pixels);
    CPictureInfo info;
    ASSERT_TRUE(PictureReader::ReadInfoFromMemory(bytes.data(), bytes.size(), info));
    EXPECT_EQ(info.format, EPictureFormat::kTga);
    EXPECT_EQ(info.width, kWidth);
}

TEST(PictureReader, RecognisesFormatsByTheirContent) {
    struct Case {
        std::vector<uint8_t> head;
        std::optional<EPictureFormat> format;
    };
    std::vector<uint8_t> pcx(128, 0);
    // The corners are inclusive, so a last column and row of 9 with a first of 0 describe a 10 x
    // 10 picture.
    pcx[0] = 0x0A, pcx[1] = 5, pcx[2] = 1, pcx[3] = 8, pcx[8] = 9, pcx[10] = 9;
    std::vector<uint8_t> tga(18, 0);
    tga[2] = 2, tga[12] = 4, tga[14] = 4, tga[16] = 24;
    std::vector<uint8_t> wmf = {0xD7, 0xCD, 0xC6, 0x9A};
    wmf.resize(22, 0);
    std::vector<uint8_t> plainWmf = {1, 0, 9, 0, 0, 3};
    plainWmf.resize(18, 0);
    // The refused heads include beginnings of real formats: 'B', 'M' alone is not enough, while
    // the same letters with a plausible header behind them are.
    const Case cases[] = {
        {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, EPictureFormat::kPng},
        {{0xFF, 0xD8, 0xFF, 0xE0}, EPictureFormat::kJpg},
        {{'G', 'I', 'F', '8', '9', 'a'}, EPictureFormat::kGif},
        {{'G', 'I', 'F', '8', '7', 'a'}, EPictureFormat::kGif},
        {std::vector<uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         EPictureFormat::kBmp},
        {{'I', 'I', '*', 0}, EPictureFormat::kTif},
        {{'M', 'M', 0, '*'}, EPictureFormat::kTif},
        {wmf, EPictureFormat::kWmf},
        {plainWmf, EPictureFormat::kWmf},
        {pcx, EPictureFormat::kPcx},
        {tga, EPictureFormat::kTga},
        {{'B', 'M'}, std::nullopt},
        {{'G', 'I', 'F'}, std::nullopt},
        {{'<', 's', 'v', 'g', '>'}, std::nullopt},
        {{'%', '!', 'P', 'S'}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureReader::DetectFormat(c.head.data(), c.head.size()), c.format)
            << std::string(c.head.begin(), c.head.end());
    // The length claims ten bytes, so the pointer itself must be checked before anything is read.
    EXPECT_EQ(PictureReader::DetectFormat(nullptr, 10), std::nullopt);
}

}  // namespace
