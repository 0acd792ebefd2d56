/*
 * Encodes a picture in one of eight formats and saves the result. Each Encode first settles the
 * depth the format will store, then sends depths above 8 bits to EncodeTrueColour and the rest to
 * EncodeIndexed, converting, reducing or relabelling the picture on the way where the two don't
 * match. Save builds the file in memory and writes it afterwards, except for BMP at 24 or 32 bits,
 * where SaveBmp writes the rows from the picture.
 */
#include "picture/PictureWriter.h"

#include <algorithm>

#include "base/CSafeFileWriter.h"
#include "picture/ColourReduction.h"
#include "picture/GifEncoder.h"
#include "picture/JpegCodec.h"
#include "picture/MagickEncoders.h"
#include "picture/PackedDib.h"
#include "picture/PngEncoder.h"
#include "picture/PictureFailure.h"
#include "picture/PictureOps.h"
#include "picture/RasterEncoders.h"
#include "picture/WmfWriter.h"

namespace {

// The encoders wrapped in this report failure by returning no bytes; here that becomes false with
// a reason, and out is replaced only when there is something to put in it.
bool Produced(std::vector<uint8_t>&& bytes, std::vector<uint8_t>& out, std::string* why) {
    if (bytes.empty())
        return PictureFailure(why, "the picture cannot be written in that format");
    out = std::move(bytes);
    return true;
}

// bits is 16, 24 or 32 and allowed for the format.
bool EncodeTrueColour(EPictureFormat format, const CPicture& p, int bits, int dpi, std::vector<uint8_t>& out,
                      std::string* why) {
    switch (format) {
    case EPictureFormat::kBmp:
        return Produced(RasterEncoders::Bmp(p, bits, dpi), out, why);
    case EPictureFormat::kJpg:
        return JpegCodec::Encode(p, JpegCodec::kExportQuality, dpi, out, why);
    case EPictureFormat::kPcx:
        return Produced(RasterEncoders::Pcx(p, dpi), out, why);
    case EPictureFormat::kTga:
        return Produced(RasterEncoders::Tga(p, bits), out, why);
    case EPictureFormat::kTif:
        return MagickEncoders::Tiff(p, bits, dpi, out, why);
    case EPictureFormat::kWmf:
        return Produced(WmfWriter::Encode(p, dpi), out, why);
    case EPictureFormat::kPng:
        // Straight from our rows when they already have the file's depth.
        if (PngEncoder::Takes(p, bits == 32))
            return PngEncoder::TrueColour(p, bits == 32, dpi, PictureWriter::kPngZlibLevel, out, why);
        // Reached when the picture's own depth differs from the file's, such as a 32-bit picture
        // stored at 24 bits or a grey one stored as colour.
        return MagickEncoders::Png(p, bits, dpi, PictureWriter::kPngZlibLevel, out, why);
    case EPictureFormat::kGif:
        break;
    }
    return PictureFailure(why, "GIF holds at most 256 colours");
}

// No depth is passed: the encoders get only the picture, so its bitsPerPixel must already be one
// the format can store. The indexed Encode sees to that before calling.
bool EncodeIndexed(EPictureFormat format, const CIndexedPicture& p, int dpi, std::vector<uint8_t>& out,
                   std::string* why) {
    switch (format) {
    case EPictureFormat::kBmp:
        return Produced(RasterEncoders::Bmp(p, dpi), out, why);
    case EPictureFormat::kGif:
        return GifEncoder::Encode(p, out, why);
    case EPictureFormat::kPcx:
        return Produced(RasterEncoders::Pcx(p, dpi), out, why);
    case EPictureFormat::kTga:
        return Produced(RasterEncoders::Tga(p), out, why);
    case EPictureFormat::kTif:
        return MagickEncoders::Tiff(p, dpi, out, why);
    case EPictureFormat::kWmf:
        return Produced(WmfWriter::Encode(p, dpi), out, why);
    case EPictureFormat::kPng:
        return MagickEncoders::Png(p, dpi, PictureWriter::kPngZlibLevel, out, why);
    case EPictureFormat::kJpg:
        break;
    }
    return PictureFailure(why, "JPEG holds no palette");
}

// The depth a true-colour picture is stored at in the format.
int StoredTrueColourBits(EPictureFormat format, const CPicture& picture, int bitsPerPixel) {
    const bool grey = picture.bitsPerPixel == 8;
    // The last argument is true only for a grey picture asked for at 8 bits; a grey picture asked
    // for at 4 or 24 goes through the rule like a colour one.
    int bits = PictureFormats::ForcedBits(format, bitsPerPixel, grey && bitsPerPixel == 8);
    // A picture with its own alpha channel keeps it in the formats that carry one.
    if (bitsPerPixel == 32 && picture.bitsPerPixel == 32 && PictureFormats::HasAlphaChannel(format))
        bits = 32;
    // Applied last, so the 32 bits chosen for an alpha channel also pass through the format's own
    // limits.
    return PictureFormats::StoredBits(format, bits);
}

// A true-colour BMP file is its headers and the picture's rows as they are: the rows go to
// the file straight from the picture (a bottom-up blue-green-red picture of the file's row
// size is written in one piece, others a band of rows at a time), never held whole a
// second time.
bool SaveBmp(const std::string& path, const CPicture& picture, int bits, int dpi, std::string* why) {
    // Made before the file writer exists, so a picture that gets no headers is refused without
    // touching the path.
    const std::vector<uint8_t> headers = RasterEncoders::BmpHeaders(picture, bits, dpi);
    if (headers.empty())
        return PictureFailure(why, "the picture cannot be written in that format");
    CSafeFileWriter file(path);
    // BMP rows are padded to a multiple of four bytes: 5 pixels at 24 bits take 15 bytes, stored
    // as 16. The single write below needs the picture's rows to have exactly this length,
    // otherwise every row after the first would be shifted.
    const size_t stride = PackedDib::Stride(picture.width, bits);
    bool written = file.Write(headers.data(), headers.size());
    if (picture.order == EPixelOrder::kBGR && picture.rows == ERowOrder::kBottomUp && picture.bitsPerPixel == bits &&
        size_t(picture.bytesPerLine) == stride) {
        written = written && file.Write(picture.pixels.data(), stride * size_t(picture.height));
    } else {
        constexpr size_t kBandBytes = size_t(1) << 20;
        // At least one row, even if a row is longer than the band. With 3000 pixels at 24 bits the
        // stride is 9000 bytes, so a band holds 1048576 / 9000 = 116 rows.
        const int bandRows = int(std::max<size_t>(1, kBandBytes / stride));
        std::vector<uint8_t> band(size_t(bandRows) * stride);
        for (int y = 0; written && y < picture.height; y += bandRows) {
            // The last band is usually shorter: 3000 rows in bands of 116 leave 100 after 25 full
            // ones. Only the rows filled this time are written, not what an earlier band left in
            // the buffer.
            const int rows = std::min(bandRows, picture.height - y);
            for (int r = 0; r < rows; ++r)
                PackedDib::TrueColourRow(picture, bits, y + r, band.data() + size_t(r) * stride);
            written = file.Write(band.data(), size_t(rows) * stride);
        }
    }
    // Commit is reached only if every write succeeded; the reason below covers a failed write as
    // well as a failed commit.
    if (written && file.Commit())
        return true;
    return PictureFailure(why, file.GetReason());
}

}  // namespace

namespace PictureWriter {

bool Encode(EPictureFormat format, const CPicture& picture, int bitsPerPixel, int dpi, std::vector<uint8_t>& out,
            std::string* why) {
    if (!PictureOps::IsValid(picture))
        return PictureFailure(why, "no picture to write");
    const bool grey = picture.bitsPerPixel == 8;
    const int bits = StoredTrueColourBits(format, picture, bitsPerPixel);
    if (bits > 8)
        return EncodeTrueColour(format, picture, bits, dpi, out, why);
    // Grey levels already are indices into the 256-step ramp, so no colour reduction is needed and
    // no level is lost.
    if (grey && bits == 8)
        return EncodeIndexed(format, PictureOps::GreyToIndexed(picture), dpi, out, why);
    // Left for here are colour pictures at 8 bits or fewer and grey ones below 8.
    CIndexedPicture reduced;
    return ColourReduction::Reduce(picture, bits, ColourReduction::EPaletteKind::kOptimized, std::nullopt, reduced,
                                   why) &&
           EncodeIndexed(format, reduced, dpi, out, why);
}

bool Encode(EPictureFormat format, const CIndexedPicture& picture, int dpi, std::vector<uint8_t>& out,
            std::string* why) {
    if (!PictureOps::IsValid(picture))
        return PictureFailure(why, "no picture to write");
    const int bits = PictureFormats::StoredBits(
        format, PictureFormats::ForcedBits(format, picture.bitsPerPixel, picture.IsGreyRamp()));
    // Transparency is asked for only when the file has 32 bits; at 24 a transparent entry is
    // written as its plain colour.
    if (bits > 8)
        return EncodeTrueColour(format, PictureOps::ToTrueColour(picture, bits == 32), bits, dpi, out, why);
    if (bits == picture.bitsPerPixel)
        return EncodeIndexed(format, picture, dpi, out, why);
    // The picture is const, so the new depth goes on a copy. The pixels are one index each
    // whatever the depth, so a 4-bit picture becomes an 8-bit one by changing this field alone,
    // with the same indices and palette.
    CIndexedPicture wider = picture;
    wider.bitsPerPixel = bits;
    return EncodeIndexed(format, wider, dpi, out, why);
}

bool Save(const std::string& path, EPictureFormat format, const CPicture& picture, int bitsPerPixel, int dpi,
          std::string* why) {
    // An invalid picture skips the direct route and is refused by Encode below, which gives the
    // reason. BMPs at 16 bits or with a palette also take that way.
    if (format == EPictureFormat::kBmp && PictureOps::IsValid(picture)) {
        const int bits = StoredTrueColourBits(format, picture, bitsPerPixel);
        if (bits == 24 || bits == 32)
            return SaveBmp(path, picture, bits, dpi, why);
    }
    std::vector<uint8_t> bytes;
    // The file is written only after the encoding has succeeded, so a failed encoding never
    // reaches the path.
    return Encode(format, picture, bitsPerPixel, dpi, bytes, why) && CSafeFileWriter::WriteFile(path, bytes, why);
}

bool Save(const std::string& path, EPictureFormat format, const CIndexedPicture& picture, int dpi, std::string* why) {
    std::vector<uint8_t> bytes;
    return Encode(format, picture, dpi, bytes, why) && CSafeFileWriter::WriteFile(path, bytes, why);
}

}  // namespace PictureWriter
