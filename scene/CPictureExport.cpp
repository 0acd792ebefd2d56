/*
 * Turns a scene into finished pixels in m_picture and passes them on to a file, a byte vector or a
 * bitmap. Render is the entry: it holds final quality for the whole run, then takes the bitmap
 * path or the file and bytes path, both of which go through RenderStretched. The file path then
 * makes the picture grey if needed, reduces it to a palette at 8 bits or fewer, and encodes it.
 * Steps work on m_picture in place, so their order matters, and the first result other than kSaved
 * ends the run with m_error holding the reason for a failure.
 */
#include "scene/CPictureExport.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <utility>

#include "picture/C3DBitmap.h"
#include "picture/ColourReduction.h"
#include "picture/PictureOps.h"
#include "picture/PictureWriter.h"

namespace {

// Fits the backdrop picture to the frame being rendered and gives it back its zoom for the
// window on every way out.
class CBackdropFit {
public:
    // Without a backdrop or a zoom callback nothing is fitted and m_fitted stays false, so the
    // destructor leaves the window's zoom alone. The source is kept by reference and must outlive
    // this object.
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

// Final quality for the duration of a scene's own export or picture.
class CFinalQuality {
public:
    // Either callback may be empty. The destructor makes the closing call, so final quality also
    // ends on an early return or an exception.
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
    case EPictureFormat::kWmf:
        return EPixelOrder::kBGR;
    default:
        return EPixelOrder::kRGB;
    }
}

// Takes bytes rather than the scene's floats, so the clear colour is an exact step of 1/255: a
// backdrop component of 0.5 becomes byte 128 and is cleared as 128/255, the same byte that
// transparency later looks for.
SbColor ClearColour(const CRgb& rgb) {
    return SbColor(rgb.red / 255.0f, rgb.green / 255.0f, rgb.blue / 255.0f);
}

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
    // Tested as a float before rounding, because a huge or non-finite value has no valid int. The
    // 0 makes RenderStretched refuse the size. In range, height 300 at aspect 1.5 gives 450.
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
    // Below 24 bits a pixel is not three colour bytes, so such a picture is left as it is.
    if (picture.bitsPerPixel < 24)
        return;
    const int step = picture.BytesPerPixel();
    for (int y = 0; y < picture.height; ++y) {
        uint8_t* p = picture.Row(y);
        // The three colours are tested and set alike, so BGR and RGB order need no distinction;
        // step skips the fourth byte of a 32-bit pixel.
        for (int x = 0; x < picture.width; ++x, p += step)
            if (p[0] == 254 && p[1] == 254 && p[2] == 254)
                p[0] = p[1] = p[2] = 255;
    }
}

CRgb BackdropRgb(const C3DColour& colour) {
    // Clamping first keeps the rounded value within 0 to 255, so the cast cannot wrap: 1.2 gives
    // 255, and 0.5 gives 127.5, which rounds to 128.
    auto byte = [](float c) { return uint8_t(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return CRgb{byte(colour.r), byte(colour.g), byte(colour.b)};
}

}  // namespace ExportRules

CPictureRequest CPictureRequest::Picture(int width, int height, bool keepAspect, int passes) {
    CPictureRequest request;
    request.width = width;
    request.height = height;
    request.keepAspect = keepAspect;
    request.passes = passes;
    return request;
}

CPictureRequest CPictureRequest::File(EPictureFormat format, int width, int height, EColourDepth depth,
                                      bool keepAspect) {
    CPictureRequest request = Picture(width, height, keepAspect, kExportPasses);
    request.format = format;
    request.depth = depth;
    return request;
}

CPictureExport::CPictureExport(C3DOffscreenRenderer& renderer) : m_renderer(renderer) {}

// The exporter stays usable afterwards; the next render has to allocate its memory again.
void CPictureExport::ReleaseMemory() {
    m_picture.Clear();
    m_renderer.ReleaseBuffers();
}

// Records the reason and returns the failure in one step, so callers can write it as a return
// statement. The text is taken by value, so the renderer's own error string is copied and stays
// intact.
EExportResult CPictureExport::Failed(std::string why) {
    m_error = std::move(why);
    return kFailed;
}

// The steps every finished picture takes: the scene's own frame at the height asked, the
// backdrop fitted to it, the passes, the white fix-up, and the stretch to the size asked.
EExportResult CPictureExport::RenderStretched(const CExportSource& source, const CShot& shot) {
    // Refusing a result below 1 covers both a width that rounds down to nothing and the 0 that
    // RenderWidth gives for an unusable one.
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
    request.onProgress = source.progress;
    C3DOffscreenRenderer::EStatus status;
    {
        // Lives in its own block so that the window's zoom is back before the status is examined,
        // and also when Render throws. It is fitted to renderWidth, the frame really drawn, not to
        // the width asked for.
        CBackdropFit fit(source, renderWidth, shot.height);
        status = m_renderer.Render(source.root, request, m_picture);
    }
    // A stop is a result of its own: it leaves m_error empty, unlike a failure.
    if (status == C3DOffscreenRenderer::EStatus::kStopped)
        return kStopped;
    if (status != C3DOffscreenRenderer::EStatus::kDone)
        return Failed(m_renderer.LastError());

    // Runs before the stretch, since the test is for exactly 254 and resampling may change pixel
    // values. One pass is not averaged, so it needs no fix-up.
    if (shot.passes > 1 && ExportRules::IsWhite(source.backdropColour))
        ExportRules::WhitenNearWhite(m_picture);
    // The height is already right, so only a differing width calls for a stretch. Asked for 400 x
    // 300 at aspect 1.5, the scene is rendered at 450 x 300 and squeezed to 400 x 300.
    if (shot.keepAspect && renderWidth != shot.width &&
        !PictureOps::Resize(m_picture, shot.width, shot.height, &m_error))
        return kFailed;
    return kSaved;
}

EExportResult CPictureExport::Render(const CExportSource& source, const CPictureRequest& request,
                                     const CPictureTarget& target) {
    m_error.clear();
    try {
        // Declared inside the try block, so endFinal runs after the picture has been written, and
        // before the handler below when memory runs out. Left empty when the request does not ask
        // for final quality.
        std::optional<CFinalQuality> final;
        if (request.finalQuality)
            final.emplace(source);
        if (target.Kind() == CPictureTarget::EKind::kBitmap)
            return BitmapSteps(source, request, target.Picture());
        return Steps(source, request, target);
    } catch (const std::bad_alloc&) {
        // Frees the large buffers before the error text is stored, which may itself need memory.
        ReleaseMemory();
        return Failed("not enough memory for a picture of that size");
    }
}

EExportResult CPictureExport::Steps(const CExportSource& source, const CPictureRequest& request,
                                    const CPictureTarget& target) {
    // Everything below is derived from this forced depth, not from request.depth, so the grey
    // step, the bit count and the alpha decision agree with what the format can hold.
    const EColourDepth depth = PictureFormats::ForcedDepth(request.format, request.depth);
    const bool greyscale = depth == EColourDepth::k256Grey;
    const int bits = PictureFormats::StoredBits(request.format, PictureFormats::DepthBits(depth));
    // Alpha needs a request for it, a colour picture, at least 24 stored bits and a format with
    // the channel. If one is missing, a kAlpha request carries on as a picture without an alpha
    // channel, and at 8 bits or fewer Save may still mark a palette entry.
    const bool alpha = request.transparency == ETransparency::kAlpha && !greyscale && bits >= 24 &&
                       PictureFormats::HasAlphaChannel(request.format);
    // A transparent colour without smoothing is one plain pass, so every background pixel
    // keeps exactly the backdrop colour and the transparent colour cuts it out whole. An
    // alpha channel holds the edges' coverage instead: it is always smoothed.
    const bool smoothing = !request.IsTransparent() || alpha || request.antiAliasToBackground;
    CShot shot{request.width, request.height, request.keepAspect, smoothing ? request.passes : 1, smoothing};
    // Reached with a smoothed request for 0 or fewer passes; an unsmoothed one has already been
    // set to 1.
    if (shot.passes < 1)
        return Failed("no render passes");
    shot.alpha = alpha ? C3DOffscreenRenderer::EAlpha::kStraight : C3DOffscreenRenderer::EAlpha::kNone;
    shot.order = WriterOrder(request.format);
    const EExportResult rendered = RenderStretched(source, shot);
    if (rendered != kSaved)
        return rendered;
    if (greyscale && !PictureOps::ConvertToGrey(m_picture, &m_error))
        return kFailed;
    return Save(request, target, alpha ? 32 : bits, greyscale, source.backdropColour);
}

// Colour reduction (at 8 bits or fewer), the transparent colour, and the file.
EExportResult CPictureExport::Save(const CPictureRequest& request, const CPictureTarget& target, int bits, bool grey,
                                   const C3DColour& backdrop) {
    // With no palette there is no entry to mark, so a transparent backdrop colour has no effect
    // here; alpha, if wanted, is already in the 32-bit pixels.
    if (bits > 8)
        return Write(request, target, m_picture, bits);

    const CRgb background = ExportRules::BackdropRgb(backdrop);
    const bool transparent = request.IsTransparent();
    CIndexedPicture indexed;
    std::optional<CRgb> transparentColour;
    // The picture is already grey here, so request.palette plays no part and the key colour must
    // be the backdrop's grey, not its original colour.
    if (grey) {
        indexed = PictureOps::GreyToIndexed(m_picture);
        if (transparent)
            transparentColour = GreyOf(background);
    } else {
        if (transparent)
            transparentColour = background;
        const auto kind = request.palette == EPalette::kWebSafe ? ColourReduction::EPaletteKind::kWebSafe
                                                                : ColourReduction::EPaletteKind::kOptimized;
        // The transparent colour goes into the reduction as well, so that it can have an entry of
        // its own to mark. It is passed even for a TIFF that will stay unmarked.
        if (!ColourReduction::Reduce(m_picture, bits, kind, transparentColour, indexed, &m_error))
            return kFailed;
    }
    if (indexed.IsEmpty())
        return Failed("colour reduction failed");
    // Formats without transparency ignore the mark; a backdrop colour the picture never
    // shows has no entry and nothing is marked. A palette TIFF has no transparent entry:
    // marked, it is written with an alpha sample, which only a request for alpha gets.
    const bool marks = request.format != EPictureFormat::kTif || request.transparency == ETransparency::kAlpha;
    if (transparentColour && marks)
        PictureOps::MarkTransparent(indexed, *transparentColour);
    return Write(request, target, indexed);
}

EExportResult CPictureExport::Write(const CPictureRequest& request, const CPictureTarget& target,
                                    const CPicture& picture, int bits) {
    // Anything but a file means bytes here, because Render sends bitmap targets to BitmapSteps;
    // Out would otherwise dereference a null pointer.
    const bool done = target.Kind() == CPictureTarget::EKind::kFile
                          ? PictureWriter::Save(target.Path(), request.format, picture, bits, request.dpi, &m_error)
                          : PictureWriter::Encode(request.format, picture, bits, request.dpi, target.Out(), &m_error);
    return done ? kSaved : kFailed;
}

EExportResult CPictureExport::Write(const CPictureRequest& request, const CPictureTarget& target,
                                    const CIndexedPicture& picture) {
    const bool done = target.Kind() == CPictureTarget::EKind::kFile
                          ? PictureWriter::Save(target.Path(), request.format, picture, request.dpi, &m_error)
                          : PictureWriter::Encode(request.format, picture, request.dpi, target.Out(), &m_error);
    return done ? kSaved : kFailed;
}

EExportResult CPictureExport::BitmapSteps(const CExportSource& source, const CPictureRequest& request,
                                          C3DBitmap& bitmap) {
    // Smoothed and without alpha whatever the request says about transparency. A pass count of 0
    // or less is raised to 1 rather than refused as in Steps.
    CShot shot{request.width, request.height, request.keepAspect, std::max(1, request.passes), true};
    // Rendering in the order the bitmap wants lets the stored picture match it from the start.
    shot.order = bitmap.WantedOrder() == C3DBitmap::kOrderRGB ? EPixelOrder::kRGB : EPixelOrder::kBGR;
    const EExportResult rendered = RenderStretched(source, shot);
    if (rendered != kSaved)
        return rendered;
    if (!bitmap.CopyFrom(m_picture))
        return Failed("the picture could not be stored");
    return kSaved;
}
