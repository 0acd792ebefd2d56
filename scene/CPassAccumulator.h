#pragma once
// Gathers the passes of an anti-aliased render (of a whole picture or of one tile of it)
// and turns them into their average. Passes arrive as GL reads them fastest: BGRA bytes,
// bottom row first, rows packed. The average leaves as a top-down picture in either colour
// order, with or without alpha, or is written into its place in a larger picture.
//
// Memory stays at one read buffer plus, for more than one pass, 16-bit running sums (of
// the three colours, or four values with alpha): each
// pass is read into the same buffer and added into the sums when the next one is asked
// for, so the last pass is averaged straight from the buffer together with the sums (and a
// single pass needs no sums at all). Both keep their memory from one Begin to the next.
// Whole passes are swept on a few threads; bands are left to the caller to spread.

#include <cstdint>
#include <vector>

#include "base/UninitialisedAllocator.h"
#include "picture/CPicture.h"

class CPassAccumulator {
public:
    static constexpr int kMaxPasses = 255;  // 16-bit sums of 8-bit values

    // Starts a render of `passes` (1 to kMaxPasses) passes of width x height, its average
    // to be taken at 24 bits, or at 32 with the passes' alpha averaged too.
    void Begin(int width, int height, int passes, bool keepAlpha);

    // Band by band, as a pass is read: rows [first, first + count) of the current pass
    // (width x count x 4 bytes) are added into the sums; RowsDone ends the pass. Bands are
    // added on the calling thread; different bands may be added from different threads
    // at the same time.
    void AddRows(const uint8_t* rows, int first, int count);
    void RowsDone();
    // Writes rows [first, first + count) of the average of the passes done, and of the
    // rows given as one more pass (not added into the sums; may be null), into `out`
    // (top-down, in its own colour order, at the depth Begin was given) with
    // the passes' bottom-left pixel at column `left` and GL row `bottom` (rows counted
    // from the picture's bottom). The passes must fit. On the calling thread, as AddRows.
    void AverageInto(const uint8_t* lastRows, int first, int count, CPicture& out, int left, int bottom);

    // Or whole passes at a time: where the next pass is to be read (width x height x 4
    // bytes); the one handed out before is added into the sums first.
    uint8_t* NextPass();
    // The pass last handed out by NextPass now holds its pixels.
    void PassDone();
    // Writes the average of all passes (the last one handed out by NextPass included) as
    // a picture of its own at the depth Begin was given.
    void Finish(EPixelOrder order, CPicture& out);

    // Drops the memory kept for the next render.
    void Release();

private:
    void Add(const uint8_t* rows, int first, int count, bool threaded);
    void Average(const uint8_t* lastRows, int first, int count, CPicture& out, int left, int bottom, bool threaded);

    int m_width = 0;
    int m_height = 0;
    int m_passes = 1;
    int m_channels = 3;        // values a pixel in the sums and the average: BGR or BGRA
    int m_done = 0;            // passes added into m_sums
    bool m_passWaits = false;  // m_pass holds a pass read whole, not yet added into m_sums
    std::vector<uint8_t, CUninitialisedAllocator<uint8_t>> m_pass;
    std::vector<uint16_t, CUninitialisedAllocator<uint16_t>> m_sums;  // the first pass sets them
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
