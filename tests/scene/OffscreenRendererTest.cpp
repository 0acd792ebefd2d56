#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "scene/C3DOffscreenRenderer.h"
#include "scene/SceneLibrary.h"
#include "tests/scene/RenderTestScene.h"

namespace {

using EAlpha = C3DOffscreenRenderer::EAlpha;
using EStatus = C3DOffscreenRenderer::EStatus;

class OffscreenRendererTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitSceneLibrary());
        m_scene = std::make_unique<CRenderTestScene>();
    }

    // The red square on a blue background.
    CPicture Render(int width, int height, int passes, EAlpha alpha = EAlpha::kNone,
                    C3DOffscreenRenderer* renderer = nullptr) {
        C3DOffscreenRenderer::CRequest request;
        request.width = width;
        request.height = height;
        request.passes = passes;
        request.background = SbColor(0, 0, 1);
        request.alpha = alpha;
        CPicture picture;
        C3DOffscreenRenderer& r = renderer ? *renderer : C3DOffscreenRenderer::Shared();
        EXPECT_EQ(r.Render(m_scene->Root(), request, picture), EStatus::kDone) << r.LastError();
        return picture;
    }

    std::unique_ptr<CRenderTestScene> m_scene;
};

// Red channel of the pixel at (x, y) from the top; pictures come in blue-green-red order.
int Red(const CPicture& p, int x, int y) {
    return p.RowFromTop(y)[x * p.BytesPerPixel() + 2];
}

int CountIntermediate(const CPicture& p) {
    int count = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            count += Red(p, x, y) != 0 && Red(p, x, y) != 255;
    return count;
}

// Centre of the red coverage, in pixels.
SbVec2f Centroid(const CPicture& p) {
    double sx = 0, sy = 0, sw = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const double w = Red(p, x, y) / 255.0;
            sx += w * (x + 0.5);
            sy += w * (y + 0.5);
            sw += w;
        }
    return SbVec2f(float(sx / sw), float(sy / sw));
}

}  // namespace

TEST_F(OffscreenRendererTest, RendersHeadlessInBlueGreenRedTopDown) {
    ASSERT_EQ(std::getenv("DISPLAY"), nullptr) << "run this test with DISPLAY unset";
    // Only the top half of the square: the top of the picture is red, the bottom blue.
    m_scene->Transform()->translation.setValue(0, 3, 0);
    const CPicture p = Render(64, 48, 1);
    ASSERT_EQ(p.width, 64);
    ASSERT_EQ(p.height, 48);
    ASSERT_EQ(p.bitsPerPixel, 24);
    ASSERT_EQ(p.rows, ERowOrder::kTopDown);
    ASSERT_EQ(p.order, EPixelOrder::kBGR);
    const uint8_t* top = p.RowFromTop(2) + 32 * 3;
    const uint8_t* bottom = p.RowFromTop(45) + 32 * 3;
    EXPECT_EQ(top[0], 0);
    EXPECT_EQ(top[2], 255);
    EXPECT_EQ(bottom[0], 255);
    EXPECT_EQ(bottom[2], 0);
}

TEST_F(OffscreenRendererTest, PassesSmoothHardEdges) {
    m_scene->Slant();
    struct Case {
        int passes;
        bool smoothed;
    };
    for (const Case& c : {Case{1, false}, Case{3, true}, Case{4, true}, Case{8, true}}) {
        SCOPED_TRACE(c.passes);
        const CPicture p = Render(80, 60, c.passes);
        const int intermediate = CountIntermediate(p);
        if (c.smoothed)
            EXPECT_GT(intermediate, 40);  // most edge pixels along four slanted edges
        else
            EXPECT_EQ(intermediate, 0);
    }
}

// The shifts average to zero, so anti-aliasing must not move anything: the centre of an
// off-centre, turned square stays where the camera projects it, as in the plain render
// (whose own centre is only as good as its aliasing allows).
TEST_F(OffscreenRendererTest, JitteredFramingMatchesThePlainRender) {
    const int width = 97, height = 71;
    const SbVec3f centre(1.3f, -0.7f, 0);
    m_scene->Slant(0.5f);
    m_scene->Transform()->translation.setValue(centre);
    m_scene->Transform()->scaleFactor.setValue(0.6f, 0.9f, 1);
    SbVec3f screen;  // the centre of the square's front face
    const SbVec3f front = centre + SbVec3f(0, 0, m_scene->Cube()->depth.getValue() / 2);
    m_scene->Camera()->getViewVolume(float(width) / height).projectToScreen(front, screen);
    const SbVec2f expected(screen[0] * width, (1 - screen[1]) * height);

    const SbVec2f plain = Centroid(Render(width, height, 1));
    EXPECT_NEAR(plain[0], expected[0], 0.15);
    EXPECT_NEAR(plain[1], expected[1], 0.15);
    for (int passes : {2, 3, 4, 8}) {
        SCOPED_TRACE(passes);
        const SbVec2f smoothed = Centroid(Render(width, height, passes));
        EXPECT_NEAR(smoothed[0], expected[0], 0.05);
        EXPECT_NEAR(smoothed[1], expected[1], 0.05);
        EXPECT_NEAR(smoothed[0], plain[0], 0.15);
        EXPECT_NEAR(smoothed[1], plain[1], 0.15);
    }
}

// A picture rendered tile by tile is the picture rendered in one piece, with the same
// framing (the camera sees the whole picture's proportions in every tile).
TEST_F(OffscreenRendererTest, TilesMakeTheSamePicture) {
    m_scene->Slant();
    C3DOffscreenRenderer tiled(16);
    for (int passes : {1, 4}) {
        SCOPED_TRACE(passes);
        const CPicture whole = Render(150, 61, passes);
        const CPicture pieces = Render(150, 61, passes, EAlpha::kNone, &tiled);
        ASSERT_EQ(pieces.pixels.size(), whole.pixels.size());
        int differing = 0;
        for (size_t i = 0; i < whole.pixels.size(); ++i)
            differing += std::abs(int(whole.pixels[i]) - int(pieces.pixels[i])) > 2;
        EXPECT_LE(differing, 4);
    }
}

// Reading each pass back a few rows at a time, and the last one straight into the
// picture, changes no pixel, in one piece or in tiles, with or without alpha.
TEST_F(OffscreenRendererTest, BandsMakeTheSamePicture) {
    m_scene->Slant();
    const int rowBytes = 150 * 4;
    C3DOffscreenRenderer banded(C3DOffscreenRenderer::kMaxTileSide, 7 * rowBytes);
    C3DOffscreenRenderer tiled(64, 5 * 64 * 4);
    C3DOffscreenRenderer tiledWhole(64);
    for (EAlpha alpha : {EAlpha::kNone, EAlpha::kStraight})
        for (int passes : {1, 3, 4}) {
            SCOPED_TRACE(testing::Message() << passes << " passes, alpha " << int(alpha));
            EXPECT_EQ(Render(150, 61, passes, alpha, &banded).pixels, Render(150, 61, passes, alpha).pixels);
            EXPECT_EQ(Render(150, 161, passes, alpha, &tiled).pixels,
                      Render(150, 161, passes, alpha, &tiledWhole).pixels);
        }
}

TEST_F(OffscreenRendererTest, PassCallbackCountsAndStops) {
    C3DOffscreenRenderer::CRequest request;
    request.width = 40;
    request.height = 30;
    request.passes = 4;
    std::vector<int> seen;
    request.onProgress = [&seen](int done, int) {
        seen.push_back(done);
        return true;
    };
    CPicture picture;
    C3DOffscreenRenderer& renderer = C3DOffscreenRenderer::Shared();
    ASSERT_EQ(renderer.Render(m_scene->Root(), request, picture), EStatus::kDone);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));

    seen.clear();
    request.onProgress = [&seen](int done, int) {
        seen.push_back(done);
        return done < 2;
    };
    EXPECT_EQ(renderer.Render(m_scene->Root(), request, picture), EStatus::kStopped);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(picture.IsEmpty());

    // In tiles, every pass of every tile is a step: 3 x 2 tiles of 16 x 16, 4 passes each.
    C3DOffscreenRenderer tiled(16);
    seen.clear();
    std::vector<int> steps;
    request.onProgress = [&](int done, int all) {
        seen.push_back(done);
        steps.push_back(all);
        return true;
    };
    ASSERT_EQ(tiled.Render(m_scene->Root(), request, picture), EStatus::kDone);
    ASSERT_EQ(seen.size(), 24u);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(seen[size_t(i)], i + 1);
    EXPECT_EQ(steps, std::vector<int>(24, 24));
}

TEST_F(OffscreenRendererTest, AlphaIsCoverage) {
    m_scene->Slant();
    for (EAlpha alpha : {EAlpha::kCoverage, EAlpha::kStraight}) {
        const CPicture p = Render(80, 60, 4, alpha);
        ASSERT_EQ(p.bitsPerPixel, 32);
        auto at = [&p](int x, int y) { return p.RowFromTop(y) + x * 4; };
        for (const uint8_t* corner : {at(0, 0), at(79, 0), at(0, 59), at(79, 59)}) {
            EXPECT_EQ(corner[3], 0);
            if (alpha == EAlpha::kCoverage) {
                EXPECT_EQ(corner[0], 255);  // the blue background
            }
        }
        EXPECT_EQ(at(40, 30)[3], 255);
        int partial = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) {
                const uint8_t* px = at(x, y);
                if (px[3] == 0 || px[3] == 255)
                    continue;
                ++partial;
                if (alpha == EAlpha::kStraight && px[3] >= 64) {
                    // No background in the colour of an edge: the square's own red is left.
                    EXPECT_LE(px[0], 8);
                    EXPECT_GE(px[2], 247);
                }
            }
        EXPECT_GT(partial, 40);
    }
}

// A half-transparent surface covers half of what lies behind it: alpha 128 over nothing,
// and still fully opaque over an opaque surface.
TEST_F(OffscreenRendererTest, TransparentSurfacesCoverByTheirOpacity) {
    m_scene->Material()->transparency = 0.5f;
    auto* behind = new SoSeparator;
    auto* material = new SoMaterial;
    material->diffuseColor.setValue(0, 1, 0);
    behind->addChild(material);
    auto* place = new SoTransform;
    place->translation.setValue(2, 0, -1);
    behind->addChild(place);
    auto* cube = new SoCube;
    cube->width = 2;
    cube->height = 6;
    cube->depth = 0.1f;
    behind->addChild(cube);
    m_scene->Root()->insertChild(behind, 2);  // drawn before the transparent square
    const CPicture p = Render(100, 100, 1, EAlpha::kStraight);
    auto at = [&p](int x, int y) { return p.RowFromTop(y) + x * 4; };
    EXPECT_NEAR(at(40, 50)[3], 128, 2);  // the square over nothing
    EXPECT_GE(at(40, 50)[2], 250);       // and its own red
    EXPECT_EQ(at(65, 50)[3], 255);       // the square over the green block
    EXPECT_EQ(at(65, 20)[3], 255);       // the green block alone (taller than the square)
    EXPECT_EQ(at(5, 50)[3], 0);
}

// One renderer serves pictures of any size in any order; its context only grows.
TEST_F(OffscreenRendererTest, ReusedAcrossSizes) {
    C3DOffscreenRenderer renderer;
    for (auto [w, h] : {std::pair{40, 30}, std::pair{300, 220}, std::pair{33, 77}, std::pair{40, 30}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const CPicture p = Render(w, h, 2, EAlpha::kNone, &renderer);
        ASSERT_EQ(p.width, w);
        ASSERT_EQ(p.height, h);
        EXPECT_EQ(Red(p, w / 2, h / 2), 255);
        EXPECT_EQ(Red(p, 0, 0), 0);
    }
}

TEST_F(OffscreenRendererTest, RefusesWhatItCannotRender) {
    struct Case {
        int width, height;
        bool withRoot;
    };
    const Case cases[] = {{0, 10, true}, {10, 0, true}, {-5, 10, true}, {20000, 10, true}, {10, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        C3DOffscreenRenderer::CRequest request;
        request.width = c.width;
        request.height = c.height;
        CPicture picture;
        EXPECT_EQ(C3DOffscreenRenderer::Shared().Render(c.withRoot ? m_scene->Root() : nullptr, request, picture),
                  EStatus::kFailed);
        EXPECT_TRUE(picture.IsEmpty());
    }
}
