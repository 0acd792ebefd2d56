#include "picture/C3DBitmap.h"

// Pictures arrive from files in their decoding order (top row first) and from documents as
// JPEG blocks; the bitmap then keeps whatever row layout and colour order its owner asked
// for, and the JPEG writer reads any of them, so a block is always stored upright.
//
// A bitmap without pixels is stored as a zero byte count and reads back empty; any other
// count must be followed by that many bytes holding a complete, undamaged JPEG image.

#include <new>
#include <utility>

#include "base/ParallelTasks.h"
#include "picture/JpegCodec.h"
#include "picture/PictureLimits.h"
#include "picture/PictureOps.h"
#include "picture/PictureReader.h"

ORVIA_IMPLEMENT_SERIAL(C3DBitmap, CObject, 0)

namespace {

EPixelOrder OrderOf(int wantedOrder) {
    return wantedOrder == C3DBitmap::kOrderRGB ? EPixelOrder::kRGB : EPixelOrder::kBGR;
}

ERowOrder RowsOf(int layout) {
    return layout == C3DBitmap::kRowsBottomUp ? ERowOrder::kBottomUp : ERowOrder::kTopDown;
}

int LayoutOf(ERowOrder rows) {
    return rows == ERowOrder::kBottomUp ? C3DBitmap::kRowsBottomUp : C3DBitmap::kRowsTopDown;
}

// The same picture at 24 bits per pixel, rows and colour order unchanged.
CPicture At24Bits(const CPicture& p) {
    if (p.bitsPerPixel == 24)
        return p;
    CPicture out;
    out.Allocate(p.width, p.height, 24);
    out.rows = p.rows;
    out.order = p.order;
    for (int y = 0; y < p.height; ++y)
        PictureOps::CopyRow(p, p.rows == ERowOrder::kTopDown ? y : p.height - 1 - y, out.Row(y), 3, p.order);
    return out;
}

}  // namespace

C3DBitmap::C3DBitmap(int pixelLayout, int wantedOrder)
    : m_pixelLayout(pixelLayout), m_wantedOrder(wantedOrder), m_constructedLayout(pixelLayout) {}

C3DBitmap::~C3DBitmap() = default;

void C3DBitmap::AdoptPicture(CPicture&& picture) {
    m_block.clear();
    m_blockReady = false;
    m_pixelLayout = LayoutOf(picture.rows);
    m_picture = std::move(picture);
    m_loaded = true;
}

void C3DBitmap::Release() {
    m_block.clear();
    m_blockReady = false;
    m_picture.Clear();
    m_loaded = false;
}

bool C3DBitmap::CopyFrom(const CPicture& picture) {
    Release();
    if (!PictureOps::IsValid(picture))
        return false;
    CPicture copy = picture;
    copy.SetPixelOrder(OrderOf(m_wantedOrder));
    AdoptPicture(std::move(copy));
    return true;
}

bool C3DBitmap::LoadFile(const std::string& path, int bitsPerPixel) {
    CPicture loaded;
    if (!PictureReader::Load(path, bitsPerPixel, loaded, nullptr, OrderOf(m_wantedOrder)))
        return false;
    AdoptPicture(std::move(loaded));
    return true;
}

bool C3DBitmap::LoadFileFresh(const char* path, int bitsPerPixel) {
    if (!path)
        return false;
    Release();
    return LoadFile(path, bitsPerPixel);
}

bool C3DBitmap::Create(int width, int height, int bitsPerPixel) {
    Release();
    if ((bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32) || !FitsPictureLimits(width, height))
        return false;
    CPicture white;
    white.Allocate(width, height, bitsPerPixel, 255);  // white, and opaque at 32 bits
    white.rows = RowsOf(m_pixelLayout);
    white.order = OrderOf(m_wantedOrder);
    AdoptPicture(std::move(white));
    return true;
}

bool C3DBitmap::LoadResource(const uint8_t* data, size_t size, int bitsPerPixel) {
    CPicture loaded;
    if (!PictureReader::LoadFromMemory(data, size, bitsPerPixel, loaded, nullptr, OrderOf(m_wantedOrder)))
        return false;
    AdoptPicture(std::move(loaded));
    return true;
}

std::unique_ptr<C3DBitmap> C3DBitmap::Clone() const {
    if (!m_loaded || !PictureOps::IsValid(m_picture))
        return nullptr;
    try {
        std::unique_ptr<C3DBitmap> clone(new C3DBitmap(m_constructedLayout, m_wantedOrder));
        clone->AdoptPicture(At24Bits(m_picture));
        return clone;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void C3DBitmap::ConvertRows(int layout) {
    if (layout == m_pixelLayout || !m_loaded || m_picture.bitsPerPixel <= 8)
        return;
    if (layout != kRowsBottomUp && layout != kRowsTopDown)
        return;
    m_picture.SetRowOrder(RowsOf(layout));
    m_pixelLayout = layout;
}

void C3DBitmap::PrepareBlock() const {
    m_block.clear();
    m_blockReady = m_loaded && JpegCodec::Encode(m_picture, JpegCodec::kBlockQuality, 0, m_block);
}

void C3DBitmap::PrepareBlocks(const std::vector<const C3DBitmap*>& bitmaps) {
    constexpr unsigned kMaxThreads = 6;
    RunParallelTasks(int(bitmaps.size()), kMaxThreads, [&bitmaps](int i) { bitmaps[size_t(i)]->PrepareBlock(); });
}

void C3DBitmap::Serialize(CArchive& ar) {
    SerializeBlock(ar, false);
}

void C3DBitmap::SerializeDeferrable(CArchive& ar) {
    SerializeBlock(ar, true);
}

void C3DBitmap::SerializeBlock(CArchive& ar, bool deferrable) {
    if (ar.IsStoring()) {
        std::vector<uint8_t> jpeg;
        std::string why;
        if (m_blockReady) {
            jpeg.swap(m_block);
            m_blockReady = false;
        } else if (m_loaded && !JpegCodec::Encode(m_picture, JpegCodec::kBlockQuality, 0, jpeg, &why)) {
            CArchive::ThrowFormatError("cannot store the picture: " + why);
        }
        ar.WriteInt32(int32_t(jpeg.size()));
        ar.WriteBytes(jpeg.data(), jpeg.size());
        return;
    }
    const int32_t count = ar.ReadInt32();
    if (count < 0)
        CArchive::ThrowFormatError("negative picture byte count");
    std::vector<uint8_t> jpeg = ar.ReadByteVector(size_t(count));
    Release();
    if (jpeg.empty())
        return;
    // The byte count was sound, so the stream goes on after the block: a block that does
    // not decode costs only its picture, like an empty one.
    if (!deferrable) {
        if (!DecodeBlock(jpeg))
            ar.NoteUnreadablePicture();
        return;
    }
    ar.Decode([this, jpeg = std::move(jpeg)] { return DecodeBlock(jpeg); });
}

bool C3DBitmap::DecodeBlock(const std::vector<uint8_t>& jpeg) {
    // Decoded straight into the layout the owner made the bitmap with (a texture's rows
    // bottom-up), so no flip follows.
    CPicture decoded;
    if (!JpegCodec::Decode(jpeg.data(), jpeg.size(), decoded, nullptr, EPixelOrder::kRGB,
                           RowsOf(m_constructedLayout))) {
        Release();
        return false;
    }
    m_wantedOrder = kOrderRGB;
    AdoptPicture(std::move(decoded));
    return true;
}
