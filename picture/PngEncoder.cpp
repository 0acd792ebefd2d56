#include "picture/PngEncoder.h"

// The picture is cut into bands of whole rows that are filtered and deflated on several
// threads, the way parallel gzip compressors work: each band becomes raw deflate blocks that
// end on a byte boundary (a sync flush; the last band finishes the stream), primed with the
// last 32 KiB of the band before as dictionary so matches across a seam are not lost. The
// bands' output joined behind a zlib header, with the bands' Adler-32 checksums combined,
// is one ordinary zlib stream, so the file needs nothing special to read. The container
// (signature, IHDR, pHYs, IDAT, IEND) is written here too; it is a few fixed records.

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "base/ParallelTasks.h"
#include "picture/PictureFailure.h"
#include "picture/PictureOps.h"
#include "picture/PngRowFilter.h"

namespace {

constexpr size_t kWindowBytes = 32768;  // deflate's window: the most a match reaches back
constexpr unsigned kMaxThreads = 8;     // 3000 x 3000 at level 1: ~130 ms on one thread, ~20 ms on eight
constexpr size_t kMaxIdatBytes = size_t(1) << 20;
constexpr int kMemLevel = 8;  // zlib's and libpng's default; 9 was slower and no smaller on renders

// The rows as PNG stores them: top first, red before blue. BGR rows are swapped into a
// buffer of two rows, enough for a row and the one above it.
class CRgbRows {
public:
    explicit CRgbRows(const CPicture& picture)
        : m_picture(picture), m_swap(picture.order == EPixelOrder::kBGR ? 2 * size_t(picture.bytesPerLine) : 0) {}

    const uint8_t* Row(int y) {
        const uint8_t* row = m_picture.RowFromTop(y);
        if (m_swap.empty())
            return row;
        uint8_t* out = m_swap.data() + size_t(y & 1) * size_t(m_picture.bytesPerLine);
        const int step = m_picture.BytesPerPixel();
        std::memcpy(out, row, size_t(m_picture.bytesPerLine));
        for (int i = 0; i < m_picture.bytesPerLine; i += step)
            std::swap(out[i], out[i + 2]);
        return out;
    }

private:
    const CPicture& m_picture;
    std::vector<uint8_t> m_swap;
};

struct CBand {
    int firstRow = 0, endRow = 0;
    std::vector<uint8_t> deflated;  // raw deflate, ending on a byte boundary
    uLong adler = 1;                // of the band's filtered bytes alone
    size_t filteredBytes = 0;
    bool ok = false;
};

struct CDeflater {
    z_stream z{};
    bool open = false;
    explicit CDeflater(int level) { open = deflateInit2(&z, level, Z_DEFLATED, -15, kMemLevel, Z_FILTERED) == Z_OK; }
    ~CDeflater() {
        if (open)
            deflateEnd(&z);
    }
};

// Deflates all of in, then flushes (Z_SYNC_FLUSH) or ends the stream (Z_FINISH).
bool Deflate(CDeflater& d, const uint8_t* in, size_t size, int flush, std::vector<uint8_t>& out) {
    d.z.next_in = const_cast<Bytef*>(in);
    d.z.avail_in = uInt(size);
    size_t used = 0;
    out.resize(size / 8 + 1024);
    for (;;) {
        d.z.next_out = out.data() + used;
        d.z.avail_out = uInt(out.size() - used);
        const int status = deflate(&d.z, flush);
        used = out.size() - d.z.avail_out;
        if (status == Z_STREAM_ERROR)
            return false;
        const bool done = flush == Z_FINISH ? status == Z_STREAM_END : d.z.avail_in == 0 && d.z.avail_out > 0;
        if (done)
            break;
        out.resize(out.size() * 2);
    }
    out.resize(used);
    return true;
}

void CompressBand(const CPicture& picture, int level, bool last, CBand& band) {
    const size_t rowBytes = size_t(picture.bytesPerLine), stride = rowBytes + 1;
    // Rows of the band before, filtered again here so this band needs nothing from others.
    const int primeRows = int(std::min<size_t>(size_t(band.firstRow), (kWindowBytes + stride - 1) / stride));
    const int fromRow = band.firstRow - primeRows;
    CPixelBytes filtered(size_t(band.endRow - fromRow) * stride);  // every byte written below
    CRgbRows rows(picture);
    PngRowFilter::CScratch scratch(rowBytes);
    const uint8_t* above = fromRow > 0 ? rows.Row(fromRow - 1) : nullptr;
    for (int y = fromRow; y < band.endRow; ++y) {
        const uint8_t* row = rows.Row(y);
        PngRowFilter::FilterRow(row, above, rowBytes, size_t(picture.BytesPerPixel()), scratch,
                                filtered.data() + size_t(y - fromRow) * stride);
        above = row;
    }
    const size_t primeBytes = size_t(primeRows) * stride;
    const uint8_t* data = filtered.data() + primeBytes;
    band.filteredBytes = filtered.size() - primeBytes;
    band.adler = adler32_z(1, data, band.filteredBytes);
    CDeflater deflater(level);
    if (!deflater.open)
        return;
    const size_t dictionary = std::min(primeBytes, kWindowBytes);
    if (dictionary > 0 && deflateSetDictionary(&deflater.z, data - dictionary, uInt(dictionary)) != Z_OK)
        return;
    band.ok = Deflate(deflater, data, band.filteredBytes, last ? Z_FINISH : Z_SYNC_FLUSH, band.deflated);
}

// The zlib stream of the filtered picture: header, the bands' blocks, Adler-32.
bool ZlibStream(const CPicture& picture, int level, std::vector<uint8_t>& stream) {
    const size_t stride = size_t(picture.bytesPerLine) + 1;
    const int bandRows = int(std::max<size_t>(1, PngEncoder::kBandBytes / stride));
    std::vector<CBand> bands(size_t((picture.height + bandRows - 1) / bandRows));
    for (size_t i = 0; i < bands.size(); ++i) {
        bands[i].firstRow = int(i) * bandRows;
        bands[i].endRow = std::min(picture.height, bands[i].firstRow + bandRows);
    }
    RunParallelTasks(int(bands.size()), kMaxThreads, [&](int i) {
        try {
            CompressBand(picture, level, size_t(i) + 1 == bands.size(), bands[size_t(i)]);
        } catch (const std::bad_alloc&) {
            bands[size_t(i)].ok = false;
        }
    });
    // CMF: deflate with a 32 KiB window; FLG: zlib's level class, and check bits making
    // the pair a multiple of 31.
    const int levelClass = level < 0 ? 2 : level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    unsigned header = 0x78u << 8 | unsigned(levelClass) << 6;
    header += 31 - header % 31;
    size_t total = 6;
    for (const CBand& band : bands)
        total += band.deflated.size();
    stream.clear();
    stream.reserve(total);
    stream.push_back(uint8_t(header >> 8));
    stream.push_back(uint8_t(header));
    uLong adler = 1;
    for (const CBand& band : bands) {
        if (!band.ok)
            return false;
        stream.insert(stream.end(), band.deflated.begin(), band.deflated.end());
        adler = adler32_combine(adler, band.adler, z_off_t(band.filteredBytes));
    }
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.push_back(uint8_t(adler >> shift));
    return true;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
    PutU32(out, uint32_t(size));
    const auto* name = reinterpret_cast<const uint8_t*>(type);
    out.insert(out.end(), name, name + 4);
    uLong crc = crc32(0, name, 4);
    if (size > 0) {  // crc32 of a null buffer starts over
        out.insert(out.end(), data, data + size);
        crc = crc32_z(crc, data, size);
    }
    PutU32(out, uint32_t(crc));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutChunk(out, type, data.data(), data.size());
}

std::vector<uint8_t> U32s(std::initializer_list<uint32_t> values) {
    std::vector<uint8_t> out;
    for (uint32_t v : values)
        PutU32(out, v);
    return out;
}

}  // namespace

namespace PngEncoder {

bool Takes(const CPicture& picture, bool alpha) {
    return PictureOps::IsValid(picture) && picture.bitsPerPixel == (alpha ? 32 : 24);
}

bool TrueColour(const CPicture& picture, bool alpha, int dpi, int zlibLevel, std::vector<uint8_t>& out,
                std::string* why) {
    if (!Takes(picture, alpha))
        return PictureFailure(why, "no picture to encode");
    std::vector<uint8_t> stream;
    if (!ZlibStream(picture, zlibLevel, stream))
        return PictureFailure(why, "PNG encoding failed");
    std::vector<uint8_t> bytes;
    bytes.reserve(stream.size() + stream.size() / kMaxIdatBytes * 12 + 128);
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    bytes.insert(bytes.end(), std::begin(signature), std::end(signature));
    // 8 bits per sample, RGB (2) or RGBA (6), deflate, filter method 0, not interlaced.
    std::vector<uint8_t> header = U32s({uint32_t(picture.width), uint32_t(picture.height)});
    header.insert(header.end(), {8, uint8_t(alpha ? 6 : 2), 0, 0, 0});
    PutChunk(bytes, "IHDR", header);
    if (dpi > 0) {
        const auto perMetre = uint32_t(std::lround(dpi / 0.0254));
        std::vector<uint8_t> phys = U32s({perMetre, perMetre});
        phys.push_back(1);  // the unit is the metre
        PutChunk(bytes, "pHYs", phys);
    }
    for (size_t at = 0; at < stream.size(); at += kMaxIdatBytes)
        PutChunk(bytes, "IDAT", stream.data() + at, std::min(kMaxIdatBytes, stream.size() - at));
    PutChunk(bytes, "IEND", nullptr, 0);
    out = std::move(bytes);
    return true;
}

}  // namespace PngEncoder
