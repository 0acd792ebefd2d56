#pragma once
// What the animation writer asks of libwebp and OpenH264 (MP4), behind
// an interface that a module of its own implements (video/). The module, and
// with it the video libraries and the hundred-odd libraries they bring, is
// loaded on the first WebP or MP4 written only: the thumbnailer, --version,
// stills and GIF animations start without them.
//
// Only plain records cross the boundary: frames as packed RGBA rows in buffers
// the caller owns, one at a time, the finished file into the caller's vector.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One animation being encoded: frames in order, then the finished file.
class IVideoWriter {
public:
    virtual ~IVideoWriter() = default;
    // `rgba` holds width x height pixels, top row first, 4 bytes each (straight
    // alpha).
    virtual bool Add(const uint8_t* rgba, std::string* why) = 0;
    virtual bool Finish(std::vector<uint8_t>& out, std::string* why) = 0;
};

struct SWebpOptions {
    int width = 0;
    int height = 0;
    int frameMilliseconds = 0;
    bool lossless = false;
    int lossyQuality = 90;  // libwebp's 0 to 100
};

struct SMp4Options {
    int width = 0;   // even
    int height = 0;  // even
    int fps = 0;
    int quantizer = 20;  // H.264's fixed quantizer, 0 to 51: lower is better
};

class IVideoCodec {
public:
    virtual ~IVideoCodec() = default;
    // Animated WebP, looping for ever, alpha kept; null with a reason on failure.
    virtual std::unique_ptr<IVideoWriter> Webp(const SWebpOptions& options, std::string* why) = 0;
    // MP4 with H.264 video (yuv420p, the index at the front); alpha is dropped.
    virtual std::unique_ptr<IVideoWriter> Mp4(const SMp4Options& options, std::string* why) = 0;
};

// The module's one exported function: the codec, set up on the first call.
using VideoCodecEntry = IVideoCodec* (*)();
inline constexpr char kVideoCodecEntryName[] = "OrviaVideoCodec";
