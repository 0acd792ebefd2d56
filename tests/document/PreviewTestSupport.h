#pragma once
// Documents made by hand for the preview tests: a "Contents" stream with the version, the
// item count and a picture record whose left half is red and right half blue.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/CCompoundFile.h"
#include "archive/CArchive.h"
#include "picture/C3DBitmap.h"

namespace PreviewTestSupport {

inline constexpr int kWidth = 30;
inline constexpr int kHeight = 20;

// A picture with a red left half and a blue right half (the colours survive JPEG roughly).
inline std::vector<uint8_t> PictureRecord(int width = kWidth, int height = kHeight) {
    C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    EXPECT_TRUE(picture.Create(width, height, 24));
    CPicture& p = picture.Picture();
    const bool bgr = p.order == EPixelOrder::kBGR;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            uint8_t* px = p.Row(y) + x * 3;
            const bool red = x < p.width / 2;
            px[bgr ? 2 : 0] = red ? 255 : 0;
            px[1] = 0;
            px[bgr ? 0 : 2] = red ? 0 : 255;
        }
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    picture.Serialize(ar);
    return bytes;
}

inline std::vector<uint8_t> Contents(int32_t version, bool withItemCount, bool withPicture = true) {
    std::vector<uint8_t> bytes;
    {
        CArchive ar(CArchive::kStore, bytes);
        ar.WriteInt32(version);
        if (withItemCount)
            ar.WriteInt32(0);
    }
    if (withPicture) {
        const std::vector<uint8_t> record = PictureRecord();
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    // What follows the picture (the scene) is never read for a preview.
    bytes.insert(bytes.end(), {0xde, 0xad, 0xbe, 0xef});
    return bytes;
}

// Red, green and blue of the picture's pixel as seen from the top.
inline std::array<int, 3> Rgb(const C3DBitmap& bitmap, int x, int y) {
    const CPicture& p = bitmap.Picture();
    const uint8_t* px = p.RowFromTop(y) + x * p.BytesPerPixel();
    if (p.order == EPixelOrder::kBGR)
        return {px[2], px[1], px[0]};
    return {px[0], px[1], px[2]};
}

// A document file holding `contents` as its "Contents" stream.
inline void WriteDocumentFile(const std::string& path, const std::vector<uint8_t>& contents) {
    CCompoundFile::Write(path, {CCompoundFile::Stream(CCompoundFile::kContentsStreamName, contents)});
}

}  // namespace PreviewTestSupport
