/*
 * Gives access to the video codec in a separately loaded module and drives its writers. Callers
 * get the codec through CodecFor, create a writer from it and pass that to Encode, which converts
 * the frames and collects the finished file.
 */
#include "picture/VideoModule.h"

#include "picture/ModuleLoader.h"
#include "picture/PictureFailure.h"
#include "picture/PictureOps.h"

#ifndef ORVIA_BUILD_VIDEO_MODULE
#define ORVIA_BUILD_VIDEO_MODULE ""
#endif

namespace {

constexpr ModuleLoader::SModule kModule = {"ORVIA_VIDEO_MODULE", "orvia-video.so", ORVIA_BUILD_VIDEO_MODULE,
                                           "the video library module"};

}  // namespace

namespace VideoModule {

// The static is initialised once, even with several threads calling, so a failed load is
// remembered and not tried again.
IVideoCodec* Codec(std::string* why) {
    static const ModuleLoader::SLoaded<IVideoCodec> loaded =
        ModuleLoader::Load<IVideoCodec>(kModule, kVideoCodecEntryName);
    if (!loaded.codec)
        PictureFailure(why, loaded.reason);
    return loaded.codec;
}

// Only the first frame is checked here, so callers may read its size after success; Encode checks
// the others.
IVideoCodec* CodecFor(const std::vector<const CPicture*>& frames, std::string* why) {
    if (frames.empty() || !frames[0] || !PictureOps::IsValid(*frames[0])) {
        PictureFailure(why, "no frames to write");
        return nullptr;
    }
    return Codec(why);
}

bool Encode(std::unique_ptr<IVideoWriter> writer, int width, int height, const std::vector<const CPicture*>& frames,
            std::vector<uint8_t>& out, std::string* why) {
    if (!writer)
        return false;
    // One buffer serves all frames and is overwritten by the next, so Add must be finished with
    // the pixels when it returns.
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (const CPicture* frame : frames) {
        if (!frame || frame->width != width || frame->height != height || !PictureOps::IsValid(*frame))
            return PictureFailure(why, "the frames differ in size");
        for (int y = 0; y < height; ++y)
            PictureOps::CopyRow(*frame, y, rgba.data() + size_t(y) * size_t(width) * 4, 4, EPixelOrder::kRGB);
        // The fourth byte of each pixel is set to opaque here, after the copy, because such a
        // picture has no alpha to supply.
        if (frame->bitsPerPixel != 32)
            for (size_t i = 3; i < rgba.size(); i += 4)
                rgba[i] = 255;
        if (!writer->Add(rgba.data(), why))
            return false;
    }
    return writer->Finish(out, why);
}

}  // namespace VideoModule
