/*
 * Converts between CPicture and JPEG data in memory through TurboJPEG. Encode checks the picture,
 * widens grey to colour, compresses and then patches the resolution into the finished bytes.
 * Decode reads the header through ReadSize and checks the dimensions before it allocates pixels.
 * Each step reports failure as text through PictureFailure, and the output picture or byte vector
 * is assigned only once the work has succeeded.
 */
#include "scene/JpegCodec.h"

#include <turbojpeg.h>

#include <cstring>
#include <memory>
#include <utility>

#include "scene/PictureFailure.h"
#include "scene/PictureLimits.h"

namespace {

struct TjDestroyer {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjDestroyer>;

struct TjFreer {
    void operator()(unsigned char* p) const { tjFree(p); }
};

// Guards the raw pointer handed to the compressor, which cannot check the buffer's length itself.
// Rows may be padded: a 24-bit row 5 pixels wide needs 15 bytes, so a stride of 16 passes, but the
// buffer must then hold 16 bytes for every row.
bool IsValidPicture(const CPicture& p) {
    return (p.bitsPerPixel == 8 || p.bitsPerPixel == 24 || p.bitsPerPixel == 32) && p.width > 0 &&
           p.height > 0 && p.bytesPerLine >= p.width * p.BytesPerPixel() &&
           p.pixels.size() >= size_t(p.bytesPerLine) * size_t(p.height);
}

// Expects 24 or 32 bits; Encode widens 8-bit pictures before this is reached. The X formats skip
// the fourth byte, so any alpha is ignored.
int PixelFormatOf(const CPicture& p) {
    const bool rgb = p.order == EPixelOrder::kRGB;
    if (p.bitsPerPixel == 32)
        return rgb ? TJPF_RGBX : TJPF_BGRX;
    return rgb ? TJPF_RGB : TJPF_BGR;
}

// Grey pictures are stored as colour like every other block, so they are widened first.
CPicture GreyToRgb(const CPicture& grey) {
    CPicture rgb;
    rgb.Allocate(grey.width, grey.height, 24);
    // Rows are copied in storage order, so the row-order flag must go along or a bottom-up picture
    // would come out flipped.
    rgb.rows = grey.rows;
    for (int y = 0; y < grey.height; ++y) {
        const uint8_t* s = grey.Row(y);
        uint8_t* d = rgb.Row(y);
        for (int x = 0; x < grey.width; ++x, d += 3)
            d[0] = d[1] = d[2] = s[x];
    }
    return rgb;
}

// TurboJPEG always writes a JFIF APP0 segment first; its density fields are set in place.
void SetJfifDensity(unsigned char* jpeg, unsigned long size, int dpi) {
    static const unsigned char kApp0[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0};
    // The highest byte written below is index 17, hence the minimum of 18, and each density is a
    // 16-bit field. When a condition fails the data stays as the encoder wrote it.
    if (dpi <= 0 || dpi > 0xFFFF || size < 18 || std::memcmp(jpeg, kApp0, sizeof kApp0) != 0)
        return;
    jpeg[13] = 1;  // dots per inch
    // Big-endian, the same for both axes: 300 dpi is 0x012C, stored as 1 then 44.
    jpeg[14] = jpeg[16] = uint8_t(dpi >> 8);
    jpeg[15] = jpeg[17] = uint8_t(dpi & 0xFF);
}

}  // namespace

namespace JpegCodec {

bool Encode(const CPicture& picture, int quality, int dpi, std::vector<uint8_t>& out, std::string* why) {
    if (!IsValidPicture(picture))
        return PictureFailure(why, "no picture to encode");
    // Recurses only once, since the widened picture has 24 bits.
    if (picture.bitsPerPixel == 8)
        return Encode(GreyToRgb(picture), quality, dpi, out, why);
    TjHandle handle(tjInitCompress());
    if (!handle)
        return PictureFailure(why, "cannot start the JPEG encoder");
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    const int flags = picture.rows == ERowOrder::kBottomUp ? TJFLAG_BOTTOMUP : 0;
    const int rc = tjCompress2(handle.get(), picture.pixels.data(), picture.width, picture.bytesPerLine,
                               picture.height, PixelFormatOf(picture), &jpeg, &jpegSize, TJSAMP_444,
                               quality, flags);
    // TurboJPEG allocates the buffer, so it must be released with tjFree. Taking ownership before
    // rc is tested frees it on the failure path as well.
    std::unique_ptr<unsigned char, TjFreer> owned(jpeg);
    if (rc != 0)
        return PictureFailure(why, std::string("JPEG encoding failed: ") + tjGetErrorStr2(handle.get()));
    SetJfifDensity(jpeg, jpegSize, dpi);
    out.assign(jpeg, jpeg + jpegSize);
    return true;
}

bool ReadSize(const uint8_t* data, size_t size, int& width, int& height, std::string* why, bool* grey) {
    if (!data || size == 0)
        return PictureFailure(why, "empty JPEG data");
    TjHandle handle(tjInitDecompress());
    if (!handle)
        return PictureFailure(why, "cannot start the JPEG decoder");
    int subsamp = 0, colourspace = 0;
    if (tjDecompressHeader3(handle.get(), data, static_cast<unsigned long>(size), &width, &height, &subsamp,
                            &colourspace) != 0)
        return PictureFailure(why, std::string("not a JPEG image: ") + tjGetErrorStr2(handle.get()));
    if (grey)
        *grey = colourspace == TJCS_GRAY;
    return true;
}

bool Decode(const uint8_t* data, size_t size, CPicture& out, std::string* why, EPixelOrder order) {
    int width = 0, height = 0;
    if (!ReadSize(data, size, width, height, why))
        return false;
    // Width and height come from the file, so they are checked before they decide the size of an
    // allocation.
    if (!FitsPictureLimits(width, height))
        return PictureFailure(why, "the JPEG image is larger than the picture limit");
    TjHandle handle(tjInitDecompress());
    if (!handle)
        return PictureFailure(why, "cannot start the JPEG decoder");
    CPicture picture;
    picture.Allocate(width, height, 24);
    picture.rows = ERowOrder::kTopDown;
    picture.order = order;
    const int format = order == EPixelOrder::kRGB ? TJPF_RGB : TJPF_BGR;
    // Warnings count as errors here, so a truncated file is refused instead of yielding a partly
    // filled picture; the scan limit bounds the time a progressive file can take.
    if (tjDecompress2(handle.get(), data, static_cast<unsigned long>(size), picture.pixels.data(), width,
                      picture.bytesPerLine, height, format, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0)
        return PictureFailure(why, std::string("damaged JPEG image: ") + tjGetErrorStr2(handle.get()));
    out = std::move(picture);
    return true;
}

}  // namespace JpegCodec
