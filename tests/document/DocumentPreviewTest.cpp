// The preview picture read from the head of a document's "Contents" stream, and what a
// damaged or foreign file gives: no picture, or the archive's error, never a crash.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/DocumentPreview.h"
#include "document/CCompoundFile.h"
#include "archive/CArchive.h"
#include "picture/C3DBitmap.h"
#include "tests/document/PreviewTestSupport.h"
#include "tests/settings/SettingsTestSupport.h"

namespace {

using namespace PreviewTestSupport;

// Gives each test a temporary folder and a way to put chosen contents into a real compound file,
// so ReadDocumentPreview is exercised from the path down to the pixels.
class DocumentPreviewFile : public ::testing::Test {
protected:
    std::string WriteDocument(const std::vector<uint8_t>& contents,
                              const std::string& stream = CCompoundFile::kContentsStreamName) {
        // The name is the same on each call, so a test has one document at a time and a later call
        // replaces the earlier one. Passing another stream name gives a sound compound file that
        // is not a document.
        const std::string path = m_folder / "scene.orv";
        CCompoundFile::Write(path, {CCompoundFile::Stream(stream, contents)});
        return path;
    }

    CTempDir m_folder;
};

TEST_F(DocumentPreviewFile, ReadsThePictureOfEveryVersionLayout) {
    struct CCase {
        int32_t version;
        bool itemCount;
    };
    // Versions 9 and 8 stand on either side of the item count: with it the picture record starts
    // at offset 8, without it at offset 4. A reader that gets this wrong takes one number for
    // another.
    for (const CCase& c : {CCase{12, true}, CCase{9, true}, CCase{8, false}, CCase{1, false}}) {
        const std::unique_ptr<C3DBitmap> picture =
            DocumentPreview::ReadDocumentPreview(WriteDocument(Contents(c.version, c.itemCount)));
        ASSERT_TRUE(picture) << c.version;
        EXPECT_EQ(picture->Width(), kWidth);
        EXPECT_EQ(picture->Height(), kHeight);
        // Both samples lie in the third column from their edge, well away from the middle where
        // JPEG blurs the red and blue halves into each other. The loose limits allow for its lossy
        // colours.
        const auto left = Rgb(*picture, 2, 10);
        const auto right = Rgb(*picture, kWidth - 3, 10);
        EXPECT_GT(left[0], 200) << c.version;
        EXPECT_LT(left[2], 60);
        EXPECT_GT(right[2], 200);
        EXPECT_LT(right[0], 60);
    }
}

TEST_F(DocumentPreviewFile, FilesThatAreNoDocumentsGiveNoPicture) {
    EXPECT_FALSE(DocumentPreview::ReadDocumentPreview(m_folder / "missing.orv"));
    // The folder itself: a path that exists but is no regular file.
    EXPECT_FALSE(DocumentPreview::ReadDocumentPreview(m_folder.Path().string()));

    const std::string text = m_folder / "notes.orv";
    WriteWholeFile(text, "this is not a compound file at all");
    EXPECT_FALSE(DocumentPreview::ReadDocumentPreview(text));

    EXPECT_FALSE(DocumentPreview::ReadDocumentPreview(WriteDocument(Contents(12, true), "Other")));
}

TEST_F(DocumentPreviewFile, ADocumentWithoutAPictureGivesNone) {
    std::vector<uint8_t> contents;
    {
        // The inner block ends the archive's life before the vector it writes into is used.
        CArchive ar(CArchive::kStore, contents);
        ar.WriteInt32(12);
        ar.WriteInt32(0);
        ar.WriteInt32(0);  // an empty picture record
    }
    EXPECT_FALSE(DocumentPreview::ReadDocumentPreview(WriteDocument(contents)));
}

TEST(DocumentPreviewContents, DamagedHeadsRaiseTheArchiveError) {
    const std::vector<uint8_t> good = Contents(12, true);
    std::vector<std::vector<uint8_t>> damaged;
    damaged.push_back({});
    damaged.push_back(Contents(13, true));         // newer than this program
    damaged.push_back(Contents(0, false));         // no version at all
    // Here the stream stops where the picture record should begin, which is an error; a record
    // with a count of 0 is valid and just means no picture.
    damaged.push_back(Contents(12, true, false));  // the picture is missing
    std::vector<uint8_t> hugeCount = Contents(12, true);
    // Bytes 8 to 11 hold the count, lowest first, so this makes 0x7FFFFFFF. It is the largest
    // positive value, so a check for negative counts alone would not catch it.
    hugeCount[8] = hugeCount[9] = hugeCount[10] = 0xff;
    hugeCount[11] = 0x7f;  // byte count far past the end
    damaged.push_back(hugeCount);
    std::vector<uint8_t> brokenJpeg = good;
    // The JPEG starts at offset 12, so its start marker and the byte count stay intact and only
    // decoding can fail. Unlike ReadContents, which leaves such a picture out with a warning, this
    // reader throws.
    for (size_t i = 20; i < 60 && i < brokenJpeg.size(); ++i)
        brokenJpeg[i] ^= 0x5a;
    damaged.push_back(brokenJpeg);
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_THROW(DocumentPreview::ReadPreviewFromContents(damaged[i].data(), damaged[i].size()),
                     CArchiveException)
            << "case " << i;
}

TEST(DocumentPreviewContents, EveryTruncationFailsCleanly) {
    const std::vector<uint8_t> good = Contents(12, true);
    // Four bytes follow the picture in these contents, and the reader must not need them.
    const size_t pictureEnd = good.size() - 4;
    for (size_t size = 0; size < pictureEnd; ++size) {
        try {
            const auto picture = DocumentPreview::ReadPreviewFromContents(good.data(), size);
            ADD_FAILURE() << "a stream cut at " << size << " bytes gave a picture";
        } catch (const CArchiveException&) {
        }
    }
    // Reading succeeds at exactly this length, so the last cut in the loop failed for the lack of
    // a single byte.
    EXPECT_TRUE(DocumentPreview::ReadPreviewFromContents(good.data(), pictureEnd));
}

TEST_F(DocumentPreviewFile, ATruncatedFileNeverCrashes) {
    const std::string path = WriteDocument(Contents(12, true));
    // Read once before the loop, because each round overwrites the file and every prefix has to
    // come from the intact bytes.
    const std::string whole = ReadWholeFile(path);
    // The header of a compound file takes 512 bytes, so the first two sizes cut into it and the
    // third leaves nothing else. No picture and an archive error are both accepted.
    for (size_t size : {size_t(0), size_t(100), size_t(512), size_t(1024), whole.size() / 2, whole.size() - 1}) {
        WriteWholeFile(path, whole.substr(0, size));
        try {
            EXPECT_FALSE(DocumentPreview::ReadDocumentPreview(path)) << size;
        } catch (const CArchiveException&) {
        }
    }
}

}  // namespace
