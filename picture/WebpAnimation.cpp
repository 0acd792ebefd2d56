/*
 * Encodes frames as an animated WebP by filling in the options and handing the codec's writer to
 * VideoModule::Encode.
 */
#include "picture/WebpAnimation.h"

#include "picture/VideoModule.h"

namespace WebpAnimation {

bool Encode(const std::vector<const CPicture*>& frames, int frameMilliseconds, bool lossless,
            std::vector<uint8_t>& out, std::string* why) {
    IVideoCodec* codec = VideoModule::CodecFor(frames, why);
    if (!codec)
        return false;
    SWebpOptions options;
    // CodecFor has succeeded, so a valid first frame exists; its size becomes the size all frames
    // must have.
    options.width = frames[0]->width;
    options.height = frames[0]->height;
    options.frameMilliseconds = frameMilliseconds;
    options.lossless = lossless;
    return VideoModule::Encode(codec->Webp(options, why), options.width, options.height, frames, out, why);
}

}  // namespace WebpAnimation
