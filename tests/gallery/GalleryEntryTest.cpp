/*
 * Writes gallery entries in their binary form and reads them back, through files with Save and
 * Load and in memory with ToBytes and ReadFrom. One test walks the bytes in order with a CArchive
 * and so fixes the layout; others alter bytes at offsets worked out from that same layout, so a
 * change to the format has to be followed in both. Bad data makes ReadFrom throw
 * CArchiveException, while Load returns false for a path it cannot read as a file. Thumbnails made
 * from a picture and the rules for item names are checked at the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "archive/CArchive.h"
#include "gallery/CGalleryEntry.h"
#include "picture/PictureWriter.h"
#include "tests/gallery/GalleryTestSupport.h"
#include "tests/support/TestFiles.h"

using namespace GalleryTestSupport;

namespace {

// Fills one location and one colour at different indexes, so a reader that mixes up the two arrays
// or their order is noticed. The length of pictureSource, 10, is used in the offsets further down.
CGalleryEntry LightScheme() {
    CGalleryEntry entry = MakeEntry(GalleryEntryType::kLightScheme);
    entry.floodlightLevel = 3;
    entry.spotLocations[1] = C3DVec(1.5f, -2, 30);
    entry.spotColours[2] = C3DColour(0.25f, 0.5f, 1);
    entry.material.diffuse = C3DColour(0.1f, 0.2f, 0.3f);
    entry.material.shininess = 0.75f;
    entry.dataFile = "gr\xC3\xBCn \xE2\x86\x92.bmp";  // an arrow has no Windows-1252 form
    entry.pictureSource = "Sunset.oll";
    entry.libraryItem = 1;
    entry.textureFrequency = 4;
    return entry;
}

}  // namespace

TEST(GalleryEntry, SavedItemReadsBackWithItsFileNameAsName) {
    const CTempDir dir("orvia-gallery-entry");
    const CGalleryEntry saved = LightScheme();
    const std::string path = dir.File("Sunset.oll");
    ASSERT_TRUE(saved.Save(path));

    CGalleryEntry read;
    ASSERT_TRUE(read.Load(path));
    // The name comes from the file name without its extension.
    EXPECT_EQ(read.name, "Sunset");
    EXPECT_EQ(read.itemPath, path);
    EXPECT_EQ(read.entryType, GalleryEntryType::kLightScheme);
    EXPECT_EQ(read.floodlightLevel, 3);
    EXPECT_EQ(read.spotLocations[1], saved.spotLocations[1]);
    EXPECT_EQ(read.spotColours[2], saved.spotColours[2]);
    EXPECT_EQ(read.material, saved.material);
    EXPECT_EQ(read.dataFile, saved.dataFile);
    EXPECT_EQ(read.pictureSource, "Sunset.oll");
    EXPECT_EQ(read.textureFrequency, 4);
    EXPECT_EQ(read.libraryItem, 1);
    // Has to come before GetThumbnail: loading the item leaves its picture undecoded until it is
    // asked for.
    EXPECT_FALSE(read.IsThumbnailLoaded());
    const C3DBitmap& thumbnail = read.GetThumbnail();
    // No thumbnail was made for this entry, yet it has one of the standard size after reading.
    EXPECT_EQ(thumbnail.Width(), CGalleryEntry::kThumbnailWidth);
    EXPECT_EQ(thumbnail.Height(), CGalleryEntry::kThumbnailHeight);
}

TEST(GalleryEntry, LayoutIsFieldByFieldWithAWholeBmpThumbnail) {
    const CGalleryEntry entry = LightScheme();
    const std::vector<uint8_t> bytes = entry.ToBytes();
    // Each read moves the position forward, so the order of the calls below is the layout itself.
    // A field left out would shift everything after it.
    CArchive ar(CArchive::kLoad, bytes);
    EXPECT_EQ(ar.ReadInt32(), GalleryEntryType::kLightScheme);
    EXPECT_EQ(ar.ReadInt32(), 1);
    EXPECT_EQ(ar.ReadInt32(), 3);
    const int32_t dataLength = ar.ReadInt32();
    ar.ReadByteVector(size_t(dataLength));
    const int32_t sourceLength = ar.ReadInt32();
    // Ten bytes for "Sunset.oll": the count covers the characters only, with no terminating zero.
    EXPECT_EQ(sourceLength, 10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(ar.ReadByteVector(10).data()), 10), "Sunset.oll");
    // Skips seven blocks of 12 bytes and the raw material in one go; the test above compares
    // values from this part.
    ar.ReadByteVector(7 * 12 + C3DMaterial::kRawSize);
    const int32_t thumbnailBytes = ar.ReadInt32();
    const std::vector<uint8_t> bmp = ar.ReadByteVector(size_t(thumbnailBytes));
    ASSERT_GE(bmp.size(), 2u);
    // The letters BM open a BMP file, so the thumbnail is stored with its file header and not as
    // bare pixels.
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(ar.ReadInt32(), 0);
    EXPECT_EQ(ar.ReadInt32(), 4);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ar.ReadInt32(), 8);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(ar.ReadByteVector(8).data()), 8), "reserved");
    }
    // Nothing may follow the second reserved string.
    EXPECT_EQ(ar.Remaining(), 0u);
}

TEST(GalleryEntry, StoredFrequencyZeroReadsAsOne) {
    for (const int32_t stored : {0, 1, 7}) {
        CGalleryEntry entry = MakeEntry(GalleryEntryType::kMaterial);
        entry.textureFrequency = stored;
        const std::vector<uint8_t> bytes = entry.ToBytes();
        CGalleryEntry read;
        read.ReadFrom(bytes.data(), bytes.size());
        // A frequency of 0 comes back as 1, while 1 and 7 come back unchanged.
        EXPECT_EQ(read.textureFrequency, stored == 0 ? 1 : stored) << stored;
    }
}

// Every shortened item file, and files whose counts claim more than is there, are refused
// with the format error: no crash, no huge allocation.
TEST(GalleryEntry, ShortOrDamagedFilesAreFormatErrors) {
    const std::vector<uint8_t> whole = LightScheme().ToBytes();
    // Tries every cut from 0 bytes up to one byte short of the whole, so each field is broken off
    // at each of its bytes.
    for (size_t length = 0; length < whole.size(); ++length) {
        CGalleryEntry read;
        EXPECT_THROW(read.ReadFrom(whole.data(), length), CArchiveException) << length;
    }
    struct Damage {
        const char* what;
        size_t offset;
        int32_t value;
    };
    // Three 32-bit numbers come first: entry type, library item and floodlight level.
    const size_t dataLengthAt = 12;
    // Takes only the lowest byte of the little-endian length, which is enough while the stored
    // name is shorter than 256 bytes.
    const size_t storedDataLength = size_t(whole[dataLengthAt]);
    // Adds up both strings with their 4-byte lengths, the 84 bytes of blocks and the material,
    // which leads to the byte count in front of the thumbnail.
    const size_t thumbnailCountAt = dataLengthAt + 4 + storedDataLength + 4 + 10 + 7 * 12 + C3DMaterial::kRawSize;
    const Damage damages[] = {
        {"unknown entry type", 0, 99},
        {"negative entry type", 0, -1},
        {"string longer than the file", dataLengthAt, 0x7FFFFFFF},
        {"negative string length", dataLengthAt, -5},
        {"thumbnail longer than the file", thumbnailCountAt, 0x40000000},
        {"negative thumbnail length", thumbnailCountAt, -1},
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> bytes = whole;
        ASSERT_LE(d.offset + 4, bytes.size());
        // Writes the value with its lowest byte first, so -5 becomes FB FF FF FF. The cast to
        // unsigned comes before the shift, so no sign bits are involved.
        for (int i = 0; i < 4; ++i)
            bytes[d.offset + size_t(i)] = uint8_t(uint32_t(d.value) >> (8 * i));
        CGalleryEntry read;
        EXPECT_THROW(read.ReadFrom(bytes.data(), bytes.size()), CArchiveException) << d.what;
    }
}

TEST(GalleryEntry, DamagedThumbnailBytesShowTheDefaultPicture) {
    const CTempDir dir("orvia-gallery-thumb");
    CGalleryEntry entry = MakeEntry(GalleryEntryType::kBackground);
    std::vector<uint8_t> bytes = entry.ToBytes();
    // Spoil the BMP's header in place: the item still reads, the picture does not decode.
    const size_t bmpAt = 12 + 4 + 4 + 7 * 12 + C3DMaterial::kRawSize + 4;
    // Both strings are empty in this entry, so only their lengths count in the offset; the last 4
    // steps over the thumbnail's byte count to its first letter.
    bytes[bmpAt] = 'X';
    const std::string path = dir.File("Spoilt.oll");
    WriteAll(path, bytes);
    CGalleryEntry read;
    ASSERT_TRUE(read.Load(path));
    EXPECT_EQ(read.GetThumbnail().Width(), CGalleryEntry::kThumbnailWidth);
}

TEST(GalleryEntry, MissingFileIsNotLoaded) {
    const CTempDir dir("orvia-gallery-missing");
    CGalleryEntry read;
    EXPECT_FALSE(read.Load(dir.File("nothing.oll")));
    // The path exists but is a directory, so a check for existence alone would not be enough.
    EXPECT_FALSE(read.Load(dir.Path().string()));  // a folder
}

TEST(GalleryEntry, ThumbnailFromAPictureIsResizedAndTheTemporarySourceDeleted) {
    const CTempDir dir("orvia-gallery-source");
    C3DBitmap big(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    ASSERT_TRUE(big.Create(300, 180, 24));
    const std::string source = dir.File("preview.bmp");
    ASSERT_TRUE(PictureWriter::Save(source, EPictureFormat::kBmp, big.Picture(), 24, 96));
    // The round that keeps the source has to come first, since the second one deletes the file
    // that both read.
    for (const bool deleteSource : {false, true}) {
        CGalleryEntry entry;
        entry.deleteSource = deleteSource;
        ASSERT_TRUE(entry.MakeThumbnail(source));
        EXPECT_EQ(std::filesystem::exists(source), !deleteSource);
        const std::vector<uint8_t> bytes = entry.ToBytes();
        CGalleryEntry read;
        read.ReadFrom(bytes.data(), bytes.size());
        // 300 by 180 becomes 100 by 60, a third in each direction. The size is read after a round
        // trip, so the stored thumbnail is the one measured.
        EXPECT_EQ(read.GetThumbnail().Width(), 100);
        EXPECT_EQ(read.GetThumbnail().Height(), 60);
    }
}

TEST(GalleryNames, TwentyCharactersAtMostAndUsableAsAFileName) {
    // The limit counts characters, not bytes: ten letters and ten two-byte letters make 30 bytes
    // but 20 characters, and are accepted. Separators of both kinds, the names "." and "..", and
    // control characters such as a tab are refused.
    const struct {
        std::string name;
        bool usable;
    } cases[] = {
        {"", false},
        {"Sunset", true},
        {std::string(20, 'a'), true},
        {std::string(21, 'a'), false},
        {std::string(10, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         true},
        {"../Lights", false},
        {"a/b", false},
        {"a\\b", false},
        {".", false},
        {"..", false},
        {"tab\there", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GalleryNames::IsUsableName(c.name), c.usable) << c.name;
}
