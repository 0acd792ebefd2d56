#include "picture/ColourReduction.h"

// libimagequant chooses the optimized palette; the pixels are then mapped by our own error
// diffusion, which is exact about the fixed colour and several times faster than the
// library's dithering on large pictures.

#include <libimagequant.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "base/ParallelTasks.h"
#include "picture/PictureFailure.h"
#include "picture/PictureOps.h"

namespace {

constexpr int kWebLevels = 6;
constexpr int kWebStep = 51;  // 255 / (kWebLevels - 1)
// Up to this size libimagequant takes its default care; beyond it, its fastest setting, which
// costs about a tenth more error before dithering and stays well under a second.
constexpr int64_t kThoroughPalettePixels = int64_t(1) << 20;
constexpr int kThoroughSpeed = 4;
constexpr int kFastSpeed = 10;

struct LiqAttrDeleter {
    void operator()(liq_attr* a) const { liq_attr_destroy(a); }
};
struct LiqImageDeleter {
    void operator()(liq_image* i) const { liq_image_destroy(i); }
};
struct LiqResultDeleter {
    void operator()(liq_result* r) const { liq_result_destroy(r); }
};

inline bool SameRgb(const uint8_t* px, CRgb c) {
    return px[0] == c.red && px[1] == c.green && px[2] == c.blue;
}

inline int Distance(int r, int g, int b, CRgb c) {
    const int dr = r - c.red, dg = g - c.green, db = b - c.blue;
    return dr * dr + dg * dg + db * db;
}

// The exact nearest palette entry from `first` on. Colour space is cut into 8 x 8 x 8 cells;
// the first time a cell is met, the entries that can be nearest to any colour inside it are
// listed (an entry whose closest approach to the cell is farther than some entry's farthest
// point cannot win), so each pixel compares only a handful of entries.
class CNearestEntry {
public:
    CNearestEntry(const std::vector<CRgb>& palette, size_t first)
        : m_palette(palette),
          m_first(first < palette.size() ? first : 0),
          m_cellStart(kCells, -1),
          m_cellCount(kCells, 0) {}

    uint8_t operator()(int r, int g, int b) {
        // Dithering keeps meeting the same colours (flat areas, the backdrop): the last
        // answer for each is remembered, keyed by the exact colour.
        const uint32_t rgb = uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
        const size_t slot = (rgb * 2654435761u) >> (32 - kKnownBits);
        if (m_knownColour[slot] != rgb) {
            m_knownColour[slot] = rgb;
            m_knownEntry[slot] = Search(r, g, b);
        }
        return m_knownEntry[slot];
    }

private:
    static constexpr int kKnownBits = 12;
    static constexpr uint32_t kNoColour = ~0u;  // beyond any 24-bit colour

    uint8_t Search(int r, int g, int b) {
        const size_t cell = size_t(r >> kCellShift) << (2 * kCellAxisBits) |
                            size_t(g >> kCellShift) << kCellAxisBits | size_t(b >> kCellShift);
        if (m_cellStart[cell] < 0)
            ListCandidates(cell);
        const uint8_t* candidate = m_candidates.data() + m_cellStart[cell];
        uint8_t best = candidate[0];
        int bestDistance = Distance(r, g, b, m_palette[best]);
        for (int i = 1; i < m_cellCount[cell]; ++i) {
            const int d = Distance(r, g, b, m_palette[candidate[i]]);
            if (d < bestDistance) {
                bestDistance = d;
                best = candidate[i];
            }
        }
        return best;
    }

    static constexpr int kCellShift = 3;
    static constexpr int kCellAxisBits = 8 - kCellShift;
    static constexpr size_t kCells = size_t(1) << (3 * kCellAxisBits);

    void ListCandidates(size_t cell) {
        const int lo[3] = {int(cell >> (2 * kCellAxisBits)) << kCellShift,
                           int((cell >> kCellAxisBits) & ((1 << kCellAxisBits) - 1)) << kCellShift,
                           int(cell & ((1 << kCellAxisBits) - 1)) << kCellShift};
        const int hi[3] = {lo[0] + (1 << kCellShift) - 1, lo[1] + (1 << kCellShift) - 1,
                           lo[2] + (1 << kCellShift) - 1};
        m_nearest.clear();
        int threshold = 1 << 30;
        for (size_t i = m_first; i < m_palette.size(); ++i) {
            const int c[3] = {m_palette[i].red, m_palette[i].green, m_palette[i].blue};
            int nearest = 0, farthest = 0;
            for (int k = 0; k < 3; ++k) {
                const int outside = c[k] < lo[k] ? lo[k] - c[k] : c[k] > hi[k] ? c[k] - hi[k] : 0;
                const int far = std::max(std::abs(c[k] - lo[k]), std::abs(c[k] - hi[k]));
                nearest += outside * outside;
                farthest += far * far;
            }
            m_nearest.push_back(nearest);
            threshold = std::min(threshold, farthest);
        }
        m_cellStart[cell] = int(m_candidates.size());
        for (size_t i = m_first; i < m_palette.size(); ++i)
            if (m_nearest[i - m_first] <= threshold)
                m_candidates.push_back(uint8_t(i));
        m_cellCount[cell] = int(m_candidates.size()) - m_cellStart[cell];
    }

    const std::vector<CRgb>& m_palette;
    size_t m_first;
    std::vector<int> m_cellStart;
    std::vector<int> m_cellCount;
    std::vector<uint8_t> m_candidates;
    std::vector<int> m_nearest;
    std::vector<uint32_t> m_knownColour = std::vector<uint32_t>(size_t(1) << kKnownBits, kNoColour);
    std::vector<uint8_t> m_knownEntry = std::vector<uint8_t>(size_t(1) << kKnownBits, 0);
};

// The web-safe cube entry of each channel's nearest level, after the fixed entry if any.
class CNearestWebSafe {
public:
    explicit CNearestWebSafe(int base) : m_base(base) {}
    uint8_t operator()(int r, int g, int b) const {
        auto level = [](int v) { return (v + kWebStep / 2) / kWebStep; };
        return uint8_t(m_base + (level(r) * kWebLevels + level(g)) * kWebLevels + level(b));
    }

private:
    int m_base;
};

// Floyd-Steinberg error diffusion, errors kept in sixteenths. Pixels of the fixed colour
// take entry 0 and neither pass on nor receive error; no other pixel can reach entry 0,
// because `nearest` never returns it when there is a fixed colour.
//
// The picture is cut into bands of kBandRows rows, whatever the machine, and the bands are
// diffused independently on several threads, so no thread ever waits for another and a busy
// machine only slows the work down evenly. A band does not start from nothing: the
// kLeadRows rows above it are diffused first (their indices thrown away) so that the error
// it receives at its top is much what it would have been, and the seam does not show. The
// result depends only on the picture and the palette.
constexpr int kBandRows = 128;
constexpr int kLeadRows = 16;

template <class Nearest>
void DiffuseBand(const CPicture& picture, const std::optional<CRgb>& fixed, Nearest& nearest, int band,
                 CIndexedPicture& out, std::vector<uint8_t>& row, std::vector<int>& errors,
                 std::vector<uint8_t>& leadIndices) {
    const int w = picture.width;
    const int first = band * kBandRows, end = std::min(picture.height, first + kBandRows);
    const size_t stride = size_t(w + 2) * 3;
    errors.assign(2 * stride, 0);  // the error each row receives, and the one it passes on
    for (int y = std::max(0, first - kLeadRows); y < end; ++y) {
        PictureOps::CopyRow(picture, y, row.data(), 3, EPixelOrder::kRGB);
        int* above = errors.data() + size_t(y & 1) * stride;
        int* next = errors.data() + size_t(~y & 1) * stride;
        uint8_t* indices = y >= first ? out.Row(y) : leadIndices.data();
        int carry[3] = {0, 0, 0};  // the error of the pixel to the left, 7/16 of it
        // The errors of the two pixels to the left: slot x of `next` (the pixel below and
        // left of pixel x) is complete once pixel x is done, so it is written once, whole.
        int left[3] = {0, 0, 0}, farLeft[3] = {0, 0, 0};
        for (int x = 0; x < w; ++x) {
            const uint8_t* px = row.data() + size_t(x) * 3;
            int e[3] = {0, 0, 0};
            if (fixed && SameRgb(px, *fixed)) {
                indices[x] = 0;
            } else {
                int v[3];
                for (int c = 0; c < 3; ++c)
                    v[c] = std::clamp(px[c] + (above[size_t(x + 1) * 3 + size_t(c)] + carry[c]) / 16, 0, 255);
                const uint8_t index = nearest(v[0], v[1], v[2]);
                const CRgb& chosen = out.palette[index];
                e[0] = v[0] - chosen.red, e[1] = v[1] - chosen.green, e[2] = v[2] - chosen.blue;
                indices[x] = index;
            }
            for (size_t c = 0; c < 3; ++c) {
                carry[c] = e[c] * 7;
                next[size_t(x) * 3 + c] = e[c] * 3 + left[c] * 5 + farLeft[c];
                farLeft[c] = left[c];
                left[c] = e[c];
            }
        }
        for (size_t c = 0; c < 3; ++c) {
            next[size_t(w) * 3 + c] = left[c] * 5 + farLeft[c];
            next[size_t(w + 1) * 3 + c] = left[c];
        }
    }
}

template <class Nearest>
void Diffuse(const CPicture& picture, const std::optional<CRgb>& fixed, const Nearest& nearestProto,
             CIndexedPicture& out, unsigned maxThreads) {
    const int w = picture.width, h = picture.height;
    out.indices.resize(size_t(w) * size_t(h));
    const int bands = (h + kBandRows - 1) / kBandRows;
    const unsigned threads = std::max(1u, std::min(maxThreads, unsigned(bands)));
    std::atomic<int> nextBand{0};
    RunParallelTasks(int(threads), threads, [&](int) {
        Nearest nearest = nearestProto;  // each thread keeps its own lookup cache
        std::vector<uint8_t> row(size_t(w) * 3);
        std::vector<uint8_t> leadIndices(row.size() / 3);
        std::vector<int> errors;
        for (int band = nextBand++; band < bands; band = nextBand++)
            DiffuseBand(picture, fixed, nearest, band, out, row, errors, leadIndices);
    });
}

// The palette of a large picture is chosen from a sample of its pixels: every step-th pixel
// of every step-th row, the step the smallest that leaves at most kPaletteSamplePixels.
// Renders are smooth, so the sample holds the same colours; dithered against the palette,
// the picture's error is within a few per cent of the whole picture's palette, and the
// search takes a fraction of the time.
constexpr int64_t kPaletteSamplePixels = int64_t(1) << 21;

struct CPaletteSample {
    const CPicture& picture;
    int step = 1;

    static int StepFor(const CPicture& p) {
        int step = 1;
        while (int64_t((p.width + step - 1) / step) * ((p.height + step - 1) / step) > kPaletteSamplePixels)
            ++step;
        return step;
    }
    int Width() const { return (picture.width + step - 1) / step; }
    int Height() const { return (picture.height + step - 1) / step; }
};

void RowCallback(liq_color rowOut[], int row, int /*width*/, void* user) {
    const CPaletteSample& sample = *static_cast<const CPaletteSample*>(user);
    static_assert(sizeof(liq_color) == 4, "libimagequant takes four bytes per pixel");
    auto* out = reinterpret_cast<uint8_t*>(rowOut);
    if (sample.step == 1) {
        PictureOps::CopyRow(sample.picture, row, out, 4, EPixelOrder::kRGB);
        return;
    }
    std::vector<uint8_t> whole(size_t(sample.picture.width) * 4);  // rows may come on several threads
    PictureOps::CopyRow(sample.picture, row * sample.step, whole.data(), 4, EPixelOrder::kRGB);
    for (int x = 0, n = sample.Width(); x < n; ++x)
        std::memcpy(out + size_t(x) * 4, whole.data() + size_t(x) * size_t(sample.step) * 4, 4);
}

bool OptimizedPalette(const CPicture& picture, int bits, const std::optional<CRgb>& fixed, std::vector<CRgb>& palette,
                      std::string* why) {
    std::unique_ptr<liq_attr, LiqAttrDeleter> attr(liq_attr_create());
    const int64_t pixels = int64_t(picture.width) * picture.height;
    if (!attr || liq_set_max_colors(attr.get(), 1 << bits) != LIQ_OK ||
        liq_set_speed(attr.get(), pixels <= kThoroughPalettePixels ? kThoroughSpeed : kFastSpeed) != LIQ_OK)
        return PictureFailure(why, "cannot start the colour reduction");
    CPaletteSample sample{picture, CPaletteSample::StepFor(picture)};
    std::unique_ptr<liq_image, LiqImageDeleter> image(
        liq_image_create_custom(attr.get(), &RowCallback, &sample, sample.Width(), sample.Height(), 0));
    if (!image)
        return PictureFailure(why, "cannot start the colour reduction");
    if (fixed &&
        liq_image_add_fixed_color(image.get(), liq_color{fixed->red, fixed->green, fixed->blue, 255}) != LIQ_OK)
        return PictureFailure(why, "cannot fix the palette colour");
    liq_result* raw = nullptr;
    if (liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK || !raw)
        return PictureFailure(why, "colour reduction failed");
    std::unique_ptr<liq_result, LiqResultDeleter> result(raw);
    const liq_palette* found = liq_get_palette(result.get());
    palette.clear();
    for (unsigned i = 0; i < found->count; ++i)
        palette.push_back(CRgb{found->entries[i].r, found->entries[i].g, found->entries[i].b});
    return !palette.empty() || PictureFailure(why, "colour reduction found no colours");
}

// Moves the entry nearest to `fixed` to index 0 and makes it exactly that colour.
void PutFixedFirst(std::vector<CRgb>& palette, CRgb fixed) {
    size_t best = 0;
    for (size_t i = 1; i < palette.size(); ++i)
        if (Distance(fixed.red, fixed.green, fixed.blue, palette[i]) <
            Distance(fixed.red, fixed.green, fixed.blue, palette[best]))
            best = i;
    std::swap(palette[0], palette[best]);
    palette[0] = fixed;
}

bool ReduceOptimized(const CPicture& picture, int bits, const std::optional<CRgb>& fixed, CIndexedPicture& out,
                     std::string* why, unsigned maxThreads) {
    if (!OptimizedPalette(picture, bits, fixed, out.palette, why))
        return false;
    if (fixed)
        PutFixedFirst(out.palette, *fixed);
    CNearestEntry nearest(out.palette, fixed ? 1 : 0);
    Diffuse(picture, fixed, nearest, out, maxThreads);
    return true;
}

void ReduceWebSafe(const CPicture& picture, const std::optional<CRgb>& fixed, CIndexedPicture& out,
                   unsigned maxThreads) {
    out.palette.clear();
    if (fixed)
        out.palette.push_back(*fixed);
    const std::vector<CRgb> web = ColourReduction::WebSafePalette();
    out.palette.insert(out.palette.end(), web.begin(), web.end());
    CNearestWebSafe nearest(fixed ? 1 : 0);
    Diffuse(picture, fixed, nearest, out, maxThreads);
}

}  // namespace

namespace ColourReduction {

bool Reduce(const CPicture& picture, int bitsPerPixel, EPaletteKind kind, const std::optional<CRgb>& fixedColour,
            CIndexedPicture& out, std::string* why, unsigned maxThreads) {
    if (!PictureOps::IsValid(picture))
        return PictureFailure(why, "no picture to reduce");
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8)
        return PictureFailure(why, "colour reduction needs 1, 4 or 8 bits per pixel");
    CIndexedPicture result;
    result.width = picture.width;
    result.height = picture.height;
    result.bitsPerPixel = bitsPerPixel;
    if (kind == EPaletteKind::kWebSafe && bitsPerPixel == 8)
        ReduceWebSafe(picture, fixedColour, result, maxThreads);
    else if (!ReduceOptimized(picture, bitsPerPixel, fixedColour, result, why, maxThreads))
        return false;
    out = std::move(result);
    return true;
}

bool SharedPalette(const std::vector<const CPicture*>& pictures, int bitsPerPixel,
                   const std::optional<CRgb>& fixedColour, std::vector<CRgb>& palette, std::string* why) {
    if (pictures.empty())
        return PictureFailure(why, "no pictures to choose colours from");
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8)
        return PictureFailure(why, "colour reduction needs 1, 4 or 8 bits per pixel");
    // The samples of every picture side by side in one strip, each picture's share of the
    // sample budget the same, so no frame's colours are left out.
    const int64_t budget = std::max<int64_t>(1, kPaletteSamplePixels / int64_t(pictures.size()));
    int stripHeight = 0;
    std::vector<int> steps;
    for (const CPicture* p : pictures) {
        if (!p || !PictureOps::IsValid(*p))
            return PictureFailure(why, "no picture to reduce");
        int step = 1;
        while (int64_t((p->width + step - 1) / step) * ((p->height + step - 1) / step) > budget)
            ++step;
        steps.push_back(step);
        stripHeight = std::max(stripHeight, (p->height + step - 1) / step);
    }
    int stripWidth = 0;
    for (size_t i = 0; i < pictures.size(); ++i)
        stripWidth += (pictures[i]->width + steps[i] - 1) / steps[i];
    CPicture strip;
    strip.Allocate(stripWidth, stripHeight, 24);
    strip.order = EPixelOrder::kRGB;
    int left = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const CPicture& p = *pictures[i];
        const int step = steps[i], w = (p.width + step - 1) / step, h = (p.height + step - 1) / step;
        std::vector<uint8_t> row(size_t(p.width) * 3);
        for (int y = 0; y < stripHeight; ++y) {
            // Rows below a shorter sample repeat its last row rather than add black.
            PictureOps::CopyRow(p, std::min(y, h - 1) * step, row.data(), 3, EPixelOrder::kRGB);
            uint8_t* out = strip.Row(y) + size_t(left) * 3;
            for (int x = 0; x < w; ++x)
                std::memcpy(out + size_t(x) * 3, row.data() + size_t(x) * size_t(step) * 3, 3);
        }
        left += w;
    }
    std::vector<CRgb> chosen;
    if (!OptimizedPalette(strip, bitsPerPixel, fixedColour, chosen, why))
        return false;
    if (fixedColour)
        PutFixedFirst(chosen, *fixedColour);
    palette = std::move(chosen);
    return true;
}

bool Map(const CPicture& picture, int bitsPerPixel, const std::vector<CRgb>& palette,
         const std::optional<CRgb>& fixedColour, CIndexedPicture& out, std::string* why, unsigned maxThreads) {
    if (!PictureOps::IsValid(picture))
        return PictureFailure(why, "no picture to reduce");
    if (palette.empty() || palette.size() > (size_t(1) << bitsPerPixel) ||
        (fixedColour && palette[0] != *fixedColour))
        return PictureFailure(why, "the palette does not suit the picture");
    CIndexedPicture result;
    result.width = picture.width;
    result.height = picture.height;
    result.bitsPerPixel = bitsPerPixel;
    result.palette = palette;
    CNearestEntry nearest(result.palette, fixedColour ? 1 : 0);
    Diffuse(picture, fixedColour, nearest, result, maxThreads);
    out = std::move(result);
    return true;
}

std::vector<CRgb> WebSafePalette() {
    std::vector<CRgb> palette;
    for (int r = 0; r < kWebLevels; ++r)
        for (int g = 0; g < kWebLevels; ++g)
            for (int b = 0; b < kWebLevels; ++b)
                palette.push_back(CRgb{uint8_t(r * kWebStep), uint8_t(g * kWebStep), uint8_t(b * kWebStep)});
    return palette;
}

}  // namespace ColourReduction
