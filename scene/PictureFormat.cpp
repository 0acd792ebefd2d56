/*
 * Tells which colour depths a picture file type may be written in, and links each type to its
 * extension and library code. Everything is read from one constant table: RowOf finds a type's
 * row, and FromLibraryCode searches the other way. ForcedDepth replaces a depth the type does not
 * allow, and ForcedBits does the same for plain bit counts.
 */
#include "scene/PictureFormat.h"

namespace {

// The enumerator's value is the bit position, so the depths need distinct values small enough for
// an int.
constexpr int Bit(ColourDepth d) { return 1 << int(d); }
constexpr int kColour16 = Bit(ColourDepth::k16Colour);
constexpr int kColour256 = Bit(ColourDepth::k256Colour);
constexpr int kGrey256 = Bit(ColourDepth::k256Grey);
constexpr int kRgb16 = Bit(ColourDepth::k16Bit);
constexpr int kRgb24 = Bit(ColourDepth::k24Bit);
constexpr int kRgb32 = Bit(ColourDepth::k32Bit);

struct FormatRow {
    PictureFormat format;
    const char* extension;
    // Negative when the type has no library code, as for PNG.
    int libraryCode;
    int allowedDepths;  // bit set of ColourDepth
};

// The export table: which depth buttons each file type enables.
constexpr FormatRow kFormats[] = {
    {PictureFormat::kBmp, "bmp", 6, kColour256 | kGrey256 | kRgb24},
    {PictureFormat::kGif, "gif", 2, kColour16 | kColour256 | kGrey256},
    {PictureFormat::kJpg, "jpg", 10, kRgb24},
    {PictureFormat::kPcx, "pcx", 1, kColour16 | kColour256 | kRgb24},
    {PictureFormat::kTga, "tga", 4, kColour256 | kGrey256 | kRgb16 | kRgb24 | kRgb32},
    {PictureFormat::kTif, "tif", 3, kColour256 | kGrey256 | kRgb16 | kRgb24},
    {PictureFormat::kWmf, "wmf", 15, kColour256 | kGrey256 | kRgb24},
    {PictureFormat::kPng, "png", -1, kColour16 | kColour256 | kGrey256 | kRgb24 | kRgb32},
};

const FormatRow& RowOf(PictureFormat format) {
    for (const FormatRow& row : kFormats)
        if (row.format == format)
            return row;
    // A type without a row is treated as the first one, BMP, so the table's order matters here.
    return kFormats[0];
}

}  // namespace

namespace PictureFormats {

bool IsDepthAllowed(PictureFormat format, ColourDepth depth) {
    return (RowOf(format).allowedDepths & Bit(depth)) != 0;
}

ColourDepth ForcedDepth(PictureFormat format, ColourDepth depth) {
    if (IsDepthAllowed(format, depth))
        return depth;
    // The replacement is not looked up in the table. It holds because GIF allows 256 colours and
    // every other row allows 24 bits; a new type without 24 bits needs its own case.
    return format == PictureFormat::kGif ? ColourDepth::k256Colour : ColourDepth::k24Bit;
}

int DepthBits(ColourDepth depth) {
    switch (depth) {
    case ColourDepth::k16Colour: return 4;
    case ColourDepth::k256Colour: return 8;
    case ColourDepth::k256Grey: return 8;
    case ColourDepth::k16Bit: return 16;
    case ColourDepth::k24Bit: return 24;
    case ColourDepth::k32Bit: return 32;
    }
    return 24;
}

// An 8-bit grey picture bound for PCX, which has no grey depth, comes back as 24.
int ForcedBits(PictureFormat format, int bitsPerPixel, bool grey) {
    ColourDepth depth;
    switch (bitsPerPixel) {
    case 1:
    case 4: depth = ColourDepth::k16Colour; break;
    case 8: depth = grey ? ColourDepth::k256Grey : ColourDepth::k256Colour; break;
    case 16: depth = ColourDepth::k16Bit; break;
    case 32: depth = ColourDepth::k32Bit; break;
    default: depth = ColourDepth::k24Bit; break;
    }
    const ColourDepth forced = ForcedDepth(format, depth);
    // 1 and 4 bits share one depth, so the caller's own number is returned: 1 bit for GIF stays 1,
    // where DepthBits would make it 4.
    if (forced == depth)
        return depth == ColourDepth::k16Colour ? bitsPerPixel : DepthBits(depth);
    return DepthBits(forced);
}

const char* Extension(PictureFormat format) { return RowOf(format).extension; }

// The test for a non-negative code keeps -1 from matching the PNG row.
std::optional<PictureFormat> FromLibraryCode(int code) {
    for (const FormatRow& row : kFormats)
        if (row.libraryCode == code && code >= 0)
            return row.format;
    return std::nullopt;
}

int LibraryCode(PictureFormat format) { return RowOf(format).libraryCode; }

}  // namespace PictureFormats
