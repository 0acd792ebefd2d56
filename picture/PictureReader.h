#pragma once
// Reading picture files (BMP, GIF, JPEG, PCX, TGA, TIFF, WMF, PNG) through GraphicsMagick
// into a CPicture with rows top-down. The format is recognised from the content, never
// from the name, and only these eight decoders are ever used. The file's claimed size is
// checked against the picture limits before anything is decoded; missing, oversized,
// truncated and non-picture files fail with a reason instead of crashing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picture/CPicture.h"
#include "picture/PictureFormat.h"

struct CPictureInfo {
    EPictureFormat format = EPictureFormat::kBmp;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;  // the file's own: 1, 4, 8 for palettes, 8/16 grey, 24/48, 32/64
    bool grey = false;
    bool alpha = false;
};

namespace PictureReader {

// Width, height and depth. The size always comes from the header first, so an oversized
// file is refused before anything is decoded; the depth of colour-mapped pictures (except
// PCX, whose colour map ends the file) and of JPEG comes from the header too. Other pictures
// are decoded, because only their pixels tell reliably whether they are grey or have alpha.
bool ReadInfo(const std::string& path, CPictureInfo& info, std::string* why = nullptr);
bool ReadInfoFromMemory(const uint8_t* data, size_t size, CPictureInfo& info, std::string* why = nullptr);

// The depth a picture of that kind is loaded at when the caller asks for the file's own:
// 8 for grey, 32 with alpha, 24 otherwise.
int NearestLoadBits(const CPictureInfo& info);

// Loads at 8 (grey), 24 or 32 bits per pixel, or at -1 (NearestLoadBits), colours in
// `order`, rows top-down. `info` (optional) receives the file's information.
bool Load(const std::string& path, int bitsPerPixel, CPicture& out, std::string* why = nullptr,
          EPixelOrder order = EPixelOrder::kRGB, CPictureInfo* info = nullptr);
bool LoadFromMemory(const uint8_t* data, size_t size, int bitsPerPixel, CPicture& out, std::string* why = nullptr,
                    EPixelOrder order = EPixelOrder::kRGB, CPictureInfo* info = nullptr);

// The format the bytes are in, recognised by their signature (TGA, which has none, by a
// header that holds together).
std::optional<EPictureFormat> DetectFormat(const uint8_t* data, size_t size);

// Reads a whole regular file, refusing anything larger than the picture file limit.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string* why = nullptr);

}  // namespace PictureReader
