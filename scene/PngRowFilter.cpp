/*
 * Chooses a PNG filter for one row by trying them all. FilterRow computes the Sub, Up, Average and
 * Paeth candidates into the scratch, weighs them and the raw row with Cost, and writes the
 * cheapest after its filter byte. Each call overwrites the scratch, so two threads must not share
 * one.
 */
#include "scene/PngRowFilter.h"

#include <cstdlib>
#include <cstring>

namespace PngRowFilter {

namespace {

// A filtered byte read as signed, made positive: min(v, 256 - v).
size_t Cost(const uint8_t* d, size_t n) {
    size_t sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t v = d[i], negated = uint8_t(-v);
        sum += v < negated ? v : negated;
    }
    return sum;
}

// a: the byte one pixel to the left, b: above, c: above and to the left.
inline uint8_t Paeth(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    // The order a, b, c on ties is part of the PNG format, because a decoder repeats the same
    // choice. With a = 10, b = 20, c = 10 the distances are 10, 0, 10 and b wins.
    return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

void Sub(const uint8_t* row, size_t n, size_t bpp, uint8_t* out) {
    std::memcpy(out, row, bpp < n ? bpp : n);
    // Differences wrap modulo 256: 3 - 5 is stored as 254, and a decoder's 254 + 5 wraps back to
    // 3.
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
    // The sum needs more than 8 bits: 200 + 100 halves to 150, where a wrapped byte would give 22.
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
    // The first row has nothing above it; PNG defines the missing row as zeros.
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
        // Strictly less, so a tie keeps the earlier filter, with None first.
        if (cost < bestCost)
            best = f, bestRow = scratch.Candidate(f), bestCost = cost;
    }
    // The enum's value goes out as the filter byte itself, so out needs rowBytes + 1 bytes.
    out[0] = uint8_t(best);
    std::memcpy(out + 1, bestRow, rowBytes);
    return best;
}

}  // namespace PngRowFilter
