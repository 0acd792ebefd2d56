#include "picture/GifEncoder.h"

// The LZW data is cut into bands of whole pixels. Each band starts with a fresh code table
// and ends with a clear code (the last one with the end code), so no band depends on the
// state another one left: the bands compress on separate threads and are then joined bit
// to bit. A decoder sees one code stream with a few more clear codes than usual, each at
// the code width its table had reached; the cost is a table restart per band, a few bytes.

#include <algorithm>
#include <array>

#include "base/ParallelTasks.h"
#include "picture/PictureFailure.h"

namespace {

constexpr int kMaxCodeBits = 12;
// The table restarts before the last code is given out, as the common decoders expect.
constexpr int kLastCode = (1 << kMaxCodeBits) - 1;
constexpr int64_t kMinPixelsPerBand = int64_t(1) << 18;
constexpr size_t kMaxSubBlock = 255;

// Codes packed from the lowest bit up, as GIF stores them.
class CBitSink {
public:
    void Put(uint32_t code, int bits) {
        m_acc |= uint64_t(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.push_back(uint8_t(m_acc));
            m_acc >>= 8;
            m_count -= 8;
        }
    }
    // Appends another sink's bits after this one's.
    void Append(const CBitSink& other) {
        for (uint8_t b : other.m_bytes)
            Put(b, 8);
        if (other.m_count > 0)
            Put(uint32_t(other.m_acc), other.m_count);
    }
    // The bytes with the last, partly filled byte included.
    std::vector<uint8_t> Finish() {
        if (m_count > 0)
            m_bytes.push_back(uint8_t(m_acc));
        m_acc = 0;
        m_count = 0;
        return std::move(m_bytes);
    }
    void Reserve(size_t bytes) { m_bytes.reserve(bytes); }

private:
    std::vector<uint8_t> m_bytes;
    uint64_t m_acc = 0;
    int m_count = 0;
};

// The string table as open addressing over (prefix code, next index) keys: a quarter full
// at most, and small enough to clear at every restart.
class CCodeTable {
public:
    void Clear() { m_slots.fill(kEmpty); }
    // The code of prefix followed by index, or -1; `slot` is where to add it when absent.
    int Find(uint32_t key, size_t& slot) const {
        size_t s = (key * 2654435761u) >> (32 - kSlotBits);
        for (;; s = (s + 1) & (kSlots - 1)) {
            const uint32_t e = m_slots[s];
            if (e == kEmpty) {
                slot = s;
                return -1;
            }
            if (e >> kMaxCodeBits == key)
                return int(e & kLastCode);
        }
    }
    void Add(size_t slot, uint32_t key, int code) { m_slots[slot] = key << kMaxCodeBits | uint32_t(code); }

private:
    static constexpr int kSlotBits = 14;
    static constexpr size_t kSlots = size_t(1) << kSlotBits;
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;  // no key reaches 20 set bits and code 4095
    std::array<uint32_t, kSlots> m_slots;
};

// LZW codes of indices [begin, end), from a fresh table, ending with a clear code or, for
// the last band, the end code.
void CompressBand(const uint8_t* begin, const uint8_t* end, int minCodeBits, bool last, CBitSink& sink) {
    const int clearCode = 1 << minCodeBits;
    CCodeTable table;
    int width = 0, next = 0;
    auto restart = [&] {
        sink.Put(uint32_t(clearCode), width);
        table.Clear();
        width = minCodeBits + 1;
        next = clearCode + 2;
    };
    // The decoder adds an entry with every code after the first; the width follows its table.
    auto counted = [&] {
        if (next < kLastCode && ++next > (1 << width) && width < kMaxCodeBits)
            ++width;
    };
    width = minCodeBits + 1;
    restart();
    int prefix = *begin;
    for (const uint8_t* p = begin + 1; p < end; ++p) {
        const uint32_t key = uint32_t(prefix) << 8 | *p;
        size_t slot = 0;
        const int code = table.Find(key, slot);
        if (code >= 0) {
            prefix = code;
            continue;
        }
        sink.Put(uint32_t(prefix), width);
        if (next < kLastCode) {
            table.Add(slot, key, next);
            counted();
        } else {
            restart();
        }
        prefix = *p;
    }
    sink.Put(uint32_t(prefix), width);
    counted();
    sink.Put(uint32_t(last ? clearCode + 1 : clearCode), width);
}

void PutWord(std::vector<uint8_t>& out, int v) {
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t(v >> 8));
}

// The logical screen and the global colour table.
void PutScreen(const CIndexedPicture& p, std::vector<uint8_t>& out) {
    static const char kSignature[] = "GIF89a";
    out.insert(out.end(), kSignature, kSignature + 6);
    PutWord(out, p.width);
    PutWord(out, p.height);
    const int sizeField = p.bitsPerPixel - 1;           // the table holds 2 << sizeField entries
    out.push_back(uint8_t(0x80 | 7 << 4 | sizeField));  // global table, 8 bits per primary
    out.push_back(0);                                   // background entry
    out.push_back(0);                                   // square pixels
    const size_t entries = size_t(1) << p.bitsPerPixel;
    for (size_t i = 0; i < entries; ++i) {
        const CRgb c = i < p.palette.size() ? p.palette[i] : CRgb{};
        out.push_back(c.red);
        out.push_back(c.green);
        out.push_back(c.blue);
    }
}

// The application block that makes viewers repeat the frames for ever.
void PutLoopForEver(std::vector<uint8_t>& out) {
    static const char kApplication[] = "NETSCAPE2.0";
    out.push_back(0x21);
    out.push_back(0xFF);
    out.push_back(11);
    out.insert(out.end(), kApplication, kApplication + 11);
    const uint8_t loop[] = {3, 1, 0, 0, 0};  // sub-block: loop count 0 (for ever), end
    out.insert(out.end(), std::begin(loop), std::end(loop));
}

constexpr int kDisposeToBackground = 2;

// The graphic control block and the image descriptor of one frame.
void PutFrameHead(const CIndexedPicture& p, int delayCentiseconds, int disposal, std::vector<uint8_t>& out) {
    const size_t entries = size_t(1) << p.bitsPerPixel;
    const bool transparent = p.transparentIndex >= 0 && p.transparentIndex < int(entries);
    const uint8_t flags = uint8_t(disposal << 2 | (transparent ? 1 : 0));
    const uint8_t control[] = {0x21,
                               0xF9,
                               4,
                               flags,
                               uint8_t(delayCentiseconds & 0xFF),
                               uint8_t(delayCentiseconds >> 8),
                               uint8_t(transparent ? p.transparentIndex : 0),
                               0};
    out.insert(out.end(), std::begin(control), std::end(control));
    out.push_back(0x2C);  // the image: the whole screen, not interlaced, no local table
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, p.width);
    PutWord(out, p.height);
    out.push_back(0);
}

void PutSubBlocks(const std::vector<uint8_t>& data, std::vector<uint8_t>& out) {
    out.reserve(out.size() + data.size() + data.size() / kMaxSubBlock + 3);
    for (size_t at = 0; at < data.size(); at += kMaxSubBlock) {
        const size_t n = std::min(kMaxSubBlock, data.size() - at);
        out.push_back(uint8_t(n));
        out.insert(out.end(), data.begin() + long(at), data.begin() + long(at + n));
    }
    out.push_back(0);
}

// The code size byte and the LZW data of one picture in sub-blocks.
bool CompressFrame(const CIndexedPicture& picture, std::vector<uint8_t>& out, std::string* why, unsigned maxThreads) {
    const int64_t pixels = int64_t(picture.width) * picture.height;
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 0xFFFF || picture.height > 0xFFFF ||
        int64_t(picture.indices.size()) != pixels)
        return PictureFailure(why, "no picture to write");
    if (picture.bitsPerPixel < 1 || picture.bitsPerPixel > 8)
        return PictureFailure(why, "GIF holds at most 256 colours");
    const int entries = 1 << picture.bitsPerPixel;
    if (std::any_of(picture.indices.begin(), picture.indices.end(), [&](uint8_t i) { return i >= entries; }))
        return PictureFailure(why, "a pixel lies outside the palette");
    // One-bit pictures use two-bit codes: the format has no one-bit code size.
    const int minCodeBits = std::max(2, picture.bitsPerPixel);

    const int bands = int(std::clamp<int64_t>(pixels / kMinPixelsPerBand, 1, std::max(1u, maxThreads)));
    std::vector<CBitSink> sinks(static_cast<size_t>(bands));
    const uint8_t* indices = picture.indices.data();
    RunParallelTasks(bands, maxThreads, [&](int band) {
        const int64_t from = pixels * band / bands, to = pixels * (band + 1) / bands;
        sinks[size_t(band)].Reserve(size_t(to - from) / 4);
        CompressBand(indices + from, indices + to, minCodeBits, band == bands - 1, sinks[size_t(band)]);
    });
    for (size_t i = 1; i < sinks.size(); ++i)
        sinks[0].Append(sinks[i]);
    out.clear();
    out.push_back(uint8_t(minCodeBits));
    PutSubBlocks(sinks[0].Finish(), out);
    return true;
}

}  // namespace

namespace GifEncoder {

bool Encode(const CIndexedPicture& picture, std::vector<uint8_t>& out, std::string* why, unsigned maxThreads) {
    std::vector<uint8_t> data;
    if (!CompressFrame(picture, data, why, maxThreads))
        return false;
    std::vector<uint8_t> bytes;
    PutScreen(picture, bytes);
    PutFrameHead(picture, 0, 0, bytes);
    bytes.insert(bytes.end(), data.begin(), data.end());
    bytes.push_back(0x3B);
    out = std::move(bytes);
    return true;
}

bool EncodeAnimation(const std::vector<CIndexedPicture>& frames, int delayCentiseconds, std::vector<uint8_t>& out,
                     std::string* why, unsigned maxThreads) {
    if (frames.empty())
        return PictureFailure(why, "no frames to write");
    if (delayCentiseconds < 0 || delayCentiseconds > 0xFFFF)
        return PictureFailure(why, "a frame's delay is out of range");
    const CIndexedPicture& first = frames.front();
    std::vector<uint8_t> bytes;
    PutScreen(first, bytes);
    PutLoopForEver(bytes);
    std::vector<uint8_t> data;
    for (const CIndexedPicture& frame : frames) {
        if (frame.width != first.width || frame.height != first.height || frame.bitsPerPixel != first.bitsPerPixel)
            return PictureFailure(why, "the frames differ in size or depth");
        if (!CompressFrame(frame, data, why, maxThreads))
            return false;
        PutFrameHead(frame, delayCentiseconds, frame.transparentIndex >= 0 ? kDisposeToBackground : 0, bytes);
        bytes.insert(bytes.end(), data.begin(), data.end());
    }
    bytes.push_back(0x3B);
    out = std::move(bytes);
    return true;
}

}  // namespace GifEncoder
