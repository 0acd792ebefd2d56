#pragma once
// What the picture layer asks of GraphicsMagick, behind an interface that a module of its
// own implements (magick/). The module, and with it GraphicsMagick and the forty-odd
// libraries it brings (HEIF, JPEG XL, AV1, x265...), is loaded on first use only: the
// thumbnailer, --version and every format we encode ourselves start without them.
//
// Only plain records cross the boundary: pictures as our own structs (the module uses
// their fields, never their out-of-line members), pixels into buffers the caller owns.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/CIndexedPicture.h"
#include "picture/CPicture.h"

// What a decoded (or only pinged) image says about itself.
struct SMagickImageInfo {
    int width = 0;
    int height = 0;
    bool matte = false;         // has an alpha channel
    bool colourMapped = false;  // a palette image with `colours` entries
    unsigned colours = 0;
    bool greyColourMap = false;  // every palette entry is grey
    bool grey = false;           // the library's own grey flag, for true-colour images
    int sampleBits = 8;          // bits per sample: 8, or 16 for deeper files
};

class IMagickImage {
public:
    virtual ~IMagickImage() = default;
    virtual SMagickImageInfo Info() const = 0;
    // Writes width x height pixels in `map` order ("I", "RGB", "BGR", "RGBA", "BGRA"), one
    // byte a sample, rows top-down and packed, to `pixels`; CMYK becomes RGB first.
    virtual bool Dispatch(const char* map, uint8_t* pixels, std::string* why) = 0;
};

class IMagickCodec {
public:
    virtual ~IMagickCodec() = default;
    // Decodes (or, with `ping`, reads the header of) the first frame with the decoder named
    // (`magickName`, e.g. "TIFF"); `density` (dots per inch, 0 for the file's own) sets the
    // size of a drawn format. Null with a reason on failure.
    virtual std::unique_ptr<IMagickImage> Decode(const uint8_t* data, size_t size, const char* magickName, bool ping,
                                                 int density, std::string* why) = 0;
    // `rgb` is packed, top-down, red-green-blue(-alpha) at 24 or 32 bits per pixel.
    virtual bool Tiff(const CPicture& rgb, int dpi, std::vector<uint8_t>& out, std::string* why) = 0;
    virtual bool Tiff(const CIndexedPicture& picture, bool greyRamp, int dpi, std::vector<uint8_t>& out,
                      std::string* why) = 0;
    virtual bool Png(const CPicture& rgb, int dpi, int zlibLevel, std::vector<uint8_t>& out, std::string* why) = 0;
    virtual bool Png(const CIndexedPicture& picture, bool greyRamp, int dpi, int zlibLevel, std::vector<uint8_t>& out,
                     std::string* why) = 0;
};

// The module's one exported function: the codec, set up on the first call.
using MagickCodecEntry = IMagickCodec* (*)();
inline constexpr char kMagickCodecEntryName[] = "OrviaMagickCodec";
