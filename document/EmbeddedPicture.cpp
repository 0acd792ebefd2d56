/*
 * Computes an embedded picture's pixel size from its extent, then shrinks it until its area is
 * below a budget chosen by memory size. PhysicalMemory reports zero when a query fails, which
 * selects the smallest budget.
 */
#include "document/EmbeddedPicture.h"

#include <unistd.h>

#include <cmath>

namespace EmbeddedPicture {

int64_t PixelBudget(uint64_t memory) {
    if (memory > 65000000)
        return 2500000;
    if (memory > 48000000)
        return 1800000;
    if (memory > 32000000)
        return 1250000;
    return 900000;
}

int64_t HimetricToPixels(int64_t himetric, int dpi) {
    // Rounded half away from zero, in floating point so large extents cannot overflow.
    return int64_t(std::llround(double(himetric) * double(dpi) / double(kHimetricPerInch)));
}

CSize PictureSize(int64_t extentWidth, int64_t extentHeight, int resolution, int deviceDpi, uint64_t memory) {
    CSize s;
    if (deviceDpi <= 0)
        return s;
    // Multiplied before dividing, in integers, so that 192 pixels at 40 dpi give exactly 80.
    s.width = HimetricToPixels(extentWidth, deviceDpi) * resolution / deviceDpi;
    s.height = HimetricToPixels(extentHeight, deviceDpi) * resolution / deviceDpi;
    const double budget = double(PixelBudget(memory));
    // An area equal to the budget still shrinks, and a side of zero ends the loop. With a budget
    // of 900,000, 1200 x 900 goes to 1139 x 854 and then 1082 x 811, where it stops.
    while (s.width > 0 && s.height > 0 && double(s.width) * double(s.height) >= budget) {
        s.width = int64_t(double(s.width) * double(kShrinkStep));
        s.height = int64_t(double(s.height) * double(kShrinkStep));
    }
    return s;
}

uint64_t PhysicalMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return uint64_t(pages) * uint64_t(pageSize);
}

}  // namespace EmbeddedPicture
