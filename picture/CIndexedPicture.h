#pragma once
// A picture after colour reduction: one palette index per pixel, top row first, and the
// palette itself. Grey pictures travel the same way with a 256-entry grey ramp, so every
// writer has exactly two inputs: true colour (CPicture) or palette indices (this).

#include <cstddef>
#include <cstdint>
#include <vector>

struct CRgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const CRgb& o) const { return red == o.red && green == o.green && blue == o.blue; }
    bool operator!=(const CRgb& o) const { return !(*this == o); }
};

struct CIndexedPicture {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 8;          // 1, 4 or 8: the depth the file is written at
    std::vector<CRgb> palette;     // at most 1 << bitsPerPixel entries
    std::vector<uint8_t> indices;  // width * height, top row first
    int transparentIndex = -1;     // palette entry shown as transparent, -1 for none

    bool IsEmpty() const { return indices.empty(); }
    const uint8_t* Row(int y) const { return indices.data() + size_t(y) * size_t(width); }
    uint8_t* Row(int y) { return indices.data() + size_t(y) * size_t(width); }
    // True when the palette is the 256-step grey ramp (entry i is (i, i, i)).
    bool IsGreyRamp() const;
};
