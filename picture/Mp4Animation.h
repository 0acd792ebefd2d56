#pragma once
// MP4 with H.264 video by the video module (OpenH264 and a container writer of our own):
// yuv420p at even sizes, the index at the front of the file (it plays while it downloads),
// the frame rate asked.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/CPicture.h"

namespace Mp4Animation {

// The encoder's fixed quantizer (lower is better; 20 looks the same as the frames).
constexpr int kQuantizer = 20;

// The size a frame of that size is written at: even, at least 2.
inline int EvenSide(int side) {
    return std::max(2, side & ~1);
}

// `frames` are 24- or 32-bit pictures of one even size (alpha is dropped), fps frames a second.
bool Encode(const std::vector<const CPicture*>& frames, int fps, std::vector<uint8_t>& out,
            std::string* why = nullptr);

// BT.601 studio-range luma of an RGB colour, as the file stores it (the video module's
// encoder uses it).
inline uint8_t Luma(int red, int green, int blue) {
    return uint8_t(std::clamp(((66 * red + 129 * green + 25 * blue + 128) >> 8) + 16, 16, 235));
}

}  // namespace Mp4Animation
