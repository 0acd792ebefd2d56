#pragma once
// True-colour PNG written straight from the picture's 8-bit rows, in whatever row order and
// colour order they are (no import into the imaging library); large pictures are filtered
// and deflated on several threads.

#include <cstdint>
#include <string>
#include <vector>

#include "scene/CPicture.h"

namespace PngEncoder {

// Whether TrueColour takes the picture: 24 bits written as RGB, 32 bits as RGBA.
bool Takes(const CPicture& picture, bool alpha);
// zlib level 0..9 with the adaptive row filters (PngRowFilter); dpi > 0 is recorded in pHYs.
bool TrueColour(const CPicture& picture, bool alpha, int dpi, int zlibLevel, std::vector<uint8_t>& out,
                std::string* why = nullptr);

}  // namespace PngEncoder
