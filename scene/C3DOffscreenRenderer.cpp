#include "scene/C3DOffscreenRenderer.h"

#include <GL/gl.h>
#include <Inventor/C/glue/gl.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/misc/SoContextHandler.h>
#include <Inventor/nodes/SoNode.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <thread>
#include <utility>

#include "scene/CJitterRenderAction.h"

namespace {

// Makes a GL context current for its lifetime and puts back whatever was current before.
class CCurrentContext {
public:
    explicit CCurrentContext(void* context) : m_context(context) {
        m_current = m_context && cc_glglue_context_make_current(m_context);
    }
    ~CCurrentContext() {
        if (m_current)
            cc_glglue_context_reinstate_previous(m_context);
    }
    CCurrentContext(const CCurrentContext&) = delete;
    CCurrentContext& operator=(const CCurrentContext&) = delete;
    bool IsCurrent() const { return m_current; }

private:
    void* m_context;
    bool m_current = false;
};

uint8_t ColourByte(float component) {
    return uint8_t(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

void ClearGLErrors() {
    for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

}  // namespace

C3DOffscreenRenderer::C3DOffscreenRenderer(int maxTileSide, int64_t bandBytes)
    : m_maxTileSide(std::clamp(maxTileSide, 16, kMaxTileSide)), m_bandBytes(std::max<int64_t>(1, bandBytes)) {}

C3DOffscreenRenderer::~C3DOffscreenRenderer() {
    DestroyContext();
}

C3DOffscreenRenderer& C3DOffscreenRenderer::Shared() {
    // Never destroyed: tearing a GL context down during static destruction races with the
    // GL libraries' own exit handlers.
    static C3DOffscreenRenderer* shared = new C3DOffscreenRenderer;
    return *shared;
}

void C3DOffscreenRenderer::ReleaseBuffers() {
    m_sums.Release();
    decltype(m_band)().swap(m_band);
    m_overWhite.Release();
}

C3DOffscreenRenderer::EStatus C3DOffscreenRenderer::Fail(std::string why, CPicture& picture) {
    m_error = std::move(why);
    picture.Clear();
    return EStatus::kFailed;
}

C3DOffscreenRenderer::EStatus C3DOffscreenRenderer::Stopped(CPicture& picture) {
    m_error = "stopped";
    picture.Clear();
    return EStatus::kStopped;
}

void C3DOffscreenRenderer::DestroyContext() {
    if (!m_context)
        return;
    {
        // Coin frees the display lists and textures it made for this context while the
        // context is still current.
        CCurrentContext current(m_context);
        if (current.IsCurrent())
            SoContextHandler::destructingContext(m_cacheContext);
    }
    cc_glglue_context_destruct(m_context);
    m_context = nullptr;
    m_contextWidth = m_contextHeight = 0;
}

// Makes sure a context of at least tileWidth x tileHeight exists. Contexts only grow, so a
// mix of small previews and large exports settles on one context.
bool C3DOffscreenRenderer::MakeCurrent(int tileWidth, int tileHeight) {
    if (m_context && m_contextWidth >= tileWidth && m_contextHeight >= tileHeight)
        return true;
    const int width = std::max(m_contextWidth, tileWidth);
    const int height = std::max(m_contextHeight, tileHeight);
    DestroyContext();
    m_context = cc_glglue_context_create_offscreen(unsigned(width), unsigned(height));
    if (!m_context)
        return false;
    m_contextWidth = width;
    m_contextHeight = height;
    m_cacheContext = SoGLCacheContextElement::getUniqueCacheContext();
    return true;
}

C3DOffscreenRenderer::EStatus C3DOffscreenRenderer::Render(SoNode* root, const CRequest& request, CPicture& picture) {
    const int width = request.width;
    const int height = request.height;
    if (!root)
        return Fail("nothing to render", picture);
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || int64_t(width) * height > kMaxPixels)
        return Fail("picture size out of range", picture);

    if (!MakeCurrent(std::min(width, m_maxTileSide), std::min(height, m_maxTileSide)))
        return Fail("no offscreen GL context", picture);
    CCurrentContext current(m_context);
    if (!current.IsCurrent())
        return Fail("the offscreen GL context cannot be made current", picture);
    if (!m_action)
        m_action = std::make_unique<CJitterRenderAction>(SbViewportRegion(short(width), short(height)));
    m_action->setCacheContext(m_cacheContext);
    m_action->setTransparencyType(request.transparency);
    m_action->setSmoothing(request.smoothing ? TRUE : FALSE);
    m_action->setNumPasses(1);  // the passes are ours; the camera must not jitter by itself
    try {
        return RenderPasses(root, request, picture);
    } catch (const std::bad_alloc&) {
        ReleaseBuffers();
        return Fail("not enough memory for a picture of that size", picture);
    }
}

namespace {

// The picture every render fills in, tile by tile: top-down, 24 bits or 32 with alpha.
void Allocate(CPicture& picture, int width, int height, bool alpha, EPixelOrder order) {
    picture.width = width;
    picture.height = height;
    picture.bitsPerPixel = alpha ? 32 : 24;
    picture.bytesPerLine = width * (alpha ? 4 : 3);
    picture.order = order;
    picture.rows = ERowOrder::kTopDown;
    picture.pixels.resize(size_t(picture.bytesPerLine) * size_t(height));
}

// Copies a top-down tile into its place in a top-down picture of the same depth.
void Place(const CPicture& tile, CPicture& picture, int left, int top) {
    const size_t bytes = size_t(tile.width) * size_t(tile.bitsPerPixel / 8);
    for (int y = 0; y < tile.height; ++y)
        std::memcpy(picture.Row(top + y) + size_t(left) * size_t(picture.bitsPerPixel / 8), tile.Row(y), bytes);
}

}  // namespace

// Tile by tile, every pass of a tile before the next tile: the sums stay a tile large and
// serve every tile in turn. A pass is read back a band of rows at a time (ReadInto) and
// added into the sums as it comes, the last pass straight into the picture.
// With alpha, each pass is rendered over black into m_sums and over white into
// m_overWhite, whole, and the two averages give the coverage.
C3DOffscreenRenderer::EStatus C3DOffscreenRenderer::RenderPasses(SoNode* root, const CRequest& request,
                                                                 CPicture& picture) {
    const int width = request.width;
    const int height = request.height;
    const int passes = std::clamp(request.passes, 1, CPassAccumulator::kMaxPasses);
    const bool matte = request.alpha != EAlpha::kNone;
    const int tileWidth = std::min(width, m_maxTileSide);
    const int tileHeight = std::min(height, m_maxTileSide);
    const int steps = ((width + tileWidth - 1) / tileWidth) * ((height + tileHeight - 1) / tileHeight) * passes;
    const std::vector<SbVec2f> offsets = JitterOffsets(passes);
    const uint8_t background[3] = {ColourByte(request.background[0]), ColourByte(request.background[1]),
                                   ColourByte(request.background[2])};
    Allocate(picture, width, height, matte, request.order);
    int done = 0;
    for (int y0 = 0; y0 < height; y0 += tileHeight) {
        for (int x0 = 0; x0 < width; x0 += tileWidth) {
            const CTile tile{std::min(tileWidth, width - x0), std::min(tileHeight, height - y0), x0, y0};
            m_sums.Begin(tile.width, tile.height, passes, false);
            if (matte)
                m_overWhite.Begin(tile.width, tile.height, passes, false);
            for (int p = 0; p < passes; ++p) {
                const SbVec2f& jitter = offsets[size_t(p)];
                bool read;
                if (matte) {
                    Draw(root, request, tile, SbColor(0, 0, 0), jitter);
                    read = ReadWhole(tile, m_sums);
                    Draw(root, request, tile, SbColor(1, 1, 1), jitter);
                    read = read && ReadWhole(tile, m_overWhite);
                } else {
                    Draw(root, request, tile, request.background, jitter);
                    read = ReadInto(tile, p + 1 == passes, picture);
                }
                if (!read)
                    return Fail("the GL could not render or read back the picture", picture);
                if (request.onProgress && !request.onProgress(++done, steps))
                    return Stopped(picture);
            }
            if (!matte)
                continue;
            CPicture overBlack, overWhite, covered;
            m_sums.Finish(request.order, overBlack);
            m_overWhite.Finish(request.order, overWhite);
            PassMath::Matte(overBlack, overWhite, request.alpha == EAlpha::kStraight, background, covered);
            Place(covered, picture, x0, height - y0 - tile.height);
        }
    }
    if (matte)
        m_overWhite.Release();  // pictures with alpha are rare: their second buffers are not kept
    return EStatus::kDone;
}

// Reads the pass just drawn band by band: added into the sums, or for the last pass
// averaged with them into the picture. The GL reads on this thread (the context is current
// here only) while the bands read before are added on threads of their own, one a band:
// kBandsInFlight buffers take turns, and a buffer is read into again once its band is in.
bool C3DOffscreenRenderer::ReadInto(const CTile& tile, bool lastPass, CPicture& picture) {
    const int bandRows = int(std::clamp<int64_t>(m_bandBytes / (int64_t(tile.width) * 4), 1, tile.height));
    const size_t bandBytes = size_t(tile.width) * size_t(bandRows) * 4;
    m_band.resize(bandBytes * kBandsInFlight);
    std::thread adding[kBandsInFlight];
    bool read = true;
    for (int first = 0, band = 0; first < tile.height && read; first += bandRows, ++band) {
        const int rows = std::min(bandRows, tile.height - first);
        std::thread& slot = adding[band % kBandsInFlight];
        if (slot.joinable())
            slot.join();
        uint8_t* pixels = m_band.data() + bandBytes * size_t(band % kBandsInFlight);
        read = Read(tile, first, rows, pixels);
        if (read)
            slot = std::thread([this, pixels, first, rows, lastPass, &tile, &picture] {
                if (lastPass)
                    m_sums.AverageInto(pixels, first, rows, picture, tile.left, tile.bottom);
                else
                    m_sums.AddRows(pixels, first, rows);
            });
    }
    for (std::thread& t : adding)
        if (t.joinable())
            t.join();
    if (read && !lastPass)
        m_sums.RowsDone();
    return read;
}

// Reads the pass just drawn whole into the accumulator.
bool C3DOffscreenRenderer::ReadWhole(const CTile& tile, CPassAccumulator& into) {
    if (!Read(tile, 0, tile.height, into.NextPass()))
        return false;
    into.PassDone();
    return true;
}

// Draws one pass of a tile. The tile is the full picture's viewport moved so that the
// tile's corner lands on the surface's corner; the camera therefore sees the whole
// picture's proportions in every tile.
void C3DOffscreenRenderer::Draw(SoNode* root, const CRequest& request, const CTile& tile, const SbColor& clear,
                                const SbVec2f& jitter) {
    m_action->SetJitter(jitter);
    SbViewportRegion region{short(tile.width), short(tile.height)};
    region.setViewportPixels(short(-tile.left), short(-tile.bottom), short(request.width), short(request.height));
    m_action->setViewportRegion(region);

    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(clear[0], clear[1], clear[2], 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The render action leaves the depth test to the viewer, as a render area does.
    glEnable(GL_DEPTH_TEST);
    m_action->apply(root);
    ClearGLErrors();  // the scene graph's own GL calls may leave some behind
}

// Rows [first, first + count) of the tile as drawn, BGRA, bottom row first, tile-wide.
bool C3DOffscreenRenderer::Read(const CTile& tile, int first, int count, uint8_t* pixels) {
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, first, tile.width, count, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    return glGetError() == GL_NO_ERROR;
}
