/*
 * Checks, resizes and converts pictures in memory. The in-place operations validate their input
 * first, build the result in a separate buffer and move it in at the end, so a reported failure
 * leaves the picture as it was. Resizing runs a horizontal and then a vertical pass with the same
 * fixed-point filter. CopyRow() is the common way to read a row in a wanted byte order, whatever
 * the picture's depth and row order.
 */
#include "picture/PictureOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "picture/PictureFailure.h"
#include "picture/PictureLimits.h"

namespace {

// Red, green and blue byte positions inside a pixel of the given order.
struct ChannelPositions {
    int red, green, blue;
};
// Green is in the middle in both orders, so converting between them only swaps bytes 0 and 2.
ChannelPositions PositionsOf(EPixelOrder order) {
    return order == EPixelOrder::kRGB ? ChannelPositions{0, 1, 2} : ChannelPositions{2, 1, 0};
}

// One output sample of a resampling filter: `count` source samples from `first` on, with
// weights (fixed point, kWeightOne in total) starting at `offset` in the weight table.
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;
// One flat weight table serves all output samples: sample n uses weights[offset[n]] up to
// offset[n] + count[n], applied to the source samples from first[n] on.
struct ResampleFilter {
    std::vector<int> first, count, offset;
    std::vector<int32_t> weights;
};

// Builds a triangle filter. For 4 samples to 2, the scale and support are 2; output 0 has its
// centre at 1.0 and takes samples 0 to 2 with raw weights 0.75, 0.75 and 0.25, which become 7022,
// 7022 and 2341 in fixed point.
ResampleFilter MakeFilter(int sourceSize, int targetSize) {
    ResampleFilter f;
    const double scale = double(sourceSize) / targetSize;
    // When shrinking, the triangle widens with the scale so that every source sample contributes;
    // when enlarging it stays at 1, which blends neighbouring pixels linearly.
    const double support = std::max(1.0, scale);
    std::vector<double> w;
    for (int out = 0; out < targetSize; ++out) {
        const double centre = (out + 0.5) * scale;  // in source pixels, pixel i spans [i, i+1)
        // The range is cut at the picture's edges, and dividing by the total of what remains makes
        // up for the missing weights.
        const int lo = std::max(0, int(std::floor(centre - support)));
        const int hi = std::min(sourceSize, int(std::ceil(centre + support)));
        w.clear();
        double total = 0;
        for (int i = lo; i < hi; ++i) {
            const double v = std::max(0.0, 1.0 - std::fabs(i + 0.5 - centre) / support);
            w.push_back(v);
            total += v;
        }
        if (total <= 0) {  // the centre sits exactly on a pixel edge with support 1
            w.assign(size_t(hi - lo), 1.0);
            total = hi - lo;
        }
        f.first.push_back(lo);
        f.count.push_back(hi - lo);
        f.offset.push_back(int(f.weights.size()));
        int sum = 0, largest = 0;
        for (size_t k = 0; k < w.size(); ++k) {
            const int32_t q = int32_t(std::lround(w[k] / total * kWeightOne));
            f.weights.push_back(q);
            sum += q;
            if (q > f.weights[size_t(f.offset.back()) + size_t(largest)])
                largest = int(k);
        }
        // Rounding can miss the exact total, so the heaviest weight takes the difference. In the 4
        // to 2 case the sum is 16385 and the first 7022 becomes 7021. With an exact total, a flat
        // area keeps its value.
        f.weights[size_t(f.offset.back()) + size_t(largest)] += kWeightOne - sum;
    }
    return f;
}

inline uint8_t ClampToByte(int32_t fixedPoint) {
    // Adding half of kWeightOne before the shift rounds to nearest instead of down.
    const int32_t v = (fixedPoint + kWeightOne / 2) >> kWeightBits;
    return uint8_t(std::clamp(v, 0, 255));
}

// Horizontal pass: every source row resampled to the target width.
std::vector<uint8_t> ResampleRows(const CPicture& p, int width, int channels) {
    // The filter depends only on the two widths, so one serves every row. The output rows have no
    // padding, which ResampleColumns() relies on when it steps by rowBytes.
    const ResampleFilter f = MakeFilter(p.width, width);
    std::vector<uint8_t> out(size_t(width) * size_t(channels) * size_t(p.height));
    for (int y = 0; y < p.height; ++y) {
        const uint8_t* src = p.Row(y);
        uint8_t* dst = out.data() + size_t(y) * size_t(width) * size_t(channels);
        for (int x = 0; x < width; ++x) {
            const int32_t* w = f.weights.data() + f.offset[size_t(x)];
            const uint8_t* s = src + size_t(f.first[size_t(x)]) * size_t(channels);
            for (int c = 0; c < channels; ++c) {
                int32_t acc = 0;
                for (int k = 0; k < f.count[size_t(x)]; ++k)
                    acc += w[k] * s[k * channels + c];
                dst[x * channels + c] = ClampToByte(acc);
            }
        }
    }
    return out;
}

// Vertical pass over the horizontally resampled rows.
void ResampleColumns(const std::vector<uint8_t>& rows, int sourceHeight, int rowBytes, int height, CPixelBytes& out) {
    const ResampleFilter f = MakeFilter(sourceHeight, height);
    out.assign(size_t(rowBytes) * size_t(height), 0);
    // Whole weighted source rows are summed into this one row of totals, so channels need no
    // separate handling; it must be cleared for each output row.
    std::vector<int32_t> acc(static_cast<size_t>(rowBytes));
    for (int y = 0; y < height; ++y) {
        std::fill(acc.begin(), acc.end(), 0);
        for (int k = 0; k < f.count[size_t(y)]; ++k) {
            const int32_t w = f.weights[size_t(f.offset[size_t(y)] + k)];
            const uint8_t* s = rows.data() + size_t(f.first[size_t(y)] + k) * size_t(rowBytes);
            for (int i = 0; i < rowBytes; ++i)
                acc[size_t(i)] += w * s[i];
        }
        uint8_t* d = out.data() + size_t(y) * size_t(rowBytes);
        for (int i = 0; i < rowBytes; ++i)
            d[i] = ClampToByte(acc[size_t(i)]);
    }
}

}  // namespace

namespace PictureOps {

// Copies from tightly packed rows: a 5-pixel row at 24 bits is read as 15 bytes, so a source with
// row padding must be unpacked first. Bad arguments give a default-constructed picture.
CPicture MakePicture(const uint8_t* pixels, int width, int height, int bitsPerPixel, EPixelOrder order,
                     ERowOrder rows) {
    CPicture p;
    if (!pixels || !FitsPictureLimits(width, height) ||
        (bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32))
        return p;
    p.width = width;
    p.height = height;
    p.bitsPerPixel = bitsPerPixel;
    p.bytesPerLine = width * (bitsPerPixel / 8);
    p.order = order;
    p.rows = rows;
    p.pixels.assign(pixels, pixels + size_t(p.bytesPerLine) * size_t(height));
    return p;
}

// Rows may be longer than their pixels and the buffer larger than needed. The limits are tested
// before the products, which keeps those small enough not to overflow.
bool IsValid(const CPicture& p) {
    return (p.bitsPerPixel == 8 || p.bitsPerPixel == 24 || p.bitsPerPixel == 32) &&
           FitsPictureLimits(p.width, p.height) && p.bytesPerLine >= p.width * p.BytesPerPixel() &&
           p.pixels.size() >= size_t(p.bytesPerLine) * size_t(p.height);
}

// Indices take one byte each whatever the depth, so their count must equal width times height
// exactly. Whether each index lies inside the palette is not tested here.
bool IsValid(const CIndexedPicture& p) {
    return (p.bitsPerPixel == 1 || p.bitsPerPixel == 4 || p.bitsPerPixel == 8) &&
           FitsPictureLimits(p.width, p.height) && p.indices.size() == size_t(p.width) * size_t(p.height) &&
           !p.palette.empty() && p.palette.size() <= (size_t(1) << p.bitsPerPixel);
}

bool Resize(CPicture& picture, int width, int height, std::string* why) {
    if (!IsValid(picture))
        return PictureFailure(why, "no picture to resize");
    if (!FitsPictureLimits(width, height))
        return PictureFailure(why, "the new size is outside the picture limits");
    // An unchanged size returns early, leaving the pixels and any row padding untouched.
    if (width == picture.width && height == picture.height)
        return true;
    const int channels = picture.BytesPerPixel();
    const std::vector<uint8_t> rows = ResampleRows(picture, width, channels);
    CPixelBytes out;
    ResampleColumns(rows, picture.height, width * channels, height, out);
    picture.width = width;
    picture.height = height;
    // The new rows are packed, so the old line length must go along with the old pixels. Channel
    // order and row order stay as they were, since both passes treat channels alike and keep the
    // rows in stored order.
    picture.bytesPerLine = width * channels;
    picture.pixels = std::move(out);
    return true;
}

bool ConvertToGrey(CPicture& picture, std::string* why) {
    if (!IsValid(picture))
        return PictureFailure(why, "no picture to convert");
    if (picture.bitsPerPixel == 8)
        return true;
    // Reading through the positions makes red get the red weight in either byte order.
    const ChannelPositions at = PositionsOf(picture.order);
    const int step = picture.BytesPerPixel();
    CPicture grey;
    grey.Allocate(picture.width, picture.height, 8);
    grey.rows = picture.rows;
    grey.order = picture.order;
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* s = picture.Row(y);
        uint8_t* d = grey.Row(y);
        // Adding 32768 rounds to nearest: pure red gives (19595 * 255 + 32768) >> 16 = 76, and
        // white stays 255.
        for (int x = 0; x < picture.width; ++x, s += step)  // weights sum to 65536
            d[x] = uint8_t((19595 * s[at.red] + 38470 * s[at.green] + 7471 * s[at.blue] + 32768) >> 16);
    }
    picture = std::move(grey);
    return true;
}

// Marks the first palette entry equal to the colour; a duplicate further on stays opaque. Without
// a match the picture is unchanged, and an earlier transparent index remains.
bool MarkTransparent(CIndexedPicture& picture, CRgb colour) {
    const auto it = std::find(picture.palette.begin(), picture.palette.end(), colour);
    if (it == picture.palette.end())
        return false;
    picture.transparentIndex = int(it - picture.palette.begin());
    return true;
}

bool MarkTransparent(CPicture& picture, CRgb colour, std::string* why) {
    if (!IsValid(picture))
        return PictureFailure(why, "no picture to mark");
    CPicture out;
    out.Allocate(picture.width, picture.height, 32);
    out.rows = picture.rows;
    // Grey has no byte order of its own, so its widened copy is simply set to RGB.
    out.order = picture.bitsPerPixel == 8 ? EPixelOrder::kRGB : picture.order;
    const ChannelPositions at = PositionsOf(out.order);
    for (int y = 0; y < picture.height; ++y) {
        uint8_t* d = out.Row(y);
        // CopyRow() counts from the top while Row() counts stored rows. In a bottom-up picture 10
        // rows high, stored row 0 is row 9 from the top, so the result keeps the stored order.
        CopyRow(picture, picture.rows == ERowOrder::kTopDown ? y : picture.height - 1 - y, d, 4, out.order);
        for (int x = 0; x < picture.width; ++x, d += 4) {
            const bool clear = d[at.red] == colour.red && d[at.green] == colour.green && d[at.blue] == colour.blue;
            // Alpha is set for each pixel from the colour match alone, replacing any alpha the
            // picture had.
            d[3] = clear ? 0 : 255;
        }
    }
    picture = std::move(out);
    return true;
}

// Alpha is produced only when it is asked for and the picture has a transparent index; otherwise
// the result is 24-bit. The input is not validated here, so callers must pass a valid picture.
CPicture ToTrueColour(const CIndexedPicture& picture, bool keepTransparency) {
    const bool alpha = keepTransparency && picture.transparentIndex >= 0;
    const int step = alpha ? 4 : 3;
    CPicture out;
    out.Allocate(picture.width, picture.height, alpha ? 32 : 24);
    out.rows = ERowOrder::kTopDown;
    out.order = EPixelOrder::kRGB;
    // 256 entries cover every value an index byte can have. One beyond the palette finds a zeroed
    // entry: black, and fully clear when alpha is written.
    uint8_t table[256][4] = {};
    for (size_t i = 0; i < picture.palette.size() && i < 256; ++i) {
        const CRgb& c = picture.palette[i];
        table[i][0] = c.red;
        table[i][1] = c.green;
        table[i][2] = c.blue;
        table[i][3] = int(i) == picture.transparentIndex ? 0 : 255;
    }
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* s = picture.Row(y);
        uint8_t* d = out.Row(y);
        for (int x = 0; x < picture.width; ++x, d += step)
            std::memcpy(d, table[s[x]], size_t(step));
    }
    return out;
}

// Expects an 8-bit picture, as it copies one byte per pixel. Entry i of the palette is grey level
// i, so the grey bytes serve directly as indices, and RowFromTop() puts the rows in top-down
// order.
CIndexedPicture GreyToIndexed(const CPicture& grey) {
    CIndexedPicture out;
    out.width = grey.width;
    out.height = grey.height;
    out.bitsPerPixel = 8;
    out.palette.resize(256);
    for (int i = 0; i < 256; ++i)
        out.palette[size_t(i)] = CRgb{uint8_t(i), uint8_t(i), uint8_t(i)};
    out.indices.resize(size_t(grey.width) * size_t(grey.height));
    for (int y = 0; y < grey.height; ++y)
        std::memcpy(out.Row(y), grey.RowFromTop(y), size_t(grey.width));
    return out;
}

// `out` must hold width * outBytesPerPixel bytes, with 3 or 4 bytes per pixel; row padding is left
// to the caller.
void CopyRow(const CPicture& picture, int yFromTop, uint8_t* out, int outBytesPerPixel, EPixelOrder outOrder) {
    const uint8_t* s = picture.RowFromTop(yFromTop);
    const int w = picture.width;
    const int step = picture.BytesPerPixel();
    const bool alphaOut = outBytesPerPixel == 4;
    // A grey source repeats its one byte in all three channels, so the output order makes no
    // difference.
    if (step == 1) {
        for (int x = 0; x < w; ++x, out += outBytesPerPixel) {
            out[0] = out[1] = out[2] = s[x];
            if (alphaOut)
                out[3] = 255;
        }
        return;
    }
    const bool swap = picture.order != outOrder;
    const bool alphaIn = step == 4;
    for (int x = 0; x < w; ++x, s += step, out += outBytesPerPixel) {
        out[0] = s[swap ? 2 : 0];
        out[1] = s[1];
        out[2] = s[swap ? 0 : 2];
        // A source without alpha comes out opaque; for 3-byte output an existing alpha is dropped.
        if (alphaOut)
            out[3] = alphaIn ? s[3] : 255;
    }
}

}  // namespace PictureOps
