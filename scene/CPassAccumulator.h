#pragma once
// Gathers the passes of an anti-aliased render and turns them into their average. Passes
// arrive as GL reads them fastest: BGRA bytes, bottom row first, rows packed. The average
// leaves as a top-down picture in either colour order, with or without alpha.
//
// The averaging is memory-bound, so it is arranged to touch each byte as few times as
// possible: up to kBatch passes are kept as read and averaged in one sweep at the end.
// Only renders of more passes fold each full batch into 16-bit sums on the way. Large
// pictures are swept on a few threads.

#include <array>
#include <cstdint>
#include <vector>

#include "scene/CPicture.h"

class CPassAccumulator {
public:
    static constexpr int kMaxPasses = 255;  // 16-bit sums of 8-bit values
    static constexpr int kBatch = 4;

    enum class Alpha {
        kNone,      // 24 bits: the colours as rendered over the background
        kCoverage,  // 32 bits: the same colours, alpha = how much of the pixel the scene covers
        kStraight,  // 32 bits: alpha as above, colours with the background taken back out
    };

    // Starts a render of `passes` (1 to kMaxPasses) passes of width x height.
    void Begin(int width, int height, int passes);
    // Where the next pass is to be read: width x height x 4 bytes.
    uint8_t* NextPass();
    // The pass last handed out by NextPass now holds its pixels.
    void PassDone();
    // Writes the average of all passes (every pass must be done) in the given colour order.
    // `background` is the clear colour as blue, green, red bytes; only kStraight uses it.
    void Finish(Alpha alpha, PixelOrder order, const uint8_t background[3], CPicture& out);

    // Drops the memory kept for the next render.
    void Release();

private:
    void FoldBatch();

    int m_width = 0;
    int m_height = 0;
    int m_passes = 1;
    int m_inBatch = 0;  // passes held in m_batch
    int m_folded = 0;   // passes already added into m_sums
    std::array<std::vector<uint8_t>, kBatch> m_batch;
    std::vector<uint16_t> m_sums;
};

namespace PassMath {

// The colour a pixel had before it was blended over the background: `sum` of a channel and
// `alphaSum` of alpha over `passes` passes, `background` the clear colour's channel. Pixels
// the scene never covers keep the background.
uint8_t Unblend(uint32_t sum, uint32_t alphaSum, int passes, uint8_t background);

}  // namespace PassMath
