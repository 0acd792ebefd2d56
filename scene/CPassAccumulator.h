#pragma once
// Gathers the passes of an anti-aliased render and turns them into their average. Passes
// arrive as GL reads them fastest: BGRA bytes, bottom row first, rows packed. The average
// leaves as a top-down picture in either colour order, with or without alpha.
//
// Memory stays at one read buffer plus, for more than one pass, 16-bit running sums: each
// pass is read into the same buffer and added into the sums when the next one is asked
// for, so the last pass is averaged straight from the buffer together with the sums (and a
// single pass needs no sums at all). Large pictures are swept on a few threads.

#include <cstdint>
#include <vector>

#include "scene/CPicture.h"

class CPassAccumulator {
public:
    static constexpr int kMaxPasses = 255;  // 16-bit sums of 8-bit values

    // Starts a render of `passes` (1 to kMaxPasses) passes of width x height.
    void Begin(int width, int height, int passes);
    // Where the next pass is to be read: width x height x 4 bytes.
    uint8_t* NextPass();
    // The pass last handed out by NextPass now holds its pixels.
    void PassDone();
    // Writes the average of all passes (every pass must be done) in the given colour order,
    // at 32 bits with the passes' alpha averaged too, or at 24 bits without it.
    void Finish(bool keepAlpha, EPixelOrder order, CPicture& out);

    // Drops the memory kept for the next render.
    void Release();

private:
    void FoldPass();

    int m_width = 0;
    int m_height = 0;
    int m_passes = 1;
    int m_inBatch = 0;  // 1 while m_pass holds a pass not yet added into m_sums
    int m_folded = 0;   // passes already added into m_sums
    std::vector<uint8_t> m_pass;
    std::vector<uint16_t> m_sums;
};

namespace PassMath {

// What covers a pixel, found from the same picture rendered over black and over white: the
// white that still shows through is what the scene leaves uncovered, so alpha = 255 minus
// the difference. This holds for anti-aliased edges and for transparent surfaces alike
// (the GL's own alpha does not: it blends alpha like a colour). Both inputs are 24 bits in
// the same order; `out` gets 32 bits in that order with
//   straight: the colours with the black taken back out (alpha not multiplied in), the
//             background colour where nothing covers the pixel;
//   otherwise: the colours as they look over `background` (red, green, blue).
void Matte(const CPicture& overBlack, const CPicture& overWhite, bool straight, const uint8_t background[3],
           CPicture& out);

}  // namespace PassMath
