/*
 * Builds packed bitmaps in memory: the header, then a colour table for indexed pictures, then
 * padded rows from the bottom up. The true-colour header and row functions can also be called
 * alone, so a caller can produce the same bytes piece by piece; FromPicture() is made of just
 * these two.
 */
#include "picture/PackedDib.h"

#include <algorithm>
#include <cmath>

#include "archive/CArchive.h"
#include "picture/PictureOps.h"

namespace {

// The fields add up to kInfoHeaderBytes, so adding or widening one would shift everything that
// follows.
void WriteInfoHeader(CArchive& ar, int width, int height, int bits, int dpi) {
    ar.WriteUInt32(uint32_t(PackedDib::kInfoHeaderBytes));
    ar.WriteInt32(width);
    ar.WriteInt32(height);  // positive: bottom-up rows
    ar.WriteUInt16(1);      // planes
    ar.WriteUInt16(uint16_t(bits));
    ar.WriteUInt32(0);  // BI_RGB
    ar.WriteUInt32(uint32_t(PackedDib::Stride(width, bits) * size_t(height)));
    ar.WriteInt32(PackedDib::PixelsPerMetre(dpi));
    ar.WriteInt32(PackedDib::PixelsPerMetre(dpi));
    ar.WriteUInt32(bits <= 8 ? 1u << bits : 0);  // colours used
    ar.WriteUInt32(0);                           // all important
}

// Packs one row of indices at 1, 4 or 8 bits, the leftmost pixel in the high bits.
void PackIndices(const uint8_t* indices, int width, int bits, uint8_t* out) {
    if (bits == 8) {
        std::copy(indices, indices + width, out);
        return;
    }
    // At 4 bits a byte holds two pixels, shifted by 4 and then 0; at 1 bit the shifts run from 7
    // down to 0. Pixels are ORed in, so `out` must be zeroed beforehand.
    const int perByte = 8 / bits;
    const uint8_t mask = uint8_t((1 << bits) - 1);
    for (int x = 0; x < width; ++x) {
        const int shift = 8 - bits * (x % perByte + 1);
        out[x / perByte] = uint8_t(out[x / perByte] | ((indices[x] & mask) << shift));
    }
}

}  // namespace

namespace PackedDib {

size_t Stride(int width, int bitsPerPixel) {
    // Rounds up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, 16 bytes.
    return (size_t(width) * size_t(bitsPerPixel) + 31) / 32 * 4;
}

int32_t PixelsPerMetre(int dpi) {
    // 96 dpi gives 96 / 0.0254 = 3779.5, stored as 3780; zero or less is stored as 0, no
    // resolution given.
    return dpi > 0 ? int32_t(std::lround(dpi / 0.0254)) : 0;
}

std::vector<uint8_t> TrueColourInfoHeader(int width, int height, int bitsPerPixel, int dpi) {
    std::vector<uint8_t> out;
    CArchive ar(CArchive::kStore, out);
    WriteInfoHeader(ar, width, height, bitsPerPixel, dpi);
    return out;
}

void TrueColourRow(const CPicture& picture, int bitsPerPixel, int y, uint8_t* out) {
    // Bytes that hold pixels; the rest of the stride is zeroed below, so no old buffer contents
    // reach the output.
    const size_t used = size_t(picture.width) * size_t(bitsPerPixel / 8);
    PictureOps::CopyRow(picture, picture.height - 1 - y, out, bitsPerPixel / 8, EPixelOrder::kBGR);
    std::fill(out + used, out + Stride(picture.width, bitsPerPixel), uint8_t(0));
}

std::vector<uint8_t> FromPicture(const CPicture& picture, int bitsPerPixel, int dpi) {
    std::vector<uint8_t> out;
    if (!PictureOps::IsValid(picture) || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return out;
    out = TrueColourInfoHeader(picture.width, picture.height, bitsPerPixel, dpi);
    const size_t stride = Stride(picture.width, bitsPerPixel);
    const size_t start = out.size();
    out.resize(start + stride * size_t(picture.height));
    for (int y = 0; y < picture.height; ++y)  // the bottom row first
        TrueColourRow(picture, bitsPerPixel, y, out.data() + start + size_t(y) * stride);
    return out;
}

std::vector<uint8_t> FromIndexed(const CIndexedPicture& picture, int dpi) {
    std::vector<uint8_t> out;
    if (!PictureOps::IsValid(picture))
        return out;
    const int bits = picture.bitsPerPixel;
    CArchive ar(CArchive::kStore, out);
    WriteInfoHeader(ar, picture.width, picture.height, bits, dpi);
    for (size_t i = 0; i < (size_t(1) << bits); ++i) {
        // The table must have exactly 1 << bits entries, as the header announces, or the rows
        // would start at the wrong place. A 4-bit picture with 10 colours gets 6 black ones.
        const CRgb c = i < picture.palette.size() ? picture.palette[i] : CRgb{};
        const uint8_t quad[4] = {c.blue, c.green, c.red, 0};
        ar.WriteBytes(quad, 4);
    }
    const size_t stride = Stride(picture.width, bits);
    const size_t start = out.size();
    // The zero fill matters twice: PackIndices() ORs into these bytes, and the row padding is
    // never written afterwards.
    out.resize(start + stride * size_t(picture.height), 0);
    for (int y = 0; y < picture.height; ++y)
        PackIndices(picture.Row(picture.height - 1 - y), picture.width, bits,
                    out.data() + start + size_t(y) * stride);
    return out;
}

}  // namespace PackedDib
