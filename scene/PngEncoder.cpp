/*
 * Turns a 24-bit or 32-bit picture into PNG bytes in memory through libpng. TrueColour checks the
 * picture with Takes, hands libpng pointers to the picture's own rows and gathers the output
 * through Append in a local buffer. The caller's vector is assigned after the last libpng call, so
 * a reported failure leaves it as it was.
 */
#include "scene/PngEncoder.h"

#include <png.h>

#include <csetjmp>
#include <cmath>

#include "scene/PictureFailure.h"
#include "scene/PictureOps.h"

namespace {

struct CPngWrite {
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Runs on each return of TrueColour, early ones included; libpng accepts a null png here, so a
    // failed create needs no special case.
    ~CPngWrite() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Passed instead of null, for which libpng would use its stdio flush and treat the vector as a
// FILE.
void NoFlush(png_structp) {}

}  // namespace

namespace PngEncoder {

bool Takes(const CPicture& picture, bool alpha) {
    return PictureOps::IsValid(picture) && picture.bitsPerPixel == (alpha ? 32 : 24);
}

bool TrueColour(const CPicture& picture, bool alpha, int dpi, int zlibLevel, std::vector<uint8_t>& out,
                std::string* why) {
    if (!Takes(picture, alpha))
        return PictureFailure(why, "no picture to encode");
    std::vector<png_bytep> rows(size_t(picture.height));
    for (int y = 0; y < picture.height; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(picture.RowFromTop(y));
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(picture.bytesPerLine) * size_t(picture.height) / 4);
    CPngWrite write;
    write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!write.png)
        return PictureFailure(why, "out of memory");
    write.info = png_create_info_struct(write.png);
    if (!write.info)
        return PictureFailure(why, "out of memory");
    // libpng reports errors by jumping back to this point, so the calls that set up and write the
    // picture must come after it.
    if (setjmp(png_jmpbuf(write.png)))
        return PictureFailure(why, "PNG encoding failed");
    png_set_write_fn(write.png, &bytes, Append, NoFlush);
    png_set_IHDR(write.png, write.info, png_uint_32(picture.width), png_uint_32(picture.height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (dpi > 0) {
        // pHYs counts pixels per metre: 300 dpi is 300 / 0.0254 = 11811.02, stored as 11811.
        const auto perMetre = png_uint_32(std::lround(dpi / 0.0254));
        png_set_pHYs(write.png, write.info, perMetre, perMetre, PNG_RESOLUTION_METER);
    }
    png_set_compression_level(write.png, zlibLevel);
    png_set_filter(write.png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_write_info(write.png, write.info);
    if (picture.order == EPixelOrder::kBGR)
        png_set_bgr(write.png);
    png_write_image(write.png, rows.data());
    png_write_end(write.png, nullptr);
    out = std::move(bytes);
    return true;
}

}  // namespace PngEncoder
