#include "scene/C3DOffscreenRenderer.h"

#include <GL/gl.h>
#include <Inventor/C/glue/gl.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/misc/SoContextHandler.h>
#include <Inventor/nodes/SoNode.h>

#include <algorithm>
#include <cmath>
#include <new>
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

C3DOffscreenRenderer::C3DOffscreenRenderer(int maxTileSide)
    : m_maxTileSide(std::clamp(maxTileSide, 16, kMaxTileSide)) {}

C3DOffscreenRenderer::~C3DOffscreenRenderer() { DestroyContext(); }

C3DOffscreenRenderer& C3DOffscreenRenderer::Shared() {
    // Never destroyed: tearing a GL context down during static destruction races with the
    // GL libraries' own exit handlers.
    static C3DOffscreenRenderer* shared = new C3DOffscreenRenderer;
    return *shared;
}

void C3DOffscreenRenderer::ReleaseBuffers() {
    m_sums.Release();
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

// With alpha, each pass is rendered over black into m_sums and over white into m_overWhite.
C3DOffscreenRenderer::EStatus C3DOffscreenRenderer::RenderPasses(SoNode* root, const CRequest& request,
                                                                CPicture& picture) {
    const int passes = std::clamp(request.passes, 1, CPassAccumulator::kMaxPasses);
    const bool matte = request.alpha != EAlpha::kNone;
    m_sums.Begin(request.width, request.height, passes);
    if (matte)
        m_overWhite.Begin(request.width, request.height, passes);
    const std::vector<SbVec2f> offsets = JitterOffsets(passes);
    for (int p = 0; p < passes; ++p) {
        const SbVec2f& jitter = offsets[size_t(p)];
        if (!RenderPass(root, request, matte ? SbColor(0, 0, 0) : request.background, jitter, m_sums.NextPass()) ||
            (matte && !RenderPass(root, request, SbColor(1, 1, 1), jitter, m_overWhite.NextPass())))
            return Fail("the GL could not render or read back the picture", picture);
        m_sums.PassDone();
        if (matte)
            m_overWhite.PassDone();
        if (request.onPass && !request.onPass(p + 1))
            return Stopped(picture);
    }
    if (!matte) {
        m_sums.Finish(false, request.order, picture);
        return EStatus::kDone;
    }
    CPicture overBlack, overWhite;
    m_sums.Finish(false, request.order, overBlack);
    m_overWhite.Finish(false, request.order, overWhite);
    m_overWhite.Release();  // pictures with alpha are rare: their second buffers are not kept
    const uint8_t background[3] = {ColourByte(request.background[0]), ColourByte(request.background[1]),
                                   ColourByte(request.background[2])};
    PassMath::Matte(overBlack, overWhite, request.alpha == EAlpha::kStraight, background, picture);
    return EStatus::kDone;
}

// Renders every tile of one pass into `pixels` (BGRA, bottom row first). A tile is the full picture's viewport moved
// so that the tile's corner lands on the surface's corner; the camera therefore sees the
// whole picture's proportions in every tile.
bool C3DOffscreenRenderer::RenderPass(SoNode* root, const CRequest& request, const SbColor& clear,
                                      const SbVec2f& jitter, uint8_t* pixels) {
    const int width = request.width;
    const int height = request.height;
    const int tileWidth = std::min(width, m_maxTileSide);
    const int tileHeight = std::min(height, m_maxTileSide);
    m_action->SetJitter(jitter);
    for (int y0 = 0; y0 < height; y0 += tileHeight) {
        for (int x0 = 0; x0 < width; x0 += tileWidth) {
            const int w = std::min(tileWidth, width - x0);
            const int h = std::min(tileHeight, height - y0);
            SbViewportRegion region{short(w), short(h)};
            region.setViewportPixels(short(-x0), short(-y0), short(width), short(height));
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
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glPixelStorei(GL_PACK_ROW_LENGTH, width);
            glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, pixels + (size_t(y0) * width + x0) * 4);
            glPixelStorei(GL_PACK_ROW_LENGTH, 0);
            if (glGetError() != GL_NO_ERROR)
                return false;
        }
    }
    return true;
}
