#pragma once
// The size of a document's embedded picture: its extent (hundredths of a millimetre) on a
// screen of kScreenDpi, at the document's embedded resolution, shrunk in 5 % steps until it
// fits the memory budget. COrviaSrvrItem draws this picture for the picture file of an
// embedded document and for the command-line tool's render command.

#include <cstdint>

namespace EmbeddedPicture {

constexpr int kScreenDpi = 96;
constexpr int kHimetricPerInch = 2540;
// The factor is the single-precision 0.95 and the product is taken exactly before it is
// truncated: 1200 steps down to 1139 (the float product would round to 1140 first).
constexpr float kShrinkStep = 0.95f;

struct CSize {
    int64_t width = 0;
    int64_t height = 0;
};

// The pixel budget for installed memory of that many bytes: 2,500,000 above 65,000,000;
// 1,800,000 above 48,000,000; 1,250,000 above 32,000,000; otherwise 900,000.
int64_t PixelBudget(uint64_t physicalMemoryBytes);

// Hundredths of a millimetre to device pixels, rounded as the system's conversion does.
int64_t HimetricToPixels(int64_t himetric, int dpi);

// w := truncate(pixels / dpi x resolution), the same for h; then while w x h is at least
// the budget, both become truncate(x 0.95).
CSize PictureSize(int64_t extentWidth, int64_t extentHeight, int resolution, int deviceDpi,
                  uint64_t physicalMemoryBytes);

// The machine's physical memory in bytes (0 when unknown).
uint64_t PhysicalMemory();

}  // namespace EmbeddedPicture
