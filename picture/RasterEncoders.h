#pragma once
// Encoders of our own for the simple uncompressed-or-RLE formats: BMP (a file header in
// front of the packed DIB), TGA (the only way to get its 16-bit 5-5-5 form) and PCX (the
// only way to get its 16-colour four-plane form). Each returns the complete file, or
// nothing for an invalid picture or depth; the caller has already applied the depth rule.

#include <cstdint>
#include <vector>

#include "picture/CIndexedPicture.h"
#include "picture/CPicture.h"

namespace RasterEncoders {

// 24 or 32 bits per pixel.
std::vector<uint8_t> Bmp(const CPicture& picture, int bitsPerPixel, int dpi);
// The headers of that file (file header and info header), which its rows follow as
// PackedDib::TrueColourRow gives them; empty for an invalid picture or depth.
std::vector<uint8_t> BmpHeaders(const CPicture& picture, int bitsPerPixel, int dpi);
// 1, 4 or 8 bits per pixel, as the picture says.
std::vector<uint8_t> Bmp(const CIndexedPicture& picture, int dpi);

// 16 (5-5-5), 24 or 32 (with alpha) bits per pixel, bottom-up, uncompressed.
std::vector<uint8_t> Tga(const CPicture& picture, int bitsPerPixel);
// 8-bit colour-mapped, or 8-bit grey when the palette is the grey ramp.
std::vector<uint8_t> Tga(const CIndexedPicture& picture);

// 24 bits per pixel as three planes.
std::vector<uint8_t> Pcx(const CPicture& picture, int dpi);
// 4 bits (four one-bit planes, palette in the header) or 8 bits (one plane, 256-entry
// palette at the end); two-colour pictures are written in the 4-bit form, because readers
// show one-bit PCX files in black and white.
std::vector<uint8_t> Pcx(const CIndexedPicture& picture, int dpi);

}  // namespace RasterEncoders
