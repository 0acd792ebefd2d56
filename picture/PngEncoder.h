#pragma once
// True-colour PNG written straight from the picture's 8-bit rows, in whatever row order and
// colour order they are (no import into the imaging library); large pictures are filtered
// and deflated on several threads.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/CPicture.h"

namespace PngEncoder {

// The filtered picture (each row one byte longer than the picture's) is cut into bands of
// whole rows of about this many bytes, at least one row each; bands are deflated in parallel.
constexpr size_t kBandBytes = size_t(1) << 19;

// Whether TrueColour takes the picture: 24 bits written as RGB, 32 bits as RGBA.
bool Takes(const CPicture& picture, bool alpha);
// zlib level 0..9 with the adaptive row filters (PngRowFilter); dpi > 0 is recorded in pHYs.
bool TrueColour(const CPicture& picture, bool alpha, int dpi, int zlibLevel, std::vector<uint8_t>& out,
                std::string* why = nullptr);

}  // namespace PngEncoder
