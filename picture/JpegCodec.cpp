#include "picture/JpegCodec.h"

#include <turbojpeg.h>

#include <cstring>
#include <memory>
#include <utility>

#include "picture/PictureFailure.h"
#include "picture/PictureLimits.h"

namespace {

struct TjDestroyer {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjDestroyer>;

struct TjFreer {
    void operator()(unsigned char* p) const { tjFree(p); }
};

// One encoder and one decoder per thread, made on first use and kept until the thread ends:
// saving and opening a document calls the codec once per picture, and making a handle
// costs about as much as coding a small texture.
// A handle that has failed is replaced: after damaged data TurboJPEG can leave it unable
// to read the next image.
TjHandle& CompressorSlot() {
    thread_local TjHandle handle;
    return handle;
}

TjHandle& DecompressorSlot() {
    thread_local TjHandle handle;
    return handle;
}

tjhandle Compressor() {
    TjHandle& slot = CompressorSlot();
    if (!slot)
        slot.reset(tjInitCompress());
    return slot.get();
}

tjhandle Decompressor() {
    TjHandle& slot = DecompressorSlot();
    if (!slot)
        slot.reset(tjInitDecompress());
    return slot.get();
}

bool IsValidPicture(const CPicture& p) {
    return (p.bitsPerPixel == 8 || p.bitsPerPixel == 24 || p.bitsPerPixel == 32) && p.width > 0 && p.height > 0 &&
           p.bytesPerLine >= p.width * p.BytesPerPixel() &&
           p.pixels.size() >= size_t(p.bytesPerLine) * size_t(p.height);
}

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
    if (dpi <= 0 || dpi > 0xFFFF || size < 18 || std::memcmp(jpeg, kApp0, sizeof kApp0) != 0)
        return;
    jpeg[13] = 1;  // dots per inch
    jpeg[14] = jpeg[16] = uint8_t(dpi >> 8);
    jpeg[15] = jpeg[17] = uint8_t(dpi & 0xFF);
}

}  // namespace

namespace JpegCodec {

bool Encode(const CPicture& picture, int quality, int dpi, std::vector<uint8_t>& out, std::string* why) {
    if (!IsValidPicture(picture))
        return PictureFailure(why, "no picture to encode");
    if (picture.bitsPerPixel == 8)
        return Encode(GreyToRgb(picture), quality, dpi, out, why);
    tjhandle handle = Compressor();
    if (!handle)
        return PictureFailure(why, "cannot start the JPEG encoder");
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    const int flags = picture.rows == ERowOrder::kBottomUp ? TJFLAG_BOTTOMUP : 0;
    const int rc = tjCompress2(handle, picture.pixels.data(), picture.width, picture.bytesPerLine, picture.height,
                               PixelFormatOf(picture), &jpeg, &jpegSize, TJSAMP_444, quality, flags);
    std::unique_ptr<unsigned char, TjFreer> owned(jpeg);
    if (rc != 0) {
        const std::string error = tjGetErrorStr2(handle);
        CompressorSlot().reset();
        return PictureFailure(why, "JPEG encoding failed: " + error);
    }
    SetJfifDensity(jpeg, jpegSize, dpi);
    out.assign(jpeg, jpeg + jpegSize);
    return true;
}

namespace {

// The header through the thread's decoder, which then goes on to decode the same data.
bool ReadHeader(tjhandle handle, const uint8_t* data, size_t size, int& width, int& height, std::string* why,
                bool* grey) {
    if (!data || size == 0)
        return PictureFailure(why, "empty JPEG data");
    if (!handle)
        return PictureFailure(why, "cannot start the JPEG decoder");
    int subsamp = 0, colourspace = 0;
    if (tjDecompressHeader3(handle, data, static_cast<unsigned long>(size), &width, &height, &subsamp,
                            &colourspace) != 0) {
        const std::string error = tjGetErrorStr2(handle);
        DecompressorSlot().reset();
        return PictureFailure(why, "not a JPEG image: " + error);
    }
    if (grey)
        *grey = colourspace == TJCS_GRAY;
    return true;
}

}  // namespace

bool ReadSize(const uint8_t* data, size_t size, int& width, int& height, std::string* why, bool* grey) {
    return ReadHeader(Decompressor(), data, size, width, height, why, grey);
}

bool Decode(const uint8_t* data, size_t size, CPicture& out, std::string* why, EPixelOrder order, ERowOrder rows) {
    tjhandle handle = Decompressor();
    int width = 0, height = 0;
    if (!ReadHeader(handle, data, size, width, height, why, nullptr))
        return false;
    if (!FitsPictureLimits(width, height))
        return PictureFailure(why, "the JPEG image is larger than the picture limit");
    CPicture picture;
    picture.Allocate(width, height, 24);
    picture.rows = rows;
    picture.order = order;
    const int format = order == EPixelOrder::kRGB ? TJPF_RGB : TJPF_BGR;
    // TurboJPEG writes the rows in the order asked for, so a bottom-up picture needs no flip.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS | (rows == ERowOrder::kBottomUp ? TJFLAG_BOTTOMUP : 0);
    if (tjDecompress2(handle, data, static_cast<unsigned long>(size), picture.pixels.data(), width,
                      picture.bytesPerLine, height, format, flags) != 0) {
        const std::string error = tjGetErrorStr2(handle);
        DecompressorSlot().reset();
        return PictureFailure(why, "damaged JPEG image: " + error);
    }
    out = std::move(picture);
    return true;
}

}  // namespace JpegCodec
