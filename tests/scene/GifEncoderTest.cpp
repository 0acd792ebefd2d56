// The GIF writer against two independent readers (giflib and GraphicsMagick): every pixel's
// index and the whole padded palette come back as given, with and without a transparent
// entry, at every depth, at sizes from one pixel to pictures large enough to be compressed
// in several bands and to fill the code table many times.

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <Magick++.h>

#include <cstring>
#include <memory>

#include "picture/GifEncoder.h"
#include "tests/scene/GifTestReader.h"

namespace {

// Long runs (long strings in the table), a noisy band (the table fills and restarts) and a
// ramp, all within the picture's depth.
CIndexedPicture Indexed(int width, int height, int bits, int transparentIndex) {
    // Palette and indices both follow from the arguments alone, so each run builds the same
    // picture and a failure can be repeated.
    CIndexedPicture p;
    p.width = width;
    p.height = height;
    p.bitsPerPixel = bits;
    const int entries = 1 << bits;
    // At 4 bits this gives 15 colours for 16 entries, so the reader must find one filler entry. At
    // 1 bit both are kept, or the modulo below would leave index 0 only.
    const int used = entries > 2 ? entries - 1 : entries;  // leave padding to check
    for (int i = 0; i < used; ++i)
        p.palette.push_back(CRgb{uint8_t(i * 37), uint8_t(255 - i), uint8_t(i * 11 + 3)});
    p.transparentIndex = transparentIndex;
    p.indices.resize(size_t(width) * size_t(height));
    uint32_t noise = 2463534242u;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A xorshift step: the state starts non-zero and so never gets stuck at zero. It
            // advances for each pixel, also outside the noisy band.
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            int v = 0;
            // The pattern repeats every 50 rows: 20 of runs, 15 of noise, 15 of ramp. At 8 bits, x
            // = 200 and y = 60 give (2 + 1) % 255 = 3. Pictures of up to 20 rows and 97 columns
            // hold index 0 alone.
            if (y % 50 < 20)
                v = (x / 97 + y / 50) % used;
            else if (y % 50 < 35)
                v = int(noise % uint32_t(used));
            else
                v = (x + y) % used;
            p.Row(y)[x] = uint8_t(v);
        }
    return p;
}

// A failed ASSERT leaves only this helper, so the caller still goes on to the second reader.
void ExpectGiflibReads(const std::vector<uint8_t>& file, const CIndexedPicture& p) {
    // Declared before the file handle, which keeps a pointer to it and must be closed first.
    GifTestReader::CBuffer buffer;
    int error = 0;
    GifTestReader::CGifFile gif = GifTestReader::Open(file, buffer, error);
    ASSERT_TRUE(gif) << GifErrorString(error);
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK) << GifErrorString(gif->Error);
    ASSERT_EQ(gif->ImageCount, 1);
    EXPECT_EQ(gif->SWidth, p.width);
    EXPECT_EQ(gif->SHeight, p.height);
    const ColorMapObject* map = gif->SColorMap;
    ASSERT_TRUE(map);
    ASSERT_EQ(map->ColorCount, 1 << p.bitsPerPixel);
    for (int i = 0; i < map->ColorCount; ++i) {
        // Entries beyond the given colours must equal a default CRgb.
        const CRgb want = size_t(i) < p.palette.size() ? p.palette[size_t(i)] : CRgb{};
        EXPECT_EQ((CRgb{map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue}), want) << "entry " << i;
    }
    GraphicsControlBlock control;
    // giflib reports an error if the image has no graphics control block, so one is required even
    // without a transparent entry.
    ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), 0, &control), GIF_OK);
    EXPECT_EQ(control.TransparentColor, p.transparentIndex >= 0 ? p.transparentIndex : NO_TRANSPARENT_COLOR);
    const SavedImage& image = gif->SavedImages[0];
    ASSERT_EQ(image.ImageDesc.Width, p.width);
    ASSERT_EQ(image.ImageDesc.Height, p.height);
    EXPECT_FALSE(image.ImageDesc.Interlace);
    // RasterBits holds one byte per pixel at any depth, rows unpadded, just like the indices. The
    // size assertions above keep the comparison within both buffers.
    EXPECT_EQ(std::memcmp(image.RasterBits, p.indices.data(), p.indices.size()), 0);
}

void ExpectMagickReads(const std::vector<uint8_t>& file, const CIndexedPicture& p) {
    Magick::InitializeMagick(nullptr);
    Magick::Image image;
    image.read(Magick::Blob(file.data(), file.size()));
    ASSERT_EQ(int(image.columns()), p.width);
    ASSERT_EQ(int(image.rows()), p.height);
    ASSERT_EQ(image.classType(), Magick::PseudoClass);
    ASSERT_EQ(int(image.colorMapSize()), 1 << p.bitsPerPixel);
    EXPECT_EQ(image.matte(), p.transparentIndex >= 0);
    for (size_t i = 0; i < p.palette.size(); ++i) {
        const Magick::ColorRGB c = image.colorMap(i);
        // Magick gives channels as fractions of 1; adding 0.5 rounds, so that 36.9999 becomes 37
        // and is not cut to 36.
        EXPECT_EQ((CRgb{uint8_t(c.red() * 255 + 0.5), uint8_t(c.green() * 255 + 0.5), uint8_t(c.blue() * 255 + 0.5)}),
                  p.palette[i])
            << "entry " << i;
    }
    // The indexes belong to the pixel region fetched last, so this call must come first.
    image.getConstPixels(0, 0, image.columns(), image.rows());
    const MagickLib::IndexPacket* indexes = image.getConstIndexes();
    ASSERT_TRUE(indexes);
    // Mismatches are counted, as a check per pixel could print three million failures for the
    // largest picture.
    size_t wrong = 0;
    for (size_t i = 0; i < p.indices.size(); ++i)
        wrong += indexes[i] != p.indices[i];
    EXPECT_EQ(wrong, 0u);
}

}  // namespace

TEST(GifEncoder, ReadersGetBackTheIndicesAndThePalette) {
    struct CCase {
        int width, height, bits, transparentIndex;
        unsigned threads;
    };
    const CCase cases[] = {
        {1, 1, 8, -1, 1},      {1, 1, 1, 0, 1},        {3, 7, 1, -1, 6},       {37, 5, 4, 0, 6},
        {301, 77, 8, 0, 6},    {299, 101, 4, -1, 6},   {2001, 1501, 8, -1, 6}, {2001, 1501, 8, 0, 1},
        {1999, 1203, 4, 0, 6}, {1025, 1031, 1, -1, 6},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.bits) +
                     " bits, transparent " + std::to_string(c.transparentIndex) + ", " + std::to_string(c.threads) +
                     " threads");
        const CIndexedPicture p = Indexed(c.width, c.height, c.bits, c.transparentIndex);
        std::vector<uint8_t> file;
        ASSERT_TRUE(GifEncoder::Encode(p, file, nullptr, c.threads));
        ExpectGiflibReads(file, p);
        ExpectMagickReads(file, p);
    }
}

TEST(GifEncoder, RefusesIndicesOutsideTheDepth) {
    CIndexedPicture p = Indexed(9, 4, 4, -1);
    // Four bits allow 0 to 15, so 16 is the smallest bad index. It sits at the end of the second
    // row, behind valid pixels.
    p.indices[17] = 16;
    std::vector<uint8_t> file;
    std::string why;
    EXPECT_FALSE(GifEncoder::Encode(p, file, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(file.empty());
}
