#include "video/CMp4Muxer.h"

#include <cstring>
#include <limits>

#include "picture/PictureFailure.h"

namespace {

enum ENalType : uint8_t { kSliceFirst = 1, kSliceLast = 5, kSequenceSet = 7, kPictureSet = 8, kDelimiter = 9 };
constexpr size_t kLengthBytes = 4;                  // each NAL unit's length prefix in mdat
constexpr uint32_t kFixedOne = 0x00010000;          // 1.0 in 16.16
constexpr uint16_t kLanguageUndetermined = 0x55C4;  // "und", packed as three 5-bit letters
constexpr uint32_t kDpi72 = 0x00480000;
constexpr uint16_t kDepth24 = 0x0018;

// Big-endian boxes: Begin writes the size as a placeholder, End fills it in.
class CBoxWriter {
public:
    explicit CBoxWriter(std::vector<uint8_t>& out) : m_out(out) {}
    size_t Begin(const char type[5]) {
        const size_t start = m_out.size();
        U32(0);
        m_out.insert(m_out.end(), type, type + 4);
        return start;
    }
    // A full box: version 0 and its flags.
    size_t BeginFull(const char type[5], uint32_t flags = 0) {
        const size_t start = Begin(type);
        U32(flags & 0xFFFFFF);
        return start;
    }
    void End(size_t start) {
        const uint32_t size = uint32_t(m_out.size() - start);
        for (int i = 0; i < 4; ++i)
            m_out[start + size_t(i)] = uint8_t(size >> (24 - 8 * i));
    }
    void U8(uint8_t v) { m_out.push_back(v); }
    void U16(uint16_t v) {
        U8(uint8_t(v >> 8));
        U8(uint8_t(v));
    }
    void U32(uint32_t v) {
        U16(uint16_t(v >> 16));
        U16(uint16_t(v));
    }
    void Zeros(size_t n) { m_out.insert(m_out.end(), n, 0); }
    void Bytes(const std::vector<uint8_t>& bytes) { m_out.insert(m_out.end(), bytes.begin(), bytes.end()); }
    void Text(const char* text) { m_out.insert(m_out.end(), text, text + std::strlen(text)); }
    // The unity matrix of movie and track headers.
    void Matrix() {
        for (uint32_t v : {kFixedOne, 0u, 0u, 0u, kFixedOne, 0u, 0u, 0u, 0x40000000u})
            U32(v);
    }

private:
    std::vector<uint8_t>& m_out;
};

// The decoder configuration record: profile, compatibility and level are the sequence
// set's first three bytes after its header byte.
void WriteAvcC(CBoxWriter& box, const std::vector<uint8_t>& sps, const std::vector<uint8_t>& pps) {
    const size_t avcC = box.Begin("avcC");
    const uint8_t profile = sps[1];
    box.U8(1);
    box.U8(profile);
    box.U8(sps[2]);
    box.U8(sps[3]);
    box.U8(uint8_t(0xFC | (kLengthBytes - 1)));
    box.U8(0xE0 | 1);  // one sequence set
    box.U16(uint16_t(sps.size()));
    box.Bytes(sps);
    box.U8(1);  // one picture set
    box.U16(uint16_t(pps.size()));
    box.Bytes(pps);
    // The high profiles add chroma format and bit depths: 4:2:0, 8 bits.
    if (profile == 100 || profile == 110 || profile == 122 || profile == 144) {
        box.U8(0xFC | 1);
        box.U8(0xF8);
        box.U8(0xF8);
        box.U8(0);
    }
    box.End(avcC);
}

}  // namespace

CMp4Muxer::CMp4Muxer(int width, int height, int fps) : m_width(width), m_height(height), m_fps(fps) {}

std::vector<CMp4Muxer::CNalUnit> CMp4Muxer::SplitAnnexB(const uint8_t* data, size_t size) {
    std::vector<CNalUnit> units;
    // The offsets just past each start code (00 00 01, or 00 00 00 01 which ends the same way).
    std::vector<size_t> starts, codes;
    for (size_t i = 0; i + 2 < size; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            codes.push_back(i > 0 && data[i - 1] == 0 ? i - 1 : i);
            starts.push_back(i + 3);
            i += 2;
        }
    }
    if (starts.empty() || codes.front() != 0)
        return units;
    for (size_t k = 0; k < starts.size(); ++k) {
        const size_t end = k + 1 < starts.size() ? codes[k + 1] : size;
        if (end > starts[k])
            units.push_back({data + starts[k], end - starts[k]});
    }
    return units;
}

bool CMp4Muxer::AddSample(const uint8_t* data, size_t size, bool sync, std::string* why) {
    const std::vector<CNalUnit> units = SplitAnnexB(data, size);
    if (units.empty())
        return PictureFailure(why, "the H.264 encoder gave no frame data");
    bool picture = false;
    const size_t begin = m_data.size();
    for (const CNalUnit& unit : units) {
        const uint8_t type = unit.data[0] & 0x1F;
        if (type == kSequenceSet || type == kPictureSet) {
            std::vector<uint8_t>& set = type == kSequenceSet ? m_sps : m_pps;
            if (set.empty())
                set.assign(unit.data, unit.data + unit.size);
            continue;
        }
        if (type == kDelimiter)
            continue;
        picture = picture || (type >= kSliceFirst && type <= kSliceLast);
        if (unit.size > std::numeric_limits<uint32_t>::max() - kLengthBytes)
            return PictureFailure(why, "an H.264 frame is too large for an MP4");
        for (int i = 0; i < 4; ++i)
            m_data.push_back(uint8_t(unit.size >> (24 - 8 * i)));
        m_data.insert(m_data.end(), unit.data, unit.data + unit.size);
    }
    if (!picture) {
        m_data.resize(begin);
        return PictureFailure(why, "an H.264 frame holds no picture");
    }
    // One 32-bit chunk offset: the whole file stays under 4 GiB.
    if (m_data.size() > std::numeric_limits<uint32_t>::max() / 2)
        return PictureFailure(why, "the video is too large for one MP4");
    m_sizes.push_back(uint32_t(m_data.size() - begin));
    if (sync)
        m_syncSamples.push_back(uint32_t(m_sizes.size()));
    return true;
}

std::vector<uint8_t> CMp4Muxer::Movie(uint32_t dataOffset) const {
    const uint32_t timescale = uint32_t(m_fps) * kTicksPerFrame;
    const uint32_t count = uint32_t(m_sizes.size());
    const uint32_t mediaDuration = count * kTicksPerFrame;
    const uint32_t movieDuration = uint32_t(uint64_t(count) * kMovieTimescale / uint32_t(m_fps));
    std::vector<uint8_t> out;
    CBoxWriter box(out);
    const size_t moov = box.Begin("moov");
    const size_t mvhd = box.BeginFull("mvhd");
    box.Zeros(8);  // creation and modification time
    box.U32(kMovieTimescale);
    box.U32(movieDuration);
    box.U32(kFixedOne);  // rate
    box.U16(0x0100);     // volume 1.0
    box.Zeros(10);
    box.Matrix();
    box.Zeros(24);
    box.U32(2);  // next track id
    box.End(mvhd);

    const size_t trak = box.Begin("trak");
    const size_t tkhd = box.BeginFull("tkhd", 0x3);  // enabled, in the movie
    box.Zeros(8);
    box.U32(1);  // track id
    box.Zeros(4);
    box.U32(movieDuration);
    box.Zeros(8);
    box.Zeros(8);  // layer, alternate group, volume (0 for video), reserved
    box.Matrix();
    box.U32(uint32_t(m_width) << 16);
    box.U32(uint32_t(m_height) << 16);
    box.End(tkhd);

    const size_t mdia = box.Begin("mdia");
    const size_t mdhd = box.BeginFull("mdhd");
    box.Zeros(8);
    box.U32(timescale);
    box.U32(mediaDuration);
    box.U16(kLanguageUndetermined);
    box.U16(0);
    box.End(mdhd);
    const size_t hdlr = box.BeginFull("hdlr");
    box.U32(0);
    box.Text("vide");
    box.Zeros(12);
    box.Text("VideoHandler");
    box.U8(0);
    box.End(hdlr);

    const size_t minf = box.Begin("minf");
    const size_t vmhd = box.BeginFull("vmhd", 0x1);
    box.Zeros(8);  // graphics mode and colour
    box.End(vmhd);
    const size_t dinf = box.Begin("dinf");
    const size_t dref = box.BeginFull("dref");
    box.U32(1);
    box.End(box.BeginFull("url ", 0x1));  // the data is in this file
    box.End(dref);
    box.End(dinf);

    const size_t stbl = box.Begin("stbl");
    const size_t stsd = box.BeginFull("stsd");
    box.U32(1);
    const size_t avc1 = box.Begin("avc1");
    box.Zeros(6);
    box.U16(1);  // data reference index
    box.Zeros(16);
    box.U16(uint16_t(m_width));
    box.U16(uint16_t(m_height));
    box.U32(kDpi72);
    box.U32(kDpi72);
    box.U32(0);
    box.U16(1);     // frames per sample
    box.Zeros(32);  // compressor name
    box.U16(kDepth24);
    box.U16(0xFFFF);
    WriteAvcC(box, m_sps, m_pps);
    box.End(avc1);
    box.End(stsd);

    const size_t stts = box.BeginFull("stts");
    box.U32(1);
    box.U32(count);
    box.U32(kTicksPerFrame);
    box.End(stts);
    const size_t stss = box.BeginFull("stss");
    box.U32(uint32_t(m_syncSamples.size()));
    for (uint32_t sample : m_syncSamples)
        box.U32(sample);
    box.End(stss);
    const size_t stsc = box.BeginFull("stsc");
    box.U32(1);
    box.U32(1);      // from the first chunk on,
    box.U32(count);  // every sample, described by entry 1
    box.U32(1);
    box.End(stsc);
    const size_t stsz = box.BeginFull("stsz");
    box.U32(0);  // sizes differ
    box.U32(count);
    for (uint32_t size : m_sizes)
        box.U32(size);
    box.End(stsz);
    const size_t stco = box.BeginFull("stco");
    box.U32(1);
    box.U32(dataOffset);
    box.End(stco);
    box.End(stbl);
    box.End(minf);
    box.End(mdia);
    box.End(trak);
    box.End(moov);
    return out;
}

bool CMp4Muxer::Finish(std::vector<uint8_t>& out, std::string* why) const {
    if (m_sizes.empty())
        return PictureFailure(why, "an MP4 needs at least one frame");
    if (m_sps.size() < 4 || m_pps.empty() || m_sps.size() > 0xFFFF || m_pps.size() > 0xFFFF)
        return PictureFailure(why, "the H.264 stream has no usable parameter sets");
    if (m_syncSamples.empty() || m_syncSamples.front() != 1)
        return PictureFailure(why, "the H.264 stream does not start with a key frame");
    out.clear();
    CBoxWriter box(out);
    const size_t ftyp = box.Begin("ftyp");
    box.Text("isom");
    box.U32(0x200);
    for (const char* brand : {"isom", "iso2", "avc1", "mp41"})
        box.Text(brand);
    box.End(ftyp);
    // The index's size does not depend on the offset it holds: measure it, then write it
    // with the offset of the first sample (past ftyp, moov and mdat's own header).
    const size_t mdatHeader = 8;
    const uint32_t offset = uint32_t(out.size() + Movie(0).size() + mdatHeader);
    box.Bytes(Movie(offset));
    const size_t mdat = box.Begin("mdat");
    box.Bytes(m_data);
    box.End(mdat);
    return true;
}
