#pragma once
// The formats GraphicsMagick writes for us: TIFF and PNG, through its module (see
// IMagickCodec.h), opened at the first call. The picture is handed over exactly as it is
// meant to be stored (palette order, depth, transparency), so the library only encodes and
// never quantizes or changes the palette.

#include <cstdint>
#include <string>
#include <vector>

#include "picture/CIndexedPicture.h"
#include "picture/CPicture.h"

namespace MagickEncoders {

// 24 bits per pixel, or 32 (RGB with an unassociated alpha sample), LZW compressed.
bool Tiff(const CPicture& picture, int bitsPerPixel, int dpi, std::vector<uint8_t>& out, std::string* why);
// 8-bit palette, or 8-bit grey for the grey ramp; with a transparent entry, its colours
// (or grey levels) with an alpha sample, since palette TIFFs hold no transparency.
bool Tiff(const CIndexedPicture& picture, int dpi, std::vector<uint8_t>& out, std::string* why);
// 24 bits (RGB) or 32 bits (RGBA: a real alpha channel).
bool Png(const CPicture& picture, int bitsPerPixel, int dpi, int zlibLevel, std::vector<uint8_t>& out,
         std::string* why);
// Palette at the picture's depth with a tRNS entry for the transparent index, or grey for
// the grey ramp without a transparent level.
bool Png(const CIndexedPicture& picture, int dpi, int zlibLevel, std::vector<uint8_t>& out, std::string* why);

}  // namespace MagickEncoders
