#pragma once
// The picture file formats Orvia writes, the colour depths the export offers, and the rule
// that decides which depth a format really gets. The export dialog enables and forces its
// depth buttons with these functions and the writer applies the same rule, so a depth a
// format cannot hold never reaches an encoder.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// In the order of the export file-type list (its index is the stored "format" value).
enum class EPictureFormat : int32_t {
    kBmp = 0,
    kGif = 1,
    kJpg = 2,
    kPcx = 3,
    kTga = 4,
    kTif = 5,
    kWmf = 6,
    kPng = 7,
};

// The export dialog's colour-depth buttons, in their order (the index is the stored value).
enum class EColourDepth : int32_t {
    k16Colour = 0,
    k256Colour = 1,
    k256Grey = 2,
    k16Bit = 3,
    k24Bit = 4,
    k32Bit = 5,
};

namespace PictureFormats {

bool IsDepthAllowed(EPictureFormat format, EColourDepth depth);
// The depth used when `depth` is asked for: itself when the format takes it, otherwise
// 256 Color for GIF and 24-bit for every other format.
EColourDepth ForcedDepth(EPictureFormat format, EColourDepth depth);
// Bits per pixel of a depth (256 Gray is 8).
int DepthBits(EColourDepth depth);
// The same rule on bits per pixel: `grey` marks an 8-bit grey picture. 1 bit follows the
// 16 Color row of the table. Bits that are no depth at all (0, 7, 48...) become 24.
int ForcedBits(EPictureFormat format, int bitsPerPixel, bool grey);

// The bits per pixel a file of the type holds for bits the rule allows. TIFF has no 16-bit
// colour pixel that common readers take, so its 16-bit choice is written as 24 bits.
int StoredBits(EPictureFormat format, int bitsPerPixel);
// Whether a true-colour file of the type can carry an alpha channel (PNG, TIFF).
bool HasAlphaChannel(EPictureFormat format);
// Whether a file of the type keeps a transparent backdrop at all: PNG and TIFF (an alpha
// channel or a transparent entry), GIF (its transparent colour). BMP, JPG, PCX, TGA and WMF
// are written opaque.
bool KeepsTransparency(EPictureFormat format);

// The lower-case file extension without the dot ("bmp", "tif", ...).
const char* Extension(EPictureFormat format);
// Every format's extension, in the order of the export file-type list: the names the
// command line takes for --format.
std::vector<std::string> Extensions();
// The type a file extension (without the dot, any case; "jpeg" and "tiff" too) names.
std::optional<EPictureFormat> FormatOfExtension(const std::string& extension);

}  // namespace PictureFormats
