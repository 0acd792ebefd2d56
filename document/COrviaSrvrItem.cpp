#include "document/COrviaSrvrItem.h"

#include <algorithm>
#include <memory>
#include <new>

#include "document/COrviaDoc.h"
#include "scene/C3DBitmap.h"
#include "scene/C3DOffscreenRenderer.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DText.h"
#include "scene/CPictureExport.h"
#include "scene/PictureWriter.h"
#include "scene/SceneExportSource.h"

namespace {

bool Failure(std::string* why, std::string text) {
    if (why)
        *why = std::move(text);
    return false;
}

// The picture with straight alpha as it looks over a black background, at 24 bits.
CPicture OverBlack(const CPicture& straight) {
    CPicture out;
    out.Allocate(straight.width, straight.height, 24);
    out.order = straight.order;
    out.rows = straight.rows;
    for (int y = 0; y < straight.height; ++y) {
        const uint8_t* in = straight.Row(y);
        uint8_t* o = out.Row(y);
        for (int x = 0; x < straight.width; ++x, in += 4, o += 3)
            for (int c = 0; c < 3; ++c)
                o[c] = uint8_t((in[c] * in[3] + 127) / 255);
    }
    return out;
}

}  // namespace

// --- the embedded picture

COrviaSrvrItem::CDrawRequest COrviaSrvrItem::DocumentDrawRequest() const {
    CDrawRequest request;
    request.resolution = m_document.GetEmbeddedResolution();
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

bool COrviaSrvrItem::OnDraw(C3DBitmap& bitmap, const CDrawRequest& request, std::string* why) {
    const EmbeddedPicture::CSize size = DrawSize(request);
    if (size.width < 1 || size.height < 1 || size.width > C3DOffscreenRenderer::kMaxSide ||
        size.height > C3DOffscreenRenderer::kMaxSide)
        return Failure(why, "the embedded picture would be " + std::to_string(size.width) + " x " +
                                std::to_string(size.height) + " pixels");
    if (m_document.GetScene().RenderPicture(bitmap, int(size.width), int(size.height), false,
                                            std::clamp(request.passes, 1, kMaxPasses)) != CPictureExport::kSaved)
        return Failure(why, "cannot render the picture: " + m_document.GetRenderer().GetExporter().LastError());
    return true;
}

bool COrviaSrvrItem::RenewPictureFile(const std::string& path, std::string* why) {
    const CDrawRequest request = DocumentDrawRequest();
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    if (!OnDraw(bitmap, request, why))
        return false;
    return PictureWriter::Save(path, EPictureFormat::kPng, bitmap.Picture(), 24, request.resolution, why);
}

std::string COrviaSrvrItem::PictureFilePath(const std::string& documentPath) {
    return documentPath.empty() ? std::string() : documentPath + ".png";
}

// --- the clipboard

int COrviaSrvrItem::ClipboardPasses() const {
    return std::clamp(m_document.GetEmbeddedAntiAlias(), 1, kMaxPasses);
}

CClipboardData COrviaSrvrItem::GetClipboardData(int viewHeight) {
    CClipboardData data;
    C3DScene& scene = m_document.GetScene();
    m_copied = ClipboardFormats::CopyableSelection(scene);
    if (m_copied) {
        data.object = ClipboardFormats::WriteObject(*m_copied);
        if (m_copied->GetType() == kTypeText)
            data.text = ClipboardFormats::TextOf(static_cast<const C3DText&>(*m_copied));
    }
    CPicture picture;
    bool rendered = false;
    try {
        rendered = (m_copied && RenderObjectPicture(*m_copied, picture)) || RenderScenePicture(viewHeight, picture);
    } catch (const std::bad_alloc&) {
        rendered = false;
    }
    if (!rendered)
        return data;
    const CPicture opaque = picture.bitsPerPixel == 32 ? OverBlack(picture) : picture;
    if (!PictureWriter::Encode(EPictureFormat::kPng, picture, picture.bitsPerPixel, kPictureDpi, data.png))
        data.png.clear();
    if (!PictureWriter::Encode(EPictureFormat::kBmp, opaque, 24, kPictureDpi, data.bmp))
        data.bmp.clear();
    data.pictureWidth = picture.width;
    data.pictureHeight = picture.height;
    return data;
}

// The object alone in a scene of its own; false when that scene or the copy cannot be
// made, and the document's scene is drawn instead.
bool COrviaSrvrItem::RenderObjectPicture(const C3DSceneObject& object, CPicture& picture) {
    std::unique_ptr<C3DSceneObject> copy = object.CloneAs<C3DSceneObject>();
    if (!copy)
        return false;
    // The renderer outlives the scene, which lets go of its graph as it goes.
    C3DSceneRenderer renderer;
    C3DScene scene;
    renderer.BuildGraph(scene);
    copy->BuildNodes();
    C3DSceneObject* added = scene.AddObject(std::move(copy));
    added->SetTransform(object.GetTransform());
    scene.NormaliseSize(*added);

    const int side = kObjectPictureSide;
    CExportSource source = MakeExportSource(scene, renderer);
    C3DOffscreenRenderer::CRequest request;
    request.width = side;
    request.height = int(float(side) / scene.GetAspectRatio());
    request.passes = ClipboardPasses();
    const CRgb backdrop = ExportRules::BackdropRgb(source.backdropColour);
    request.background = SbColor(backdrop.red / 255.0f, backdrop.green / 255.0f, backdrop.blue / 255.0f);
    request.alpha = C3DOffscreenRenderer::EAlpha::kStraight;
    request.order = EPixelOrder::kRGB;
    source.prepareFinal();
    const C3DOffscreenRenderer::EStatus status =
        C3DOffscreenRenderer::Shared().Render(source.root, request, picture);
    source.endFinal();
    return status == C3DOffscreenRenderer::EStatus::kDone;
}

// The whole scene at its own proportions: stretched to the view's width it would come out
// distorted whenever the view is not the scene's shape.
bool COrviaSrvrItem::RenderScenePicture(int viewHeight, CPicture& picture) {
    C3DScene& scene = m_document.GetScene();
    const int height = std::clamp(viewHeight, 1, C3DOffscreenRenderer::kMaxSide);
    const int width = ExportRules::RenderWidth(height, height, true, scene.GetAspectRatio());
    if (width < 1)
        return false;
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderRGB);
    if (scene.RenderPicture(bitmap, width, height, true, ClipboardPasses()) != CPictureExport::kSaved)
        return false;
    picture = std::move(bitmap.Picture());
    return !picture.IsEmpty();
}
