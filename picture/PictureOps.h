#pragma once
// The pixel work between a rendered picture and a file: each step is one call, so the
// export runs them in its own order (resize, grey, colour reduction, transparency, save).
// Every loop runs over whole rows with the layout decided once per picture, never per pixel.

#include <cstdint>
#include <string>

#include "picture/CIndexedPicture.h"
#include "picture/CPicture.h"

namespace PictureOps {

// A picture holding a copy of caller's pixels (e.g. GL's bottom-up RGB or RGBA rows),
// rows packed without padding. Returns an empty picture for a depth other than 8, 24 or 32,
// a size outside the picture limits, or no data.
CPicture MakePicture(const uint8_t* pixels, int width, int height, int bitsPerPixel, EPixelOrder order,
                     ERowOrder rows);

// True when the picture's fields agree with each other and with its pixel buffer.
bool IsValid(const CPicture& picture);
// True for 1, 4 or 8 bits, an index per pixel and a palette that fits the depth.
bool IsValid(const CIndexedPicture& picture);

// Resamples to width x height (a triangle filter as wide as the scale: bilinear when
// enlarging, averaging when shrinking). Keeps the depth, colour order and row order.
bool Resize(CPicture& picture, int width, int height, std::string* why = nullptr);

// Converts to 8-bit grey levels (Rec. 601 weights: 0.299 red, 0.587 green, 0.114 blue);
// alpha is dropped. A grey picture is left as it is.
bool ConvertToGrey(CPicture& picture, std::string* why = nullptr);

// Marks the palette entry of that colour transparent. False (and nothing marked) when the
// palette has no such entry.
bool MarkTransparent(CIndexedPicture& picture, CRgb colour);
// Gives the picture an alpha channel (32 bits): pixels of exactly that colour become fully
// transparent, all others opaque. A grey picture becomes colour first.
bool MarkTransparent(CPicture& picture, CRgb colour, std::string* why = nullptr);

// The palette colours of every pixel as a 24-bit RGB picture, top row first; with
// `keepTransparency` and a transparent entry, a 32-bit picture whose alpha marks it.
CPicture ToTrueColour(const CIndexedPicture& picture, bool keepTransparency = false);
// An 8-bit grey picture as palette indices with the 256-step grey ramp.
CIndexedPicture GreyToIndexed(const CPicture& grey);

// Copies the row `yFromTop` (counted from the top of the picture) into `out` as
// `outBytesPerPixel` (3 or 4) bytes per pixel in `outOrder`; grey is widened, missing alpha
// is 255.
void CopyRow(const CPicture& picture, int yFromTop, uint8_t* out, int outBytesPerPixel, EPixelOrder outOrder);

}  // namespace PictureOps
