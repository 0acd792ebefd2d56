#include "scene/CPictureExport.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <utility>

#include "scene/C3DBitmap.h"
#include "scene/ColourReduction.h"
#include "scene/PictureOps.h"
#include "scene/PictureWriter.h"

namespace {

// Fits the backdrop picture to the frame being rendered and gives it back its zoom for the
// window on every way out.
class CBackdropFit {
public:
    CBackdropFit(const CExportSource& source, int width, int height) : m_source(source) {
        if (!m_source.backdropPresent || !m_source.setPixelZoom)
            return;
        m_source.setPixelZoom(width, height);
        m_fitted = true;
    }
    ~CBackdropFit() {
        if (m_fitted && m_source.restorePixelZoom)
            m_source.restorePixelZoom();
    }
    CBackdropFit(const CBackdropFit&) = delete;
    CBackdropFit& operator=(const CBackdropFit&) = delete;

private:
    const CExportSource& m_source;
    bool m_fitted = false;
};

// Runs a function when the scope ends, however it ends.
class CAtExit {
public:
    explicit CAtExit(std::function<void()> fn) : m_fn(std::move(fn)) {}
    ~CAtExit() { m_fn(); }
    CAtExit(const CAtExit&) = delete;
    CAtExit& operator=(const CAtExit&) = delete;

private:
    std::function<void()> m_fn;
};

// Final quality for the duration of a scene's own export or picture.
class CFinalQuality {
public:
    explicit CFinalQuality(const CExportSource& source) : m_source(source) {
        if (m_source.prepareFinal)
            m_source.prepareFinal();
    }
    ~CFinalQuality() {
        if (m_source.endFinal)
            m_source.endFinal();
    }
    CFinalQuality(const CFinalQuality&) = delete;
    CFinalQuality& operator=(const CFinalQuality&) = delete;

private:
    const CExportSource& m_source;
};

// The colour order each writer takes without converting the pixels first; any order is
// correct, this one is only faster.
EPixelOrder WriterOrder(EPictureFormat format) {
    switch (format) {
    case EPictureFormat::kBmp:
    case EPictureFormat::kTga:
    case EPictureFormat::kWmf: return EPixelOrder::kBGR;
    default: return EPixelOrder::kRGB;
    }
}

SbColor ClearColour(const CRgb& rgb) { return SbColor(rgb.red / 255.0f, rgb.green / 255.0f, rgb.blue / 255.0f); }

// The grey level the backdrop colour turns into when the picture is made grey.
std::optional<CRgb> GreyOf(const CRgb& colour) {
    CPicture one;
    one.Allocate(1, 1, 24);
    one.order = EPixelOrder::kRGB;
    one.pixels = {colour.red, colour.green, colour.blue};
    if (!PictureOps::ConvertToGrey(one) || one.pixels.empty())
        return std::nullopt;
    const uint8_t level = one.pixels[0];
    return CRgb{level, level, level};
}

}  // namespace

namespace ExportRules {

int RenderWidth(int width, int height, bool keepAspect, float aspectRatio) {
    if (!keepAspect)
        return width;
    const float w = float(height) * aspectRatio;
    if (!std::isfinite(w) || w > float(C3DOffscreenRenderer::kMaxSide))
        return 0;
    return int(std::lround(w));
}

bool IsWhite(const C3DColour& colour) {
    constexpr float kWhiteTolerance = 0.0001f;
    return std::fabs(colour.r - 1.0f) <= kWhiteTolerance && std::fabs(colour.g - 1.0f) <= kWhiteTolerance &&
           std::fabs(colour.b - 1.0f) <= kWhiteTolerance;
}

void WhitenNearWhite(CPicture& picture) {
    if (picture.bitsPerPixel < 24)
        return;
    const int step = picture.BytesPerPixel();
    for (int y = 0; y < picture.height; ++y) {
        uint8_t* p = picture.Row(y);
        for (int x = 0; x < picture.width; ++x, p += step)
            if (p[0] == 254 && p[1] == 254 && p[2] == 254)
                p[0] = p[1] = p[2] = 255;
    }
}

CRgb BackdropRgb(const C3DColour& colour) {
    auto byte = [](float c) { return uint8_t(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return CRgb{byte(colour.r), byte(colour.g), byte(colour.b)};
}

}  // namespace ExportRules

CPictureExport::CPictureExport(C3DOffscreenRenderer& renderer) : m_renderer(renderer) {}

void CPictureExport::SetExportTransparency(bool transparent, bool antiAliasToBackground) {
    m_transparent = transparent;
    m_antiAliasToBackground = antiAliasToBackground;
}

void CPictureExport::ReleaseMemory() {
    m_picture.Clear();
    m_renderer.ReleaseBuffers();
}

int CPictureExport::Failed(std::string why) {
    m_error = std::move(why);
    return kFailed;
}

// The steps every finished picture takes: the scene's own frame at the height asked, the
// backdrop fitted to it, the passes, the white fix-up, and the stretch to the size asked.
int CPictureExport::RenderStretched(const CExportSource& source, const CShot& shot) {
    const int renderWidth = ExportRules::RenderWidth(shot.width, shot.height, shot.keepAspect, source.aspectRatio);
    if (shot.width < 1 || shot.height < 1 || renderWidth < 1)
        return Failed("picture size out of range");

    C3DOffscreenRenderer::CRequest request;
    request.width = renderWidth;
    request.height = shot.height;
    request.passes = shot.passes;
    request.background = ClearColour(ExportRules::BackdropRgb(source.backdropColour));
    request.alpha = shot.alpha;
    request.order = shot.order;
    request.smoothing = shot.smoothing;
    request.transparency = SoGLRenderAction::BLEND;
    request.onPass = source.passDone;
    C3DOffscreenRenderer::EStatus status;
    {
        CBackdropFit fit(source, renderWidth, shot.height);
        status = m_renderer.Render(source.root, request, m_picture);
    }
    if (status == C3DOffscreenRenderer::EStatus::kStopped)
        return kStopped;
    if (status != C3DOffscreenRenderer::EStatus::kDone)
        return Failed(m_renderer.LastError());

    if (shot.passes > 1 && ExportRules::IsWhite(source.backdropColour))
        ExportRules::WhitenNearWhite(m_picture);
    if (shot.keepAspect && renderWidth != shot.width &&
        !PictureOps::Resize(m_picture, shot.width, shot.height, &m_error))
        return kFailed;
    return kSaved;
}

int CPictureExport::RenderToFile(const CExportSource& source, int formatCode, int width, int height,
                                 const std::string& path, int bitsPerPixel, bool keepAspect, bool greyscale, int dpi) {
    const std::optional<EPictureFormat> format = PictureFormats::FromLibraryCode(formatCode);
    if (!format) {
        SetExportTransparency(false, false);
        return Failed("unknown picture format code");
    }
    return RenderToFile(source, *format, width, height, path, bitsPerPixel, keepAspect, greyscale, dpi);
}

int CPictureExport::RenderToFile(const CExportSource& source, EPictureFormat format, int width, int height,
                                 const std::string& path, int bitsPerPixel, bool keepAspect, bool greyscale, int dpi) {
    try {
        return ExportSteps(source, format, width, height, path, bitsPerPixel, keepAspect, greyscale, dpi);
    } catch (const std::bad_alloc&) {
        ReleaseMemory();
        return Failed("not enough memory for a picture of that size");
    }
}

int CPictureExport::ExportSteps(const CExportSource& source, EPictureFormat format, int width, int height,
                                const std::string& path, int bitsPerPixel, bool keepAspect, bool greyscale, int dpi) {
    const bool transparent = m_transparent;
    CAtExit oneShot([this] { SetExportTransparency(false, false); });
    // A transparent background without smoothing is one plain pass, so every background
    // pixel keeps exactly the backdrop colour and the transparent colour cuts it out whole.
    const bool smoothing = !transparent || m_antiAliasToBackground;
    CShot shot{width, height, keepAspect, smoothing ? kExportPasses : 1, smoothing};
    shot.alpha = transparent && format == EPictureFormat::kPng ? C3DOffscreenRenderer::EAlpha::kStraight
                                                              : C3DOffscreenRenderer::EAlpha::kNone;
    shot.order = WriterOrder(format);
    const int rendered = RenderStretched(source, shot);
    if (rendered != kSaved)
        return rendered;
    bool grey = false;
    if (greyscale) {
        if (!PictureOps::ConvertToGrey(m_picture, &m_error))
            return kFailed;
        grey = true;
        bitsPerPixel = 8;
    }
    return Save(format, path, bitsPerPixel, grey, transparent, source.backdropColour, dpi);
}

// Colour reduction (at 8 bits or fewer), the transparent colour, and the file.
int CPictureExport::Save(EPictureFormat format, const std::string& path, int bitsPerPixel, bool grey, bool transparent,
                         const C3DColour& backdrop, int dpi) {
    int bits = PictureFormats::ForcedBits(format, bitsPerPixel, grey);
    if (format == EPictureFormat::kPng && m_picture.bitsPerPixel == 32 && bits >= 24)
        bits = 32;  // a transparent background travels as the alpha channel
    if (bits > 8)
        return PictureWriter::Save(path, format, m_picture, bits, dpi, &m_error) ? kSaved : kFailed;

    const CRgb background = ExportRules::BackdropRgb(backdrop);
    CIndexedPicture indexed;
    std::optional<CRgb> transparentColour;
    if (grey && bits == 8) {
        indexed = PictureOps::GreyToIndexed(m_picture);
        if (transparent)
            transparentColour = GreyOf(background);
    } else {
        if (transparent)
            transparentColour = background;
        const auto kind = m_webSafe ? ColourReduction::EPaletteKind::kWebSafe : ColourReduction::EPaletteKind::kOptimized;
        if (!ColourReduction::Reduce(m_picture, bits, kind, transparentColour, indexed, &m_error))
            return kFailed;
    }
    if (indexed.IsEmpty())
        return Failed("colour reduction failed");
    // Formats without transparency ignore the mark; a backdrop colour the picture never
    // shows has no entry and nothing is marked.
    if (transparentColour)
        PictureOps::MarkTransparent(indexed, *transparentColour);
    return PictureWriter::Save(path, format, indexed, dpi, &m_error) ? kSaved : kFailed;
}

int CPictureExport::RenderToBitmap(const CExportSource& source, C3DBitmap& bitmap, int width, int height,
                                   bool keepAspect, int passes) {
    try {
        return BitmapSteps(source, bitmap, width, height, keepAspect, passes);
    } catch (const std::bad_alloc&) {
        ReleaseMemory();
        return Failed("not enough memory for a picture of that size");
    }
}

int CPictureExport::BitmapSteps(const CExportSource& source, C3DBitmap& bitmap, int width, int height,
                                bool keepAspect, int passes) {
    CShot shot{width, height, keepAspect, std::max(1, passes), true};
    shot.order = bitmap.WantedOrder() == C3DBitmap::kOrderRGB ? EPixelOrder::kRGB : EPixelOrder::kBGR;
    const int rendered = RenderStretched(source, shot);
    if (rendered != kSaved)
        return rendered;
    if (!bitmap.CopyFrom(m_picture))
        return Failed("the picture could not be stored");
    return kSaved;
}

int ExportPicture(const CExportSource& source, CPictureExport& exporter, int formatCode, int width, int height,
                  const std::string& path, int bitsPerPixel, bool keepAspect, bool greyscale, int dpi) {
    CFinalQuality final(source);
    return exporter.RenderToFile(source, formatCode, width, height, path, bitsPerPixel, keepAspect, greyscale, dpi);
}

int ExportPicture(const CExportSource& source, CPictureExport& exporter, EPictureFormat format, int width, int height,
                  const std::string& path, int bitsPerPixel, bool keepAspect, bool greyscale, int dpi) {
    CFinalQuality final(source);
    return exporter.RenderToFile(source, format, width, height, path, bitsPerPixel, keepAspect, greyscale, dpi);
}

int RenderPicture(const CExportSource& source, CPictureExport& exporter, C3DBitmap& bitmap, int width, int height,
                  bool keepAspect, int passes) {
    CFinalQuality final(source);
    return exporter.RenderToBitmap(source, bitmap, width, height, keepAspect, passes);
}
