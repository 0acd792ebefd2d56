// The MP4 container writer on hand-made H.264 units: the index points at the samples it
// describes, and a stream it cannot describe is refused. (Real encoded files are read back
// by ffprobe and ffmpeg in the animation tests.)

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "video/CMp4Muxer.h"

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kSps = {0x67, 0x42, 0xC0, 0x1E, 0xDA, 0x02};
const Bytes kPps = {0x68, 0xCE, 0x3C, 0x80};
const Bytes kIdr = {0x65, 0x88, 0x84, 0x00, 0x21};
const Bytes kP = {0x41, 0x9A, 0x02, 0x13};

// Annex B: each unit after a 4-byte start code (the first) or a 3-byte one.
Bytes Stream(const std::vector<Bytes>& units) {
    Bytes out;
    for (size_t i = 0; i < units.size(); ++i) {
        if (i == 0)
            out.push_back(0);
        out.insert(out.end(), {0, 0, 1});
        out.insert(out.end(), units[i].begin(), units[i].end());
    }
    return out;
}

uint32_t U32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// Every box by its path ("moov/trak/mdia/...") with the offset of its payload; the
// containers walked are the ones the muxer writes.
void Walk(const Bytes& file, size_t begin, size_t end, const std::string& prefix,
          std::map<std::string, size_t>& boxes, std::vector<std::string>& order) {
    static const std::vector<std::string> kContainers = {"moov", "trak", "mdia", "minf", "stbl", "dinf"};
    size_t at = begin;
    while (at + 8 <= end) {
        const uint32_t size = U32(file, at);
        ASSERT_GE(size, 8u);
        ASSERT_LE(at + size, end);
        const std::string name = prefix + std::string(reinterpret_cast<const char*>(&file[at + 4]), 4);
        boxes[name] = at + 8;
        order.push_back(name);
        for (const std::string& container : kContainers)
            if (name.size() >= 4 && name.compare(name.size() - 4, 4, container) == 0)
                Walk(file, at + 8, at + size, name + "/", boxes, order);
        at += size;
    }
    ASSERT_EQ(at, end);
}

TEST(Mp4Muxer, IndexDescribesTheSamplesInFront) {
    CMp4Muxer muxer(64, 48, 15);
    std::string why;
    ASSERT_TRUE(muxer.AddSample(Stream({kSps, kPps, kIdr}).data(), Stream({kSps, kPps, kIdr}).size(), true, &why))
        << why;
    const Bytes p = Stream({kP});
    ASSERT_TRUE(muxer.AddSample(p.data(), p.size(), false, &why)) << why;
    // A later key frame repeats its parameter sets; they are not stored again.
    const Bytes again = Stream({{0x09, 0xF0}, kSps, kPps, kIdr});
    ASSERT_TRUE(muxer.AddSample(again.data(), again.size(), true, &why)) << why;
    Bytes file;
    ASSERT_TRUE(muxer.Finish(file, &why)) << why;

    std::map<std::string, size_t> boxes;
    std::vector<std::string> order;
    Walk(file, 0, file.size(), "", boxes, order);
    const std::vector<std::string> top = {"ftyp", "moov", "mdat"};
    std::vector<std::string> tops;
    for (const std::string& name : order)
        if (name.find('/') == std::string::npos)
            tops.push_back(name);
    EXPECT_EQ(tops, top);

    const std::string stbl = "moov/trak/mdia/minf/stbl/";
    for (const char* box : {"stsd", "stts", "stss", "stsc", "stsz", "stco"})
        ASSERT_TRUE(boxes.count(stbl + box)) << box;
    // stts: three samples of 1000 ticks, the media clock at 15 x 1000.
    const size_t stts = boxes[stbl + "stts"];
    EXPECT_EQ(U32(file, stts + 4), 1u);
    EXPECT_EQ(U32(file, stts + 8), 3u);
    EXPECT_EQ(U32(file, stts + 12), CMp4Muxer::kTicksPerFrame);
    EXPECT_EQ(U32(file, boxes["moov/trak/mdia/mdhd"] + 12), 15 * CMp4Muxer::kTicksPerFrame);
    // stss: samples 1 and 3 are key frames.
    const size_t stss = boxes[stbl + "stss"];
    EXPECT_EQ(U32(file, stss + 4), 2u);
    EXPECT_EQ(U32(file, stss + 8), 1u);
    EXPECT_EQ(U32(file, stss + 12), 3u);
    // stsz and stco: the samples lie back to back from the chunk offset, each unit after its
    // 4-byte length, and fill mdat exactly.
    const size_t stsz = boxes[stbl + "stsz"];
    ASSERT_EQ(U32(file, stsz + 8), 3u);
    const uint32_t chunk = U32(file, boxes[stbl + "stco"] + 8);
    EXPECT_EQ(chunk, boxes["mdat"]);
    const std::vector<Bytes> expected = {kIdr, kP, kIdr};
    size_t at = chunk;
    for (size_t k = 0; k < 3; ++k) {
        const uint32_t size = U32(file, stsz + 12 + 4 * k);
        ASSERT_EQ(size, 4 + expected[k].size()) << k;
        EXPECT_EQ(U32(file, at), expected[k].size()) << k;
        EXPECT_EQ(Bytes(file.begin() + long(at) + 4, file.begin() + long(at + size)), expected[k]) << k;
        at += size;
    }
    EXPECT_EQ(at, file.size());
    // avcC carries the parameter sets once, with the profile and level of the sequence set.
    const size_t avcC = std::string(file.begin(), file.end()).find("avcC") + 4;
    EXPECT_EQ(file[avcC + 1], kSps[1]);
    EXPECT_EQ(file[avcC + 3], kSps[3]);
    EXPECT_EQ(file[avcC + 5] & 0x1F, 1);
    EXPECT_EQ(Bytes(file.begin() + long(avcC) + 8, file.begin() + long(avcC + 8 + kSps.size())), kSps);
    // The picture's size in the sample entry and the track header.
    const size_t tkhd = boxes["moov/trak/tkhd"];
    EXPECT_EQ(U32(file, tkhd + 76), 64u << 16);
    EXPECT_EQ(U32(file, tkhd + 80), 48u << 16);
}

TEST(Mp4Muxer, RefusesStreamsItCannotDescribe) {
    const struct {
        const char* name;
        std::vector<std::pair<Bytes, bool>> samples;  // Annex B data, key frame
        bool added;                                   // every sample taken
        bool finished;
    } cases[] = {
        {"no start code", {{Bytes{0x65, 0x88, 0x84}, true}}, false, false},
        {"parameter sets only", {{Stream({kSps, kPps}), true}}, false, false},
        {"start code only", {{Bytes{0, 0, 0, 1}, true}}, false, false},
        {"no parameter sets", {{Stream({kIdr}), true}}, true, false},
        {"no key frame first", {{Stream({kSps, kPps, kP}), false}, {Stream({kIdr}), true}}, true, false},
        {"short sequence set", {{Stream({{0x67, 0x42}, kPps, kIdr}), true}}, true, false},
        {"nothing added", {}, true, false},
        {"sound", {{Stream({kSps, kPps, kIdr}), true}, {Stream({kP}), false}}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMp4Muxer muxer(16, 16, 10);
        bool added = true;
        std::string why;
        for (const auto& [data, sync] : c.samples)
            added = muxer.AddSample(data.data(), data.size(), sync, &why) && added;
        EXPECT_EQ(added, c.added) << why;
        if (!added) {
            EXPECT_FALSE(why.empty());
        }
        Bytes file;
        why.clear();
        EXPECT_EQ(muxer.Finish(file, &why), c.finished && added);
        EXPECT_EQ(why.empty(), c.finished && added) << why;
    }
}

}  // namespace
