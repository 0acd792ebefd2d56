// The row filter's choice on rows made for one filter each, and its output undone by PNG's
// reconstruction, which readers apply, gives back the row.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "picture/PngRowFilter.h"

using PngRowFilter::EFilter;

namespace {

constexpr size_t kBytesPerPixel = 3;
constexpr size_t kRowBytes = 7 * kBytesPerPixel;

using Row = std::vector<uint8_t>;

Row Made(int (*value)(int x, int y), int y) {
    Row row(kRowBytes);
    for (size_t i = 0; i < kRowBytes; ++i)
        row[i] = uint8_t(value(int(i / kBytesPerPixel), y) + int(i % kBytesPerPixel) * 50);
    return row;
}

// PNG's reconstruction of a filtered row, as a reader does it.
Row Reconstructed(const uint8_t* filtered, const Row& above) {
    const auto type = EFilter(filtered[0]);
    Row row(kRowBytes);
    for (size_t i = 0; i < kRowBytes; ++i) {
        const int a = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0, b = above[i],
                  c = i >= kBytesPerPixel ? above[i - kBytesPerPixel] : 0;
        int predicted = 0;
        switch (type) {
        case EFilter::kNone:
            break;
        case EFilter::kSub:
            predicted = a;
            break;
        case EFilter::kUp:
            predicted = b;
            break;
        case EFilter::kAverage:
            predicted = (a + b) / 2;
            break;
        case EFilter::kPaeth: {
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            break;
        }
        }
        row[i] = uint8_t(filtered[1 + i] + predicted);
    }
    return row;
}

}  // namespace

// Each byte the mean of its left and upper neighbours: what Average predicts exactly.
Row MeanOfLeftAndAbove(const Row& above) {
    Row row(kRowBytes);
    for (size_t i = 0; i < kRowBytes; ++i)
        row[i] = uint8_t(((i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0) + above[i]) / 2);
    return row;
}

TEST(PngRowFilter, PicksTheFilterThatLeavesTheSmallestBytesAndItsOutputReconstructs) {
    struct Case {
        const char* name;
        Row above, row;
        EFilter expected;
    };
    const auto steep = [](int x, int y) { return 9 * x + 77 * y * y; };
    const auto repeated = [](int x, int) { return (x * 97) % 256; };
    const auto product = [](int x, int y) { return 3 * x * y; };
    const Row flat(kRowBytes, 0);
    const Case cases[] = {
        // Flat: None already costs nothing and wins the ties.
        {"flat", flat, flat, EFilter::kNone},
        {"steep ramp across, far from the row above", Made(steep, 4), Made(steep, 5), EFilter::kSub},
        {"each row like the one above", Made(repeated, 4), Made(repeated, 5), EFilter::kUp},
        {"each byte the mean of left and above", Made(steep, 4), MeanOfLeftAndAbove(Made(steep, 4)),
         EFilter::kAverage},
        {"a product surface", Made(product, 4), Made(product, 5), EFilter::kPaeth},
    };
    PngRowFilter::CScratch scratch(kRowBytes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row out(kRowBytes + 1);
        EXPECT_EQ(
            PngRowFilter::FilterRow(c.row.data(), c.above.data(), kRowBytes, kBytesPerPixel, scratch, out.data()),
            c.expected);
        EXPECT_EQ(EFilter(out[0]), c.expected);
        EXPECT_EQ(Reconstructed(out.data(), c.above), c.row);
    }
}

TEST(PngRowFilter, TheFirstRowIsFilteredAgainstZeros) {
    // Against a zero row above, Average halves the pixel to the left: exact for a row that
    // halves from pixel to pixel.
    const Row zeros(kRowBytes, 0);
    Row row(kRowBytes);
    for (size_t i = 0; i < kRowBytes; ++i)
        row[i] = uint8_t(240 >> (i / kBytesPerPixel));
    PngRowFilter::CScratch scratch(kRowBytes);
    Row out(kRowBytes + 1);
    EXPECT_EQ(PngRowFilter::FilterRow(row.data(), nullptr, kRowBytes, kBytesPerPixel, scratch, out.data()),
              EFilter::kAverage);
    EXPECT_EQ(Reconstructed(out.data(), zeros), row);
}
