/*
 * Builds complete BMP, TGA and PCX files in memory from true-colour or indexed pictures. The BMP
 * functions put a file header in front of a DIB made by PackedDib, while TGA and PCX have their
 * headers, pixels and trailers laid out here. Pictures or depths that cannot be written come back
 * as an empty vector. A CArchive writes the fixed parts into the same vector that the pixel code
 * resizes or appends to directly, so the parts must be written in file order and the archive must
 * hold nothing back.
 */
#include "picture/RasterEncoders.h"

#include <algorithm>
#include <cstring>

#include "archive/CArchive.h"
#include "picture/PackedDib.h"
#include "picture/PictureOps.h"

namespace {

constexpr size_t kBmpFileHeaderBytes = 14;

// dibBytes covers the info header, colour table and rows. The last field is the file offset of the
// first pixel row, so colourTableBytes must match the table the DIB really holds: a 16-entry table
// moves the rows 64 bytes further on.
void WriteBmpFileHeader(CArchive& ar, size_t dibBytes, size_t colourTableBytes) {
    ar.WriteBytes("BM", 2);
    ar.WriteUInt32(uint32_t(kBmpFileHeaderBytes + dibBytes));
    ar.WriteUInt32(0);
    ar.WriteUInt32(uint32_t(kBmpFileHeaderBytes + PackedDib::kInfoHeaderBytes + colourTableBytes));
}

// An empty DIB means that PackedDib could not make one, and it stays an empty result instead of
// becoming a file of headers alone.
std::vector<uint8_t> BmpAround(const std::vector<uint8_t>& dib, size_t colourTableBytes) {
    std::vector<uint8_t> out;
    if (dib.empty())
        return out;
    CArchive ar(CArchive::kStore, out);
    WriteBmpFileHeader(ar, dib.size(), colourTableBytes);
    ar.WriteBytes(dib.data(), dib.size());
    return out;
}

// --- TGA ---

constexpr uint8_t kTgaColourMapped = 1;
constexpr uint8_t kTgaTrueColour = 2;
constexpr uint8_t kTgaGrey = 3;

// A positive paletteEntries switches on the colour-map fields together, and the caller must then
// write that many 3-byte entries straight after these 18 bytes. The last byte holds the alpha
// depth in its low bits; its origin bits stay clear, so callers have to store the bottom row
// first.
void WriteTgaHeader(CArchive& ar, uint8_t type, int paletteEntries, int width, int height, int bits, int alphaBits) {
    ar.WriteByte(0);                           // no image id
    ar.WriteByte(paletteEntries > 0 ? 1 : 0);  // colour map present
    ar.WriteByte(type);
    ar.WriteUInt16(0);  // first colour-map entry
    ar.WriteUInt16(uint16_t(paletteEntries));
    ar.WriteByte(paletteEntries > 0 ? 24 : 0);  // bits per colour-map entry
    ar.WriteUInt16(0);                          // x origin
    ar.WriteUInt16(0);                          // y origin
    ar.WriteUInt16(uint16_t(width));
    ar.WriteUInt16(uint16_t(height));
    ar.WriteByte(uint8_t(bits));
    ar.WriteByte(uint8_t(alphaBits));  // origin bottom left
}

// The version 2 footer: readers that look for it know the file for a TGA.
void WriteTgaFooter(CArchive& ar) {
    ar.WriteUInt32(0);                       // no extension area
    ar.WriteUInt32(0);                       // no developer directory
    ar.WriteBytes("TRUEVISION-XFILE.", 18);  // with its terminating zero
}

// TGA and PCX keep each side in a 16-bit field, where a larger value would lose its high bits.
// Only the upper bound is tested here; callers check IsValid first.
bool FitsUInt16(int width, int height) {
    return width <= 0xFFFF && height <= 0xFFFF;
}

// 5-5-5 with the attribute bit set, so readers that take it for alpha see opaque pixels.
void PackRow555(const uint8_t* rgb, int width, uint8_t* out) {
    for (int x = 0; x < width; ++x, rgb += 3, out += 2) {
        // Keeps the top five bits of each channel: red 255, green 128, blue 0 gives 0x8000 + 31 *
        // 1024 + 16 * 32 = 0xFE00, stored as 00 FE.
        const uint16_t v = uint16_t(0x8000 | (rgb[0] >> 3) << 10 | (rgb[1] >> 3) << 5 | rgb[2] >> 3);
        out[0] = uint8_t(v);
        out[1] = uint8_t(v >> 8);
    }
}

// --- PCX ---

constexpr size_t kPcxHeaderBytes = 128;
constexpr uint8_t kPcxPaletteMarker = 0x0C;

// Bytes not set here stay zero, among them the left and top edges of the window. bytesPerLine is
// the padded length of one plane's line and must be the length the caller passes to EncodePcxRun,
// or readers lose step with the rows.
void WritePcxHeader(CArchive& ar, int width, int height, int bitsPerPlane, int planes, int bytesPerLine, int dpi,
                    const std::vector<CRgb>& headerPalette, bool grey) {
    std::vector<uint8_t> h(kPcxHeaderBytes, 0);
    auto put16 = [&](size_t at, int v) {
        h[at] = uint8_t(v);
        h[at + 1] = uint8_t(v >> 8);
    };
    h[0] = 0x0A;  // ZSoft
    h[1] = 5;     // version 3.0 with palette
    h[2] = 1;     // run-length encoded
    h[3] = uint8_t(bitsPerPlane);
    // The window's right and bottom edges are inclusive, so a picture 640 pixels wide stores 639.
    put16(8, width - 1);
    put16(10, height - 1);
    // A resolution that does not fit 16 bits is stored as zero, not cut to a wrong number.
    const int resolution = dpi > 0 && dpi <= 0xFFFF ? dpi : 0;
    put16(12, resolution);
    put16(14, resolution);
    // The header has room for 16 entries of three bytes, bytes 16 to 63; more would run over the
    // fields from byte 64 on.
    for (size_t i = 0; i < headerPalette.size() && i < 16; ++i) {
        h[16 + i * 3] = headerPalette[i].red;
        h[17 + i * 3] = headerPalette[i].green;
        h[18 + i * 3] = headerPalette[i].blue;
    }
    h[65] = uint8_t(planes);
    put16(66, bytesPerLine);
    put16(68, grey ? 2 : 1);
    ar.WriteBytes(h.data(), h.size());
}

// Run-length encodes one plane of one scan line (runs never cross planes or lines).
void EncodePcxRun(const uint8_t* data, int n, std::vector<uint8_t>& out) {
    // Each pass consumes at least one byte, so the loop ends. A run stops at 63 because its count
    // shares a byte with the two marker bits.
    for (int i = 0; i < n;) {
        int run = 1;
        while (i + run < n && run < 63 && data[i + run] == data[i])
            ++run;
        // A byte with both top bits set would be read as a count, so even a single one needs a
        // count in front. For example 05 05 05 C1 becomes C3 05 C1 C1, while a lone 05 is written
        // as it is.
        if (run > 1 || (data[i] & 0xC0) == 0xC0)
            out.push_back(uint8_t(0xC0 | run));
        out.push_back(data[i]);
        i += run;
    }
}

// Rounds a plane's line up to a whole number of 16-bit words, as PCX wants an even length: 5
// pixels of 8 bits give 55 / 16 * 2 = 6 bytes, and 17 pixels of 1 bit give 4.
int PcxBytesPerLine(int width, int bitsPerPlane) {
    return (width * bitsPerPlane + 15) / 16 * 2;
}

}  // namespace

namespace RasterEncoders {

std::vector<uint8_t> Bmp(const CPicture& picture, int bitsPerPixel, int dpi) {
    return BmpAround(PackedDib::FromPicture(picture, bitsPerPixel, dpi), 0);
}

std::vector<uint8_t> BmpHeaders(const CPicture& picture, int bitsPerPixel, int dpi) {
    std::vector<uint8_t> out;
    if (!PictureOps::IsValid(picture) || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return out;
    const std::vector<uint8_t> info =
        PackedDib::TrueColourInfoHeader(picture.width, picture.height, bitsPerPixel, dpi);
    CArchive ar(CArchive::kStore, out);
    // The file size counts the rows although they are not in this result, so the caller must
    // append exactly Stride * height bytes for the header to be true.
    WriteBmpFileHeader(ar, info.size() + PackedDib::Stride(picture.width, bitsPerPixel) * size_t(picture.height), 0);
    ar.WriteBytes(info.data(), info.size());
    return out;
}

std::vector<uint8_t> Bmp(const CIndexedPicture& picture, int dpi) {
    // The table size follows from the depth, not from the number of palette colours in use: 4 bits
    // mean 16 entries of 4 bytes, 64 in all.
    return BmpAround(PackedDib::FromIndexed(picture, dpi), (size_t(1) << picture.bitsPerPixel) * 4);
}

std::vector<uint8_t> Tga(const CPicture& picture, int bitsPerPixel) {
    std::vector<uint8_t> out;
    if (!PictureOps::IsValid(picture) || !FitsUInt16(picture.width, picture.height) ||
        (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32))
        return out;
    CArchive ar(CArchive::kStore, out);
    WriteTgaHeader(ar, kTgaTrueColour, 0, picture.width, picture.height, bitsPerPixel, bitsPerPixel == 32 ? 8 : 0);
    const size_t stride = size_t(picture.width) * size_t(bitsPerPixel / 8);
    std::vector<uint8_t> rgb(size_t(picture.width) * 3);
    const size_t start = out.size();
    // Room for all rows is made at once and filled in place. Row pointers are taken after this
    // resize, which may move the buffer; the footer then goes on at the new end.
    out.resize(start + stride * size_t(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        uint8_t* row = out.data() + start + size_t(y) * stride;
        const int fromTop = picture.height - 1 - y;
        if (bitsPerPixel == 16) {
            PictureOps::CopyRow(picture, fromTop, rgb.data(), 3, EPixelOrder::kRGB);
            PackRow555(rgb.data(), picture.width, row);
        } else {
            PictureOps::CopyRow(picture, fromTop, row, bitsPerPixel / 8, EPixelOrder::kBGR);
        }
    }
    WriteTgaFooter(ar);
    return out;
}

std::vector<uint8_t> Tga(const CIndexedPicture& picture) {
    std::vector<uint8_t> out;
    if (!PictureOps::IsValid(picture) || !FitsUInt16(picture.width, picture.height))
        return out;
    // Without a colour map the stored index itself is the grey level, so the map can be left out
    // only for a grey ramp.
    const bool grey = picture.IsGreyRamp();
    CArchive ar(CArchive::kStore, out);
    WriteTgaHeader(ar, grey ? kTgaGrey : kTgaColourMapped, grey ? 0 : 256, picture.width, picture.height, 8, 0);
    for (size_t i = 0; !grey && i < 256; ++i) {  // the full map of 8-bit indices, unused entries black
        const CRgb c = i < picture.palette.size() ? picture.palette[i] : CRgb{};
        const uint8_t bgr[3] = {c.blue, c.green, c.red};
        ar.WriteBytes(bgr, 3);
    }
    const size_t start = out.size();
    out.resize(start + size_t(picture.width) * size_t(picture.height));
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(out.data() + start + size_t(y) * size_t(picture.width), picture.Row(picture.height - 1 - y),
                    size_t(picture.width));
    WriteTgaFooter(ar);
    return out;
}

std::vector<uint8_t> Pcx(const CPicture& picture, int dpi) {
    std::vector<uint8_t> out;
    if (!PictureOps::IsValid(picture) || !FitsUInt16(picture.width, picture.height))
        return out;
    const int bytesPerLine = PcxBytesPerLine(picture.width, 8);
    CArchive ar(CArchive::kStore, out);
    WritePcxHeader(ar, picture.width, picture.height, 8, 3, bytesPerLine, dpi, {}, false);
    std::vector<uint8_t> rgb(size_t(picture.width) * 3);
    // Only the first width bytes are overwritten below, so the padding byte of an odd width stays
    // zero in every plane.
    std::vector<uint8_t> plane(size_t(bytesPerLine), 0);
    for (int y = 0; y < picture.height; ++y) {
        PictureOps::CopyRow(picture, y, rgb.data(), 3, EPixelOrder::kRGB);
        for (int c = 0; c < 3; ++c) {
            for (int x = 0; x < picture.width; ++x)
                plane[size_t(x)] = rgb[size_t(x) * 3 + size_t(c)];
            // The encoder gets the padded length, not the width, because the header promises
            // bytesPerLine decoded bytes for each plane.
            EncodePcxRun(plane.data(), bytesPerLine, out);
        }
    }
    return out;
}

std::vector<uint8_t> Pcx(const CIndexedPicture& picture, int dpi) {
    std::vector<uint8_t> out;
    if (!PictureOps::IsValid(picture) || !FitsUInt16(picture.width, picture.height))
        return out;
    // Readers take one-bit PCX files for black and white whatever their palette says, so a
    // two-colour picture is written in the 16-colour form, which keeps its colours.
    const bool mapped256 = picture.bitsPerPixel == 8;
    const int planes = mapped256 ? 1 : 4;
    const int bitsPerPlane = mapped256 ? 8 : 1;
    const int bytesPerLine = PcxBytesPerLine(picture.width, bitsPerPlane);
    CArchive ar(CArchive::kStore, out);
    // Only the four-plane form keeps its palette in the header; the 8-bit form passes none and
    // appends its own after the pixels.
    WritePcxHeader(ar, picture.width, picture.height, bitsPerPlane, planes, bytesPerLine, dpi,
                   mapped256 ? std::vector<CRgb>{} : picture.palette, picture.IsGreyRamp());
    std::vector<uint8_t> plane(static_cast<size_t>(bytesPerLine));
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* indices = picture.Row(y);
        for (int p = 0; p < planes; ++p) {
            // The bits below are only ever OR-ed in, so without this clearing they would carry
            // over from the previous plane or row.
            std::fill(plane.begin(), plane.end(), 0);
            if (mapped256) {
                std::memcpy(plane.data(), indices, size_t(picture.width));
            } else {  // plane p holds bit p of each index, the leftmost pixel in the high bit
                // Index 5 (binary 0101) sets its bit in planes 0 and 2. Pixel 10 lands in byte 1
                // under the mask 0x80 >> 2 = 0x20.
                for (int x = 0; x < picture.width; ++x)
                    if ((indices[x] >> p) & 1)
                        plane[size_t(x / 8)] = uint8_t(plane[size_t(x / 8)] | (0x80 >> (x % 8)));
            }
            EncodePcxRun(plane.data(), bytesPerLine, out);
        }
    }
    // Readers look for the marker 769 bytes before the end of the file, so the map always has 256
    // entries, black past the palette's end, and nothing may be written after it.
    if (mapped256) {
        out.push_back(kPcxPaletteMarker);
        for (size_t i = 0; i < 256; ++i) {
            const CRgb c = i < picture.palette.size() ? picture.palette[i] : CRgb{};
            out.insert(out.end(), {c.red, c.green, c.blue});
        }
    }
    return out;
}

}  // namespace RasterEncoders
