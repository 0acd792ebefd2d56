#pragma once
// JPEG blocks through TurboJPEG: every picture a document, template or clipboard object
// holds is stored this way, so this is the hot path of saving and loading.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/CPicture.h"

namespace JpegCodec {

// Quality of the blocks stored in documents and templates. The old imaging library's
// "quality factor 3" sat next to its best setting (2), so the blocks are made at quality 95
// without chroma subsampling (4:4:4): textures keep their thin coloured lines, and a
// 512 x 512 texture stays well under 200 KB.
constexpr int kBlockQuality = 95;
// Quality of exported JPG files (the old factor 2, its best): 97, also 4:4:4.
constexpr int kExportQuality = 97;

// Encodes at 24 bits per pixel (three components, JFIF), the top row first whatever the
// picture's row order and colour order; 8-bit grey and 32-bit pictures are written as
// colour (alpha is dropped). dpi > 0 is recorded as the JFIF density in dots per inch.
bool Encode(const CPicture& picture, int quality, int dpi, std::vector<uint8_t>& out, std::string* why = nullptr);

// Reads the size (and whether it is a one-component grey image) from the header without
// decoding.
bool ReadSize(const uint8_t* data, size_t size, int& width, int& height, std::string* why = nullptr,
              bool* grey = nullptr);

// Decodes a complete JPEG at 24 bits per pixel, in the given colour order and row order.
// The header's size is checked against the picture limits before anything is allocated;
// damaged or truncated data (including what libjpeg only warns about) is a failure.
bool Decode(const uint8_t* data, size_t size, CPicture& out, std::string* why = nullptr,
            EPixelOrder order = EPixelOrder::kRGB, ERowOrder rows = ERowOrder::kTopDown);

}  // namespace JpegCodec
