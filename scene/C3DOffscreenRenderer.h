#pragma once
// Renders a scene graph offscreen into a picture, anti-aliased by averaging several
// renders, each shifted by a sub-pixel amount (CJitterRenderAction). Every finished picture
// of the program comes from here: export, the document's preview picture, the embedded
// picture, printing, wizard and gallery previews.
//
// One renderer keeps its GL context (an EGL pbuffer through the offscreen GL provider), its
// render action and its buffers from one picture to the next: making a context costs about
// as much as rendering a large picture. The context grows when a bigger picture is asked
// for and never shrinks; pictures larger than the tile side are rendered tile by tile,
// every pass of a tile before the next, so the running sums stay a tile large. Passes are
// read back as BGRA (what the GL delivers without conversion), a band of rows at a time
// into a few small buffers, and averaged by CPassAccumulator as they come.

#include <Inventor/SbColor.h>
#include <Inventor/actions/SoGLRenderAction.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/CPassAccumulator.h"
#include "picture/CPicture.h"

class CJitterRenderAction;
class SoNode;

class C3DOffscreenRenderer {
public:
    static constexpr int kMaxTileSide = 4096;
    // A pass is read back this many bytes at a time (whole rows, at least one), into one
    // of kBandsInFlight buffers while the bands before are added into the sums.
    static constexpr int64_t kBandBytes = int64_t(1) << 20;
    static constexpr int kBandsInFlight = 6;
    // Largest picture side; the viewport arithmetic of the scene graph is 16-bit.
    static constexpr int kMaxSide = 16384;
    // Per pixel of a tile the GL surface takes 8 bytes and the sums 8 more, per pixel of
    // the picture 3 or 4 bytes: 6000 x 6000 needs some 400 MB.
    static constexpr int64_t kMaxPixels = int64_t(6000) * 6000;

    enum class EAlpha {
        kNone,      // 24 bits: the colours as rendered over the background
        kCoverage,  // 32 bits: the same colours, alpha = how much of the pixel the scene covers
        kStraight,  // 32 bits: alpha as above, colours without the background (PNG's kind)
    };

    enum class EStatus {
        kDone,
        kStopped,  // the pass callback asked to stop; the picture is left empty
        kFailed,   // no GL context, or a size out of range
    };

    struct CRequest {
        int width = 0;
        int height = 0;
        int passes = 1;  // 1 is a plain render; more passes are averaged
        SbColor background{0.0f, 0.0f, 0.0f};
        // With alpha every pass is rendered twice, over black and over white, and the
        // coverage is what separates the two (PassMath::Matte).
        EAlpha alpha = EAlpha::kNone;
        // Blue-green-red is the backdrop mode of C3DBitmap and what BMP, TGA and WMF store;
        // the writers that go through GraphicsMagick take red-green-blue as is.
        EPixelOrder order = EPixelOrder::kBGR;
        bool smoothing = true;  // the render action's line and point smoothing
        SoGLRenderAction::TransparencyType transparency = SoGLRenderAction::BLEND;
        // Called after each pass of each tile with the steps done and the steps in all
        // (tiles times passes; a picture of one tile counts its passes); false stops.
        std::function<bool(int done, int steps)> onProgress;
    };

    // `maxTileSide` bounds the GL surface's sides, `bandBytes` the rows read back at a
    // time (tests use small tiles and bands).
    explicit C3DOffscreenRenderer(int maxTileSide = kMaxTileSide, int64_t bandBytes = kBandBytes);
    ~C3DOffscreenRenderer();
    C3DOffscreenRenderer(const C3DOffscreenRenderer&) = delete;
    C3DOffscreenRenderer& operator=(const C3DOffscreenRenderer&) = delete;

    // Renders `root` as the request says into `picture` (top row first). On anything but kDone the picture is left empty. The picture's memory is
    // reused when it already has the size.
    EStatus Render(SoNode* root, const CRequest& request, CPicture& picture);

    // Frees the pixel buffers kept between renders (the GL context stays).
    void ReleaseBuffers();
    // Why the last render failed.
    const std::string& LastError() const { return m_error; }

    // The renderer shared by everything that renders finished pictures on the UI thread.
    static C3DOffscreenRenderer& Shared();

private:
    bool MakeCurrent(int tileWidth, int tileHeight);
    EStatus RenderPasses(SoNode* root, const CRequest& request, CPicture& picture);
    void DestroyContext();
    struct CTile {
        int width = 0;
        int height = 0;
        int left = 0;    // picture column of the tile's left edge
        int bottom = 0;  // GL row (from the picture's bottom) of the tile's bottom edge
    };
    void Draw(SoNode* root, const CRequest& request, const CTile& tile, const SbColor& clear, const SbVec2f& jitter);
    bool Read(const CTile& tile, int first, int count, uint8_t* pixels);
    bool ReadInto(const CTile& tile, bool lastPass, CPicture& picture);
    bool ReadWhole(const CTile& tile, CPassAccumulator& into);
    EStatus Fail(std::string why, CPicture& picture);
    EStatus Stopped(CPicture& picture);

    int m_maxTileSide;
    int64_t m_bandBytes;
    void* m_context = nullptr;
    int m_contextWidth = 0;
    int m_contextHeight = 0;
    uint32_t m_cacheContext = 0;
    std::unique_ptr<CJitterRenderAction> m_action;
    CPassAccumulator m_sums;
    CPassAccumulator m_overWhite;  // the second render of each pass when alpha is asked for
    // The rows of a pass being read: kBandsInFlight bands, one read while the others are added.
    std::vector<uint8_t, CUninitialisedAllocator<uint8_t>> m_band;
    std::string m_error;
};
