#pragma once
// A picture laid over an object, with its repeat frequency and quality. Every scene object
// owns one; it holds an image only after a picture was loaded or copied into it.

#include <memory>
#include <string>

#include "picture/C3DBitmap.h"

class C3DTexture : public CObject {
    ORVIA_DECLARE_SERIAL(C3DTexture)
public:
    static constexpr int kDefaultQuality = 49;  // percent

    C3DTexture();
    // Copies scales, quality, changed flag and file name, and the image if there is one.
    C3DTexture(const C3DTexture& other);
    // Copies scales, quality, file name and the image if there is one; marks changed.
    C3DTexture& operator=(const C3DTexture& other);
    ~C3DTexture() override;

    // Loads a picture at 24 bits per pixel; on failure nothing changes.
    bool LoadFile(const std::string& path);
    // Takes a copy of the given picture; the file name becomes empty.
    void CopyImage(const C3DBitmap& bitmap);
    // Forgets the image (the bitmap object stays).
    void ClearImage();

    void Serialize(CArchive& ar) override;

    bool HasImage() const { return m_hasImage != 0; }
    const C3DBitmap& GetBitmap() const { return *m_bitmap; }
    C3DBitmap& GetBitmap() { return *m_bitmap; }
    float GetScaleS() const { return m_scaleS; }
    float GetScaleT() const { return m_scaleT; }
    // Both scales take the frequency: the picture repeats that many times.
    void SetFrequency(float frequency) {
        m_scaleS = m_scaleT = frequency;
        m_changed = 1;
    }
    void SetScale(float s, float t) {
        m_scaleS = s;
        m_scaleT = t;
        m_changed = 1;
    }
    int GetQuality() const { return m_quality; }
    void SetQuality(int percent) { m_quality = percent; }
    bool IsChanged() const { return m_changed != 0; }
    void SetChanged(bool changed) { m_changed = changed ? 1 : 0; }
    const std::string& GetFileName() const { return m_fileName; }

private:
    float m_scaleS = 1.0f;
    float m_scaleT = 1.0f;
    int32_t m_quality = kDefaultQuality;
    std::unique_ptr<C3DBitmap> m_bitmap;
    int32_t m_hasImage = 0;
    int32_t m_changed = 0;
    std::string m_fileName;
};

// The outcome of importing a texture picture for an object: either a texture to give it,
// or the message to show (and no texture).
struct CTextureImport {
    std::unique_ptr<C3DTexture> texture;
    int messageId = 0;    // 0 on success, else 63012 or 4005
    std::string message;  // the formatted message text
};

// The largest texture side the program accepts: the graphics system's maximum, capped.
constexpr int kMaxTextureSizeCap = 512;
int CappedMaxTextureSize(int graphicsMaximum);

// Loads a texture picture, refusing files that do not decode (63012) and pictures wider
// or taller than maxTextureSize (4005). File names in messages are upper-cased.
CTextureImport ImportTexture(const std::string& path, int maxTextureSize);
