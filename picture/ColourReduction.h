#pragma once
// Colour reduction to 2, 16 or 256 colours for the palette formats. The optimized palette
// comes from libimagequant; the web-safe palette is the fixed 6 x 6 x 6 cube of multiples
// of 51. Both dither (error diffusion), so rendered shading does not band.
//
// A fixed colour (the backdrop, when the export makes it transparent) is always palette
// entry 0, and exactly the pixels of that colour use it: dithering never scatters it into
// the objects and never leaves a stray backdrop pixel in another entry, so marking entry 0
// transparent cuts out the background and nothing else.

#include <optional>
#include <string>
#include <vector>

#include "picture/CIndexedPicture.h"
#include "picture/CPicture.h"

namespace ColourReduction {

enum class EPaletteKind {
    kOptimized,  // chosen for the picture
    kWebSafe,    // the 216 web-safe colours; 256 colours only (fewer bits use kOptimized)
};

// The dithering of a large picture runs on up to this many threads; the result does not
// depend on the number.
constexpr unsigned kReductionThreads = 6;

// Reduces to at most 1 << bitsPerPixel colours (bits 1, 4 or 8).
bool Reduce(const CPicture& picture, int bitsPerPixel, EPaletteKind kind, const std::optional<CRgb>& fixedColour,
            CIndexedPicture& out, std::string* why = nullptr, unsigned maxThreads = kReductionThreads);

// One optimized palette for several pictures (the frames of an animation), chosen from
// samples of every one of them, so the same colour maps the same way in each. A fixed colour
// is entry 0, as for Reduce.
bool SharedPalette(const std::vector<const CPicture*>& pictures, int bitsPerPixel,
                   const std::optional<CRgb>& fixedColour, std::vector<CRgb>& palette, std::string* why = nullptr);
// Maps the picture onto a palette SharedPalette chose (with the same fixed colour), with
// the same dithering as Reduce.
bool Map(const CPicture& picture, int bitsPerPixel, const std::vector<CRgb>& palette,
         const std::optional<CRgb>& fixedColour, CIndexedPicture& out, std::string* why = nullptr,
         unsigned maxThreads = kReductionThreads);

// The 216 web-safe colours, red slowest, blue fastest.
std::vector<CRgb> WebSafePalette();

}  // namespace ColourReduction
