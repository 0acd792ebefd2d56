#pragma once
// Writing pictures in a format at a depth. The depth first goes through the export's rule
// (PictureFormats::ForcedBits), so a depth the format cannot take is changed the same way
// the export dialog changes it; a true-colour picture asked for at 1, 4 or 8 bits is reduced
// with an optimized palette here (reduce it yourself first for a fixed colour or the
// web-safe palette). BMP, PCX, TGA and WMF are encoded by our own writers, JPEG by TurboJPEG,
// GIF, TIFF and PNG by GraphicsMagick.
//
// Saving goes through CSafeFileWriter: a failed save leaves the old file untouched and no
// partial file behind, a link is written through, a device or a pipe (/dev/stdout) is written
// straight, and a folder is refused. `why` then holds the reason.

#include <cstdint>
#include <string>
#include <vector>

#include "picture/CIndexedPicture.h"
#include "picture/CPicture.h"
#include "picture/PictureFormat.h"

namespace PictureWriter {

constexpr int kDefaultDpi = 96;
// PNG is written at zlib level 7, the imaging tools' default: on several threads (see
// PngEncoder) it costs little more than level 1, for files about 40 % smaller on renders.
constexpr int kPngZlibLevel = 7;

// The file's bytes in memory (also for the clipboard's PNG). dpi is recorded by the
// formats that carry a resolution (BMP, JPEG, PCX, PNG, TIFF, WMF).
bool Encode(EPictureFormat format, const CPicture& picture, int bitsPerPixel, int dpi, std::vector<uint8_t>& out,
            std::string* why = nullptr);
// Palette indices at the picture's depth; a transparent entry is kept by GIF and PNG.
bool Encode(EPictureFormat format, const CIndexedPicture& picture, int dpi, std::vector<uint8_t>& out,
            std::string* why = nullptr);

bool Save(const std::string& path, EPictureFormat format, const CPicture& picture, int bitsPerPixel, int dpi,
          std::string* why = nullptr);
bool Save(const std::string& path, EPictureFormat format, const CIndexedPicture& picture, int dpi,
          std::string* why = nullptr);

}  // namespace PictureWriter
