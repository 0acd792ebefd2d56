#pragma once
// An in-memory picture of the scene model: texture images, the backdrop, the document's
// preview picture, the print picture and thumbnails. It wraps a CPicture and keeps the
// bookkeeping the rest of the program relies on: the row layout the pixels are in now and
// the colour order it keeps after loading. Two modes are used:
//   texture mode  (kRowsBottomUp, kOrderRGB): rows as GL takes them, red first
//   backdrop mode (kRowsTopDown, kOrderBGR):  rows as files decode, blue first
// In documents a bitmap is written in place as an int32 byte count and a JPEG (JFIF)
// image at 24 bits per pixel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "archive/CArchive.h"
#include "picture/CPicture.h"

class C3DBitmap : public CObject {
    ORVIA_DECLARE_SERIAL(C3DBitmap)
public:
    // Pixel layouts (row order) and colour orders, as the constructor takes them.
    static constexpr int kRowsBottomUp = 0;
    static constexpr int kRowsTopDown = 1;
    static constexpr int kOrderBGR = 0;
    static constexpr int kOrderRGB = 2;

    C3DBitmap(int pixelLayout, int wantedOrder);
    ~C3DBitmap() override;

    // Copies another picture into this one (its own pixels are released first).
    virtual bool CopyFrom(const CPicture& picture);
    // Loads a picture file at the given depth (-1: the file's own). The file's row layout
    // becomes the bitmap's layout; colours are converted to the wanted order.
    virtual bool LoadFile(const std::string& path, int bitsPerPixel);
    // A white picture (red, green and blue 255) of that size in this bitmap's layout.
    virtual bool Create(int width, int height, int bitsPerPixel);
    // Loads a picture held in memory (an image file's bytes, e.g. a program resource).
    virtual bool LoadResource(const uint8_t* data, size_t size, int bitsPerPixel);
    // A new bitmap with the same constructor values, 24 bits per pixel, pixels copied;
    // null when the picture cannot be made.
    virtual std::unique_ptr<C3DBitmap> Clone() const;

    // Releases any pixels first, then LoadFile; a null or empty path is a failure.
    bool LoadFileFresh(const char* path, int bitsPerPixel);
    // Converts the rows to the given layout (nothing when already there, when nothing is
    // loaded, or at 8 bits per pixel or fewer).
    void ConvertRows(int layout);
    // Drops the pixels.
    void Release();

    void Serialize(CArchive& ar) override;
    // As Serialize, but on reading the block's decoding goes through CArchive::Decode, so it
    // may run after the whole archive is read: until then the bitmap is not loaded. For
    // owners that do not look at the pixels while reading (textures, the preview).
    void SerializeDeferrable(CArchive& ar);
    // Encodes the JPEG block the next store writes, ahead of it and on any thread, so the
    // pictures of a document can be coded side by side before the archive is written.
    // The next store takes the block and forgets it; a picture that does not encode is
    // encoded (and reported) by the store as before. The pixels must not change in between.
    void PrepareBlock() const;
    // PrepareBlock for several bitmaps on a few threads.
    static void PrepareBlocks(const std::vector<const C3DBitmap*>& bitmaps);

    bool IsLoaded() const { return m_loaded; }
    int Width() const { return m_picture.width; }
    int Height() const { return m_picture.height; }
    int BitsPerPixel() const { return m_picture.bitsPerPixel; }
    int BytesPerLine() const { return m_picture.bytesPerLine; }
    int PixelLayout() const { return m_pixelLayout; }
    int WantedOrder() const { return m_wantedOrder; }
    int ConstructedLayout() const { return m_constructedLayout; }
    const uint8_t* Pixels() const { return m_picture.pixels.empty() ? nullptr : m_picture.pixels.data(); }
    uint8_t* Pixels() { return m_picture.pixels.empty() ? nullptr : m_picture.pixels.data(); }
    const CPicture& Picture() const { return m_picture; }
    CPicture& Picture() { return m_picture; }

private:
    C3DBitmap() : C3DBitmap(kRowsTopDown, kOrderBGR) {}
    void AdoptPicture(CPicture&& picture);
    void SerializeBlock(CArchive& ar, bool deferrable);
    bool DecodeBlock(const std::vector<uint8_t>& jpeg);

    CPicture m_picture;
    int m_pixelLayout;
    int m_wantedOrder;
    int m_constructedLayout;
    bool m_loaded = false;
    mutable std::vector<uint8_t> m_block;  // from PrepareBlock, until the next store
    mutable bool m_blockReady = false;
};
