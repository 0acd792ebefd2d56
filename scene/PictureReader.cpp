/*
 * Recognises picture files by their bytes and decodes them through GraphicsMagick into 8, 24 or 32
 * bit pictures. The functions taking a path read the whole file with ReadFileBytes and pass on to
 * those working from memory. These begin with PingChecked, which finds the format, reads the
 * header and applies the size limit. LoadFromMemory then decodes the pixels and converts them with
 * ToPicture, while ReadInfoFromMemory decodes them only if the header does not settle the depth.
 */
#include "scene/PictureReader.h"

// Reading goes through GraphicsMagick's C interface (the layer under Magick++): it decodes
// straight from our buffer without a copy and reports warnings and errors by severity, so
// a truncated file can be told from a harmless unknown tag.
#include <Magick++.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/BoundedFile.h"
#include "scene/JpegCodec.h"
#include "scene/MagickSupport.h"
#include "scene/PictureFailure.h"
#include "scene/PictureLimits.h"

namespace {

namespace ML = MagickLib;

struct ImageInfoDeleter {
    void operator()(ML::ImageInfo* info) const { ML::DestroyImageInfo(info); }
};
struct ImageDeleter {
    // Frees the whole list, since a decoder may return more than one image.
    void operator()(ML::Image* image) const { ML::DestroyImageList(image); }
};
using ImagePtr = std::unique_ptr<ML::Image, ImageDeleter>;

// Owns the strings inside an ExceptionInfo, which has to be initialised before use and destroyed
// once; a copy would free them twice.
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
    // Severities are ordered numbers, so the first test covers errors and fatal errors together.
    return e.severity >= ML::ErrorException || e.severity == ML::CorruptImageWarning;
}

std::string Describe(const ML::ExceptionInfo& e) {
    // The reason can be null, for instance when no image came back and no exception was recorded.
    std::string text = e.reason ? e.reason : "the picture cannot be read";
    if (e.description)
        text += std::string(" (") + e.description + ")";
    return text;
}

const char* MagickName(EPictureFormat format) {
    switch (format) {
    case EPictureFormat::kBmp: return "BMP";
    case EPictureFormat::kGif: return "GIF";
    case EPictureFormat::kJpg: return "JPEG";
    case EPictureFormat::kPcx: return "PCX";
    case EPictureFormat::kTga: return "TGA";
    case EPictureFormat::kTif: return "TIFF";
    case EPictureFormat::kWmf: return "WMF";
    case EPictureFormat::kPng: return "PNG";
    }
    return "";
}

uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
// Built byte by byte, so neither the machine's byte order nor alignment matters. The casts keep a
// high top byte from being shifted into an int's sign bit.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// The length is passed in because some signatures contain zero bytes. The size test comes first,
// so memcmp does not read past short data.
bool StartsWith(const uint8_t* data, size_t size, const char* magic, size_t n) {
    return size >= n && std::memcmp(data, magic, n) == 0;
}

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;

// Accepts a placeable file by its key, or a plain one by its header: type 1 or 2, a header length
// of 9 words, which are the 18 bytes required, and a version of 1.0 or 3.0.
bool LooksLikeWmf(const uint8_t* d, size_t n) {
    if (n >= 22 && Le32(d) == kPlaceableKey)
        return true;
    return n >= 18 && (Le16(d) == 1 || Le16(d) == 2) && Le16(d + 2) == 9 &&
           (Le16(d + 4) == 0x0100 || Le16(d + 4) == 0x0300);
}

// The one-byte signature proves little, so the version, encoding and bits per plane must be valid
// too, and neither right nor bottom edge may lie before its opposite.
bool LooksLikePcx(const uint8_t* d, size_t n) {
    return n >= 128 && d[0] == 0x0A && (d[1] <= 5 && d[1] != 1) && d[2] <= 1 &&
           (d[3] == 1 || d[3] == 2 || d[3] == 4 || d[3] == 8) && Le16(d + 8) >= Le16(d + 4) &&
           Le16(d + 10) >= Le16(d + 6);
}

// TGA has no signature: the header's fields must make sense together.
bool LooksLikeTga(const uint8_t* d, size_t n) {
    if (n < 18)
        return false;
    const uint8_t mapType = d[1], type = d[2], depth = d[16], descriptor = d[17];
    // Types 9 to 11 are the run-length coded forms of 1 to 3, so 1 and 9 are the ones that need a
    // colour map.
    const bool mapped = type == 1 || type == 9;
    const bool known = mapped || type == 2 || type == 3 || type == 10 || type == 11;
    const bool depthOk = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
    const uint8_t mapDepth = d[7];
    // Without a map only unmapped types pass. With one, any known type passes as long as the map
    // has entries of a valid depth.
    const bool mapOk = mapType == 0 ? !mapped
                                    : mapType == 1 && Le16(d + 5) > 0 &&
                                          (mapDepth == 15 || mapDepth == 16 || mapDepth == 24 || mapDepth == 32);
    return known && depthOk && mapOk && (descriptor & 0xC0) == 0 && Le16(d + 12) > 0 && Le16(d + 14) > 0;
}

// A placeable metafile's units per inch: drawn at that density it has its own pixel size.
int WmfUnitsPerInch(const uint8_t* d, size_t n) {
    if (n < 22 || Le32(d) != kPlaceableKey)
        return 0;
    // At 1440 units per inch, a drawing 2880 units wide is two inches, and drawn at a density of
    // 1440 it becomes 2880 pixels. Zero or more than 2400 gives 0, and Decode then leaves the
    // density alone.
    const int inch = Le16(d + 14);
    return inch > 0 && inch <= 2400 ? inch : 0;
}

// Decodes the first image, or with ping reads just its header. Any fatal problem gives null with
// the reason in why.
ImagePtr Decode(const uint8_t* data, size_t size, EPictureFormat format, bool ping, std::string* why) {
    MagickSupport::Initialise();
    std::unique_ptr<ML::ImageInfo, ImageInfoDeleter> info(ML::CloneImageInfo(nullptr));
    // "FORMAT:" pins the decoder: GraphicsMagick does not look at the data for another one.
    std::snprintf(info->filename, sizeof info->filename, "%s:", MagickName(format));
    std::snprintf(info->magick, sizeof info->magick, "%s", MagickName(format));
    info->subimage = 0;  // the first frame or page only
    info->subrange = 1;
    const int inch = format == EPictureFormat::kWmf ? WmfUnitsPerInch(data, size) : 0;
    if (inch > 0) {
        char density[32];
        std::snprintf(density, sizeof density, "%dx%d", inch, inch);
        // CloneString allocates the copy that DestroyImageInfo later frees, so the local array
        // must not be assigned directly.
        ML::CloneString(&info->density, density);
    }
    CMagickException exception;
    ImagePtr image(ping ? ML::PingBlob(info.get(), data, size, exception.Get())
                        : ML::BlobToImage(info.get(), data, size, exception.Get()));
    // An image can come back along with a fatal exception, such as the readable part of a
    // truncated file. It is dropped rather than returned incomplete.
    if (!image || IsFatal(*exception.Get())) {
        PictureFailure(why, Describe(*exception.Get()));
        return nullptr;
    }
    // The image carries an exception record of its own, and a problem may be noted only there.
    if (IsFatal(image->exception)) {
        PictureFailure(why, Describe(image->exception));
        return nullptr;
    }
    return image;
}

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

// What a ping tells reliably: the size, and the depth of colour-mapped pictures whose colour
// map comes with the header (PCX keeps its 256-colour map at the end of the file). The grey
// and alpha flags of other pictures are only known once the pixels are decoded.
CPictureInfo InfoOf(const ML::Image& image, EPictureFormat format, bool* depthKnown) {
    // depthKnown is written on both branches below, so it must not be null.
    CPictureInfo info;
    info.format = format;
    info.width = int(image.columns);
    info.height = int(image.rows);
    info.alpha = image.matte != 0;
    if (image.storage_class == ML::PseudoClass && image.colors > 0) {
        info.grey = IsGreyColourMap(image);
        // The bits follow from the size of the colour map: 2 colours give 1, 16 give 4 and 17 give
        // 8.
        info.bitsPerPixel = image.colors <= 2 ? 1 : image.colors <= 16 ? 4 : 8;
        *depthKnown = format != EPictureFormat::kPcx;
    } else {
        info.grey = image.is_grayscale != 0;
        const int sampleBits = image.depth > 8 ? 16 : 8;
        // Counts samples per pixel: 16-bit RGB with alpha is 16 * (3 + 1) = 64, and 8-bit grey
        // without alpha is 8. Such values describe the file and can lie beyond the depths that
        // Load offers.
        info.bitsPerPixel = sampleBits * ((info.grey ? 1 : 3) + (info.alpha ? 1 : 0));
        *depthKnown = false;
    }
    return info;
}

// Recognises the format and pings the header: the size is checked before any decoding.
bool PingChecked(const uint8_t* data, size_t size, CPictureInfo& info, bool* depthKnown, std::string* why) {
    const std::optional<EPictureFormat> format = PictureReader::DetectFormat(data, size);
    if (!format)
        return PictureFailure(why, "not a picture file of a known format");
    ImagePtr image = Decode(data, size, *format, true, why);
    if (!image)
        return false;
    // info is filled in before the limit is tested, so a picture refused for its size still
    // changes it.
    info = InfoOf(*image, *format, depthKnown);
    if (!FitsPictureLimits(info.width, info.height))
        return PictureFailure(why, "the picture is larger than the picture limit");
    return true;
}

// A JPEG header names its colour space: one component is grey, and JPEG has no alpha.
bool JpegDepth(const uint8_t* data, size_t size, CPictureInfo& info) {
    int width = 0, height = 0;
    bool grey = false;
    if (!JpegCodec::ReadSize(data, size, width, height, nullptr, &grey))
        return false;
    info.grey = grey;
    info.alpha = false;
    info.bitsPerPixel = grey ? 8 : 24;
    return true;
}

// The letters give DispatchImage the order of the bytes in each pixel. Any count other than 8 or
// 24 is treated as 32, which holds because LoadFromMemory admits no others.
const char* DispatchMap(int bits, EPixelOrder order) {
    if (bits == 8)
        return "I";
    if (bits == 24)
        return order == EPixelOrder::kRGB ? "RGB" : "BGR";
    return order == EPixelOrder::kRGB ? "RGBA" : "BGRA";
}

bool ToPicture(ML::Image& image, int bits, EPixelOrder order, CPicture& out, std::string* why) {
    // Tested again on the decoded image, whose size need not be what the ping reported.
    if (!FitsPictureLimits(image.columns, image.rows))
        return PictureFailure(why, "the picture is larger than the picture limit");
    // A CMYK image keeps its inks in the fields used for red, green and blue, so without this step
    // they would be copied out as colours.
    if (image.colorspace == ML::CMYKColorspace && !ML::TransformColorspace(&image, ML::RGBColorspace))
        return PictureFailure(why, "cannot convert the picture's colours");
    // Built apart and moved into out at the end, so a failed conversion leaves the caller's
    // picture as it was.
    CPicture picture;
    picture.Allocate(int(image.columns), int(image.rows), bits);
    picture.order = order;
    picture.rows = ERowOrder::kTopDown;
    CMagickException exception;
    // Writes one byte per map letter with no padding between rows: 100 x 50 pixels at 24 bits fill
    // 15000 bytes.
    if (!ML::DispatchImage(&image, 0, 0, image.columns, image.rows, DispatchMap(bits, order), ML::CharPixel,
                           picture.pixels.data(), exception.Get()))
        return PictureFailure(why, Describe(*exception.Get()));
    out = std::move(picture);
    return true;
}

}  // namespace

namespace PictureReader {

// The order runs from firm signatures to guesses. WMF, PCX and TGA are judged by header fields,
// and TGA comes last because its test could also accept data of another type.
std::optional<EPictureFormat> DetectFormat(const uint8_t* d, size_t n) {
    // An empty file gives an empty vector, whose data() may be null.
    if (!d)
        return std::nullopt;
    if (StartsWith(d, n, "\x89PNG\r\n\x1a\n", 8))
        return EPictureFormat::kPng;
    if (StartsWith(d, n, "\xFF\xD8\xFF", 3))
        return EPictureFormat::kJpg;
    if (StartsWith(d, n, "GIF87a", 6) || StartsWith(d, n, "GIF89a", 6))
        return EPictureFormat::kGif;
    // Two letters are a weak signature, so the smallest complete header is required too: 14 bytes
    // of file header and 12 of picture header.
    if (StartsWith(d, n, "BM", 2) && n >= 26)
        return EPictureFormat::kBmp;
    // The two TIFF byte orders, little-endian and then big-endian.
    if (StartsWith(d, n, "II*\0", 4) || StartsWith(d, n, "MM\0*", 4))
        return EPictureFormat::kTif;
    if (LooksLikeWmf(d, n))
        return EPictureFormat::kWmf;
    if (LooksLikePcx(d, n))
        return EPictureFormat::kPcx;
    if (LooksLikeTga(d, n))
        return EPictureFormat::kTga;
    return std::nullopt;
}

// Once the file is open, a failure leaves bytes empty; a refusal before that does not touch them.
// An empty file counts as success here and is turned down later by DetectFormat.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string* why) {
    if (path.empty())
        return PictureFailure(why, "no file name");
    std::string refused;
    const int fd = OpenRegularFile(path, refused);
    if (fd < 0)
        return PictureFailure(why, refused);
    struct stat st {};
    // From here on failures set ok instead of returning, so that the descriptor is closed on each
    // path.
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok)
        PictureFailure(why, "cannot read " + path);
    else if (uint64_t(st.st_size) > kMaxPictureFileBytes)
        ok = PictureFailure(why, path + " is larger than the picture file limit");
    if (ok) {
        // The limit was applied above, before this allocation.
        bytes.resize(size_t(st.st_size));
        size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            // A signal interrupted the read before any data arrived, so it is simply tried again.
            if (got < 0 && errno == EINTR)
                continue;
            // Zero bytes before the expected end means that the file shrank after fstat. That is a
            // failure, since the rest of the buffer would hold only zeros.
            if (got <= 0)
                ok = PictureFailure(why, "cannot read " + path);
            else
                done += size_t(got);
        }
    }
    ::close(fd);
    if (!ok)
        bytes.clear();
    return ok;
}

// Alpha decides first, so a grey picture with alpha loads at 32 bits; there is no load depth for
// grey with alpha.
int NearestLoadBits(const CPictureInfo& info) {
    if (info.alpha)
        return 32;
    return info.grey ? 8 : 24;
}

bool ReadInfo(const std::string& path, CPictureInfo& info, std::string* why) {
    std::vector<uint8_t> bytes;
    return ReadFileBytes(path, bytes, why) && ReadInfoFromMemory(bytes.data(), bytes.size(), info, why);
}

bool ReadInfoFromMemory(const uint8_t* data, size_t size, CPictureInfo& info, std::string* why) {
    bool depthKnown = false;
    if (!PingChecked(data, size, info, &depthKnown, why))
        return false;
    // The cheap answers come first: a colour map read with the header, then the JPEG header. Other
    // pictures, such as PCX or a true-colour PNG, need the full decode below.
    if (depthKnown || (info.format == EPictureFormat::kJpg && JpegDepth(data, size, info)))
        return true;
    ImagePtr image = Decode(data, size, info.format, false, why);
    if (!image)
        return false;
    // Recomputed from the pixels, which settle the grey and alpha flags, so the new value of
    // depthKnown no longer matters.
    info = InfoOf(*image, info.format, &depthKnown);
    return true;
}

bool Load(const std::string& path, int bitsPerPixel, CPicture& out, std::string* why, EPixelOrder order,
          CPictureInfo* info) {
    std::vector<uint8_t> bytes;
    return ReadFileBytes(path, bytes, why) &&
           LoadFromMemory(bytes.data(), bytes.size(), bitsPerPixel, out, why, order, info);
}

// A bitsPerPixel of -1 picks the depth that suits the file through NearestLoadBits. out and
// infoOut are written only once everything has succeeded, and infoOut may be null.
bool LoadFromMemory(const uint8_t* data, size_t size, int bitsPerPixel, CPicture& out, std::string* why,
                    EPixelOrder order, CPictureInfo* infoOut) {
    if (bitsPerPixel != -1 && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return PictureFailure(why, "pictures load at 8, 24 or 32 bits per pixel");
    CPictureInfo info;
    bool depthKnown = false;
    if (!PingChecked(data, size, info, &depthKnown, why))
        return false;
    ImagePtr image = Decode(data, size, info.format, false, why);
    if (!image)
        return false;
    // Must precede the choice of bits, because the ping's grey and alpha flags may be wrong, and
    // also ToPicture, which may convert the image's colours.
    info = InfoOf(*image, info.format, &depthKnown);
    const int bits = bitsPerPixel == -1 ? NearestLoadBits(info) : bitsPerPixel;
    if (!ToPicture(*image, bits, order, out, why))
        return false;
    if (infoOut)
        *infoOut = info;
    return true;
}

}  // namespace PictureReader
