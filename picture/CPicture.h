#pragma once
// The in-memory picture every part of the picture layer works on: 8 bits per pixel (grey),
// 24 (three colour bytes) or 32 (three colour bytes and alpha), rows packed without padding
// beyond bytesPerLine. Colour order and row order are explicit so that callers hand pixels
// to GL (bottom row first, RGB) or to encoders (top row first) without guessing.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/UninitialisedAllocator.h"

enum class EPixelOrder : int32_t {
    kBGR = 0,  // blue, green, red (the order of Windows bitmaps)
    kRGB = 2,  // red, green, blue (the order GL and the texture node take)
};

enum class ERowOrder : int32_t {
    kBottomUp = 0,  // first row in memory is the bottom of the picture (GL's order)
    kTopDown = 1,   // first row in memory is the top (the order files decode in)
};

using CPixelBytes = std::vector<uint8_t, CUninitialisedAllocator<uint8_t>>;

struct CPicture {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;  // 8, 24 or 32
    int bytesPerLine = 0;  // width * bitsPerPixel / 8
    EPixelOrder order = EPixelOrder::kRGB;
    ERowOrder rows = ERowOrder::kTopDown;
    // bytesPerLine * height bytes; growing it leaves the new bytes unset (Allocate sets them)
    CPixelBytes pixels;

    bool IsEmpty() const { return pixels.empty(); }
    int BytesPerPixel() const { return bitsPerPixel / 8; }
    uint8_t* Row(int y) { return pixels.data() + size_t(y) * bytesPerLine; }
    const uint8_t* Row(int y) const { return pixels.data() + size_t(y) * bytesPerLine; }
    // Row y counted from the top of the picture, whatever the row order.
    const uint8_t* RowFromTop(int y) const { return Row(rows == ERowOrder::kTopDown ? y : height - 1 - y); }
    uint8_t* RowFromTop(int y) { return Row(rows == ERowOrder::kTopDown ? y : height - 1 - y); }

    // Allocates width x height at the given depth, every byte set to `fill`.
    void Allocate(int w, int h, int bits, uint8_t fill = 0);
    void Clear() { *this = CPicture(); }
    // Reorders the rows in place (no-op when already in that order).
    void SetRowOrder(ERowOrder r);
    // Swaps red and blue in place (no-op for 8 bits or when already in that order).
    void SetPixelOrder(EPixelOrder o);
};
