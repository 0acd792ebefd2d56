/*
 * Holds a picture with its scales and quality, and imports one from a file for use as a texture. A
 * bitmap object is kept even when there is no picture, so m_hasImage, not the pointer, tells
 * whether its contents count. ImportTexture loads into a temporary texture and hands it over only
 * if it fits the size limit; otherwise the result carries a message and no texture.
 */
#include "scene/C3DTexture.h"

#include <algorithm>
#include <cctype>

#include "base/CFilePath.h"
#include "resources/strings/SceneStringIds.h"
#include "resources/strings/StringTable.h"

namespace {

std::unique_ptr<C3DBitmap> NewTextureBitmap() {
    return std::make_unique<C3DBitmap>(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
}

// The cast keeps bytes above 127 from reaching toupper as negative values, for which its behaviour
// is undefined.
std::string Upper(std::string s) {
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

ORVIA_IMPLEMENT_SERIAL(C3DTexture, CObject, 1)

C3DTexture::C3DTexture() : m_bitmap(NewTextureBitmap()) {}

C3DTexture::C3DTexture(const C3DTexture& other)
    : CObject(other),
      m_scaleS(other.m_scaleS),
      m_scaleT(other.m_scaleT),
      m_quality(other.m_quality),
      m_bitmap(NewTextureBitmap()),
      m_changed(other.m_changed),
      m_fileName(other.m_fileName) {
    if (other.m_hasImage)
        CopyImage(*other.m_bitmap);
}

C3DTexture& C3DTexture::operator=(const C3DTexture& other) {
    if (this == &other)
        return *this;
    m_scaleS = other.m_scaleS;
    m_scaleT = other.m_scaleT;
    m_quality = other.m_quality;
    // Lowered first, so a source without an image leaves this texture without one, whatever it
    // held before.
    m_hasImage = 0;
    m_fileName = other.m_fileName;
    if (other.m_hasImage)
        CopyImage(*other.m_bitmap);
    m_changed = 1;
    return *this;
}

C3DTexture::~C3DTexture() {
    ClearImage();
}

bool C3DTexture::LoadFile(const std::string& path) {
    if (!m_bitmap->LoadFileFresh(path.c_str(), 24))
        return false;
    // Brings the rows to the order NewTextureBitmap asks for, whichever order loading left them
    // in.
    m_bitmap->ConvertRows(C3DBitmap::kRowsBottomUp);
    m_fileName = path;
    m_hasImage = 1;
    m_changed = 1;
    return true;
}

void C3DTexture::CopyImage(const C3DBitmap& bitmap) {
    std::unique_ptr<C3DBitmap> copy = bitmap.Clone();
    // A picture that cannot be copied leaves the texture without an image rather than
    // claiming one it does not hold.
    if (!copy) {
        m_bitmap = NewTextureBitmap();
        m_hasImage = 0;
        m_fileName.clear();
        return;
    }
    m_bitmap = std::move(copy);
    m_hasImage = 1;
    m_fileName.clear();
}

void C3DTexture::ClearImage() {
    if (!m_hasImage)
        return;
    m_changed = 1;
    // The bitmap itself stays allocated; dropping the flag is enough to disown its contents.
    m_hasImage = 0;
    m_fileName.clear();
}

void C3DTexture::Serialize(CArchive& ar) {
    SerializeValue(ar, m_scaleS);
    SerializeValue(ar, m_scaleT);
    SerializeValue(ar, m_quality);
    // On loading this takes the record's flag, so the test below follows the record and not the
    // object's earlier state.
    SerializeValue(ar, m_hasImage);
    if (m_hasImage) {
        if (ar.IsLoading())
            m_bitmap = NewTextureBitmap();
        // A texture bitmap is made bottom-up, so its block is decoded that way.
        m_bitmap->SerializeDeferrable(ar);
    }
    m_changed = 1;
}

int CappedMaxTextureSize(int graphicsMaximum) {
    // Without a usable graphics maximum the cap alone applies; a reported one can lower the limit
    // but not raise it.
    if (graphicsMaximum <= 0)
        return kMaxTextureSizeCap;
    return std::min(graphicsMaximum, kMaxTextureSizeCap);
}

CTextureImport ImportTexture(const std::string& path, int maxTextureSize) {
    CTextureImport result;
    auto texture = std::make_unique<C3DTexture>();
    const std::string shownName = Upper(path);
    if (!texture->LoadFile(path)) {
        result.messageId = SceneString::kTextureLoadFailed;
        result.message = StringTable::Format(SceneString::kTextureLoadFailed, {shownName});
        return result;
    }
    const C3DBitmap& bitmap = texture->GetBitmap();
    // The limit is inclusive and applies to each side: at 2048, a 2048 x 2048 picture passes and a
    // 2049 x 10 one is refused.
    if (bitmap.Width() > maxTextureSize || bitmap.Height() > maxTextureSize) {
        const std::string max = std::to_string(maxTextureSize);
        result.messageId = SceneString::kTextureTooLarge;
        result.message =
            StringTable::Format(SceneString::kTextureTooLarge, {Upper(CFilePath(path).GetFileName()), max, max});
        return result;
    }
    result.texture = std::move(texture);
    return result;
}
