#pragma once
// Animated WebP by libwebp's animation encoder: full frames with real alpha,
// lossy or lossless, looping for ever.

#include <memory>
#include <string>

#include "picture/IVideoCodec.h"

namespace WebpWriter {

std::unique_ptr<IVideoWriter> Open(const SWebpOptions& options, std::string* why);

}  // namespace WebpWriter
