#pragma once
// The formats GraphicsMagick writes for us: TIFF and PNG. The picture is handed over
// exactly as it is meant to be stored (palette order, depth, transparency), so the library
// only encodes and never quantizes or changes the palette.

#include <cstdint>
#include <string>
#include <vector>

#include "picture/CIndexedPicture.h"
#include "picture/CPicture.h"

namespace MagickWriters {

// `rgb`: packed top-down rows, red-green-blue at 24 bits or with an unassociated alpha
// sample at 32; LZW compressed.
bool Tiff(const CPicture& rgb, int dpi, std::vector<uint8_t>& out, std::string* why);
// 8-bit palette, or 8-bit grey for the grey ramp; with a transparent entry, its colours
// (or grey levels) with an alpha sample, since palette TIFFs hold no transparency.
bool Tiff(const CIndexedPicture& picture, bool greyRamp, int dpi, std::vector<uint8_t>& out, std::string* why);
// 24 bits (RGB) or 32 bits (RGBA: a real alpha channel), `rgb` as for Tiff.
bool Png(const CPicture& rgb, int dpi, int zlibLevel, std::vector<uint8_t>& out, std::string* why);
// Palette at the picture's depth with a tRNS entry for the transparent index, or grey for
// the grey ramp without a transparent level.
bool Png(const CIndexedPicture& picture, bool greyRamp, int dpi, int zlibLevel, std::vector<uint8_t>& out,
         std::string* why);

}  // namespace MagickWriters
