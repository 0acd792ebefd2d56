// The direct PNG writer against the imaging library's PNG path it replaces for true-colour
// pictures: the same pixels (and alpha) in every row and colour order, no larger a file,
// and the resolution recorded. Its files read back exactly with libpng and the imaging
// library at every size, also when the picture is cut into bands deflated apart, and its
// row filters are those libpng chooses.

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "picture/MagickEncoders.h"
#include "picture/PictureLimits.h"
#include "picture/PictureReader.h"
#include "picture/PictureWriter.h"
#include "picture/PngEncoder.h"
#include "tests/scene/PictureTestSupport.h"

using namespace PictureTestSupport;

namespace {

// A picture with smooth areas, edges and noise, so the row filters and deflate have work.
CPicture RenderedLike(ERowOrder rows, EPixelOrder order, int bits) {
    CPicture p = MakeTestPicture(rows, order, bits);
    uint32_t noise = 2463534242u;
    for (int y = 0; y < p.height; ++y) {
        uint8_t* px = p.Row(y);
        for (int x = 0; x < p.width; ++x, px += bits / 8) {
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            px[1] = uint8_t(px[1] / 2 + x + (noise & 7));
            if (bits == 32)
                px[3] = uint8_t(x * 255 / p.width);  // an alpha ramp
        }
    }
    return p;
}

CPicture Decoded(const std::vector<uint8_t>& file, int bits) {
    CPicture p;
    EXPECT_TRUE(PictureReader::LoadFromMemory(file.data(), file.size(), bits, p));
    return p;
}

// Rows in groups of five of one kind each, kinds that call for each of the five row filters:
// noise, a steep ramp, repeats of the row above, a product surface, each byte the mean of
// its left and upper neighbours.
CPicture Varied(int width, int height, int bits, EPixelOrder order, ERowOrder rows) {
    CPicture p;
    p.Allocate(width, height, bits);
    p.order = order;
    p.rows = rows;
    const int step = bits / 8;
    uint32_t noise = 2463534242u;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = p.RowFromTop(y);
        const uint8_t* above = y > 0 ? p.RowFromTop(y - 1) : nullptr;
        for (int i = 0; i < p.bytesPerLine; ++i) {
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            const int x = i / step, c = i % step;
            const int left = i >= step ? row[i - step] : 0, up = above ? above[i] : 0;
            const unsigned ux = unsigned(x), uy = unsigned(y), uc = unsigned(c);  // wraps, as bytes do
            const unsigned kinds[] = {noise, 9 * ux + 77 * uy * uy + 50 * uc,
                                      above ? unsigned(up) : 97 * ux + 50 * uc, 3 * ux * uy + 50 * uc,
                                      unsigned(left + up) / 2};
            row[i] = uint8_t(kinds[(y / 5) % 5]);
        }
    }
    return p;
}

// The pixels as a PNG holds them: rows from the top, red first.
std::vector<uint8_t> AsStored(CPicture p) {
    p.SetRowOrder(ERowOrder::kTopDown);
    p.SetPixelOrder(EPixelOrder::kRGB);
    return std::vector<uint8_t>(p.pixels.begin(), p.pixels.end());
}

// Decoded by libpng (its simplified reader) as 8-bit RGB or RGBA; empty on an error or a
// warning, such as a bad checksum or data after the end of the stream.
std::vector<uint8_t> LibpngPixels(const std::vector<uint8_t>& file, bool alpha, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        return {};
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    const bool read = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    const bool clean = read && image.warning_or_error == 0;
    EXPECT_TRUE(clean) << image.message;
    width = int(image.width), height = int(image.height);
    return clean ? pixels : std::vector<uint8_t>();
}

// The file's IDAT data joined and inflated: the filtered rows, each behind its filter byte.
std::vector<uint8_t> FilteredRows(const std::vector<uint8_t>& file) {
    std::vector<uint8_t> stream;
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length =
            uint32_t(file[at]) << 24 | uint32_t(file[at + 1]) << 16 | uint32_t(file[at + 2]) << 8 | file[at + 3];
        if (std::memcmp(&file[at + 4], "IDAT", 4) == 0)
            stream.insert(stream.end(), file.begin() + long(at) + 8, file.begin() + long(at + 8 + length));
        at += 12 + length;
    }
    std::vector<uint8_t> rows(stream.size() * 4 + (1 << 20));
    z_stream z{};
    inflateInit(&z);
    z.next_in = stream.data();
    z.avail_in = uInt(stream.size());
    int status = Z_OK;
    size_t used = 0;
    while (status == Z_OK) {
        if (used == rows.size())
            rows.resize(rows.size() * 2);
        z.next_out = rows.data() + used;
        z.avail_out = uInt(rows.size() - used);
        status = inflate(&z, Z_NO_FLUSH);
        used = rows.size() - z.avail_out;
    }
    inflateEnd(&z);
    EXPECT_EQ(status, Z_STREAM_END);
    EXPECT_EQ(z.avail_in, 0u) << "data after the end of the stream";
    rows.resize(used);
    return rows;
}

// libpng writing the stored pixels with all row filters at the level: the reference.
std::vector<uint8_t> LibpngFile(const std::vector<uint8_t>& stored, int width, int height, bool alpha, int level) {
    std::vector<uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &file,
        [](png_structp p, png_bytep data, png_size_t size) {
            auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            out->insert(out->end(), data, data + size);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_set_compression_level(png, level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_write_info(png, info);
    const size_t rowBytes = stored.size() / size_t(height);
    for (int y = 0; y < height; ++y)
        png_write_row(png, stored.data() + size_t(y) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// Enough rows of the width for three bands of the encoder at least.
int RowsForThreeBands(int width) {
    return int(3 * PngEncoder::kBandBytes / (size_t(width) * 3 + 1)) + 7;
}

}  // namespace

TEST(PngEncoder, EveryReaderDecodesExactlyThePixelsAtEverySizeAndLevel) {
    struct Case {
        int width, height, level;
    };
    const Case cases[] = {
        {1, 1, 1},
        {1, 1000, 1},
        {3, kMaxPictureSide, 1},  // narrow, yet two bands, the second primed from thousands of rows
        {5001, 1, 1},
        {37, 23, 1},
        {613, RowsForThreeBands(613), 1},
        {613, RowsForThreeBands(613), 0},
        {613, RowsForThreeBands(613), 9},
    };
    int index = 0;
    for (const Case& c : cases)
        for (int bits : {24, 32})
            for (EPixelOrder order : {EPixelOrder::kRGB, EPixelOrder::kBGR}) {
                const ERowOrder rows = ++index % 2 ? ERowOrder::kTopDown : ERowOrder::kBottomUp;
                SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " level " +
                             std::to_string(c.level) + ", " + std::to_string(bits) +
                             (order == EPixelOrder::kRGB ? " RGB" : " BGR") +
                             (rows == ERowOrder::kTopDown ? " top-down" : " bottom-up"));
                const CPicture picture = Varied(c.width, c.height, bits, order, rows);
                std::vector<uint8_t> file;
                ASSERT_TRUE(PngEncoder::TrueColour(picture, bits == 32, 96, c.level, file));
                const std::vector<uint8_t> expected = AsStored(picture);
                int width = 0, height = 0;
                EXPECT_EQ(LibpngPixels(file, bits == 32, width, height), expected);
                EXPECT_EQ(width, c.width);
                EXPECT_EQ(height, c.height);
                const CPicture magick = Decoded(file, bits);
                EXPECT_EQ(magick.width, c.width);
                EXPECT_EQ(magick.height, c.height);
                EXPECT_EQ(AsStored(magick), expected);
            }
}

TEST(PngEncoder, FiltersRowsAsLibpngDoesAndWritesNoLargerAFileAcrossBands) {
    for (int bits : {24, 32}) {
        SCOPED_TRACE(bits);
        const int width = 613, height = RowsForThreeBands(width);
        const CPicture picture = Varied(width, height, bits, EPixelOrder::kBGR, ERowOrder::kBottomUp);
        std::vector<uint8_t> ours;
        ASSERT_TRUE(PngEncoder::TrueColour(picture, bits == 32, 96, PictureWriter::kPngZlibLevel, ours));
        const std::vector<uint8_t> reference =
            LibpngFile(AsStored(picture), width, height, bits == 32, PictureWriter::kPngZlibLevel);
        ASSERT_FALSE(reference.empty());
        const std::vector<uint8_t> filtered = FilteredRows(ours);
        EXPECT_TRUE(filtered == FilteredRows(reference)) << "the row filters differ from libpng's";
        // The picture calls for every filter, so every one has been compared.
        std::set<int> used;
        const size_t stride = size_t(picture.bytesPerLine) + 1;
        for (size_t at = 0; at < filtered.size(); at += stride)
            used.insert(filtered[at]);
        EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3, 4}));
        EXPECT_LE(ours.size(), reference.size());
    }
}

TEST(PngEncoder, WritesThePixelsTheImagingLibraryWroteInNoLargerAFile) {
    for (int bits : {24, 32})
        for (ERowOrder rows : {ERowOrder::kTopDown, ERowOrder::kBottomUp})
            for (EPixelOrder order : {EPixelOrder::kRGB, EPixelOrder::kBGR}) {
                SCOPED_TRACE(std::to_string(bits) + (rows == ERowOrder::kTopDown ? " top-down" : " bottom-up") +
                             (order == EPixelOrder::kRGB ? " RGB" : " BGR"));
                const CPicture picture = RenderedLike(rows, order, bits);
                std::vector<uint8_t> direct, magick;
                ASSERT_TRUE(PngEncoder::Takes(picture, bits == 32));
                ASSERT_TRUE(PngEncoder::TrueColour(picture, bits == 32, 96, PictureWriter::kPngZlibLevel, direct));
                ASSERT_TRUE(MagickEncoders::Png(picture, bits, 96, PictureWriter::kPngZlibLevel, magick, nullptr));
                EXPECT_LE(direct.size(), magick.size());
                const CPicture a = Decoded(direct, bits), b = Decoded(magick, bits);
                EXPECT_EQ(a.width, b.width);
                EXPECT_EQ(a.bitsPerPixel, b.bitsPerPixel);
                EXPECT_EQ(a.pixels, b.pixels);
            }
}

TEST(PngEncoder, TakesOnlyPicturesAtTheFilesDepth) {
    EXPECT_TRUE(PngEncoder::Takes(MakeTestPicture(), false));
    EXPECT_FALSE(PngEncoder::Takes(MakeTestPicture(), true));
    EXPECT_FALSE(PngEncoder::Takes(MakeTestPicture(ERowOrder::kTopDown, EPixelOrder::kRGB, 32), false));
    EXPECT_FALSE(PngEncoder::Takes(CPicture(), false));
    std::vector<uint8_t> out;
    EXPECT_FALSE(PngEncoder::TrueColour(CPicture(), false, 96, 1, out));
}

TEST(PngEncoder, RecordsTheResolutionInDotsPerMetre) {
    std::vector<uint8_t> file;
    ASSERT_TRUE(PngEncoder::TrueColour(MakeTestPicture(), false, 300, 1, file));
    const uint8_t phys[] = {'p', 'H', 'Y', 's'};
    const auto at = std::search(file.begin(), file.end(), std::begin(phys), std::end(phys));
    ASSERT_NE(at, file.end());
    const uint8_t* p = &*at + 4;
    const uint32_t x = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    EXPECT_EQ(x, 11811u);  // 300 / 0.0254, rounded
    EXPECT_EQ(p[8], 1);    // the unit is the metre
}
