#pragma once
// MP4 with H.264 video: OpenH264 encodes the frames (yuv420p at even sizes, the
// quantizer asked, a key frame every two seconds) and CMp4Muxer writes the
// container with the index at the front (it plays while it downloads).

#include <memory>
#include <string>

#include "picture/IVideoCodec.h"

namespace Mp4Writer {

std::unique_ptr<IVideoWriter> Open(const SMp4Options& options, std::string* why);

}  // namespace Mp4Writer
