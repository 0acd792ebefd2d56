/*
 * Hands pictures to the separately loaded GraphicsMagick module for TIFF and PNG, repacking
 * true-colour rows first where their layout differs and passing palette pictures on unchanged with
 * a grey-ramp flag.
 */
#include "picture/MagickEncoders.h"

#include "picture/MagickModule.h"
#include "picture/PictureOps.h"

namespace {

// The rows as the module takes them: packed, top-down, red-green-blue(-alpha). A picture
// already in that form is only borrowed.
const CPicture& PackedRgb(const CPicture& p, int bitsPerPixel, CPicture& copy) {
    // Every depth but 32 gives three bytes a pixel, so asking for 8 still yields 24-bit rows.
    const int step = bitsPerPixel == 32 ? 4 : 3;
    // Row padding alone forces a copy: at width 5 and 24 bits a line must be exactly 15 bytes, not
    // 16.
    if (p.rows == ERowOrder::kTopDown && p.order == EPixelOrder::kRGB && p.bitsPerPixel == step * 8 &&
        p.bytesPerLine == p.width * step)
        return p;
    copy.width = p.width;
    copy.height = p.height;
    copy.bitsPerPixel = step * 8;
    copy.bytesPerLine = p.width * step;
    copy.order = EPixelOrder::kRGB;
    copy.rows = ERowOrder::kTopDown;
    copy.pixels.resize(size_t(copy.bytesPerLine) * size_t(p.height));
    for (int y = 0; y < p.height; ++y)
        PictureOps::CopyRow(p, y, copy.Row(y), step, EPixelOrder::kRGB);
    return copy;
}

}  // namespace

namespace MagickEncoders {

bool Tiff(const CPicture& picture, int bitsPerPixel, int dpi, std::vector<uint8_t>& out, std::string* why) {
    IMagickCodec* codec = MagickModule::Codec(why);
    // Declared here because PackedRgb may return a reference to it, which must last until the
    // codec call ends.
    CPicture copy;
    return codec && codec->Tiff(PackedRgb(picture, bitsPerPixel, copy), dpi, out, why);
}

bool Tiff(const CIndexedPicture& picture, int dpi, std::vector<uint8_t>& out, std::string* why) {
    IMagickCodec* codec = MagickModule::Codec(why);
    return codec && codec->Tiff(picture, picture.IsGreyRamp(), dpi, out, why);
}

bool Png(const CPicture& picture, int bitsPerPixel, int dpi, int zlibLevel, std::vector<uint8_t>& out,
         std::string* why) {
    IMagickCodec* codec = MagickModule::Codec(why);
    CPicture copy;
    // With a null codec the && stops before PackedRgb runs, so nothing is copied and the result is
    // false.
    return codec && codec->Png(PackedRgb(picture, bitsPerPixel, copy), dpi, zlibLevel, out, why);
}

bool Png(const CIndexedPicture& picture, int dpi, int zlibLevel, std::vector<uint8_t>& out, std::string* why) {
    IMagickCodec* codec = MagickModule::Codec(why);
    return codec && codec->Png(picture, picture.IsGreyRamp(), dpi, zlibLevel, out, why);
}

}  // namespace MagickEncoders
