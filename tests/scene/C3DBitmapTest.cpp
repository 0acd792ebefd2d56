// C3DBitmap: its JPEG block in the archive and the bookkeeping of row layout and colour order.

#include <gtest/gtest.h>

#include <cstring>

#include "tests/scene/PictureTestSupport.h"
#include "archive/CArchive.h"
#include "picture/C3DBitmap.h"
#include "picture/JpegCodec.h"
#include "picture/PictureOps.h"
#include "picture/PictureWriter.h"

using namespace PictureTestSupport;

namespace {

// Allowance for pixels that have been through JPEG, which is lossy. Comparisons of pixels that
// were not compressed, or that came from a PNG, pass 0 instead.
constexpr int kJpegTolerance = 4;

// The layout is passed to the constructor alone; CopyFrom keeps the rows of the picture it is
// given, so the result can report another layout than the one asked for here. A failed copy is
// recorded without stopping the test, and the caller still receives a bitmap.
std::unique_ptr<C3DBitmap> BitmapOf(const CPicture& picture, int layout = C3DBitmap::kRowsBottomUp,
                                    int order = C3DBitmap::kOrderRGB) {
    auto bitmap = std::make_unique<C3DBitmap>(layout, order);
    EXPECT_TRUE(bitmap->CopyFrom(picture));
    return bitmap;
}

// Takes a non-const bitmap because the same Serialize call stores or loads, depending on the
// archive's mode.
std::vector<uint8_t> Stored(C3DBitmap& bitmap) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    bitmap.Serialize(ar);
    return bytes;
}

// Exceptions from the archive pass straight through, which the tests for damaged records rely on.
void LoadInto(C3DBitmap& bitmap, const std::vector<uint8_t>& bytes) {
    CArchive ar(CArchive::kLoad, bytes);
    bitmap.Serialize(ar);
}

// A bitmap record as the archive holds it: a byte count, then whatever bytes follow.
std::vector<uint8_t> Record(int32_t count, const std::vector<uint8_t>& bytes = {}) {
    std::vector<uint8_t> record;
    CArchive ar(CArchive::kStore, record);
    // The count is written as given and not taken from the size of the bytes, so a test can build
    // records whose count is negative or larger than the data behind it.
    ar.WriteInt32(count);
    ar.WriteBytes(bytes.data(), bytes.size());
    return record;
}

TEST(C3DBitmapArchive, RecordIsByteCountAndCompleteJfifImage) {
    auto bitmap = BitmapOf(MakeTestPicture());
    const std::vector<uint8_t> bytes = Stored(*bitmap);
    // Guards the fixed offsets used below: 4 bytes of count, then the opening bytes of the image
    // at offset 4.
    ASSERT_GT(bytes.size(), 24u);
    int32_t count = 0;
    std::memcpy(&count, bytes.data(), 4);
    // The count covers the JPEG alone, not its own four bytes: a record of 1004 bytes carries the
    // count 1000.
    EXPECT_EQ(size_t(count), bytes.size() - 4);
    const uint8_t jfifStart[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0};
    EXPECT_EQ(std::memcmp(bytes.data() + 4, jfifStart, sizeof jfifStart), 0);
    // A JPEG ends with the marker FF D9. Finding it in the last two bytes shows that the image is
    // complete and that no padding follows it.
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
    EXPECT_EQ(bytes.back(), 0xD9);
    int width = 0, height = 0;
    // Starts as true so that the check below passes only if ReadSize really clears it.
    bool grey = true;
    ASSERT_TRUE(JpegCodec::ReadSize(bytes.data() + 4, bytes.size() - 4, width, height, nullptr, &grey));
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    EXPECT_FALSE(grey) << "blocks are three-component colour images";
}

// One form in which a picture may be held before it is stored. A depth of 8 stands for a grey
// picture, which the test makes by converting a 24-bit one.
struct LayoutCase {
    ERowOrder rows;
    EPixelOrder order;
    int bits;
};

// Googletest finds this by argument-dependent lookup and uses it to describe the parameter in
// failure messages, so it has to stay in the namespace of LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << (c.rows == ERowOrder::kBottomUp ? "bottom-up " : "top-down ")
        << (c.order == EPixelOrder::kRGB ? "RGB " : "BGR ") << c.bits;
}

class C3DBitmapBlock : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(C3DBitmapBlock, ReadsBackUprightAsRgbTopDownWhateverItWasStoredIn) {
    const LayoutCase c = GetParam();
    // For the grey case the picture is made at 24 bits and converted in place, so the source
    // compared at the end is itself grey.
    CPicture source = MakeTestPicture(c.rows, c.order, c.bits == 8 ? 24 : c.bits);
    if (c.bits == 8) {
        ASSERT_TRUE(PictureOps::ConvertToGrey(source));
    }
    C3DBitmap stored(c.rows == ERowOrder::kBottomUp ? C3DBitmap::kRowsBottomUp : C3DBitmap::kRowsTopDown,
                     c.order == EPixelOrder::kRGB ? C3DBitmap::kOrderRGB : C3DBitmap::kOrderBGR);
    ASSERT_TRUE(stored.CopyFrom(source));

    // Made as BGR on purpose: the checks below expect RGB, so loading has to replace the wanted
    // order as well as the pixels.
    C3DBitmap read(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);  // backdrop mode
    LoadInto(read, Stored(stored));
    EXPECT_TRUE(read.IsLoaded());
    // Holds for the 8-bit and 32-bit sources too, as the stored JPEG has three components whatever
    // depth went in.
    EXPECT_EQ(read.BitsPerPixel(), 24);
    EXPECT_EQ(read.WantedOrder(), C3DBitmap::kOrderRGB);
    EXPECT_EQ(read.PixelLayout(), C3DBitmap::kRowsTopDown);
    EXPECT_EQ(read.Picture().order, EPixelOrder::kRGB);
    EXPECT_EQ(read.Picture().rows, ERowOrder::kTopDown);
    // Fatal, because the probes below index the loaded picture with coordinates meant for the full
    // test size.
    ASSERT_EQ(read.Width(), kWidth);
    ASSERT_EQ(read.Height(), kHeight);
    // PixelAt counts rows from the top of the picture, not from the start of memory. An
    // upside-down result would therefore show the colours of the wrong quadrants.
    for (const Probe& p : QuadrantCentres())
        EXPECT_TRUE(Near(PixelAt(source, p.x, p.y), PixelAt(read.Picture(), p.x, p.y), kJpegTolerance))
            << "at " << p.x << "," << p.y;
}

// At 24 and 32 bits together, both row orders meet both colour orders; the 8-bit case adds grey.
INSTANTIATE_TEST_SUITE_P(Layouts, C3DBitmapBlock,
                         ::testing::Values(LayoutCase{ERowOrder::kBottomUp, EPixelOrder::kRGB, 24},
                                           LayoutCase{ERowOrder::kTopDown, EPixelOrder::kBGR, 24},
                                           LayoutCase{ERowOrder::kBottomUp, EPixelOrder::kBGR, 32},
                                           LayoutCase{ERowOrder::kTopDown, EPixelOrder::kRGB, 32},
                                           LayoutCase{ERowOrder::kBottomUp, EPixelOrder::kRGB, 8}));

// These records break the framing itself. Without a usable count the start of the next record is
// unknown, so loading has to throw instead of skipping the picture.
TEST(C3DBitmapArchive, DamagedRecordsAreFormatErrors) {
    const std::vector<uint8_t> good = Stored(*BitmapOf(MakeTestPicture()));
    std::vector<uint8_t> countTooLarge = good;
    countTooLarge[0] = uint8_t(countTooLarge[0] + 1);  // one byte more than the stream holds
    // The count is 2147483632, close to the int32 maximum, with 16 bytes behind it. The load must
    // end in CArchiveException; an allocation failure is a different exception and would fail the
    // test.
    const std::vector<uint8_t> huge = Record(0x7FFFFFF0, std::vector<uint8_t>(16, 0xFF));
    const std::vector<uint8_t> negative = Record(-5);
    // Three of the four count bytes, so the stream ends inside the count.
    const std::vector<uint8_t> countOnly(good.begin(), good.begin() + 3);

    const std::pair<const char*, const std::vector<uint8_t>*> cases[] = {
        {"count one beyond the data", &countTooLarge},
        {"huge count", &huge},
        {"negative count", &negative},
        {"partial count", &countOnly}};
    for (const auto& [name, bytes] : cases) {
        // A new bitmap for each case, so whatever a throwing load leaves behind cannot affect the
        // next one.
        C3DBitmap bitmap(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
        EXPECT_THROW(LoadInto(bitmap, *bytes), CArchiveException) << name;
    }
}

// A JPEG that frames its block soundly but does not decode costs only its picture: the
// bitmap is left without pixels, the archive notes it and reads on after the block.
TEST(C3DBitmapArchive, UndecodableBlocksLeaveThePictureOutAndReadOn) {
    const std::vector<uint8_t> good = Stored(*BitmapOf(MakeTestPicture()));
    // Half of the image without its count. The record built from it states this shorter length, so
    // the block is framed correctly and just the JPEG inside is cut off.
    const size_t half = (good.size() - 4) / 2;
    std::vector<uint8_t> oversized(good.begin() + 4, good.end());
    // Looks for the baseline frame header FF C0, starting after the two-byte start marker. Height
    // sits at offsets 5 and 6 and width at 7 and 8, high byte first; the bound i + 9 keeps these
    // writes inside the vector.
    for (size_t i = 2; i + 9 < oversized.size(); ++i)
        if (oversized[i] == 0xFF && oversized[i + 1] == 0xC0) {
            // The frame header claims 60000 x 60000 pixels, beyond the picture limit.
            oversized[i + 5] = oversized[i + 7] = 60000 >> 8;
            // 60000 is 0xEA60, so the high byte is 0xEA (234) and the low byte 0x60 (96): 234 *
            // 256 + 96 = 60000.
            oversized[i + 6] = oversized[i + 8] = 60000 & 0xFF;
            break;
        }
    // In each case the count equals the number of bytes that follow, which is what separates these
    // records from the ones that throw.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"not a JPEG", Record(8, {'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'})},
        {"truncated JPEG",
         Record(int32_t(half), std::vector<uint8_t>(good.begin() + 4, good.begin() + 4 + long(half)))},
        {"beyond the pixel limit", Record(int32_t(oversized.size()), oversized)}};
    for (const auto& [name, record] : cases) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> bytes = record;
        bytes.insert(bytes.end(), good.begin(), good.end());  // a sound picture follows
        // Starts with a picture loaded, so IsLoaded() turning false proves that a failed decode
        // drops the old pixels.
        auto first = BitmapOf(MakeTestPicture());
        C3DBitmap second(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
        // Both bitmaps read from one archive: the second can succeed only if the first load
        // stopped exactly at the end of its block.
        CArchive ar(CArchive::kLoad, bytes);
        first->Serialize(ar);
        EXPECT_FALSE(first->IsLoaded());
        EXPECT_EQ(ar.UnreadablePictures(), 1);
        second.Serialize(ar);
        EXPECT_TRUE(second.IsLoaded());
        EXPECT_EQ(ar.Remaining(), 0u);
        // Still 1: the sound second picture adds nothing to the count, and the first is not
        // counted twice.
        EXPECT_EQ(ar.UnreadablePictures(), 1);
    }
}

// A JPEG whose frame header claims 60000 x 60000 pixels is refused before decoding.
TEST(C3DBitmapArchive, OversizedJpegHeaderIsRefusedBeforeDecoding) {
    // Encoded directly, without the archive's count in front, so offsets here start at the image
    // itself.
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(JpegCodec::Encode(MakeTestPicture(), 90, 0, jpeg));
    size_t sof = 0;
    for (size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // Zero can mean "not found" because the search begins at 2 and no real match can have
            // that index.
            sof = i;
            break;
        }
    // Fatal, since patching from offset 0 would damage the start of the file and make the decode
    // fail for another reason.
    ASSERT_NE(sof, 0u);
    jpeg[sof + 5] = jpeg[sof + 7] = 60000 >> 8;
    jpeg[sof + 6] = jpeg[sof + 8] = 60000 & 0xFF;
    CPicture decoded;
    std::string why;
    EXPECT_FALSE(JpegCodec::Decode(jpeg.data(), jpeg.size(), decoded, &why));
    // The message has to mention the limit; a bare failure could just as well come from the
    // decoder choking on the altered header.
    EXPECT_NE(why.find("limit"), std::string::npos) << why;
}

TEST(C3DBitmapArchive, EmptyBitmapIsAZeroCountAndReadsBackEmpty) {
    C3DBitmap empty(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
    const std::vector<uint8_t> bytes = Stored(empty);
    // Compares the whole record, so an empty bitmap must write the four count bytes and nothing
    // after them.
    EXPECT_EQ(bytes, Record(0));
    // Loaded beforehand, to show that reading a zero count releases the existing pixels and does
    // not merely leave the bitmap as it was.
    auto read = BitmapOf(MakeTestPicture());
    LoadInto(*read, bytes);
    EXPECT_FALSE(read->IsLoaded());
    EXPECT_EQ(read->Pixels(), nullptr);
}

TEST(C3DBitmap, CreateGivesWhiteInTheBitmapsLayout) {
    for (int layout : {C3DBitmap::kRowsBottomUp, C3DBitmap::kRowsTopDown})
        for (int bits : {8, 24, 32}) {
            C3DBitmap bitmap(layout, C3DBitmap::kOrderBGR);
            // Width 5 reveals row padding: at 24 bits a line must take 15 bytes, where rounding up
            // to four would give 16, and at 8 bits 5, not 8.
            ASSERT_TRUE(bitmap.Create(5, 3, bits));
            EXPECT_TRUE(bitmap.IsLoaded());
            EXPECT_EQ(bitmap.PixelLayout(), layout);
            EXPECT_EQ(bitmap.BitsPerPixel(), bits);
            EXPECT_EQ(bitmap.BytesPerLine(), 5 * bits / 8);
            const CPicture& p = bitmap.Picture();
            EXPECT_EQ(p.rows, layout == C3DBitmap::kRowsBottomUp ? ERowOrder::kBottomUp : ERowOrder::kTopDown);
            // Three rows of 15 bytes make 45 at 24 bits. At 32 bits the fourth byte of a pixel is
            // filled with 255 as well.
            ASSERT_EQ(p.pixels.size(), size_t(5 * 3 * bits / 8));
            for (uint8_t v : p.pixels)
                ASSERT_EQ(v, 255);
        }
    // Refused sizes: a zero width, a depth of 16 bits, and 100000 x 100000, which is ten thousand
    // million pixels. The bitmap stays unloaded after all of them.
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    EXPECT_FALSE(bitmap.Create(0, 4, 24));
    EXPECT_FALSE(bitmap.Create(4, 4, 16));
    EXPECT_FALSE(bitmap.Create(100000, 100000, 24));
    EXPECT_FALSE(bitmap.IsLoaded());
}

TEST(C3DBitmap, ConvertRowsFlipsTheRowsAndRecordsTheLayout) {
    auto bitmap = BitmapOf(MakeTestPicture(ERowOrder::kTopDown), C3DBitmap::kRowsTopDown);
    ASSERT_EQ(bitmap->PixelLayout(), C3DBitmap::kRowsTopDown);
    // Held by value, because the conversions change the bitmap's pixels and the last check needs
    // the bytes from before them.
    const CPixelBytes before = bitmap->Picture().pixels;
    bitmap->ConvertRows(C3DBitmap::kRowsBottomUp);
    EXPECT_EQ(bitmap->PixelLayout(), C3DBitmap::kRowsBottomUp);
    const CPicture& p = bitmap->Picture();
    // The first row in memory is now the picture's bottom row: its left half is kBottomLeft.
    EXPECT_TRUE(Near(Rgb{p.Row(0)[0], p.Row(0)[1], p.Row(0)[2]}, kBottomLeft, 0));
    // PixelAt goes by the recorded row order, so this fails if the rows are moved without the
    // record being updated, or the other way round.
    EXPECT_TRUE(Near(PixelAt(p, 0, 0), kMarker, 0)) << "the picture itself stays upright";
    // A flip that ignored the current layout would turn the rows three times in this test and
    // leave them upside down at the final comparison; the correct sequence flips twice.
    bitmap->ConvertRows(C3DBitmap::kRowsBottomUp);  // already there: nothing changes
    bitmap->ConvertRows(C3DBitmap::kRowsTopDown);
    EXPECT_EQ(bitmap->Picture().pixels, before);
}

// For 8-bit and empty bitmaps the call does nothing and reports nothing, so a caller that needs a
// certain layout has to read PixelLayout() afterwards.
TEST(C3DBitmap, ConvertRowsLeavesGreyAndEmptyBitmapsAlone) {
    CPicture grey = MakeTestPicture(ERowOrder::kTopDown);
    ASSERT_TRUE(PictureOps::ConvertToGrey(grey));
    auto bitmap = BitmapOf(grey, C3DBitmap::kRowsTopDown);
    bitmap->ConvertRows(C3DBitmap::kRowsBottomUp);
    EXPECT_EQ(bitmap->PixelLayout(), C3DBitmap::kRowsTopDown);
    EXPECT_EQ(bitmap->Picture().pixels, grey.pixels);

    C3DBitmap empty(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    empty.ConvertRows(C3DBitmap::kRowsBottomUp);
    EXPECT_EQ(empty.PixelLayout(), C3DBitmap::kRowsTopDown);
}

TEST(C3DBitmap, CloneCopiesPixelsAtTwentyFourBitsWithTheSameModes) {
    // A 32-bit source, so that the drop to 24 bits in the clone is visible.
    CPicture source = MakeTestPicture(ERowOrder::kBottomUp, EPixelOrder::kBGR, 32);
    auto original = BitmapOf(source, C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderBGR);
    std::unique_ptr<C3DBitmap> clone = original->Clone();
    ASSERT_TRUE(clone);
    EXPECT_TRUE(clone->IsLoaded());
    EXPECT_EQ(clone->BitsPerPixel(), 24);
    EXPECT_EQ(clone->ConstructedLayout(), original->ConstructedLayout());
    EXPECT_EQ(clone->WantedOrder(), original->WantedOrder());
    EXPECT_EQ(clone->PixelLayout(), original->PixelLayout());
    // Tolerance 0: going from 32 to 24 bits removes the fourth byte and must leave the colours
    // untouched.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_TRUE(Near(PixelAt(original->Picture(), x, y), PixelAt(clone->Picture(), x, y), 0));
    // Adding 1 changes the byte even at 255, where it wraps to 0. If the two shared memory, the
    // original would no longer match its source.
    clone->Pixels()[0] = uint8_t(clone->Pixels()[0] + 1);
    EXPECT_EQ(original->Picture().pixels, source.pixels) << "the clone owns its pixels";

    C3DBitmap empty(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
    // With no pixels there is no clone, not an empty one, so callers must test the result for
    // null.
    EXPECT_EQ(empty.Clone(), nullptr);
}

// CopyFrom converts the colour order to the one the bitmap was made with but keeps the source's
// rows: this bitmap is made bottom-up and ends top-down.
TEST(C3DBitmap, CopyFromTakesTheWantedColourOrder) {
    C3DBitmap texture(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
    ASSERT_TRUE(texture.CopyFrom(MakeTestPicture(ERowOrder::kTopDown, EPixelOrder::kBGR)));
    EXPECT_EQ(texture.Picture().order, EPixelOrder::kRGB);
    EXPECT_EQ(texture.PixelLayout(), C3DBitmap::kRowsTopDown);
    // With top-down rows the first pixel in memory is the picture's upper left corner, where the
    // marker lies, and in RGB order its first byte is red.
    EXPECT_EQ(texture.Pixels()[0], kMarker.r);

    CPicture broken = MakeTestPicture();
    // Ten bytes cannot hold the stated size. The refused copy also discards the picture taken by
    // the successful copy above.
    broken.pixels.resize(10);
    EXPECT_FALSE(texture.CopyFrom(broken));
    EXPECT_FALSE(texture.IsLoaded());
}

// Googletest builds a fixture object per test, so each test gets its own directory and its own
// copy of the PNG.
class C3DBitmapFiles : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can take the file
    // for granted.
    void SetUp() override {
        ASSERT_TRUE(m_dir.IsValid());
        m_png = m_dir.File("picture.png");
        ASSERT_TRUE(PictureWriter::Save(m_png, EPictureFormat::kPng, MakeTestPicture(), 24, 96));
    }
    CTempDir m_dir;
    std::string m_png;
};

TEST_F(C3DBitmapFiles, LoadFileGivesTopDownRowsInTheWantedOrder) {
    // Made bottom-up, yet the loaded rows are top-down: the constructed layout does not apply to
    // files, while the constructed colour order does.
    C3DBitmap backdrop(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderBGR);
    ASSERT_TRUE(backdrop.LoadFile(m_png, 24));
    EXPECT_TRUE(backdrop.IsLoaded());
    EXPECT_EQ(backdrop.PixelLayout(), C3DBitmap::kRowsTopDown) << "files decode top row first";
    EXPECT_EQ(backdrop.WantedOrder(), C3DBitmap::kOrderBGR);
    EXPECT_EQ(backdrop.Picture().order, EPixelOrder::kBGR);
    EXPECT_EQ(backdrop.BitsPerPixel(), 24);
    // In BGR order the marker's blue comes first and its red two bytes later.
    EXPECT_EQ(backdrop.Pixels()[0], kMarker.b);
    EXPECT_EQ(backdrop.Pixels()[2], kMarker.r);

    CPicture grey = MakeTestPicture();
    ASSERT_TRUE(PictureOps::ConvertToGrey(grey));
    const std::string greyPng = m_dir.File("grey.png");
    ASSERT_TRUE(PictureWriter::Save(greyPng, EPictureFormat::kPng, grey, 8, 96));
    C3DBitmap own(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    ASSERT_TRUE(own.LoadFile(greyPng, -1));
    EXPECT_EQ(own.BitsPerPixel(), 8) << "-1 loads a grey file at its own depth";
}

TEST_F(C3DBitmapFiles, LoadFileFreshReleasesFirstAndRefusesNoPath) {
    C3DBitmap bitmap(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
    ASSERT_TRUE(bitmap.LoadFileFresh(m_png.c_str(), 24));
    // The missing file fails after the earlier picture has been released, so a failed call leaves
    // the bitmap empty and not with the old picture.
    EXPECT_FALSE(bitmap.LoadFileFresh(m_dir.File("missing.png").c_str(), 24));
    EXPECT_FALSE(bitmap.IsLoaded());
    EXPECT_EQ(bitmap.Pixels(), nullptr);
    EXPECT_FALSE(bitmap.LoadFileFresh(nullptr, 24));
}

TEST_F(C3DBitmapFiles, LoadResourceReadsAPictureFileHeldInMemory) {
    const std::vector<uint8_t> bytes = ReadAll(m_png);
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderRGB);
    ASSERT_TRUE(bitmap.LoadResource(bytes.data(), bytes.size(), -1));
    EXPECT_EQ(bitmap.Width(), kWidth);
    // PNG is lossless, so the far corner must match exactly.
    EXPECT_TRUE(Near(PixelAt(bitmap.Picture(), kWidth - 1, kHeight - 1), kBottomRight, 0));
    const uint8_t junk[] = "this is no picture at all, just some text";
    EXPECT_FALSE(bitmap.LoadResource(junk, sizeof junk, -1));
}

}  // namespace

// Blocks made ahead on several threads are the bytes a plain store writes, and deferred
// decoding (the document's open) gives the pixels and the damage count of decoding at once,
// whichever row layout the bitmap was made with.
TEST(C3DBitmapArchive, BlocksMadeAheadAndDecodedLaterMatchThePlainPath) {
    std::vector<std::unique_ptr<C3DBitmap>> bitmaps;
    // Borrowed pointers for PrepareBlocks. They stay valid while the vector above grows, because
    // it moves the unique_ptrs and not the bitmaps.
    std::vector<const C3DBitmap*> pointers;
    std::vector<uint8_t> plain;
    {
        CArchive ar(CArchive::kStore, plain);
        for (int i = 0; i < 9; ++i) {
            CPicture picture = MakeTestPicture();
            picture.pixels[size_t(i) * 7] ^= 0x5A;  // each picture a little different
            bitmaps.push_back(BitmapOf(picture, i % 2 ? C3DBitmap::kRowsTopDown : C3DBitmap::kRowsBottomUp));
            pointers.push_back(bitmaps.back().get());
            bitmaps.back()->Serialize(ar);
        }
    }
    // Has to follow the plain stores: those must encode on the spot to give bytes to compare with.
    C3DBitmap::PrepareBlocks(pointers);
    std::vector<uint8_t> ahead;
    {
        CArchive ar(CArchive::kStore, ahead);
        for (auto& bitmap : bitmaps)
            bitmap->Serialize(ar);
    }
    EXPECT_EQ(ahead, plain);
    // A block is taken once: the next store encodes again, to the same bytes.
    EXPECT_EQ(Stored(*bitmaps[0]), Stored(*bitmaps[0]));

    // The second block is damaged: its picture is left out, counted once, the rest is read.
    std::vector<uint8_t> damaged = plain;
    // Offset of the second record: the four count bytes of the first plus the length they state. A
    // first block of 1000 bytes puts it at 1004.
    const size_t firstEnd = 4 + size_t(reinterpret_cast<const int32_t&>(damaged[0]));
    // Skips the second record's count and alters two bytes inside its image. The count stays
    // intact, so the record is still framed correctly and loading does not throw.
    damaged[firstEnd + 4 + 200] ^= 0xFF;
    damaged[firstEnd + 4 + 201] ^= 0xFF;
    for (const std::vector<uint8_t>* bytes : {&plain, &damaged})
        for (int layout : {C3DBitmap::kRowsBottomUp, C3DBitmap::kRowsTopDown}) {
            std::vector<std::unique_ptr<C3DBitmap>> now, later;
            CArchive atOnce(CArchive::kLoad, *bytes), deferred(CArchive::kLoad, *bytes);
            // Comes before the first load, so that the loads below queue their decoding.
            deferred.DeferDecodes();
            for (size_t i = 0; i < bitmaps.size(); ++i) {
                now.push_back(std::make_unique<C3DBitmap>(layout, C3DBitmap::kOrderRGB));
                now.back()->Serialize(atOnce);
                later.push_back(std::make_unique<C3DBitmap>(layout, C3DBitmap::kOrderRGB));
                later.back()->SerializeDeferrable(deferred);
                // Holds for sound blocks too: until the deferred decodes run, a bitmap read this
                // way has no pixels, and IsLoaded() does not yet tell whether its block is
                // damaged.
                EXPECT_FALSE(later.back()->IsLoaded());
            }
            // The bitmaps must still exist here, as this is where they receive their pixels. The
            // damage count is compared only afterwards for the same reason.
            deferred.RunDeferredDecodes();
            EXPECT_EQ(deferred.UnreadablePictures(), atOnce.UnreadablePictures());
            for (size_t i = 0; i < bitmaps.size(); ++i) {
                SCOPED_TRACE(i);
                ASSERT_EQ(later[i]->IsLoaded(), now[i]->IsLoaded());
                // The damaged picture has no pixels on either path; that both agree on this was
                // checked just above.
                if (!now[i]->IsLoaded())
                    continue;
                // A block decodes into the layout the bitmap was made with, unlike a picture file,
                // which comes out top-down.
                EXPECT_EQ(later[i]->PixelLayout(), layout);
                EXPECT_EQ(later[i]->Picture().pixels, now[i]->Picture().pixels);
                // Decoded in the bitmap's layout, the picture is the stored one upright.
                for (const Probe& p : QuadrantCentres())
                    EXPECT_TRUE(Near(PixelAt(bitmaps[i]->Picture(), p.x, p.y), PixelAt(later[i]->Picture(), p.x, p.y),
                                     kJpegTolerance));
            }
        }
}
