/*
 * Averages several renders of one picture into 8-bit pixels, and derives alpha from a render over
 * black and one over white. After Begin, whole passes go through NextPass and PassDone and end in
 * Finish, while bands of rows go through AddRows and RowsDone and end in AverageInto. Earlier
 * passes are added into 16-bit sums; the last is read straight from its own pixels during the
 * division, so a single pass needs no sums. Large sweeps are split across threads, except on the
 * band path.
 */
#include "scene/CPassAccumulator.h"

#include <algorithm>
#include <thread>

#include "base/ParallelTasks.h"

namespace {

// Below this many bytes touched a sweep is faster on one thread than threads cost.
constexpr size_t kThreadedWork = size_t(4) << 20;
constexpr unsigned kMaxThreads = 6;

// Runs fn(first, last) over [0, count) in contiguous blocks, on a few threads when the
// sweep is large.
template <class Fn>
void ForEachBlock(int count, size_t work, const Fn& fn, bool threaded = true) {
    unsigned threads = std::min(kMaxThreads, std::max(1u, std::thread::hardware_concurrency()));
    if (!threaded || work < kThreadedWork || count < int(threads) * 2)
        threads = 1;
    // Rounded up so that the blocks cover every row: 13 rows on 6 threads give blocks of 3, the
    // fifth holds only row 12, and the sixth would start at 15, past the end, and is skipped
    // below.
    const int block = (count + int(threads) - 1) / int(threads);
    RunParallelTasks(int(threads), threads, [&](int t) {
        const int first = t * block;
        const int last = std::min(count, first + block);
        if (first < last)
            fn(first, last);
    });
}

// Rounded division by the pass count: a shift for powers of two (1, 2, 4 passes, the
// usual ones), a multiplication otherwise. Both vectorise.
struct CShiftDivide {
    // Half the pass count makes the shift round to nearest: with 4 passes both fields are 2, so a
    // sum of 10 gives 12 >> 2 = 3, and the largest sum, 1020, gives 255.
    uint32_t half;
    int shift;
    uint8_t operator()(uint32_t v) const { return uint8_t((v + half) >> shift); }
};
struct CScaleDivide {
    float scale;
    uint8_t operator()(uint32_t v) const { return uint8_t(float(v) * scale + 0.5f); }
};

struct CRowSources {
    // Either pointer may be null, but only if the row function was picked without that source.
    const uint16_t* sums = nullptr;
    const uint8_t* pass = nullptr;
};

// One row of the average of the sums of the earlier passes and one more pass: pass pixels
// are 4 bytes (BGRA), sums and destination pixels kDstStep values (BGR, or BGRA when alpha
// is kept), red and blue swapped for kRgb. Everything the loop needs is a compile-time
// constant so that it vectorises.
template <bool kSums, bool kPass, int kDstStep, int kChannels, bool kRgb, class Divide>
void AverageRow(uint8_t* __restrict dst, const CRowSources& src, int width, Divide divide) {
    const uint16_t* __restrict sums = src.sums;
    const uint8_t* __restrict pass = src.pass;
    for (int x = 0; x < width; ++x) {
        for (int c = 0; c < kChannels; ++c) {
            uint32_t v = 0;
            if constexpr (kPass)
                v += pass[x * 4 + c];
            if constexpr (kSums)
                v += sums[x * kDstStep + c];
            const int to = kRgb && c < 3 ? 2 - c : c;
            dst[x * kDstStep + to] = divide(v);
        }
    }
}

using RowFunction = void (*)(uint8_t*, const CRowSources&, int, const CShiftDivide&, const CScaleDivide&);

template <bool kSums, bool kPass, int kDstStep, bool kRgb, bool kShift>
void AverageRowAs(uint8_t* dst, const CRowSources& src, int width, const CShiftDivide& shift,
                  const CScaleDivide& scale) {
    if constexpr (kShift)
        AverageRow<kSums, kPass, kDstStep, kDstStep, kRgb>(dst, src, width, shift);
    else
        AverageRow<kSums, kPass, kDstStep, kDstStep, kRgb>(dst, src, width, scale);
}

template <bool kSums, bool kPass, int kDstStep, bool kRgb>
RowFunction PickByDivide(bool shift) {
    return shift ? &AverageRowAs<kSums, kPass, kDstStep, kRgb, true>
                 : &AverageRowAs<kSums, kPass, kDstStep, kRgb, false>;
}

// Sums, the one more pass, or both (a render has at least one pass).
template <int kDstStep, bool kRgb>
RowFunction PickBySources(bool sums, bool pass, bool shift) {
    if (!pass)
        return PickByDivide<true, false, kDstStep, kRgb>(shift);
    return sums ? PickByDivide<true, true, kDstStep, kRgb>(shift) : PickByDivide<false, true, kDstStep, kRgb>(shift);
}

// Turns the run-time choices into one compiled variant, once per sweep, so the pixel loops hold no
// such tests.
RowFunction PickRow(bool alpha, bool rgb, bool sums, bool pass, bool shift) {
    if (alpha)
        return rgb ? PickBySources<4, true>(sums, pass, shift) : PickBySources<4, false>(sums, pass, shift);
    return rgb ? PickBySources<3, true>(sums, pass, shift) : PickBySources<3, false>(sums, pass, shift);
}

// Adds `pixels` BGRA pass pixels into sums of kChannels values a pixel (the first pass
// sets them).
template <int kChannels>
void FoldPixels(uint16_t* __restrict sums, const uint8_t* __restrict pass, size_t pixels, bool first) {
    // Assigning on the first pass means that sums left from an earlier render need no clearing.
    if (first) {
        for (size_t x = 0; x < pixels; ++x)
            for (int c = 0; c < kChannels; ++c)
                sums[x * kChannels + c] = pass[x * 4 + c];
    } else {
        // A 16-bit sum holds at most 257 passes of 255 (65535); more would wrap.
        for (size_t x = 0; x < pixels; ++x)
            for (int c = 0; c < kChannels; ++c)
                sums[x * kChannels + c] = uint16_t(sums[x * kChannels + c] + pass[x * 4 + c]);
    }
}

}  // namespace

// What an object covers fully looks the same in both renders, so their difference is the share of
// background showing through. overWhite is read with the size and channel order of overBlack, and
// both need 3 bytes a pixel.
void PassMath::Matte(const CPicture& overBlack, const CPicture& overWhite, bool straight, const uint8_t background[3],
                     CPicture& out) {
    out.width = overBlack.width;
    out.height = overBlack.height;
    out.bitsPerPixel = 32;
    out.bytesPerLine = out.width * 4;
    out.order = overBlack.order;
    out.rows = overBlack.rows;
    out.pixels.resize(size_t(out.bytesPerLine) * size_t(out.height));
    const bool rgb = out.order == EPixelOrder::kRGB;
    const uint8_t back[3] = {background[rgb ? 0 : 2], background[1], background[rgb ? 2 : 0]};  // in picture order
    ForEachBlock(out.height, size_t(out.bytesPerLine) * size_t(out.height) * 2, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const uint8_t* b = overBlack.Row(y);
            const uint8_t* w = overWhite.Row(y);
            uint8_t* o = out.Row(y);
            for (int x = 0; x < out.width; ++x, b += 3, w += 3, o += 4) {
                int shows = 0;  // three times the white showing through
                for (int c = 0; c < 3; ++c)
                    shows += std::max(0, int(w[c]) - int(b[c]));
                // Adding 1 before dividing by 3 rounds to nearest. Black 64 and white 191 in each
                // channel give shows = 381, then 382 / 3 = 127 and alpha 128.
                const int alpha = 255 - std::min(255, (shows + 1) / 3);
                for (int c = 0; c < 3; ++c) {
                    int v;
                    // Over black a channel is already colour times alpha. Straight output divides
                    // that out, 64 at alpha 128 becoming 128; otherwise the background's share is
                    // added, 64 + 127 = 191 for white. At alpha 0 there is no colour to recover,
                    // so the background's is used.
                    if (straight)
                        v = alpha ? (b[c] * 255 + alpha / 2) / alpha : back[c];
                    else
                        v = b[c] + ((255 - alpha) * back[c] + 127) / 255;
                    o[c] = uint8_t(std::min(255, v));
                }
                o[3] = uint8_t(alpha);
            }
        }
    });
}

void CPassAccumulator::Begin(int width, int height, int passes, bool keepAlpha) {
    m_width = width;
    m_height = height;
    m_passes = std::clamp(passes, 1, kMaxPasses);
    m_channels = keepAlpha ? 4 : 3;
    m_done = 0;
    m_passWaits = false;
    if (m_passes > 1)
        m_sums.resize(size_t(width) * size_t(height) * size_t(m_channels));
}

void CPassAccumulator::AddRows(const uint8_t* rows, int first, int count) {
    Add(rows, first, count, false);
}

void CPassAccumulator::Add(const uint8_t* rows, int first, int count, bool threaded) {
    const size_t width = size_t(m_width);
    const size_t sumValues = width * size_t(m_channels);
    const bool assign = m_done == 0;
    // rows begins at row first of the pass, so only the sums are offset by it.
    uint16_t* sums = m_sums.data() + size_t(first) * sumValues;
    ForEachBlock(
        count, (width * 4 + sumValues * (assign ? 2 : 4)) * size_t(count),
        [&](int y0, int y1) {
            uint16_t* to = sums + size_t(y0) * sumValues;
            const uint8_t* from = rows + size_t(y0) * width * 4;
            const size_t pixels = size_t(y1 - y0) * width;
            if (m_channels == 4)
                FoldPixels<4>(to, from, pixels, assign);
            else
                FoldPixels<3>(to, from, pixels, assign);
        },
        threaded);
}

// To be called once per pass, after its last band: Add assigns while the count is 0, and raising
// it between bands of the first pass would add the later ones to stale sums.
void CPassAccumulator::RowsDone() {
    ++m_done;
}

uint8_t* CPassAccumulator::NextPass() {
    // The waiting pass is folded only when another is asked for, because its buffer is about to be
    // reused. The last pass therefore stays in m_pass for Finish.
    if (m_passWaits) {
        Add(m_pass.data(), 0, m_height, true);
        RowsDone();
        m_passWaits = false;
    }
    m_pass.resize(size_t(m_width) * size_t(m_height) * 4);
    return m_pass.data();
}

void CPassAccumulator::PassDone() {
    m_passWaits = true;
}

void CPassAccumulator::Finish(EPixelOrder order, CPicture& out) {
    const int bits = m_channels * 8;
    out.width = m_width;
    out.height = m_height;
    out.bitsPerPixel = bits;
    out.bytesPerLine = m_width * (bits / 8);
    out.order = order;
    out.rows = ERowOrder::kTopDown;
    out.pixels.resize(size_t(out.bytesPerLine) * size_t(m_height));
    Average(m_passWaits ? m_pass.data() : nullptr, 0, m_height, out, 0, 0, true);
}

// out must already be sized, with one byte a pixel for each channel kept; left and bottom place
// the passes inside it, bottom counting up from its lower edge.
void CPassAccumulator::AverageInto(const uint8_t* lastRows, int first, int count, CPicture& out, int left,
                                   int bottom) {
    Average(lastRows, first, count, out, left, bottom, false);
}

void CPassAccumulator::Average(const uint8_t* lastRows, int first, int count, CPicture& out, int left, int bottom,
                               bool threaded) {
    const int passes = m_done + (lastRows ? 1 : 0);
    const bool sums = m_done > 0;
    // Stays -1 unless passes is a power of two up to 128; the scaling variant is picked then and
    // byShift goes unused.
    int shift = -1;
    for (int s = 0; s < 8; ++s)
        if ((1 << s) == passes)
            shift = s;
    const CShiftDivide byShift{uint32_t(passes) / 2, shift};
    const CScaleDivide byScale{1.0f / float(passes)};
    const bool rgb = out.order == EPixelOrder::kRGB;
    const int step = m_channels;
    const RowFunction row = PickRow(step == 4, rgb, sums, lastRows != nullptr, shift >= 0);
    const size_t passValues = size_t(m_width) * 4;
    const size_t sumValues = size_t(m_width) * size_t(m_channels);
    // With a height of 100 and bottom 20, pass row 0 lands in picture row 79 and pass row 29 in
    // row 50.
    const int top = out.height - bottom - 1;  // the picture row of the passes' bottom row
    ForEachBlock(
        count, (passValues + sumValues * 3) * size_t(count),
        [&](int y0, int y1) {
            CRowSources src;
            for (int y = first + y0; y < first + y1; ++y) {
                // The sums cover the whole pass and are indexed by y, while lastRows holds just
                // the band and is indexed from first.
                src.sums = sums ? m_sums.data() + size_t(y) * sumValues : nullptr;
                src.pass = lastRows ? lastRows + size_t(y - first) * passValues : nullptr;
                row(out.Row(top - y) + size_t(left) * size_t(step), src, m_width, byShift, byScale);
            }
        },
        threaded);
}

void CPassAccumulator::Release() {
    // Swapping with an empty vector gives the memory back, which clear would keep. Begin has to
    // size the sums again before another render of several passes.
    decltype(m_pass)().swap(m_pass);
    decltype(m_sums)().swap(m_sums);
    m_done = 0;
    m_passWaits = false;
}
