/*
 * Renders the document into pixels along two paths. The embedded picture goes from the document's
 * settings to a draw request, then through PictureRequest, which works out and checks the pixel
 * size, to the scene's own export. The clipboard path first collects the selection's bytes and
 * text, then tries a picture of the object alone and falls back to one of the scene. Failures come
 * back as false, on the embedded path with a reason, and m_copied points at the object last taken
 * without owning it.
 */
#include "document/COrviaSrvrItem.h"

#include <algorithm>
#include <memory>
#include <new>

#include "document/COrviaDoc.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DOffscreenRenderer.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DText.h"
#include "scene/CPictureExport.h"
#include "picture/PictureWriter.h"

namespace {

bool Failure(std::string* why, std::string text) {
    if (why)
        *why = std::move(text);
    return false;
}

// The picture's PNG and BMP files for the clipboard, from the rendered bitmap.
bool EncodeBoth(const CPicture& picture, CClipboardData& data) {
    // Emptied first because the data may still hold the output of an object's picture that failed
    // part-way. The size is set once both encodings have succeeded; if the BMP fails, png stays
    // filled and GetClipboardData does the clearing.
    data.png.clear();
    data.bmp.clear();
    if (!PictureWriter::Encode(EPictureFormat::kPng, picture, 24, COrviaSrvrItem::kPictureDpi, data.png) ||
        !PictureWriter::Encode(EPictureFormat::kBmp, picture, 24, COrviaSrvrItem::kPictureDpi, data.bmp))
        return false;
    data.pictureWidth = picture.width;
    data.pictureHeight = picture.height;
    return true;
}

}  // namespace

// --- the embedded picture

COrviaSrvrItem::CDrawRequest COrviaSrvrItem::DocumentDrawRequest() const {
    CDrawRequest request;
    request.resolution = m_document.GetEmbeddedResolution();
    // A stored 0 becomes 1 pass, and 500 becomes 16.
    request.passes = std::clamp(m_document.GetEmbeddedAntiAlias(), 1, kMaxPasses);
    request.deviceDpi = EmbeddedPicture::kScreenDpi;
    request.physicalMemory = EmbeddedPicture::PhysicalMemory();
    return request;
}

EmbeddedPicture::CSize COrviaSrvrItem::DrawSize(const CDrawRequest& request) const {
    const CSceneExtent extent = m_document.GetExtent();
    return EmbeddedPicture::PictureSize(extent.width, extent.height, request.resolution, request.deviceDpi,
                                        request.physicalMemory);
}

std::optional<CPictureRequest> COrviaSrvrItem::PictureRequest(const CDrawRequest& request, std::string* why) const {
    const EmbeddedPicture::CSize size = DrawSize(request);
    // Checked before the casts to int below, so an unusable size is refused with its real numbers
    // in the message instead of reaching the renderer.
    if (size.width < 1 || size.height < 1 || size.width > C3DOffscreenRenderer::kMaxSide ||
        size.height > C3DOffscreenRenderer::kMaxSide) {
        Failure(why, "the embedded picture would be " + std::to_string(size.width) + " x " +
                         std::to_string(size.height) + " pixels");
        return std::nullopt;
    }
    // The passes are clamped here too, since a caller can fill in a CDrawRequest itself instead of
    // taking it from DocumentDrawRequest.
    CPictureRequest picture =
        CPictureRequest::Picture(int(size.width), int(size.height), false, std::clamp(request.passes, 1, kMaxPasses));
    picture.dpi = request.resolution;
    return picture;
}

bool COrviaSrvrItem::OnDraw(C3DBitmap& bitmap, const CDrawRequest& request, std::string* why) {
    const std::optional<CPictureRequest> picture = PictureRequest(request, why);
    if (!picture)
        return false;
    C3DScene& scene = m_document.GetScene();
    if (scene.ExportPicture(*picture, CPictureTarget::Bitmap(bitmap)) != CPictureExport::kSaved)
        return Failure(why, "cannot render the picture: " + scene.LastPictureError());
    return true;
}

bool COrviaSrvrItem::RenewPictureFile(const std::string& path, std::string* why) {
    std::optional<CPictureRequest> picture = PictureRequest(DocumentDrawRequest(), why);
    if (!picture)
        return false;
    picture->format = EPictureFormat::kPng;
    C3DScene& scene = m_document.GetScene();
    if (scene.ExportPicture(*picture, CPictureTarget::File(path)) != CPictureExport::kSaved)
        return Failure(why, scene.LastPictureError());
    return true;
}

std::string COrviaSrvrItem::PictureFilePath(const std::string& documentPath) {
    // An empty path stays empty; with the suffix added it would name a file called just ".png".
    return documentPath.empty() ? std::string() : documentPath + ".png";
}

// --- the clipboard

int COrviaSrvrItem::ClipboardPasses() const {
    return std::clamp(m_document.GetEmbeddedAntiAlias(), 1, kMaxPasses);
}

CClipboardData COrviaSrvrItem::GetClipboardData(int viewHeight) {
    CClipboardData data;
    C3DScene& scene = m_document.GetScene();
    // Assigned on every call, null included, so GetCopiedObject cannot report the object of an
    // earlier copy.
    m_copied = ClipboardFormats::CopyableSelection(scene);
    if (m_copied) {
        data.object = ClipboardFormats::WriteObject(*m_copied);
        // The type test is what makes the static_cast below valid.
        if (m_copied->GetType() == kTypeText)
            data.text = ClipboardFormats::TextOf(static_cast<const C3DText&>(*m_copied));
    }
    // Object and text are already in place here, so running out of memory while drawing costs the
    // picture alone. An object picture that returns false falls through to the scene's; one that
    // throws bad_alloc skips that second attempt as well.
    bool rendered = false;
    try {
        rendered = (m_copied && RenderObjectPicture(*m_copied, data)) || RenderScenePicture(viewHeight, data);
    } catch (const std::bad_alloc&) {
        rendered = false;
    }
    if (!rendered) {
        data.png.clear();
        data.bmp.clear();
    }
    return data;
}

// The object alone in a scene of its own; false when that scene or the copy cannot be
// made, and the document's scene is drawn instead. Its PNG has a transparent background:
// the black backdrop is only there because a picture needs one.
bool COrviaSrvrItem::RenderObjectPicture(const C3DSceneObject& object, CClipboardData& data) {
    std::unique_ptr<C3DSceneObject> copy = object.CloneAs<C3DSceneObject>();
    if (!copy)
        return false;
    // The renderer outlives the scene, which lets go of its graph as it goes.
    C3DSceneRenderer renderer;
    // Order matters from here: the graph is built before the copy joins it, and the copy builds
    // its nodes before AddObject takes ownership. After the move only the returned pointer may be
    // used.
    C3DScene scene;
    renderer.BuildGraph(scene);
    copy->BuildNodes();
    C3DSceneObject* added = scene.AddObject(std::move(copy));
    added->SetTransform(object.GetTransform());
    scene.NormaliseSize(*added);

    const int width = kObjectPictureSide;
    // The width is fixed and the height follows the scene's shape: an aspect ratio of 1 gives 100
    // rows, a ratio of 2 gives 50.
    const int height = int(float(kObjectPictureSide) / scene.GetAspectRatio());
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderRGB);
    if (scene.ExportPicture(CPictureRequest::Picture(width, height, true, ClipboardPasses()),
                            CPictureTarget::Bitmap(bitmap)) != CPictureExport::kSaved ||
        !EncodeBoth(bitmap.Picture(), data))
        return false;
    // A second render of the same size, because the bitmap above has the backdrop baked in and
    // carries no transparency.
    CPictureRequest transparent = CPictureRequest::Picture(width, height, true, ClipboardPasses());
    transparent.format = EPictureFormat::kPng;
    transparent.transparency = ETransparency::kAlpha;
    transparent.dpi = kPictureDpi;
    std::vector<uint8_t> png;
    // Replaces the opaque PNG from EncodeBoth only on success; otherwise that one stays and the
    // picture still counts as made.
    if (scene.ExportPicture(transparent, CPictureTarget::Bytes(png)) == CPictureExport::kSaved)
        data.png = std::move(png);
    return true;
}

// The whole scene at its own proportions: stretched to the view's width it would come out
// distorted whenever the view is not the scene's shape.
bool COrviaSrvrItem::RenderScenePicture(int viewHeight, CClipboardData& data) {
    C3DScene& scene = m_document.GetScene();
    // A view height of 0 or less becomes 1, so a collapsed view still asks for a valid height.
    const int height = std::clamp(viewHeight, 1, C3DOffscreenRenderer::kMaxSide);
    const int width = ExportRules::RenderWidth(height, height, true, scene.GetAspectRatio());
    if (width < 1)
        return false;
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderRGB);
    if (scene.ExportPicture(CPictureRequest::Picture(width, height, true, ClipboardPasses()),
                            CPictureTarget::Bitmap(bitmap)) != CPictureExport::kSaved)
        return false;
    return EncodeBoth(bitmap.Picture(), data);
}
