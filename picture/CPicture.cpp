/*
 * Sizes the pixel buffer and reorders rows or colours in place.
 */
#include "picture/CPicture.h"

#include <algorithm>
#include <utility>

// Leaves rows and order as they were.
void CPicture::Allocate(int w, int h, int bits, uint8_t fill) {
    width = w;
    height = h;
    bitsPerPixel = bits;
    bytesPerLine = w * (bits / 8);
    pixels.assign(size_t(bytesPerLine) * size_t(h), fill);
}

void CPicture::SetRowOrder(ERowOrder r) {
    if (r == rows)
        return;
    // An odd middle row stays put: height 5 swaps 0-4 and 1-3.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(Row(top), Row(top) + bytesPerLine, Row(bottom));
    rows = r;
}

void CPicture::SetPixelOrder(EPixelOrder o) {
    // Below 24 bits even the order field stays unchanged.
    if (o == order || bitsPerPixel < 24) {
        if (bitsPerPixel >= 24)
            order = o;
        return;
    }
    const int step = BytesPerPixel();
    for (int y = 0; y < height; ++y) {
        uint8_t* p = Row(y);
        // Alpha, p[3], stays put.
        for (int x = 0; x < width; ++x, p += step)
            std::swap(p[0], p[2]);
    }
    order = o;
}
