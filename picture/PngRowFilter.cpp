#include "picture/PngRowFilter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace PngRowFilter {

namespace {

// The sum of the bytes read as signed and made positive: min(v, 256 - v) each. The inner
// sums stay in 32 bits (at most 128 a byte), which vectorises better than 64.
size_t Cost(const uint8_t* d, size_t n) {
    constexpr size_t kBlock = size_t(1) << 24;
    size_t sum = 0;
    for (size_t start = 0; start < n; start += kBlock) {
        const size_t end = std::min(n, start + kBlock);
        uint32_t block = 0;
        for (size_t i = start; i < end; ++i) {
            const uint8_t v = d[i], negated = uint8_t(-v);
            block += v < negated ? v : negated;
        }
        sum += block;
    }
    return sum;
}

// a: the byte one pixel to the left, b: above, c: above and to the left. In 16 bits, so
// the loops over a row vectorise eight bytes to a lane group rather than four.
inline uint8_t Paeth(int16_t a, int16_t b, int16_t c) {
    const int16_t p = int16_t(b - c), q = int16_t(a - c), r = int16_t(p + q);
    const int16_t pa = p < 0 ? int16_t(-p) : p, pb = q < 0 ? int16_t(-q) : q, pc = r < 0 ? int16_t(-r) : r;
    return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

void Sub(const uint8_t* row, size_t n, size_t bpp, uint8_t* out) {
    std::memcpy(out, row, bpp < n ? bpp : n);
    for (size_t i = bpp; i < n; ++i)
        out[i] = uint8_t(row[i] - row[i - bpp]);
}

void Up(const uint8_t* row, const uint8_t* above, size_t n, uint8_t* out) {
    for (size_t i = 0; i < n; ++i)
        out[i] = uint8_t(row[i] - above[i]);
}

void Average(const uint8_t* row, const uint8_t* above, size_t n, size_t bpp, uint8_t* out) {
    for (size_t i = 0; i < bpp && i < n; ++i)
        out[i] = uint8_t(row[i] - (above[i] >> 1));
    for (size_t i = bpp; i < n; ++i)
        out[i] = uint8_t(row[i] - ((unsigned(row[i - bpp]) + above[i]) >> 1));
}

void Paeth(const uint8_t* row, const uint8_t* above, size_t n, size_t bpp, uint8_t* out) {
    for (size_t i = 0; i < bpp && i < n; ++i)
        out[i] = uint8_t(row[i] - above[i]);  // Paeth(0, b, 0) is b
    for (size_t i = bpp; i < n; ++i)
        out[i] = uint8_t(row[i] - Paeth(row[i - bpp], above[i], above[i - bpp]));
}

}  // namespace

CScratch::CScratch(size_t rowBytes) : m_rowBytes(rowBytes), m_rows(4 * rowBytes), m_zeros(rowBytes, 0) {}

EFilter FilterRow(const uint8_t* row, const uint8_t* above, size_t rowBytes, size_t bytesPerPixel, CScratch& scratch,
                  uint8_t* out) {
    if (!above)
        above = scratch.Zeros();
    Sub(row, rowBytes, bytesPerPixel, scratch.Candidate(EFilter::kSub));
    Up(row, above, rowBytes, scratch.Candidate(EFilter::kUp));
    Average(row, above, rowBytes, bytesPerPixel, scratch.Candidate(EFilter::kAverage));
    Paeth(row, above, rowBytes, bytesPerPixel, scratch.Candidate(EFilter::kPaeth));
    EFilter best = EFilter::kNone;
    const uint8_t* bestRow = row;
    size_t bestCost = Cost(row, rowBytes);
    for (EFilter f : {EFilter::kSub, EFilter::kUp, EFilter::kAverage, EFilter::kPaeth}) {
        const size_t cost = Cost(scratch.Candidate(f), rowBytes);
        if (cost < bestCost)
            best = f, bestRow = scratch.Candidate(f), bestCost = cost;
    }
    out[0] = uint8_t(best);
    std::memcpy(out + 1, bestRow, rowBytes);
    return best;
}

}  // namespace PngRowFilter
