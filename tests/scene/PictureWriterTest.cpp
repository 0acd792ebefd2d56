// Saving: the depth rule at work, transparency, resolution, and files that are either whole
// or untouched.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "tests/scene/PictureTestSupport.h"
#include "picture/ColourReduction.h"
#include "picture/JpegCodec.h"
#include "picture/PictureOps.h"
#include "picture/PictureReader.h"
#include "picture/PictureWriter.h"

using namespace PictureTestSupport;

namespace {

// Exercises PictureWriter by saving pictures into a temporary folder and judging the files three
// ways: their raw bytes, what PictureReader makes of them, and what ImageMagick's identify
// reports. The transparency tests share PictureOnBackdrop, whose backdrop quadrant must come back
// with alpha 0 and the rest with 255; IsBackdropAt states that same region. For palette files the
// order is fixed: reduce the colours with the backdrop passed along, mark it transparent, then
// save. The last tests look at the folder as well as the file, so leftovers of a save show up too.
constexpr CRgb kBackdrop{70, 90, 200};

// The test picture standing on the backdrop colour: its bottom-right quadrant is backdrop.
CPicture PictureOnBackdrop() {
    CPicture p = MakeTestPicture();
    // The quadrant starts at column 18 and row 11, giving 19 x 12 = 228 pixels. IsBackdropAt must
    // use the same bounds, or the checks of every pixel fail along the edges.
    for (int y = kHeight / 2; y < kHeight; ++y)
        for (int x = kWidth / 2; x < kWidth; ++x) {
            // Three bytes per pixel and red first hold because MakeTestPicture is called with its
            // defaults, 24 bits and RGB.
            uint8_t* px = p.RowFromTop(y) + size_t(x) * 3;
            px[0] = kBackdrop.red, px[1] = kBackdrop.green, px[2] = kBackdrop.blue;
        }
    return p;
}

bool IsBackdropAt(int x, int y) {
    return x >= kWidth / 2 && y >= kHeight / 2;
}

// The defaults mean "not found": no colour table and no transparent colour. ParseGif returns them
// unchanged when the header does not fit.
struct GifFacts {
    int colourTableEntries = 0;
    std::vector<CRgb> colourTable;
    int transparentIndex = -1;
};

// Reads the global colour table and the graphic control extension of a GIF.
GifFacts ParseGif(const std::vector<uint8_t>& gif) {
    GifFacts facts;
    // Thirteen bytes are the signature and the screen descriptor. The top bit of byte 10 says that
    // a global colour table follows; without it there is nothing to report.
    if (gif.size() < 13 || std::memcmp(gif.data(), "GIF89a", 6) != 0 || !(gif[10] & 0x80))
        return facts;
    // The low three bits hold the exponent less one: 7 gives 2 << 7 = 256 entries and 0 gives 2.
    facts.colourTableEntries = 2 << (gif[10] & 7);
    size_t at = 13;
    for (int i = 0; i < facts.colourTableEntries && at + 2 < gif.size(); ++i, at += 3)
        facts.colourTable.push_back(CRgb{gif[at], gif[at + 1], gif[at + 2]});
    while (at + 7 < gif.size() && gif[at] == 0x21) {  // extensions before the image
        // 0xF9 labels the graphic control extension. Bit 0 of its flags at +3 says whether the
        // index at +6 counts, so an index without that bit is ignored.
        if (gif[at + 1] == 0xF9 && (gif[at + 3] & 1))
            facts.transparentIndex = gif[at + 6];
        // Past the introducer and label come sub-blocks, each a length byte and that many bytes,
        // ended by a zero length. A graphic control block has length 4: from +2 the step is 5 to
        // the zero at +7, and the next block starts at +8.
        at += 2;
        while (at < gif.size() && gif[at] != 0)
            at += size_t(gif[at]) + 1;
        ++at;
    }
    return facts;
}

class PictureWriterFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.IsValid()); }
    CTempDir m_dir;
};

TEST_F(PictureWriterFiles, GifIsNeverWrittenAboveEightBits) {
    for (int bits : {16, 24, 32}) {
        const std::string path = m_dir.File("deep.gif");
        // Asking for too many bits is no error: the save must succeed and fall back to a full
        // palette of 256 colours.
        ASSERT_TRUE(PictureWriter::Save(path, EPictureFormat::kGif, MakeTestPicture(), bits, 96));
        EXPECT_EQ(ParseGif(ReadAll(path)).colourTableEntries, 256) << bits << " bits asked";
    }
}

TEST_F(PictureWriterFiles, JpgIsAlwaysTwentyFourBitColour) {
    CPicture grey = MakeTestPicture();
    ASSERT_TRUE(PictureOps::ConvertToGrey(grey));
    for (const auto& [picture, bits] : {std::pair{MakeTestPicture(), 8}, std::pair{MakeTestPicture(), 4},
                                        std::pair{MakeTestPicture(), 32}, std::pair{grey, 8}}) {
        const std::string path = m_dir.File("picture.jpg");
        ASSERT_TRUE(PictureWriter::Save(path, EPictureFormat::kJpg, picture, bits, 96));
        const std::vector<uint8_t> jpg = ReadAll(path);
        int w = 0, h = 0;
        // Starts as true, so the check below also fails if ReadSize leaves the flag untouched.
        bool isGrey = true;
        ASSERT_TRUE(JpegCodec::ReadSize(jpg.data(), jpg.size(), w, h, nullptr, &isGrey));
        EXPECT_FALSE(isGrey) << bits << " bits asked";
        // A second opinion from outside: even the grey picture must be seen as colour with 8 bits
        // per channel.
        EXPECT_EQ(CommandOutput("identify -format '%[channels] %z' " + Quoted(path)), "srgb 8");
    }
}

TEST_F(PictureWriterFiles, TransparentGifCutsOutExactlyTheBackdrop) {
    CIndexedPicture reduced;
    // The picture holds five colours, the marker, three quadrants and the backdrop, so 256 entries
    // keep each one exactly. The backdrop has to be passed here to get entry 0, which the checks
    // below rely on.
    ASSERT_TRUE(ColourReduction::Reduce(PictureOnBackdrop(), 8, ColourReduction::EPaletteKind::kOptimized, kBackdrop,
                                        reduced));
    ASSERT_TRUE(PictureOps::MarkTransparent(reduced, kBackdrop));
    EXPECT_EQ(reduced.transparentIndex, 0);
    const std::string path = m_dir.File("cut-out.gif");
    ASSERT_TRUE(PictureWriter::Save(path, EPictureFormat::kGif, reduced, 96));

    const GifFacts facts = ParseGif(ReadAll(path));
    ASSERT_FALSE(facts.colourTable.empty());
    EXPECT_EQ(facts.colourTable[0], kBackdrop);
    EXPECT_EQ(facts.transparentIndex, 0);

    CPicture back;
    ASSERT_TRUE(PictureReader::Load(path, -1, back));
    // A palette file with a transparent entry gets 32 bits as its own depth, since no shallower
    // picture in memory can carry alpha.
    ASSERT_EQ(back.bitsPerPixel, 32);
    // Each pixel is checked, not just samples: one stray pixel along the quadrant's edge would
    // mean that the transparent entry is shared with another colour.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(back.RowFromTop(y)[x * 4 + 3], IsBackdropAt(x, y) ? 0 : 255) << "at " << x << "," << y;
}

TEST_F(PictureWriterFiles, PngKeepsPaletteTransparencyAndRealAlpha) {
    CIndexedPicture reduced;
    // Four bits give 16 entries, still enough for the five colours, so the cut-out can be as exact
    // as with eight.
    ASSERT_TRUE(ColourReduction::Reduce(PictureOnBackdrop(), 4, ColourReduction::EPaletteKind::kOptimized, kBackdrop,
                                        reduced));
    ASSERT_TRUE(PictureOps::MarkTransparent(reduced, kBackdrop));
    CPicture alpha = PictureOnBackdrop();
    ASSERT_TRUE(PictureOps::MarkTransparent(alpha, kBackdrop));
    const std::string palettePath = m_dir.File("palette.png"), alphaPath = m_dir.File("alpha.png");
    ASSERT_TRUE(PictureWriter::Save(palettePath, EPictureFormat::kPng, reduced, 96));
    ASSERT_TRUE(PictureWriter::Save(alphaPath, EPictureFormat::kPng, alpha, 32, 96));
    // One file marks a palette entry as transparent and the other stores alpha for each pixel, yet
    // both must read back with the same alpha.
    for (const std::string& path : {palettePath, alphaPath}) {
        CPicture back;
        ASSERT_TRUE(PictureReader::Load(path, -1, back));
        ASSERT_EQ(back.bitsPerPixel, 32) << path;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(back.RowFromTop(y)[x * 4 + 3], IsBackdropAt(x, y) ? 0 : 255)
                    << path << " at " << x << "," << y;
    }
}

TEST_F(PictureWriterFiles, ResolutionIsRecordedWhereTheFormatHasRoomForIt) {
    for (EPictureFormat format : {EPictureFormat::kPng, EPictureFormat::kJpg, EPictureFormat::kTif,
                                  EPictureFormat::kBmp, EPictureFormat::kPcx}) {
        const std::string path = m_dir.File(std::string("dpi.") + PictureFormats::Extension(format));
        ASSERT_TRUE(PictureWriter::Save(path, format, MakeTestPicture(), 24, 300));
        double x = 0, y = 0;
        // Some formats store pixels per metre, so identify is asked to convert. 300 per inch is
        // 11811.02 per metre; rounded to 11811 it comes back as 299.9994, which is why the
        // comparison allows 0.1.
        const std::string dpi = CommandOutput("identify -units PixelsPerInch -format '%x %y' " + Quoted(path));
        ASSERT_EQ(std::sscanf(dpi.c_str(), "%lf %lf", &x, &y), 2) << dpi;
        EXPECT_NEAR(x, 300, 0.1) << PictureFormats::Extension(format);
        EXPECT_NEAR(y, 300, 0.1) << PictureFormats::Extension(format);
    }
}

TEST_F(PictureWriterFiles, SaveReplacesTheTargetAndLeavesNothingElse) {
    const std::string path = m_dir.File("picture.bmp");
    WriteAll(path, {'o', 'l', 'd'});
    // The mask is set so that the expected mode is known: 0666 without 022 is 0644. It belongs to
    // the whole process, so it is restored before the first assertion, which could leave the test
    // early.
    const mode_t previous = ::umask(022);
    const bool saved = PictureWriter::Save(path, EPictureFormat::kBmp, MakeTestPicture(), 24, 96);
    ::umask(previous);
    ASSERT_TRUE(saved);
    std::vector<uint8_t> expected;
    ASSERT_TRUE(PictureWriter::Encode(EPictureFormat::kBmp, MakeTestPicture(), 24, 96, expected));
    EXPECT_EQ(ReadAll(path), expected);
    // The target must be the only entry, so a temporary file left behind by the save would fail
    // here.
    EXPECT_EQ(m_dir.Entries(), std::set<std::string>{"picture.bmp"});
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(PictureWriterFiles, FailedSaveLeavesTheOldFileAndNoPartialFile) {
    const std::string path = m_dir.File("picture.png");
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    WriteAll(path, old);
    CPicture broken = MakeTestPicture();
    // Width and height still claim 37 x 23 at 24 bits, 2553 bytes, so the writer has to compare
    // the buffer with the size before reading rows from it.
    broken.pixels.resize(5);
    std::string why;
    EXPECT_FALSE(PictureWriter::Save(path, EPictureFormat::kPng, broken, 24, 96, &why));
    EXPECT_FALSE(why.empty());
    CPicture tooWide;
    // Metafile coordinates are signed 16-bit numbers with a maximum of 32767, so a width of 40000
    // cannot be expressed.
    tooWide.Allocate(40000, 1, 24);
    EXPECT_FALSE(PictureWriter::Save(path, EPictureFormat::kWmf, tooWide, 24, 96, &why));
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(m_dir.Entries(), std::set<std::string>{"picture.png"});

    // Cleared so that the text compared below can only come from this call and not from the
    // failures before it.
    why.clear();
    EXPECT_FALSE(PictureWriter::Save(m_dir.File("no-such-folder/picture.png"), EPictureFormat::kPng,
                                     MakeTestPicture(), 24, 96, &why));
    // The message must be the system's own for the error that occurred, so the error code has to
    // survive any tidying up before the text is made.
    EXPECT_EQ(why, std::strerror(ENOENT));
    EXPECT_EQ(m_dir.Entries(), std::set<std::string>{"picture.png"});
}

// A true-colour BMP goes to the file straight from the picture's rows: whatever the
// picture's layout, the file is the one Encode makes in memory. The cases cover the rows
// written in one piece (bottom-up blue-green-red at the file's row size), padded rows,
// other orders, alpha, grey widened to colour, and a picture of several bands of rows.
TEST_F(PictureWriterFiles, BmpIsSavedFromThePictureRowsAsEncoded) {
    struct Case {
        int width, height, pictureBits, savedBits;
        EPixelOrder order;
        ERowOrder rows;
    };
    // Rows are padded to a multiple of four bytes. At 24 bits a width of 8 needs 24 bytes and no
    // padding, 7 needs 21 and gets 3 more, and 1001 needs 3003 and gets 1.
    const Case cases[] = {
        {8, 5, 24, 24, EPixelOrder::kBGR, ERowOrder::kBottomUp},
        {7, 5, 24, 24, EPixelOrder::kBGR, ERowOrder::kBottomUp},
        {7, 5, 24, 24, EPixelOrder::kRGB, ERowOrder::kTopDown},
        {5, 3, 32, 32, EPixelOrder::kBGR, ERowOrder::kBottomUp},
        {5, 3, 32, 24, EPixelOrder::kRGB, ERowOrder::kBottomUp},
        {9, 4, 8, 24, EPixelOrder::kRGB, ERowOrder::kTopDown},
        {1001, 700, 24, 24, EPixelOrder::kRGB, ERowOrder::kBottomUp},
    };
    for (const Case& c : cases) {
        const int bytes = c.pictureBits / 8;
        std::vector<uint8_t> pixels(size_t(c.width) * size_t(c.height) * size_t(bytes));
        // i * 7 alone would repeat every 256 bytes; the slow i / 13 shifts the pattern, so swapped
        // or displaced rows do not pass unnoticed.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint8_t(i * 7 + i / 13);
        const CPicture picture =
            PictureOps::MakePicture(pixels.data(), c.width, c.height, c.pictureBits, c.order, c.rows);
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height) + " " +
                               std::to_string(c.pictureBits) + " to " + std::to_string(c.savedBits);
        std::vector<uint8_t> expected;
        ASSERT_TRUE(PictureWriter::Encode(EPictureFormat::kBmp, picture, c.savedBits, 96, expected)) << at;
        // The cases share one path. The second 5 x 3 picture has 48 bytes of pixel rows where the
        // one before had 60, so a save that did not shorten the old file would leave a tail and
        // differ.
        const std::string path = m_dir.File("picture.bmp");
        ASSERT_TRUE(PictureWriter::Save(path, EPictureFormat::kBmp, picture, c.savedBits, 96)) << at;
        EXPECT_TRUE(ReadAll(path) == expected) << at;
    }
}

// A folder at the target's place is refused, and nothing is left beside it.
TEST_F(PictureWriterFiles, AFolderIsRefused) {
    const std::string path = m_dir.File("taken");
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    // With something inside, the folder cannot be removed as an empty one to make room for the
    // file.
    ASSERT_EQ(::mkdir((path + "/inside").c_str(), 0700), 0);
    std::string why;
    EXPECT_FALSE(PictureWriter::Save(path, EPictureFormat::kTga, MakeTestPicture(), 24, 96, &why));
    EXPECT_EQ(why, "it is a folder");
    EXPECT_EQ(m_dir.Entries(), std::set<std::string>{"taken"});
}

}  // namespace
