#pragma once
// The packed device-independent bitmap: a 40-byte BITMAPINFOHEADER, the colour table
// (palette depths only), then the rows bottom-up, blue-green-red, each padded to 4 bytes.
// It is the clipboard's bitmap, the body of BMP files and the picture inside WMF files.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/CIndexedPicture.h"
#include "picture/CPicture.h"

namespace PackedDib {

constexpr size_t kInfoHeaderBytes = 40;

// True colour at 24 or 32 bits per pixel (32: blue, green, red, alpha); a grey picture is
// widened to colour. dpi > 0 is recorded as pixels per metre. Empty for an invalid picture
// or depth.
std::vector<uint8_t> FromPicture(const CPicture& picture, int bitsPerPixel, int dpi);
// Palette indices at the picture's 1, 4 or 8 bits per pixel, with a colour table of
// 1 << bits entries (unused ones black). Empty for an invalid picture.
std::vector<uint8_t> FromIndexed(const CIndexedPicture& picture, int dpi);

// The BITMAPINFOHEADER alone, of a true-colour picture at 24 or 32 bits.
std::vector<uint8_t> TrueColourInfoHeader(int width, int height, int bitsPerPixel, int dpi);
// Row y of the stored rows (0 the bottom one) of a true-colour DIB, padding included:
// Stride(width, bitsPerPixel) bytes.
void TrueColourRow(const CPicture& picture, int bitsPerPixel, int y, uint8_t* out);

// Bytes per row of `width` pixels at `bitsPerPixel`, padded to 4 bytes.
size_t Stride(int width, int bitsPerPixel);
// Pixels per metre for a resolution in dots per inch (rounded).
int32_t PixelsPerMetre(int dpi);

}  // namespace PackedDib
