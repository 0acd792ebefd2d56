#pragma once
// Finished pictures of a scene: rendered offscreen at full quality and either written to a
// picture file or bytes (File > Export, the command line, the gallery's item pictures) or
// handed over in a C3DBitmap (printing, the document's preview picture, the embedded
// picture, a new template's picture, the window's preview). Every one of them is a
// CPictureRequest through Render; the scene renderer owns one CPictureExport and the
// scene's ExportPicture is the door callers use.
//
// The exporter knows the scene only through CExportSource, so it has no view of the
// scene's classes and runs without a window.
//
// Pixels go from the offscreen render straight to the picture layer; no temporary file.
// The order of the steps (render, white fix-up, stretch, grey, colour reduction,
// transparency, save) is the program's export order; statuses: 1 saved, 0 stopped before
// anything was written (the pass callback asked to stop), negative for a failure.

#include <functional>
#include <string>

#include "scene/C3DOffscreenRenderer.h"
#include "scene/C3DRecords.h"
#include "picture/CIndexedPicture.h"
#include "picture/CPicture.h"
#include "scene/CPictureRequest.h"
#include "picture/PictureFormat.h"

class C3DBitmap;
class SoNode;

// What the exporter needs from the scene and its renderer.
struct CExportSource {
    SoNode* root = nullptr;    // the renderer's top-level graph
    C3DColour backdropColour;  // the background colour
    bool backdropPresent = false;
    float aspectRatio = 1.0f;  // the scene's width / height
    // Fits the backdrop picture to a frame of that size (the renderer's pixel zoom).
    std::function<void(int width, int height)> setPixelZoom;
    // Gives the backdrop picture back its zoom for the render area's own window.
    std::function<void()> restorePixelZoom;
    // Called after every pass of every tile with the steps done and the steps in all (the
    // scene turns that into its progress percent); false stops the render.
    std::function<bool(int done, int steps)> progress;
    // Around the whole render when the request asks for final quality: on and off.
    std::function<void()> prepareFinal;
    std::function<void()> endFinal;
};

// How an export ended: the picture saved, stopped by the progress callback, or failed (the
// exporter's LastError says why).
enum class EExportResult { kFailed = -1, kStopped = 0, kSaved = 1 };

class CPictureExport {
public:
    static constexpr EExportResult kSaved = EExportResult::kSaved;
    static constexpr EExportResult kStopped = EExportResult::kStopped;
    static constexpr EExportResult kFailed = EExportResult::kFailed;

    explicit CPictureExport(C3DOffscreenRenderer& renderer = C3DOffscreenRenderer::Shared());

    // The one way into the pipeline: renders the picture the request describes and hands
    // it to the target (a file, bytes, or a bitmap), with final quality around the render
    // when the request asks for it.
    EExportResult Render(const CExportSource& source, const CPictureRequest& request, const CPictureTarget& target);

    const std::string& LastError() const { return m_error; }
    // Frees the pixel memory kept for the next picture.
    void ReleaseMemory();

private:
    // How one picture is rendered.
    struct CShot {
        int width, height;
        bool keepAspect;
        int passes;
        bool smoothing;
        C3DOffscreenRenderer::EAlpha alpha = C3DOffscreenRenderer::EAlpha::kNone;
        EPixelOrder order = EPixelOrder::kBGR;
    };
    EExportResult Steps(const CExportSource& source, const CPictureRequest& request, const CPictureTarget& target);
    EExportResult BitmapSteps(const CExportSource& source, const CPictureRequest& request, C3DBitmap& bitmap);
    EExportResult RenderStretched(const CExportSource& source, const CShot& shot);
    EExportResult Save(const CPictureRequest& request, const CPictureTarget& target, int bitsPerPixel, bool grey,
                       const C3DColour& backdrop);
    EExportResult Write(const CPictureRequest& request, const CPictureTarget& target, const CPicture& picture,
                        int bits);
    EExportResult Write(const CPictureRequest& request, const CPictureTarget& target, const CIndexedPicture& picture);
    EExportResult Failed(std::string why);

    C3DOffscreenRenderer& m_renderer;
    CPicture m_picture;  // the picture being exported; its memory is kept for the next one
    std::string m_error;
};

namespace ExportRules {

// Width the scene is rendered at: round(height x aspect), half away from zero, when the
// aspect is kept (the picture is stretched to `width` afterwards), else `width`.
int RenderWidth(int width, int height, bool keepAspect, float aspectRatio);
// A backdrop colour counts as white when every stored component is within 0.0001 of 1.
bool IsWhite(const C3DColour& colour);
// Every pixel (254, 254, 254) becomes (255, 255, 255): averaging passes over a white
// background must not leave it a shade off white. Alpha is left alone.
void WhitenNearWhite(CPicture& picture);
// The backdrop as the bytes the render clears to; the transparent colour and the fixed
// palette entry are these same bytes, so they match the background pixels exactly.
CRgb BackdropRgb(const C3DColour& colour);

}  // namespace ExportRules
