#pragma once
// PNG's per-row filters (filter method 0) and the choice between them. A row's filter reads
// only the unfiltered row above it, so any band of rows can be filtered on its own.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace PngRowFilter {

enum class EFilter : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

// Scratch rows for the candidates, kept between rows so a band allocates them once.
class CScratch {
public:
    explicit CScratch(size_t rowBytes);
    uint8_t* Candidate(EFilter f) { return m_rows.data() + (size_t(f) - 1) * m_rowBytes; }
    const uint8_t* Zeros() const { return m_zeros.data(); }

private:
    size_t m_rowBytes;
    std::vector<uint8_t> m_rows;   // Sub, Up, Average and Paeth, one after the other
    std::vector<uint8_t> m_zeros;  // the row "above" the first one
};

// The filter whose output has the smallest sum of bytes read as signed (|-128..127|), the
// first of None, Sub, Up, Average, Paeth on a tie; the adaptive choice libpng makes with all
// filters enabled. Writes the filter type byte and the filtered row to out (rowBytes + 1).
// above is the unfiltered row above, nullptr for the first row.
EFilter FilterRow(const uint8_t* row, const uint8_t* above, size_t rowBytes, size_t bytesPerPixel, CScratch& scratch,
                  uint8_t* out);

}  // namespace PngRowFilter
