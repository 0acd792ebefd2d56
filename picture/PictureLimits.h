#pragma once
// Bounds every picture decoder checks before it allocates: a picture file or block can
// claim any size in its header, so the claim is weighed against these first.

#include <cstddef>
#include <cstdint>

// 64 megapixels (8192 x 8192): far beyond the 3000 x 3000 export limit and any texture,
// small enough that a decoded picture (a few hundred megabytes at most) cannot exhaust memory.
constexpr int64_t kMaxPicturePixels = int64_t(64) << 20;
// Largest side accepted; WMF and PCX coordinates are 16-bit, the others are far wider.
constexpr int kMaxPictureSide = 65535;
// Largest picture file read into memory for decoding (an uncompressed 64-megapixel
// picture at 32 bits per pixel is 256 MiB).
constexpr size_t kMaxPictureFileBytes = size_t(512) << 20;

inline bool FitsPictureLimits(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}
