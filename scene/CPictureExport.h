#pragma once
// Finished pictures of a scene: rendered offscreen at full quality and either written to a
// picture file (RenderToFile: File > Export and the gallery's item pictures) or handed over
// in a C3DBitmap (RenderToBitmap: printing, the document's preview picture, the embedded
// picture, a new template's picture). The scene renderer owns one CPictureExport and
// forwards its calls; the scene wraps them in ExportPicture / RenderPicture, which switch
// every object to final quality around the render.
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
#include "scene/CIndexedPicture.h"
#include "scene/CPicture.h"
#include "scene/PictureFormat.h"

class C3DBitmap;
class SoNode;

// What the exporter needs from the scene and its renderer.
struct CExportSource {
    SoNode* root = nullptr;      // the renderer's top-level graph
    C3DColour backdropColour;    // the background colour
    bool backdropPresent = false;
    float aspectRatio = 1.0f;    // the scene's width / height
    // Fits the backdrop picture to a frame of that size (the renderer's pixel zoom).
    std::function<void(int width, int height)> setPixelZoom;
    // Gives the backdrop picture back its zoom for the render area's own window.
    std::function<void()> restorePixelZoom;
    // Called after every pass with the number of passes done (the scene turns that into
    // its progress percent); false stops the render.
    std::function<bool(int passesDone)> passDone;
    // Around the whole render in ExportPicture / RenderPicture: final quality on and off.
    std::function<void()> prepareFinal;
    std::function<void()> endFinal;
};

class CPictureExport {
public:
    static constexpr int kSaved = 1;
    static constexpr int kStopped = 0;
    static constexpr int kFailed = -1;
    static constexpr int kExportPasses = 4;
    static constexpr int kDefaultDpi = 96;

    explicit CPictureExport(C3DOffscreenRenderer& renderer = C3DOffscreenRenderer::Shared());

    // One-shot options of the next RenderToFile, which clears both.
    void SetExportTransparency(bool transparent, bool antiAliasToBackground);
    // Colour reduction to 256 colours uses the web-safe palette (stays as set).
    void SetWebSafePalette(bool webSafe) { m_webSafe = webSafe; }
    bool ExportTransparent() const { return m_transparent; }
    bool ExportAntiAliasToBackground() const { return m_antiAliasToBackground; }
    bool WebSafePalette() const { return m_webSafe; }

    // Renders the scene at height `height` (and the scene's own proportions when
    // keepAspect is set, stretched to width x height afterwards) and saves it. `dpi` is
    // recorded by the formats that carry a resolution.
    int RenderToFile(const CExportSource& source, EPictureFormat format, int width, int height, const std::string& path,
                     int bitsPerPixel, bool keepAspect, bool greyscale, int dpi = kDefaultDpi);
    // The same with the imaging library's format code (6 BMP, 2 GIF, 10 JPG, 1 PCX, 4 TGA,
    // 3 TIF, 15 WMF); an unknown code fails.
    int RenderToFile(const CExportSource& source, int formatCode, int width, int height, const std::string& path,
                     int bitsPerPixel, bool keepAspect, bool greyscale, int dpi = kDefaultDpi);
    // Renders into the bitmap at 24 bits per pixel with `passes` passes (1: no
    // anti-aliasing). The export options play no part.
    int RenderToBitmap(const CExportSource& source, C3DBitmap& bitmap, int width, int height, bool keepAspect,
                       int passes);

    const std::string& LastError() const { return m_error; }
    // Frees the pixel memory kept for the next picture.
    void ReleaseMemory();

private:
    // One picture to render: its final size, how it is framed, and how it is rendered.
    struct CShot {
        int width, height;
        bool keepAspect;
        int passes;
        bool smoothing;
        C3DOffscreenRenderer::EAlpha alpha = C3DOffscreenRenderer::EAlpha::kNone;
        EPixelOrder order = EPixelOrder::kBGR;
    };
    int ExportSteps(const CExportSource& source, EPictureFormat format, int width, int height, const std::string& path,
                    int bitsPerPixel, bool keepAspect, bool greyscale, int dpi);
    int BitmapSteps(const CExportSource& source, C3DBitmap& bitmap, int width, int height, bool keepAspect,
                    int passes);
    int RenderStretched(const CExportSource& source, const CShot& shot);
    int Save(EPictureFormat format, const std::string& path, int bitsPerPixel, bool grey, bool transparent,
             const C3DColour& backdrop, int dpi);
    int Failed(std::string why);

    C3DOffscreenRenderer& m_renderer;
    bool m_transparent = false;
    bool m_antiAliasToBackground = false;
    bool m_webSafe = false;
    CPicture m_picture;  // the picture being exported; its memory is kept for the next one
    std::string m_error;
};

// The scene's wrappers: final quality (source.prepareFinal / endFinal) around the render.
int ExportPicture(const CExportSource& source, CPictureExport& exporter, int formatCode, int width, int height,
                  const std::string& path, int bitsPerPixel, bool keepAspect, bool greyscale,
                  int dpi = CPictureExport::kDefaultDpi);
int ExportPicture(const CExportSource& source, CPictureExport& exporter, EPictureFormat format, int width, int height,
                  const std::string& path, int bitsPerPixel, bool keepAspect, bool greyscale,
                  int dpi = CPictureExport::kDefaultDpi);
int RenderPicture(const CExportSource& source, CPictureExport& exporter, C3DBitmap& bitmap, int width, int height,
                  bool keepAspect, int passes);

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
