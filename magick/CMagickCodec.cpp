// The module's side of IMagickCodec: decoding through GraphicsMagick's C interface (the
// layer under Magick++), which decodes straight from the caller's buffer without a copy and
// reports warnings and errors by severity, so a truncated file can be told from a harmless
// unknown tag; encoding through MagickWriters.
#include <Magick++.h>

#include <cstdio>
#include <memory>
#include <string>

#include "magick/MagickSupport.h"
#include "magick/MagickWriters.h"
#include "picture/IMagickCodec.h"
#include "picture/PictureFailure.h"

namespace {

namespace ML = MagickLib;

struct ImageInfoDeleter {
    void operator()(ML::ImageInfo* info) const { ML::DestroyImageInfo(info); }
};
// Frees the whole list, not just one image, because a decoder may return several frames chained
// together.
struct ImageDeleter {
    void operator()(ML::Image* image) const { ML::DestroyImageList(image); }
};
using ImagePtr = std::unique_ptr<ML::Image, ImageDeleter>;

// Ties the library's init and destroy calls to a scope. The struct owns its reason and description
// strings, so a copy would free them twice, and their text must be copied out before this object
// goes.
class CMagickException {
public:
    CMagickException() { ML::GetExceptionInfo(&m_info); }
    ~CMagickException() { ML::DestroyExceptionInfo(&m_info); }
    CMagickException(const CMagickException&) = delete;
    CMagickException& operator=(const CMagickException&) = delete;
    ML::ExceptionInfo* Get() { return &m_info; }

private:
    ML::ExceptionInfo m_info;
};

// Errors, and the warnings GraphicsMagick gives for truncated or damaged data, fail a read;
// other warnings (an unknown TIFF tag, a missing colour profile) do not.
bool IsFatal(const ML::ExceptionInfo& e) {
    // Severities rise from warnings through errors to fatal errors, so one comparison covers the
    // last two. CorruptImageWarning lies below that threshold and has to be named separately.
    return e.severity >= ML::ErrorException || e.severity == ML::CorruptImageWarning;
}

// Returns a copy that outlives the exception. The fallback text serves when no reason was
// recorded; a reason "A" with description "B" gives "A (B)".
std::string Describe(const ML::ExceptionInfo& e) {
    std::string text = e.reason ? e.reason : "the picture cannot be read";
    if (e.description)
        text += std::string(" (") + e.description + ")";
    return text;
}

// Looks at the palette, not the pixels: a single coloured entry makes it false, even if no pixel
// uses it.
bool IsGreyColourMap(const ML::Image& image) {
    if (!image.colormap || image.colors == 0)
        return false;
    for (unsigned i = 0; i < image.colors; ++i) {
        const ML::PixelPacket& c = image.colormap[i];
        if (c.red != c.green || c.green != c.blue)
            return false;
    }
    return true;
}

class CMagickImage final : public IMagickImage {
public:
    explicit CMagickImage(ImagePtr image) : m_image(std::move(image)) {}

    SMagickImageInfo Info() const override {
        const ML::Image& image = *m_image;
        SMagickImageInfo info;
        info.width = int(image.columns);
        info.height = int(image.rows);
        info.matte = image.matte != 0;
        // PseudoClass means that the pixels are indices into the colour map.
        info.colourMapped = image.storage_class == ML::PseudoClass && image.colors > 0;
        info.colours = image.colors;
        info.greyColourMap = IsGreyColourMap(image);
        info.grey = image.is_grayscale != 0;
        // Depths are rounded up to whole bytes: 1 bit reports 8, 12 bits report 16.
        info.sampleBits = image.depth > 8 ? 16 : 8;
        return info;
    }

    // `map` names the channels and their order, one byte each, and `pixels` must have room for all
    // of them: a 100 x 50 picture with "RGBA" needs 20000 bytes.
    bool Dispatch(const char* map, uint8_t* pixels, std::string* why) override {
        ML::Image& image = *m_image;
        // The conversion changes the held image in place, so a later call finds RGB and skips it.
        // Without it, an RGB map would be filled from ink values.
        if (image.colorspace == ML::CMYKColorspace && !ML::TransformColorspace(&image, ML::RGBColorspace))
            return PictureFailure(why, "cannot convert the picture's colours");
        CMagickException exception;
        if (!ML::DispatchImage(&image, 0, 0, image.columns, image.rows, map, ML::CharPixel, pixels, exception.Get()))
            return PictureFailure(why, Describe(*exception.Get()));
        return true;
    }

private:
    ImagePtr m_image;
};

class CMagickCodec final : public IMagickCodec {
public:
    // Runs before any Decode, so the resource limits are in force for the first picture.
    CMagickCodec() { MagickSupport::Initialise(); }

    // With `ping` only the picture's properties are read, not its pixels: the result serves Info,
    // not Dispatch. Null means failure, with the text in `why`.
    std::unique_ptr<IMagickImage> Decode(const uint8_t* data, size_t size, const char* magickName, bool ping,
                                         int density, std::string* why) override {
        std::unique_ptr<ML::ImageInfo, ImageInfoDeleter> info(ML::CloneImageInfo(nullptr));
        // "FORMAT:" pins the decoder: GraphicsMagick does not look at the data for another one.
        std::snprintf(info->filename, sizeof info->filename, "%s:", magickName);
        std::snprintf(info->magick, sizeof info->magick, "%s", magickName);
        info->subimage = 0;  // the first frame or page only
        info->subrange = 1;
        // Zero or less keeps the library's default; 300 becomes "300x300". CloneString stores its
        // own copy, which goes with `info`, so the local buffer may end here.
        if (density > 0) {
            char text[32];
            std::snprintf(text, sizeof text, "%dx%d", density, density);
            ML::CloneString(&info->density, text);
        }
        CMagickException exception;
        ImagePtr image(ping ? ML::PingBlob(info.get(), data, size, exception.Get())
                            : ML::BlobToImage(info.get(), data, size, exception.Get()));
        // An image can come back together with a fatal report, for instance when the data ends
        // early; it is refused, and the smart pointer frees it.
        if (!image || IsFatal(*exception.Get())) {
            PictureFailure(why, Describe(*exception.Get()));
            return nullptr;
        }
        // Problems can also be recorded on the image itself instead of in the exception passed in,
        // so both are checked.
        if (IsFatal(image->exception)) {
            PictureFailure(why, Describe(image->exception));
            return nullptr;
        }
        return std::make_unique<CMagickImage>(std::move(image));
    }

    bool Tiff(const CPicture& rgb, int dpi, std::vector<uint8_t>& out, std::string* why) override {
        return MagickWriters::Tiff(rgb, dpi, out, why);
    }
    bool Tiff(const CIndexedPicture& picture, bool greyRamp, int dpi, std::vector<uint8_t>& out,
              std::string* why) override {
        return MagickWriters::Tiff(picture, greyRamp, dpi, out, why);
    }
    bool Png(const CPicture& rgb, int dpi, int zlibLevel, std::vector<uint8_t>& out, std::string* why) override {
        return MagickWriters::Png(rgb, dpi, zlibLevel, out, why);
    }
    bool Png(const CIndexedPicture& picture, bool greyRamp, int dpi, int zlibLevel, std::vector<uint8_t>& out,
             std::string* why) override {
        return MagickWriters::Png(picture, greyRamp, dpi, zlibLevel, out, why);
    }
};

}  // namespace

// C linkage keeps the name unmangled, so it can be looked up in the loaded module. The codec is
// built on the first call and shared by later ones; callers must not delete it.
extern "C" __attribute__((visibility("default"))) IMagickCodec* OrviaMagickCodec() {
    static CMagickCodec codec;
    return &codec;
}
