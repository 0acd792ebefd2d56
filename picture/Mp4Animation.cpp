/*
 * Takes the video options from the first frame and passes them, with the frames, to the video
 * module's encoder.
 */
#include "picture/Mp4Animation.h"

#include "picture/VideoModule.h"

namespace Mp4Animation {

bool Encode(const std::vector<const CPicture*>& frames, int fps, std::vector<uint8_t>& out, std::string* why) {
    IVideoCodec* codec = VideoModule::CodecFor(frames, why);
    if (!codec)
        return false;
    SMp4Options options;
    // Frame 0 speaks for all the frames, which must share its size.
    options.width = frames[0]->width;
    options.height = frames[0]->height;
    options.fps = fps;
    options.quantizer = kQuantizer;
    return VideoModule::Encode(codec->Mp4(options, why), options.width, options.height, frames, out, why);
}

}  // namespace Mp4Animation
