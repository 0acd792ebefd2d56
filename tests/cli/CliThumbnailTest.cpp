// orvia-cli thumbnail: the stored preview of a real document scaled to the size asked for,
// the scene drawn when none is stored or a larger one is asked, and no picture with exit
// status 1 for every file that is no readable document.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "archive/CArchive.h"
#include "cli/CliCommands.h"
#include "cli/CliThumbnail.h"
#include "document/CCompoundFile.h"
#include "picture/C3DBitmap.h"
#include "picture/PictureReader.h"
#include "tests/document/PreviewTestSupport.h"
#include "tests/settings/SettingsTestSupport.h"
#include "tests/support/CTempDir.h"

namespace {

using namespace PreviewTestSupport;

// Checks the thumbnail command by calling the tool's entry point inside the test process,
// collecting exit status, output and error text in this struct. The fixture's tests make real
// documents with the title command, or rewrite the bytes of their contents stream, then read back
// the PNG or check that none was written. The last test needs no files and checks the size
// arithmetic alone.
struct CRun {
    int status;
    std::string out;
    std::string err;
};

// String streams stand in for the standard ones, so messages can be searched without output files,
// and each call starts with empty streams.
CRun RunCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = OrviaCli::Run(args, out, err);
    return {status, out.str(), err.str()};
}

class CliThumbnailTest : public ::testing::Test {
protected:
    // The proportions passed here carry over to the stored preview, so 400 x 200 gives a preview
    // twice as wide as high. The path comes back even when the command failed.
    std::string Title(const std::string& name, int width, int height) {
        const std::string path = m_folder / name;
        const CRun made =
            RunCli({"title", "Hi", "-o", path, "--width", std::to_string(width), "--height", std::to_string(height)});
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and only
        // compile in void functions.
        EXPECT_EQ(made.status, 0) << made.err;
        return path;
    }

    // GoogleTest builds a new fixture object for each test, so a test can reuse names such as
    // thumb.png without meeting another test's files.
    CTempDir m_folder;
};

TEST_F(CliThumbnailTest, ScalesTheStoredPreviewOfARealDocumentToFit) {
    // The preview's longer side is 150 pixels; the scene takes the title's proportions.
    const std::string wide = Title("wide.orv", 400, 200);
    const std::string tall = Title("tall.orv", 200, 400);
    // The longer side becomes the size and the other follows: 400 x 200 at 128 gives 128 x 64.
    // Sizes 256 and 1024 exceed the 150 pixel preview, so they check that a drawn scene keeps the
    // same proportions.
    const struct {
        std::string document;
        int size;
        int width, height;
    } cases[] = {
        {wide, 128, 128, 64}, {wide, 256, 256, 128}, {wide, 16, 16, 8}, {tall, 128, 64, 128}, {tall, 1024, 512, 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document + " " + std::to_string(c.size));
        const std::string png = m_folder / "thumb.png";
        const CRun run = RunCli({"thumbnail", c.document, png, "--size", std::to_string(c.size)});
        ASSERT_EQ(run.status, 0) << run.err;
        CPictureInfo info;
        ASSERT_TRUE(PictureReader::ReadInfo(png, info));
        EXPECT_EQ(info.format, EPictureFormat::kPng);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
    }
}

TEST_F(CliThumbnailTest, DrawsThePreviewWithoutReadingTheScene) {
    // A red and blue picture followed by bytes that are no scene at all.
    const std::string path = m_folder / "preview.orv";
    WriteDocumentFile(path, Contents(12, true));
    const std::string png = m_folder / "thumb.png";
    const CRun run = RunCli({"thumbnail", path, png, "--size", "60"});
    ASSERT_EQ(run.status, 0) << run.err;
    C3DBitmap thumbnail(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    ASSERT_TRUE(thumbnail.LoadFile(png, 24));
    // The stored picture is 3:2, so a longer side of 60 gives a height of 40.
    ASSERT_EQ(thumbnail.Width(), 60);
    ASSERT_EQ(thumbnail.Height(), 40);
    // Both samples lie at mid-height, five pixels in from the left and right edges and far from
    // the colour boundary. Index 0 is red and 2 is blue; the loose limits allow for colour shifts
    // from compression and scaling.
    const auto left = Rgb(thumbnail, 5, 20);
    const auto right = Rgb(thumbnail, 54, 20);
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[2], 60);
    EXPECT_GT(right[2], 200);
    EXPECT_LT(right[0], 60);
}

// The pixels of the picture file `png`, averaged down in blocks of `shrink` x `shrink`.
std::vector<std::array<int, 3>> ThumbnailPixels(const std::string& png, int shrink, int& width, int& height) {
    C3DBitmap thumbnail(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    EXPECT_TRUE(thumbnail.LoadFile(png, 24));
    // Whole division drops an incomplete last block. The result is stored row by row, so pixel (x,
    // y) is at y * width + x, which callers rely on when they index it.
    width = thumbnail.Width() / shrink;
    height = thumbnail.Height() / shrink;
    std::vector<std::array<int, 3>> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::array<int, 3> sum{};
            for (int dy = 0; dy < shrink; ++dy)
                for (int dx = 0; dx < shrink; ++dx) {
                    const auto rgb = Rgb(thumbnail, x * shrink + dx, y * shrink + dy);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += rgb[c];
                }
            for (int c = 0; c < 3; ++c)
                sum[c] /= shrink * shrink;
            pixels.push_back(sum);
        }
    return pixels;
}

// Without a stored preview, or asked for more pixels than it has, the thumbnail is the scene
// drawn at the size asked: the same picture as the preview the scene's own save stored. A
// stored preview that differs from the scene (red and blue halves) shows which was used.
TEST_F(CliThumbnailTest, DrawsTheSceneWhenNoPreviewIsStoredOrALargerOneIsAsked) {
    const std::string good = Title("good.orv", 300, 300);
    const std::vector<uint8_t> contents = CCompoundFile::ReadStream(good, CCompoundFile::kContentsStreamName);
    // The picture record: its byte count after the version and the item count, its bytes.
    ASSERT_GT(contents.size(), 12u);
    // The count is stored low byte first: 10 27 00 00 in hex means 0x2710, or 10000. Each byte is
    // widened to unsigned before shifting, so a high top byte cannot run into a sign bit.
    const uint32_t count = uint32_t(contents[8]) | uint32_t(contents[9]) << 8 | uint32_t(contents[10]) << 16 |
                           uint32_t(contents[11]) << 24;
    // Proves that the picture ends inside the stream with bytes left for the scene, which also
    // keeps the erase below within range.
    ASSERT_LT(12 + size_t(count), contents.size());
    // The record passed in must bring its own four-byte count, since the old count is removed
    // together with the picture bytes.
    const auto withPicture = [&](const std::vector<uint8_t>& record) {
        // The head and the rest kept in place, the record between them replaced.
        std::vector<uint8_t> bytes = contents;
        // With a count of 10000 this removes 10004 bytes, offsets 8 to 10011. The new record then
        // goes in at offset 8, directly before the scene.
        bytes.erase(bytes.begin() + 8, bytes.begin() + 12 + long(count));
        bytes.insert(bytes.begin() + 8, record.begin(), record.end());
        return bytes;
    };
    const std::string bare = m_folder / "bare.orv";
    // Four zero bytes are a record with a count of zero: no picture, but the scene still follows.
    WriteDocumentFile(bare, withPicture({0, 0, 0, 0}));
    const std::string painted = m_folder / "painted.orv";
    WriteDocumentFile(painted, withPicture(PictureRecord(150, 150)));

    const std::string stored = m_folder / "stored.png";
    // 150 equals the preview's longer side, so this is the stored picture at its own size and
    // serves as the reference.
    ASSERT_EQ(RunCli({"thumbnail", good, stored, "--size", "150"}).status, 0);
    int width = 0, height = 0;
    const std::vector<std::array<int, 3>> reference = ThumbnailPixels(stored, 1, width, height);
    ASSERT_EQ(width, 150);
    // Guards against a blank reference, which a blank drawing would match. Of 22500 pixels more
    // than 450 must have channels adding up to over 150 of the possible 765.
    size_t lit = 0;
    for (const auto& p : reference)
        lit += p[0] + p[1] + p[2] > 150;
    ASSERT_GT(lit, reference.size() / 50) << "the title shows in the stored preview";

    const struct {
        const char* name;
        std::string document;
        int side;
    } cases[] = {{"no preview stored", bare, 150}, {"larger than the preview", painted, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string png = m_folder / "drawn.png";
        const CRun run = RunCli({"thumbnail", c.document, png, "--size", std::to_string(c.side)});
        ASSERT_EQ(run.status, 0) << run.err;
        int w = 0, h = 0;
        // The shrink factor is 1 for side 150 and 2 for side 300, so both drawings come down to
        // 150 x 150 and can be compared pixel by pixel. The size checks that follow must precede
        // the loop, which indexes both lists together.
        const std::vector<std::array<int, 3>> drawn = ThumbnailPixels(png, c.side / 150, w, h);
        ASSERT_EQ(w, width);
        ASSERT_EQ(h, height);
        double difference = 0;
        for (size_t i = 0; i < drawn.size(); ++i)
            for (int k = 0; k < 3; ++k)
                difference += std::abs(drawn[i][k] - reference[i][k]);
        // The mean difference per colour channel, on a scale of 0 to 255. Small deviations at
        // edges are tolerated, since the reference went through the stored preview and the drawing
        // did not.
        EXPECT_LT(difference / (drawn.size() * 3), 6.0);
    }
    // Up to the preview's own size the stored picture is what is shown.
    const std::string png = m_folder / "small.png";
    ASSERT_EQ(RunCli({"thumbnail", painted, png, "--size", "128"}).status, 0);
    const std::vector<std::array<int, 3>> small = ThumbnailPixels(png, 1, width, height);
    ASSERT_EQ(width, 128);
    // Row 64, columns 10 and 118 of a picture 128 wide: one sample in the red half and one in the
    // blue.
    EXPECT_GT(small[64 * 128 + 10][0], 200);
    EXPECT_GT(small[64 * 128 + 118][2], 200);
}

TEST_F(CliThumbnailTest, FilesWithoutAReadablePreviewGiveNoPicture) {
    const std::string good = Title("good.orv", 300, 300);
    const std::string whole = ReadWholeFile(good);
    const std::vector<uint8_t> contents = CCompoundFile::ReadStream(good, CCompoundFile::kContentsStreamName);

    // The picture bytes start at offset 12, so the count and the first 28 of them stay intact and
    // the damage begins further in. XOR with a nonzero value changes every byte it touches.
    std::vector<uint8_t> brokenJpeg = contents;
    for (size_t i = 40; i < 200 && i < brokenJpeg.size(); ++i)
        brokenJpeg[i] ^= 0x5a;
    // FF FF FF 7F, low byte first, is 0x7fffffff, the largest positive signed 32-bit number and
    // far more than the stream holds.
    std::vector<uint8_t> hugeCount = contents;
    hugeCount[8] = hugeCount[9] = hugeCount[10] = 0xff;
    hugeCount[11] = 0x7f;
    std::vector<uint8_t> noPicture;
    {
        // Version 12, no items and a zero picture count, with nothing after them. Unlike bare.orv
        // above, there is no scene to fall back on. The inner scope ends the archive before its
        // bytes are used.
        CArchive ar(CArchive::kStore, noPicture);
        ar.WriteInt32(12);
        ar.WriteInt32(0);
        ar.WriteInt32(0);
    }
    // newer.orv differs from the readable preview document above in its version, 13 instead of 12.
    // cut.orv keeps 30 bytes: 8 of head, 4 of count and 18 of picture.
    const struct {
        const char* name;
        std::vector<uint8_t> contents;
    } streams[] = {
        {"broken-jpeg.orv", brokenJpeg},
        {"huge-count.orv", hugeCount},
        {"no-picture.orv", noPicture},
        {"newer.orv", Contents(13, true)},
        {"cut.orv", std::vector<uint8_t>(contents.begin(), contents.begin() + 30)},
    };
    std::vector<std::string> files;
    for (const auto& s : streams) {
        WriteDocumentFile(m_folder / s.name, s.contents);
        files.push_back(m_folder / s.name);
    }
    WriteWholeFile(m_folder / "text.orv", "not a compound file");
    files.push_back(m_folder / "text.orv");
    // Unlike the text file, this one still begins like a real compound file and breaks off later.
    WriteWholeFile(m_folder / "half.orv", whole.substr(0, whole.size() / 2));
    files.push_back(m_folder / "half.orv");
    // A well-formed compound file with good contents, but under another stream name, so the lookup
    // by name has to fail.
    CCompoundFile::Write(m_folder / "other.orv", {CCompoundFile::Stream("Other", contents)});
    files.push_back(m_folder / "other.orv");
    // A pipe nobody writes to would block a reader for ever.
    ASSERT_EQ(::mkfifo((m_folder / "pipe.orv").c_str(), 0600), 0);
    files.push_back(m_folder / "pipe.orv");

    // All failing runs share one output path, so a picture left behind by any of them would show
    // up in the check after it.
    const std::string png = m_folder / "thumb.png";
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const CRun run = RunCli({"thumbnail", file, png, "--size", "128"});
        EXPECT_EQ(run.status, OrviaCli::kExitFailed);
        EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(png));
    }
    // A file that cannot be read at all is an input error, as for every command.
    for (const std::string& unreadable : {std::string(m_folder / "missing.orv"), m_folder.Path().string()}) {
        SCOPED_TRACE(unreadable);
        const CRun run = RunCli({"thumbnail", unreadable, png});
        EXPECT_EQ(run.status, OrviaCli::kExitBadInput);
        EXPECT_NE(run.err.find("cannot read " + unreadable), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(png));
    }
    // The document is good, so the failure comes from the output side: the parent folders do not
    // exist.
    const CRun unwritable = RunCli({"thumbnail", good, m_folder / "no/such/folder.png"});
    EXPECT_EQ(unwritable.status, OrviaCli::kExitFailed);
    EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

TEST_F(CliThumbnailTest, WrongArgumentsAreUsageErrors) {
    const std::string good = Title("good.orv", 300, 300);
    const std::string png = m_folder / "thumb.png";
    // 0 and 1025 lie just outside the accepted range; 1024 itself is accepted in the scaling test.
    // The case naming the document as its own output is the one that could destroy it, which the
    // signature check after the loop covers.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"thumbnail", good}, "missing"},
        {{"thumbnail", good, png, "--size", "0"}, "--size must be 1 to 1024"},
        {{"thumbnail", good, png, "--size", "1025"}, "--size must be 1 to 1024"},
        {{"thumbnail", good, png, "--size"}, "--size"},
        {{"thumbnail", good, png, "--width", "5"}, "--width"},
        {{"thumbnail", good, good}, "the document itself"},
        {{"thumbnail", "-", png}, "not - (standard input)"},
        {{"thumbnail", good, png, "-o", png}, "unexpected argument"},
    };
    for (const auto& c : cases) {
        const CRun run = RunCli(c.args);
        EXPECT_EQ(run.status, OrviaCli::kExitBadInput) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(png));
    }
    // These are the first four bytes of the compound file signature. Searching backwards from
    // position 0 matches only at the very start, so this tests a prefix.
    EXPECT_EQ(ReadWholeFile(good).rfind("\xd0\xcf\x11\xe0", 0), 0u) << "the document was overwritten";
    const CRun help = RunCli({"thumbnail", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: orvia-cli thumbnail", 0), 0u);
    EXPECT_NE(RunCli({"--help"}).out.find("  thumbnail "), std::string::npos);
}

// 150 x 75 at 128 gives 75 * 128 / 150 = 64 for the shorter side. For 150 x 1 at 100 the exact
// value is about 0.67, yet the side must come out as 1, never 0. 10 x 5 at 40 shows that small
// pictures are enlarged.
TEST(ThumbnailSize, KeepsTheProportionsWithTheLongerSideAtTheSize) {
    const struct {
        int width, height, side;
        OrviaCli::CThumbnailSize expected;
    } cases[] = {
        {150, 75, 128, {128, 64}}, {75, 150, 128, {64, 128}}, {150, 150, 16, {16, 16}},
        {150, 1, 100, {100, 1}},   {1, 150, 100, {1, 100}},   {10, 5, 40, {40, 20}},
    };
    for (const auto& c : cases) {
        const OrviaCli::CThumbnailSize size = OrviaCli::FitThumbnail(c.width, c.height, c.side);
        EXPECT_EQ(size.width, c.expected.width) << c.width << "x" << c.height << " in " << c.side;
        EXPECT_EQ(size.height, c.expected.height) << c.width << "x" << c.height << " in " << c.side;
    }
}

}  // namespace
