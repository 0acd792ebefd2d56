#pragma once
// GIF written straight from palette indices: the palette padded with black to the picture's
// depth, a graphic control block (marking the transparent entry when there is one) and the
// LZW data, compressed in bands on several threads.

#include <cstdint>
#include <string>
#include <vector>

#include "picture/CIndexedPicture.h"

namespace GifEncoder {

constexpr unsigned kEncoderThreads = 6;

bool Encode(const CIndexedPicture& picture, std::vector<uint8_t>& out, std::string* why = nullptr,
            unsigned maxThreads = kEncoderThreads);

// An animated GIF that loops for ever: every frame shares the first frame's palette (one
// global table, so colours cannot flicker between frames) and its size, and is shown for
// delayCentiseconds. With a transparent entry each frame replaces the one before (disposal
// to the background), so transparent pixels never show the frame underneath.
bool EncodeAnimation(const std::vector<CIndexedPicture>& frames, int delayCentiseconds, std::vector<uint8_t>& out,
                     std::string* why = nullptr, unsigned maxThreads = kEncoderThreads);

}  // namespace GifEncoder
