/*
 * Answers what each file type can hold from one table that gives every format its extension and a
 * bit set of allowed depths. ForcedDepth() turns a refused depth into one the format takes, and
 * ForcedBits() applies the same rule to bits per pixel by translating them to a depth and back.
 * The extension lookups read the same table, so a new format needs its row there.
 */
#include "picture/PictureFormat.h"

#include <cctype>
#include <utility>

namespace {

// The enum value is the bit position: k256Grey is 2, so its bit is 4. Values must stay distinct
// and small enough for an int.
constexpr int Bit(EColourDepth d) {
    return 1 << int(d);
}
constexpr int kColour16 = Bit(EColourDepth::k16Colour);
constexpr int kColour256 = Bit(EColourDepth::k256Colour);
constexpr int kGrey256 = Bit(EColourDepth::k256Grey);
constexpr int kRgb16 = Bit(EColourDepth::k16Bit);
constexpr int kRgb24 = Bit(EColourDepth::k24Bit);
constexpr int kRgb32 = Bit(EColourDepth::k32Bit);

struct FormatRow {
    EPictureFormat format;
    const char* extension;
    int allowedDepths;  // bit set of ColourDepth
};

// The export table: which depth buttons each file type enables.
constexpr FormatRow kFormats[] = {
    {EPictureFormat::kBmp, "bmp", kColour256 | kGrey256 | kRgb24},
    {EPictureFormat::kGif, "gif", kColour16 | kColour256 | kGrey256},
    {EPictureFormat::kJpg, "jpg", kRgb24},
    {EPictureFormat::kPcx, "pcx", kColour16 | kColour256 | kRgb24},
    {EPictureFormat::kTga, "tga", kColour256 | kGrey256 | kRgb16 | kRgb24 | kRgb32},
    {EPictureFormat::kTif, "tif", kColour256 | kGrey256 | kRgb16 | kRgb24},
    {EPictureFormat::kWmf, "wmf", kColour256 | kGrey256 | kRgb24},
    {EPictureFormat::kPng, "png", kColour16 | kColour256 | kGrey256 | kRgb24 | kRgb32},
};

// A value with no row of its own falls back to the first row, bmp, so the callers always get a
// valid reference.
const FormatRow& RowOf(EPictureFormat format) {
    for (const FormatRow& row : kFormats)
        if (row.format == format)
            return row;
    return kFormats[0];
}

}  // namespace

namespace PictureFormats {

bool IsDepthAllowed(EPictureFormat format, EColourDepth depth) {
    return (RowOf(format).allowedDepths & Bit(depth)) != 0;
}

EColourDepth ForcedDepth(EPictureFormat format, EColourDepth depth) {
    if (IsDepthAllowed(format, depth))
        return depth;
    // The fallback must itself be allowed by the table: every row except gif has the 24-bit bit,
    // and gif has 256 colours. A new format without 24-bit colour needs its own case here.
    return format == EPictureFormat::kGif ? EColourDepth::k256Colour : EColourDepth::k24Bit;
}

int DepthBits(EColourDepth depth) {
    switch (depth) {
    case EColourDepth::k16Colour:
        return 4;
    case EColourDepth::k256Colour:
        return 8;
    case EColourDepth::k256Grey:
        return 8;
    case EColourDepth::k16Bit:
        return 16;
    case EColourDepth::k24Bit:
        return 24;
    case EColourDepth::k32Bit:
        return 32;
    }
    // Reached only by a value outside the enum, such as a stored number cast to it.
    return 24;
}

// PNG at 1 bit is allowed and stays 1; BMP at 4 bits is refused and becomes 24; GIF at 24 bits
// becomes 8; JPG at 8 bits, grey or not, becomes 24.
int ForcedBits(EPictureFormat format, int bitsPerPixel, bool grey) {
    EColourDepth depth;
    switch (bitsPerPixel) {
    case 1:
    case 4:
        depth = EColourDepth::k16Colour;
        break;
    case 8:
        depth = grey ? EColourDepth::k256Grey : EColourDepth::k256Colour;
        break;
    case 16:
        depth = EColourDepth::k16Bit;
        break;
    case 32:
        depth = EColourDepth::k32Bit;
        break;
    default:
        depth = EColourDepth::k24Bit;
        break;
    }
    const EColourDepth forced = ForcedDepth(format, depth);
    // 1 and 4 bits share one depth, so the caller's own number is returned; DepthBits() would turn
    // 1 into 4.
    if (forced == depth)
        return depth == EColourDepth::k16Colour ? bitsPerPixel : DepthBits(depth);
    return DepthBits(forced);
}

const char* Extension(EPictureFormat format) {
    return RowOf(format).extension;
}

std::vector<std::string> Extensions() {
    std::vector<std::string> names;
    for (const FormatRow& row : kFormats)
        names.emplace_back(row.extension);
    return names;
}

std::optional<EPictureFormat> FormatOfExtension(const std::string& extension) {
    std::string lower = extension;
    // tolower() is undefined for negative values, which a plain char above 127 can be, hence the
    // cast.
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "jpeg")
        return EPictureFormat::kJpg;
    if (lower == "tiff")
        return EPictureFormat::kTif;
    for (const FormatRow& row : kFormats)
        if (lower == row.extension)
            return row.format;
    return std::nullopt;
}

// Meant for bits that ForcedBits() has already settled: a 16-bit choice stays 16 for TGA but
// becomes 24 for TIFF, and other values pass through unchecked.
int StoredBits(EPictureFormat format, int bitsPerPixel) {
    return format == EPictureFormat::kTif && bitsPerPixel == 16 ? 24 : bitsPerPixel;
}

bool HasAlphaChannel(EPictureFormat format) {
    return format == EPictureFormat::kPng || format == EPictureFormat::kTif;
}

bool KeepsTransparency(EPictureFormat format) {
    return HasAlphaChannel(format) || format == EPictureFormat::kGif;
}

}  // namespace PictureFormats
