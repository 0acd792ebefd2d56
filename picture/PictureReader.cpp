/*
 * Turns the bytes of a picture file into a CPicture or a CPictureInfo. The signature and header
 * tests settle on one format, whose name is handed to the codec along with the bytes.
 * ReadInfoFromMemory and LoadFromMemory both begin with PingChecked, which refuses a picture over
 * the size limits, and run a full decode only after it has passed. The path versions first read
 * the whole file into a buffer and then call the memory versions. Failures come back as false,
 * with the reason in `why`.
 */
#include "picture/PictureReader.h"

// Decoding goes through GraphicsMagick's module (IMagickCodec), opened at the first read;
// recognising the format and checking the size are ours.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/BoundedFile.h"
#include "picture/JpegCodec.h"
#include "picture/MagickModule.h"
#include "picture/PictureFailure.h"
#include "picture/PictureLimits.h"

namespace {

using ImagePtr = std::unique_ptr<IMagickImage>;

const char* MagickName(EPictureFormat format) {
    switch (format) {
    case EPictureFormat::kBmp:
        return "BMP";
    case EPictureFormat::kGif:
        return "GIF";
    case EPictureFormat::kJpg:
        return "JPEG";
    case EPictureFormat::kPcx:
        return "PCX";
    case EPictureFormat::kTga:
        return "TGA";
    case EPictureFormat::kTif:
        return "TIFF";
    case EPictureFormat::kWmf:
        return "WMF";
    case EPictureFormat::kPng:
        return "PNG";
    }
    return "";
}

// Built byte by byte, so the address needs no alignment and the host's byte order doesn't matter:
// 00 03 gives 0x0300. The caller must have checked that the bytes exist.
uint16_t Le16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
// Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would not fit
// after moving up 24 bits.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The length is tested first, so memcmp never reads past the data. n is passed in because the TIFF
// signatures contain a zero byte, where a string length would stop.
bool StartsWith(const uint8_t* data, size_t size, const char* magic, size_t n) {
    return size >= n && std::memcmp(data, magic, n) == 0;
}

// Compared through Le32, so in the file the bytes stand as D7 CD C6 9A.
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;

bool LooksLikeWmf(const uint8_t* d, size_t n) {
    if (n >= 22 && Le32(d) == kPlaceableKey)
        return true;
    // A metafile without the placeable header is known only by its fields: the 9 is the header's
    // size in 16-bit words, the same 18 bytes that n must cover.
    return n >= 18 && (Le16(d) == 1 || Le16(d) == 2) && Le16(d + 2) == 9 &&
           (Le16(d + 4) == 0x0100 || Le16(d + 4) == 0x0300);
}

// The window's corners are inclusive, so equal minimum and maximum mean a picture one pixel wide
// or high and are accepted.
bool LooksLikePcx(const uint8_t* d, size_t n) {
    return n >= 128 && d[0] == 0x0A && (d[1] <= 5 && d[1] != 1) && d[2] <= 1 &&
           (d[3] == 1 || d[3] == 2 || d[3] == 4 || d[3] == 8) && Le16(d + 8) >= Le16(d + 4) &&
           Le16(d + 10) >= Le16(d + 6);
}

// TGA has no signature: the header's fields must make sense together.
bool LooksLikeTga(const uint8_t* d, size_t n) {
    // Also covers the reads below, which go up to d[17].
    if (n < 18)
        return false;
    const uint8_t mapType = d[1], type = d[2], depth = d[16], descriptor = d[17];
    const bool mapped = type == 1 || type == 9;
    const bool known = mapped || type == 2 || type == 3 || type == 10 || type == 11;
    const bool depthOk = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
    const uint8_t mapDepth = d[7];
    // Without a colour map the type must not be a mapped one; with a map, it must have entries of
    // a known depth. A true-colour type may still carry a map: map type 1 with type 2 and 256
    // entries of 24 bits passes, while map type 0 with type 1 fails.
    const bool mapOk = mapType == 0 ? !mapped
                                    : mapType == 1 && Le16(d + 5) > 0 &&
                                          (mapDepth == 15 || mapDepth == 16 || mapDepth == 24 || mapDepth == 32);
    return known && depthOk && mapOk && (descriptor & 0xC0) == 0 && Le16(d + 12) > 0 && Le16(d + 14) > 0;
}

// A placeable metafile's units per inch: drawn at that density it has its own pixel size.
int WmfUnitsPerInch(const uint8_t* d, size_t n) {
    if (n < 22 || Le32(d) != kPlaceableKey)
        return 0;
    // The field can hold up to 65535; a density of 0 or above 2400 is treated like a file that
    // gives none.
    const int inch = Le16(d + 14);
    return inch > 0 && inch <= 2400 ? inch : 0;
}

// Null means that either the codec could not be opened or the decoding failed. The picture limits
// are not checked here, so a full decode (ping false) must come after PingChecked.
ImagePtr Decode(const uint8_t* data, size_t size, EPictureFormat format, bool ping, std::string* why) {
    IMagickCodec* codec = MagickModule::Codec(why);
    if (!codec)
        return nullptr;
    const int inch = format == EPictureFormat::kWmf ? WmfUnitsPerInch(data, size) : 0;
    return codec->Decode(data, size, MagickName(format), ping, inch, why);
}

// What a ping tells reliably: the size, and the depth of colour-mapped pictures whose colour
// map comes with the header (PCX keeps its 256-colour map at the end of the file). The grey
// and alpha flags of other pictures are only known once the pixels are decoded.
CPictureInfo InfoOf(const IMagickImage& image, EPictureFormat format, bool* depthKnown) {
    const SMagickImageInfo m = image.Info();
    CPictureInfo info;
    info.format = format;
    info.width = m.width;
    info.height = m.height;
    info.alpha = m.matte;
    if (m.colourMapped) {
        info.grey = m.greyColourMap;
        // The depth is the smallest palette depth that holds the colours: 16 colours give 4 bits,
        // 17 give 8.
        info.bitsPerPixel = m.colours <= 2 ? 1 : m.colours <= 16 ? 4 : 8;
        *depthKnown = format != EPictureFormat::kPcx;
    } else {
        info.grey = m.grey;
        // Sample depth times channels: 8-bit colour with alpha is 8 * (3 + 1) = 32, 16-bit grey is
        // 16 * 1 = 16.
        info.bitsPerPixel = m.sampleBits * ((info.grey ? 1 : 3) + (info.alpha ? 1 : 0));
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
    // Filled in before the limit check, so a picture refused for its size still leaves that size
    // in info.
    info = InfoOf(*image, *format, depthKnown);
    if (!FitsPictureLimits(info.width, info.height))
        return PictureFailure(why, "the picture is larger than the picture limit");
    return true;
}

// A JPEG header names its colour space: one component is grey, and JPEG has no alpha.
bool JpegDepth(const uint8_t* data, size_t size, CPictureInfo& info) {
    int width = 0, height = 0;
    bool grey = false;
    // The size read here is dropped, as info already has the ping's. On failure info is untouched
    // and ReadInfoFromMemory goes on to a full decode.
    if (!JpegCodec::ReadSize(data, size, width, height, nullptr, &grey))
        return false;
    info.grey = grey;
    info.alpha = false;
    info.bitsPerPixel = grey ? 8 : 24;
    return true;
}

// Each letter names one channel in the order it is written per pixel; "I" is the intensity, so
// order plays no part at 8 bits. Any depth other than 8 and 24 is taken as 32.
const char* DispatchMap(int bits, EPixelOrder order) {
    if (bits == 8)
        return "I";
    if (bits == 24)
        return order == EPixelOrder::kRGB ? "RGB" : "BGR";
    return order == EPixelOrder::kRGB ? "RGBA" : "BGRA";
}

bool ToPicture(IMagickImage& image, int bits, EPixelOrder order, CPicture& out, std::string* why) {
    const SMagickImageInfo m = image.Info();
    // Checked again because this is the fully decoded image, not the pinged one, and its size
    // decides the allocation below.
    if (!FitsPictureLimits(m.width, m.height))
        return PictureFailure(why, "the picture is larger than the picture limit");
    CPicture picture;
    picture.Allocate(m.width, m.height, bits);
    picture.order = order;
    picture.rows = ERowOrder::kTopDown;
    if (!image.Dispatch(DispatchMap(bits, order), picture.pixels.data(), why))
        return false;
    // The caller's picture is replaced only once the pixels have arrived, so a failure leaves it
    // as it was.
    out = std::move(picture);
    return true;
}

}  // namespace

namespace PictureReader {

std::optional<EPictureFormat> DetectFormat(const uint8_t* d, size_t n) {
    if (!d)
        return std::nullopt;
    if (StartsWith(d, n, "\x89PNG\r\n\x1a\n", 8))
        return EPictureFormat::kPng;
    if (StartsWith(d, n, "\xFF\xD8\xFF", 3))
        return EPictureFormat::kJpg;
    if (StartsWith(d, n, "GIF87a", 6) || StartsWith(d, n, "GIF89a", 6))
        return EPictureFormat::kGif;
    // Two letters are weak evidence, so there must also be room for the 14-byte file header and
    // the smallest, 12-byte, info header.
    if (StartsWith(d, n, "BM", 2) && n >= 26)
        return EPictureFormat::kBmp;
    if (StartsWith(d, n, "II*\0", 4) || StartsWith(d, n, "MM\0*", 4))
        return EPictureFormat::kTif;
    if (LooksLikeWmf(d, n))
        return EPictureFormat::kWmf;
    if (LooksLikePcx(d, n))
        return EPictureFormat::kPcx;
    // Nothing accepted above could pass this test: it needs a second byte of 0 or 1, which rules
    // out the signatures and the placeable key. A plain metafile reads as mapped type 9 without a
    // map, and LooksLikePcx refuses the second byte of 1 that type 1 needs.
    if (LooksLikeTga(d, n))
        return EPictureFormat::kTga;
    return std::nullopt;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string* why) {
    if (path.empty())
        return PictureFailure(why, "no file name");
    std::string refused;
    const int fd = OpenRegularFile(path, refused);
    if (fd < 0)
        return PictureFailure(why, refused);
    // The size is taken from the open descriptor, not the path, so it belongs to the very file
    // being read.
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok)
        PictureFailure(why, "cannot read " + path);
    else if (uint64_t(st.st_size) > kMaxPictureFileBytes)
        ok = PictureFailure(why, path + " is larger than the picture file limit");
    if (ok) {
        bytes.resize(size_t(st.st_size));
        size_t done = 0;
        // read may return less than asked, so it is repeated until the buffer is full. An empty
        // file skips the loop and succeeds with no bytes; DetectFormat then finds no format.
        while (ok && done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            // Zero means the file ended before the size fstat gave, which counts as a failure just
            // like a read error.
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

int NearestLoadBits(const CPictureInfo& info) {
    // Alpha is tested first, so grey with alpha loads at 32 bits, not 8.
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
    // The cheap answers come first; JpegDepth runs only for a JPEG whose depth the ping left open.
    if (depthKnown || (info.format == EPictureFormat::kJpg && JpegDepth(data, size, info)))
        return true;
    ImagePtr image = Decode(data, size, info.format, false, why);
    if (!image)
        return false;
    info = InfoOf(*image, info.format, &depthKnown);
    return true;
}

bool Load(const std::string& path, int bitsPerPixel, CPicture& out, std::string* why, EPixelOrder order,
          CPictureInfo* info) {
    std::vector<uint8_t> bytes;
    return ReadFileBytes(path, bytes, why) &&
           LoadFromMemory(bytes.data(), bytes.size(), bitsPerPixel, out, why, order, info);
}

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
    // The ping's grey and alpha flags may be wrong, and NearestLoadBits depends on them, so they
    // are taken anew from the decoded image.
    info = InfoOf(*image, info.format, &depthKnown);
    const int bits = bitsPerPixel == -1 ? NearestLoadBits(info) : bitsPerPixel;
    if (!ToPicture(*image, bits, order, out, why))
        return false;
    // Describes the file, not the loaded picture: a 16-colour GIF loaded at 24 bits still reports
    // 4.
    if (infoOut)
        *infoOut = info;
    return true;
}

}  // namespace PictureReader
