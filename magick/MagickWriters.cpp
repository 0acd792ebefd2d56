#include "magick/MagickWriters.h"

#include <Magick++.h>

#include <utility>

#include "picture/PictureFailure.h"

namespace {

namespace ML = MagickLib;

// GraphicsMagick's own macros name its types without the namespace.
ML::Quantum FromByte(uint8_t v) {
    return ML::Quantum(uint32_t(v) * (MaxRGB / 255U));
}

// Packed top-down rows in RGB(A) order, the layout the library's constructor takes.
Magick::Image TrueColourImage(const CPicture& p) {
    return Magick::Image(unsigned(p.width), unsigned(p.height), p.bitsPerPixel == 32 ? "RGBA" : "RGB",
                         Magick::CharPixel, p.pixels.data());
}

Magick::Image GreyImage(const CIndexedPicture& p) {
    Magick::Image image(unsigned(p.width), unsigned(p.height), "I", Magick::CharPixel, p.indices.data());
    image.type(Magick::GrayscaleType);
    return image;
}

// A colour-mapped image holding our palette in our order, padded with black to the full
// 1 << bits entries so that the file is written at the depth asked for.
bool IndexedImage(const CIndexedPicture& p, Magick::Image& out, std::string* why) {
    ML::Image* raw = ML::AllocateImage(nullptr);
    if (!raw)
        return PictureFailure(why, "out of memory");
    raw->columns = unsigned(p.width);
    raw->rows = unsigned(p.height);
    Magick::Image image(raw);  // owns it from here on
    const size_t entries = size_t(1) << p.bitsPerPixel;
    if (!ML::AllocateImageColormap(raw, unsigned(entries)))
        return PictureFailure(why, "out of memory");
    for (size_t i = 0; i < entries; ++i) {
        const CRgb rgb = i < p.palette.size() ? p.palette[i] : CRgb{};
        ML::PixelPacket& c = raw->colormap[i];
        c.red = FromByte(rgb.red);
        c.green = FromByte(rgb.green);
        c.blue = FromByte(rgb.blue);
        c.opacity = int(i) == p.transparentIndex ? ML::Quantum(MaxRGB) : ML::Quantum(0);
    }
    raw->matte = p.transparentIndex >= 0 ? 1U : 0U;
    for (int y = 0; y < p.height; ++y) {
        ML::PixelPacket* q = ML::SetImagePixels(raw, 0, long(y), unsigned(p.width), 1);
        ML::IndexPacket* indexes = ML::AccessMutableIndexes(raw);
        if (!q || !indexes)
            return PictureFailure(why, "out of memory");
        const uint8_t* s = p.Row(y);
        for (int x = 0; x < p.width; ++x) {
            indexes[x] = s[x] < p.palette.size() ? s[x] : 0;
            q[x] = raw->colormap[indexes[x]];
        }
        if (!ML::SyncImagePixels(raw))
            return PictureFailure(why, "out of memory");
    }
    out = std::move(image);
    return true;
}

// A palette TIFF cannot say that one entry is transparent (an extra sample beside palette
// indices is refused by common readers), so a palette picture with a transparent entry is
// written as its colours (or grey levels) with an alpha sample: the form every TIFF reader
// takes. The colours are still the palette's.
Magick::Image WithAlpha(const CIndexedPicture& p, bool grey) {
    const int step = grey ? 2 : 4;
    std::vector<uint8_t> pixels(size_t(p.width) * size_t(p.height) * size_t(step));
    uint8_t* q = pixels.data();
    for (int y = 0; y < p.height; ++y) {
        const uint8_t* s = p.Row(y);
        for (int x = 0; x < p.width; ++x) {
            const CRgb c = s[x] < p.palette.size() ? p.palette[s[x]] : CRgb{};
            const uint8_t a = int(s[x]) == p.transparentIndex ? 0 : 255;
            if (grey) {
                *q++ = c.red;
            } else {
                *q++ = c.red;
                *q++ = c.green;
                *q++ = c.blue;
            }
            *q++ = a;
        }
    }
    if (!grey)
        return Magick::Image(unsigned(p.width), unsigned(p.height), "RGBA", Magick::CharPixel, pixels.data());
    // Grey and alpha: built as RGBA with equal components, then stored as grey with alpha.
    std::vector<uint8_t> rgba(size_t(p.width) * size_t(p.height) * 4);
    for (size_t i = 0, n = size_t(p.width) * size_t(p.height); i < n; ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = pixels[i * 2];
        rgba[i * 4 + 3] = pixels[i * 2 + 1];
    }
    Magick::Image image(unsigned(p.width), unsigned(p.height), "RGBA", Magick::CharPixel, rgba.data());
    image.type(Magick::GrayscaleMatteType);
    return image;
}

void SetDensity(Magick::Image& image, int dpi) {
    if (dpi <= 0)
        return;
    image.resolutionUnits(Magick::PixelsPerInchResolution);
    image.density(Magick::Geometry(unsigned(dpi), unsigned(dpi)));
}

bool WriteBlob(Magick::Image& image, const char* magick, std::vector<uint8_t>& out, std::string* why) {
    try {
        image.quiet(true);  // warnings do not abort the write; errors still throw
        image.magick(magick);
        Magick::Blob blob;
        image.write(&blob);
        if (blob.length() == 0)
            return PictureFailure(why, std::string("the ") + magick + " encoder wrote nothing");
        const auto* data = static_cast<const uint8_t*>(blob.data());
        out.assign(data, data + blob.length());
        return true;
    } catch (const Magick::Exception& e) {
        return PictureFailure(why, e.what());
    }
}

// Alpha is written as an unassociated (straight) alpha sample, which is what it holds.
bool WriteTiff(Magick::Image& image, bool alpha, std::vector<uint8_t>& out, std::string* why) {
    if (alpha)
        image.defineValue("tiff", "alpha", "unassociated");
    return WriteBlob(image, "TIFF", out, why);
}

template <class Build>
bool Guarded(std::string* why, Build build) {
    try {
        return build();
    } catch (const Magick::Exception& e) {
        return PictureFailure(why, e.what());
    }
}

}  // namespace

namespace MagickWriters {

bool Tiff(const CPicture& rgb, int dpi, std::vector<uint8_t>& out, std::string* why) {
    return Guarded(why, [&] {
        const bool alpha = rgb.bitsPerPixel == 32;
        Magick::Image image = TrueColourImage(rgb);
        image.depth(8);
        image.compressType(Magick::LZWCompression);
        SetDensity(image, dpi);
        return WriteTiff(image, alpha, out, why);
    });
}

bool Tiff(const CIndexedPicture& picture, bool greyRamp, int dpi, std::vector<uint8_t>& out, std::string* why) {
    return Guarded(why, [&] {
        Magick::Image image;
        const bool transparent = picture.transparentIndex >= 0;
        if (transparent)
            image = WithAlpha(picture, greyRamp);
        else if (greyRamp)
            image = GreyImage(picture);
        else if (!IndexedImage(picture, image, why))
            return false;
        image.compressType(Magick::LZWCompression);
        SetDensity(image, dpi);
        return WriteTiff(image, transparent, out, why);
    });
}

bool Png(const CPicture& rgb, int dpi, int zlibLevel, std::vector<uint8_t>& out, std::string* why) {
    return Guarded(why, [&] {
        const bool alpha = rgb.bitsPerPixel == 32;
        Magick::Image image = TrueColourImage(rgb);
        image.quality(unsigned(zlibLevel * 10 + 5));  // zlib level, adaptive filtering
        SetDensity(image, dpi);
        return WriteBlob(image, alpha ? "PNG32" : "PNG24", out, why);
    });
}

bool Png(const CIndexedPicture& picture, bool greyRamp, int dpi, int zlibLevel, std::vector<uint8_t>& out,
         std::string* why) {
    return Guarded(why, [&] {
        Magick::Image image;
        // A grey picture with a transparent level keeps its palette, where tRNS can mark it.
        if (greyRamp && picture.transparentIndex < 0)
            image = GreyImage(picture);
        else if (!IndexedImage(picture, image, why))
            return false;
        image.quality(unsigned(zlibLevel * 10 + 5));
        SetDensity(image, dpi);
        return WriteBlob(image, "PNG", out, why);
    });
}

}  // namespace MagickWriters
