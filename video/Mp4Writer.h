#pragma once
// MP4 with H.264 video by libavcodec and libavformat: yuv420p at even sizes,
// the index at the front of the file (it plays while it downloads), the frame
// rate asked. The H.264 encoder is whichever one the installed libavcodec
// provides.

#include <memory>
#include <string>

#include "scene/IVideoCodec.h"

namespace Mp4Writer {

std::unique_ptr<IVideoWriter> Open(const SMp4Options& options, std::string* why);

}  // namespace Mp4Writer
