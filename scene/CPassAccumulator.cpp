#include "scene/CPassAccumulator.h"

#include <algorithm>
#include <thread>

namespace {

// Below this many bytes touched a sweep is faster on one thread than threads cost.
constexpr size_t kThreadedWork = size_t(4) << 20;
constexpr unsigned kMaxThreads = 6;

// Runs fn(first, last) over [0, count) in contiguous blocks, on a few threads when the
// sweep is large.
template <class Fn>
void ForEachBlock(int count, size_t work, const Fn& fn) {
    unsigned threads = std::min(kMaxThreads, std::max(1u, std::thread::hardware_concurrency()));
    if (work < kThreadedWork || count < int(threads) * 2)
        threads = 1;
    const int block = (count + int(threads) - 1) / int(threads);
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    for (unsigned t = 1; t < threads; ++t) {
        const int first = int(t) * block;
        const int last = std::min(count, first + block);
        if (first < last)
            pool.emplace_back([&fn, first, last] { fn(first, last); });
    }
    fn(0, std::min(count, block));
    for (std::thread& th : pool)
        th.join();
}

// Rounded division by the pass count: a shift for powers of two (1, 2, 4 passes, the
// usual ones), a multiplication otherwise. Both vectorise.
struct CShiftDivide {
    uint32_t half;
    int shift;
    uint8_t operator()(uint32_t v) const { return uint8_t((v + half) >> shift); }
};
struct CScaleDivide {
    float scale;
    uint8_t operator()(uint32_t v) const { return uint8_t(float(v) * scale + 0.5f); }
};

struct CRowSources {
    const uint16_t* sums = nullptr;
    const uint8_t* pass = nullptr;
};

// One row of the average of the last pass and the sums of the earlier ones: source pixels
// are 4 bytes (BGRA), destination pixels kDstStep bytes, channels [0, kChannels) written,
// red and blue swapped for kRgb. Everything the loop needs is a compile-time constant so
// that it vectorises.
template <bool kSums, int kDstStep, int kChannels, bool kRgb, class Divide>
void AverageRow(uint8_t* __restrict dst, const CRowSources& src, int width, Divide divide) {
    const uint16_t* __restrict sums = src.sums;
    const uint8_t* __restrict pass = src.pass;
    for (int x = 0; x < width; ++x) {
        for (int c = 0; c < kChannels; ++c) {
            const int i = x * 4 + c;
            uint32_t v = pass[i];
            if constexpr (kSums)
                v += sums[i];
            const int to = kRgb && c < 3 ? 2 - c : c;
            dst[x * kDstStep + to] = divide(v);
        }
    }
}

using RowFunction = void (*)(uint8_t*, const CRowSources&, int, const CShiftDivide&, const CScaleDivide&);

template <bool kSums, int kDstStep, bool kRgb, bool kShift>
void AverageRowAs(uint8_t* dst, const CRowSources& src, int width, const CShiftDivide& shift, const CScaleDivide& scale) {
    if constexpr (kShift)
        AverageRow<kSums, kDstStep, kDstStep, kRgb>(dst, src, width, shift);
    else
        AverageRow<kSums, kDstStep, kDstStep, kRgb>(dst, src, width, scale);
}

template <bool kSums, int kDstStep, bool kRgb>
RowFunction PickByDivide(bool shift) {
    return shift ? &AverageRowAs<kSums, kDstStep, kRgb, true> : &AverageRowAs<kSums, kDstStep, kRgb, false>;
}

template <int kDstStep, bool kRgb>
RowFunction PickBySums(bool sums, bool shift) {
    return sums ? PickByDivide<true, kDstStep, kRgb>(shift) : PickByDivide<false, kDstStep, kRgb>(shift);
}

RowFunction PickRow(bool alpha, bool rgb, bool sums, bool shift) {
    if (alpha)
        return rgb ? PickBySums<4, true>(sums, shift) : PickBySums<4, false>(sums, shift);
    return rgb ? PickBySums<3, true>(sums, shift) : PickBySums<3, false>(sums, shift);
}

void FoldRows(uint16_t* __restrict sums, const uint8_t* __restrict pass, size_t n, bool first) {
    if (first) {
        for (size_t i = 0; i < n; ++i)
            sums[i] = pass[i];
    } else {
        for (size_t i = 0; i < n; ++i)
            sums[i] = uint16_t(sums[i] + pass[i]);
    }
}

}  // namespace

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
                const int alpha = 255 - std::min(255, (shows + 1) / 3);
                for (int c = 0; c < 3; ++c) {
                    int v;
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

void CPassAccumulator::Begin(int width, int height, int passes) {
    m_width = width;
    m_height = height;
    m_passes = std::clamp(passes, 1, kMaxPasses);
    m_inBatch = 0;
    m_folded = 0;
    if (m_passes > 1)
        m_sums.resize(size_t(width) * size_t(height) * 4);
}

uint8_t* CPassAccumulator::NextPass() {
    if (m_inBatch > 0)
        FoldPass();
    std::vector<uint8_t>& buffer = m_pass;
    buffer.resize(size_t(m_width) * size_t(m_height) * 4);
    return buffer.data();
}

void CPassAccumulator::PassDone() { m_inBatch = 1; }

void CPassAccumulator::FoldPass() {
    const size_t rowValues = size_t(m_width) * 4;
    const bool first = m_folded == 0;
    ForEachBlock(m_height, rowValues * size_t(m_height) * (first ? 3 : 5), [&](int y0, int y1) {
        const size_t begin = size_t(y0) * rowValues;
        FoldRows(m_sums.data() + begin, m_pass.data() + begin, size_t(y1 - y0) * rowValues, first);
    });
    m_folded += m_inBatch;
    m_inBatch = 0;
}

void CPassAccumulator::Finish(bool keepAlpha, EPixelOrder order, CPicture& out) {
    const int bits = keepAlpha ? 32 : 24;
    out.width = m_width;
    out.height = m_height;
    out.bitsPerPixel = bits;
    out.bytesPerLine = m_width * (bits / 8);
    out.order = order;
    out.rows = ERowOrder::kTopDown;
    out.pixels.resize(size_t(out.bytesPerLine) * size_t(m_height));

    const int passes = m_folded + m_inBatch;
    const bool sums = m_folded > 0;
    int shift = -1;
    for (int s = 0; s < 8; ++s)
        if ((1 << s) == passes)
            shift = s;
    const CShiftDivide byShift{uint32_t(passes) / 2, shift};
    const CScaleDivide byScale{1.0f / float(passes)};
    const bool rgb = order == EPixelOrder::kRGB;
    const RowFunction row = PickRow(keepAlpha, rgb, sums, shift >= 0);
    const size_t rowValues = size_t(m_width) * 4;
    ForEachBlock(m_height, rowValues * size_t(m_height) * size_t(sums ? 4 : 2), [&](int y0, int y1) {
        CRowSources src;
        for (int y = y0; y < y1; ++y) {
            const size_t offset = size_t(y) * rowValues;
            src.sums = sums ? m_sums.data() + offset : nullptr;
            src.pass = m_pass.data() + offset;
            row(out.Row(m_height - 1 - y), src, m_width, byShift, byScale);  // GL rows run bottom-up
        }
    });
}

void CPassAccumulator::Release() {
    std::vector<uint8_t>().swap(m_pass);
    std::vector<uint16_t>().swap(m_sums);
    m_inBatch = 0;
    m_folded = 0;
}
