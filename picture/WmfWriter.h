#pragma once
// Windows metafiles are written by this small writer of our own (no library here writes
// them): a placeable metafile whose only drawing record is a StretchDIBits of the picture
// as a packed DIB, framed in logical units of one pixel with `dpi` units per inch, so the
// reader places it at the picture's size in inches.

#include <cstdint>
#include <vector>

#include "picture/CIndexedPicture.h"
#include "picture/CPicture.h"

namespace WmfWriter {

constexpr int kDefaultDpi = 96;
// Metafile coordinates are signed 16-bit numbers.
constexpr int kMaxSide = 32767;

// True colour at 24 bits per pixel.
std::vector<uint8_t> Encode(const CPicture& picture, int dpi);
// Palette indices at the picture's 1, 4 or 8 bits per pixel.
std::vector<uint8_t> Encode(const CIndexedPicture& picture, int dpi);
// The metafile around a packed DIB of width x height pixels; empty when the size does not
// fit the metafile's coordinates or the DIB is empty.
std::vector<uint8_t> EncodeDib(const std::vector<uint8_t>& packedDib, int width, int height, int dpi);

}  // namespace WmfWriter
