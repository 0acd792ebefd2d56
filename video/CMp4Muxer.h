#pragma once
// The MP4 container around an H.264 stream, written by us: ftyp, then the index (moov)
// before the video data (mdat), so a browser plays the file while it downloads.
//
// One track, one chunk: every sample (a coded frame) lies in mdat in order, each NAL unit
// preceded by its 4-byte length, as the avcC record below declares. The encoder hands each
// frame over as an Annex B byte stream (start codes); the first sequence and picture
// parameter sets found become the avcC record and are taken out of the samples, so the
// file carries them once. Frames are all the same length (1 / fps); there are no B-frames,
// so decoding order is showing order and no composition offsets are needed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CMp4Muxer {
public:
    // Media ticks per second per frame a second: the media clock runs at fps x this.
    static constexpr uint32_t kTicksPerFrame = 1000;
    static constexpr uint32_t kMovieTimescale = 1000;  // the movie header's clock, ticks a second

    CMp4Muxer(int width, int height, int fps);

    // One coded frame as Annex B; `sync` marks an IDR frame (a point playback may start
    // from). False with the reason when the data holds no picture or lacks start codes.
    bool AddSample(const uint8_t* data, size_t size, bool sync, std::string* why);
    // The whole file; false with the reason when nothing decodable was added.
    bool Finish(std::vector<uint8_t>& out, std::string* why) const;

    // The NAL units of an Annex B stream (without their start codes); empty when the data
    // does not start with a start code.
    struct CNalUnit {
        const uint8_t* data;
        size_t size;
    };
    static std::vector<CNalUnit> SplitAnnexB(const uint8_t* data, size_t size);

private:
    std::vector<uint8_t> Movie(uint32_t dataOffset) const;

    int m_width;
    int m_height;
    int m_fps;
    std::vector<uint8_t> m_sps;
    std::vector<uint8_t> m_pps;
    std::vector<uint8_t> m_data;  // mdat's payload
    std::vector<uint32_t> m_sizes;
    std::vector<uint32_t> m_syncSamples;  // numbered from 1
};
