/*
 * Wraps a packed DIB in a placeable Windows metafile. Both Encode overloads turn their picture
 * into a DIB and pass it to EncodeDib, which computes all sizes first, since the header comes
 * before the records it describes, and then writes the records in order.
 */
#include "picture/WmfWriter.h"

#include "archive/CArchive.h"
#include "picture/PackedDib.h"

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr uint16_t kMetaSetWindowOrg = 0x020B;
constexpr uint16_t kMetaSetWindowExt = 0x020C;
constexpr uint16_t kMetaStretchDib = 0x0F43;
constexpr uint16_t kMetaEof = 0x0000;
constexpr uint32_t kSrcCopy = 0x00CC0020;
constexpr uint16_t kDibRgbColours = 0;
constexpr uint32_t kHeaderWords = 9;
constexpr uint32_t kRecordHeaderWords = 3;      // size (32 bits) and function (16 bits)
constexpr uint32_t kStretchDibParamWords = 11;  // raster operation, usage, eight coordinates

// The checksum is the XOR of the ten words before it. For 100 x 50 pixels at 96 dpi the two key
// words give 0x5711, and the sides and dpi turn that into 0x5727.
void WritePlaceableHeader(CArchive& ar, int width, int height, int dpi) {
    const uint16_t words[10] = {uint16_t(kPlaceableKey & 0xFFFF),
                                uint16_t(kPlaceableKey >> 16),
                                0,
                                0,
                                0,
                                uint16_t(width),
                                uint16_t(height),
                                uint16_t(dpi),
                                0,
                                0};
    uint16_t checksum = 0;
    for (uint16_t w : words) {
        ar.WriteUInt16(w);
        checksum = uint16_t(checksum ^ w);
    }
    ar.WriteUInt16(checksum);
}

// The size counts 16-bit words and includes these three header words; the caller must write
// exactly paramWords words next.
void WriteRecord(CArchive& ar, uint16_t function, uint32_t paramWords) {
    ar.WriteUInt32(kRecordHeaderWords + paramWords);
    ar.WriteUInt16(function);
}

}  // namespace

namespace WmfWriter {

std::vector<uint8_t> EncodeDib(const std::vector<uint8_t>& dib, int width, int height, int dpi) {
    std::vector<uint8_t> out;
    // Record sizes are in whole words, so a DIB of odd length cannot be described.
    if (dib.empty() || dib.size() % 2 != 0 || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return out;
    if (dpi <= 0 || dpi > 0xFFFF)
        dpi = kDefaultDpi;
    // A DIB of 100 bytes gives 3 + 11 + 50 = 64 words here and 9 + 10 + 64 + 3 = 86 in total. The
    // placeable header is not counted.
    const uint32_t stretchWords = kRecordHeaderWords + kStretchDibParamWords + uint32_t(dib.size() / 2);
    const uint32_t totalWords = kHeaderWords + 2 * (kRecordHeaderWords + 2) + stretchWords + kRecordHeaderWords;
    CArchive ar(CArchive::kStore, out);
    WritePlaceableHeader(ar, width, height, dpi);
    ar.WriteUInt16(1);  // memory metafile
    ar.WriteUInt16(uint16_t(kHeaderWords));
    ar.WriteUInt16(0x0300);  // Windows 3.0
    ar.WriteUInt32(totalWords);
    ar.WriteUInt16(0);             // no objects
    ar.WriteUInt32(stretchWords);  // the largest record
    ar.WriteUInt16(0);
    WriteRecord(ar, kMetaSetWindowOrg, 2);
    ar.WriteUInt16(0);  // y, then x
    ar.WriteUInt16(0);
    WriteRecord(ar, kMetaSetWindowExt, 2);
    ar.WriteUInt16(uint16_t(height));
    ar.WriteUInt16(uint16_t(width));
    WriteRecord(ar, kMetaStretchDib, stretchWords - kRecordHeaderWords);
    ar.WriteUInt32(kSrcCopy);
    ar.WriteUInt16(kDibRgbColours);
    // Source and destination are both the full picture and match the window extent, so one pixel
    // covers one logical unit.
    const uint16_t coordinates[8] = {uint16_t(height), uint16_t(width), 0, 0,   // source h, w, y, x
                                     uint16_t(height), uint16_t(width), 0, 0};  // destination h, w, y, x
    for (uint16_t c : coordinates)
        ar.WriteUInt16(c);
    ar.WriteBytes(dib.data(), dib.size());
    WriteRecord(ar, kMetaEof, 0);
    return out;
}

std::vector<uint8_t> Encode(const CPicture& picture, int dpi) {
    // If no DIB could be made, the empty vector passes through EncodeDib as an empty result.
    return EncodeDib(PackedDib::FromPicture(picture, 24, dpi), picture.width, picture.height, dpi);
}

std::vector<uint8_t> Encode(const CIndexedPicture& picture, int dpi) {
    return EncodeDib(PackedDib::FromIndexed(picture, dpi), picture.width, picture.height, dpi);
}

}  // namespace WmfWriter
