#pragma once
// What a document gives other programs: the embedded picture and the data of Copy and Cut.
// One item is made for each picture or copy and keeps nothing afterwards; what it hands out
// are copies that stay valid when the object or the document is gone.
//
// The embedded picture is the document's extent drawn for a screen at the document's
// embedded resolution and anti-aliasing, shrunk to the memory budget (EmbeddedPicture). An
// embedded document's picture file holds it (renewed on Update); the command-line tool's
// render command writes it too.
//
// The clipboard picture shows the selected object alone in a scene of its own (default
// camera and lights, black backdrop) at 100 x 100, sized to the standard size, whatever the
// document's scene looks like; with nothing selected it shows the whole scene at the view's
// height and the scene's own proportions. The PNG of an object's picture has a transparent
// background; the BMP shows it over the black backdrop.

#include <cstdint>
#include <optional>
#include <string>

#include "document/ClipboardFormats.h"
#include "document/EmbeddedPicture.h"
#include "scene/CPictureRequest.h"

class C3DBitmap;
class C3DScene;
class C3DSceneObject;
class COrviaDoc;

class COrviaSrvrItem {
public:
    static constexpr int kObjectPictureSide = 100;
    // A document's own anti-aliasing is bounded: a damaged file must not ask for endless passes.
    static constexpr int kMaxPasses = 16;
    static constexpr int kPictureDpi = 96;

    struct CDrawRequest {
        int resolution = 96;  // dots per inch of the picture
        int passes = 4;
        int deviceDpi = EmbeddedPicture::kScreenDpi;
        uint64_t physicalMemory = 0;
    };

    explicit COrviaSrvrItem(COrviaDoc& document) : m_document(document) {}

    // --- the embedded picture
    // The document's resolution and anti-aliasing on a 96-dpi screen with this machine's memory.
    CDrawRequest DocumentDrawRequest() const;
    EmbeddedPicture::CSize DrawSize(const CDrawRequest& request) const;
    // The export pipeline's request for the embedded picture (size, framing, passes and the
    // resolution it records); none, and why, when that size cannot be rendered.
    std::optional<CPictureRequest> PictureRequest(const CDrawRequest& request, std::string* why = nullptr) const;
    // Renders the embedded picture into the bitmap; false (and why) when it cannot be made.
    bool OnDraw(C3DBitmap& bitmap, const CDrawRequest& request, std::string* why = nullptr);
    // Writes the embedded picture as a PNG file (beside it first, then renamed over it).
    bool RenewPictureFile(const std::string& path, std::string* why = nullptr);
    // The picture file of an embedded document: its path with ".png" added.
    static std::string PictureFilePath(const std::string& documentPath);

    // --- the clipboard
    // The formats of Copy; the whole scene's picture is as high as the view's client area.
    // Without a picture (it could not be rendered) png and bmp stay empty.
    CClipboardData GetClipboardData(int viewHeight);
    // The object the last GetClipboardData offered; null when nothing was selected.
    const C3DSceneObject* GetCopiedObject() const { return m_copied; }

private:
    int ClipboardPasses() const;
    bool RenderObjectPicture(const C3DSceneObject& object, CClipboardData& data);
    bool RenderScenePicture(int viewHeight, CClipboardData& data);

    COrviaDoc& m_document;
    const C3DSceneObject* m_copied = nullptr;
};
