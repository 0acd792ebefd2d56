#pragma once
// Animated WebP by libwebp's animation encoder in the video module: every frame a full picture with real alpha,
// lossy or lossless, looping for ever; the encoder itself finds what changed between frames.

#include <cstdint>
#include <string>
#include <vector>

#include "picture/CPicture.h"

namespace WebpAnimation {

// `frames` are 24-bit (opaque) or 32-bit (straight alpha) pictures of one size, each shown
// for frameMilliseconds.
bool Encode(const std::vector<const CPicture*>& frames, int frameMilliseconds, bool lossless,
            std::vector<uint8_t>& out, std::string* why = nullptr);

}  // namespace WebpAnimation
