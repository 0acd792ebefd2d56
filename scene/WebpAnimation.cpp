/*
 * Writes the frames as one animated WebP through the codec that VideoModule supplies, and returns
 * false when there is none. The first frame sets the size of the animation, so it has to be
 * present and valid before its width is read.
 */
#include "scene/WebpAnimation.h"

#include "scene/PictureFailure.h"
#include "scene/PictureOps.h"
#include "scene/VideoModule.h"

namespace WebpAnimation {

bool Encode(const std::vector<const CPicture*>& frames, int frameMilliseconds, bool lossless, std::vector<uint8_t>& out,
            std::string* why) {
    if (frames.empty() || !frames[0] || !PictureOps::IsValid(*frames[0]))
        return PictureFailure(why, "no frames to write");
    IVideoCodec* codec = VideoModule::Codec(why);
    if (!codec) return false;
    SWebpOptions options;
    options.width = frames[0]->width;
    options.height = frames[0]->height;
    options.frameMilliseconds = frameMilliseconds;
    options.lossless = lossless;
    return VideoModule::Encode(codec->Webp(options, why), options.width, options.height, frames, out, why);
}

}  // namespace WebpAnimation
