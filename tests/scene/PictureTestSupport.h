#pragma once
// Shared by the picture tests: a private temporary folder, the asymmetric test picture,
// pixel probes and the command-line readers used as independent witnesses.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture/CPicture.h"
#include "tests/support/CTempDir.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"

namespace PictureTestSupport {

// What a shell command printed on standard output; empty when it failed.
inline std::string CommandOutput(const std::string& command) {
    return RunCommand(command).value_or("");
}

struct Rgb {
    int r, g, b;
};

// 37 x 23 (odd, so rows need padding in BMP and PCX): four quadrants of different colours,
// so a flip, a mirror or swapped red and blue all show, and a marker pixel at the top left.
constexpr int kWidth = 37;
constexpr int kHeight = 23;
constexpr Rgb kTopLeft{220, 30, 40};
constexpr Rgb kTopRight{20, 180, 60};
constexpr Rgb kBottomLeft{40, 60, 230};
constexpr Rgb kBottomRight{250, 250, 250};
constexpr Rgb kMarker{10, 20, 30};

inline Rgb ExpectedAt(int x, int y) {
    if (x == 0 && y == 0)
        return kMarker;
    const bool right = x >= kWidth / 2, bottom = y >= kHeight / 2;
    return bottom ? (right ? kBottomRight : kBottomLeft) : (right ? kTopRight : kTopLeft);
}

// The test picture in any layout; rows and colour order only change how it is stored.
inline CPicture MakeTestPicture(ERowOrder rows = ERowOrder::kTopDown, EPixelOrder order = EPixelOrder::kRGB,
                                int bits = 24) {
    CPicture p;
    p.Allocate(kWidth, kHeight, bits, 255);
    p.rows = rows;
    p.order = order;
    for (int y = 0; y < kHeight; ++y) {
        uint8_t* px = p.RowFromTop(y);
        for (int x = 0; x < kWidth; ++x, px += bits / 8) {
            const Rgb c = ExpectedAt(x, y);
            px[0] = uint8_t(order == EPixelOrder::kRGB ? c.r : c.b);
            px[1] = uint8_t(c.g);
            px[2] = uint8_t(order == EPixelOrder::kRGB ? c.b : c.r);
        }
    }
    return p;
}

// Red, green, blue of pixel (x, y) counted from the top, whatever the layout.
inline Rgb PixelAt(const CPicture& p, int x, int y) {
    const uint8_t* px = p.RowFromTop(y) + size_t(x) * size_t(p.BytesPerPixel());
    if (p.bitsPerPixel == 8)
        return Rgb{px[0], px[0], px[0]};
    return p.order == EPixelOrder::kRGB ? Rgb{px[0], px[1], px[2]} : Rgb{px[2], px[1], px[0]};
}

inline ::testing::AssertionResult Near(Rgb expected, Rgb actual, int tolerance) {
    if (std::abs(expected.r - actual.r) <= tolerance && std::abs(expected.g - actual.g) <= tolerance &&
        std::abs(expected.b - actual.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.r << "," << expected.g << "," << expected.b
                                         << ") got (" << actual.r << "," << actual.g << "," << actual.b << ")";
}

// The centres of the four quadrants: far from every edge, so lossy formats are judged there.
struct Probe {
    int x, y;
};
inline std::vector<Probe> QuadrantCentres() {
    return {{kWidth / 4, kHeight / 4},
            {kWidth * 3 / 4, kHeight / 4},
            {kWidth / 4, kHeight * 3 / 4},
            {kWidth * 3 / 4, kHeight * 3 / 4}};
}

inline std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

}  // namespace PictureTestSupport
