// Moving titles: the camera of each frame, the animated GIF as giflib reads it back, the
// one palette shared by all frames, and whole exports of a real scene compared frame by
// frame with still exports of the same camera.

#include <gif_lib.h>
#include <webp/demux.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <Inventor/SbMatrix.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SbVec3f.h>

#include "scene/AnimationMotion.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/CPictureExport.h"
#include "picture/ColourReduction.h"
#include "picture/GifEncoder.h"
#include "picture/Mp4Animation.h"
#include "picture/PictureOps.h"
#include "picture/PictureReader.h"
#include "scene/SceneAnimation.h"
#include "tests/scene/GifTestReader.h"
#include "tests/scene/TestShapes.h"
#include "tests/support/CTempDir.h"

namespace {

float Distance(const C3DVec& a, const C3DVec& b) {
    const C3DVec d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Where the pose looks: its orientation applied to -z.
C3DVec ViewDirection(const CCameraPose& pose) {
    SbVec3f dir;
    pose.orientation.ToSb().multVec(SbVec3f(0, 0, -1), dir);
    return C3DVec(dir);
}

const CCameraPose kOwn{C3DVec(1, 2, 20), C3DRotation(C3DVec(0, 0, 1), 0)};
const C3DVec kCentre(1, 0, 0);

TEST(AnimationMotion, TurntableAndRockLoopWithoutRepeatingAFrame) {
    const int n = 12;
    for (EMotion motion : {EMotion::kTurntable, EMotion::kRock}) {
        SCOPED_TRACE(AnimationMotion::Name(motion));
        const CCameraPose first = AnimationMotion::Pose(motion, kOwn, kCentre, 0, n);
        EXPECT_LT(Distance(first.position, kOwn.position), 1e-4f);
        // The frame after the last is the first again, and the last is not the first.
        EXPECT_LT(Distance(AnimationMotion::Pose(motion, kOwn, kCentre, n, n).position, first.position), 1e-3f);
        EXPECT_GT(Distance(AnimationMotion::Pose(motion, kOwn, kCentre, n - 1, n).position, first.position), 0.5f);
        for (int k = 0; k < n; ++k) {
            const CCameraPose pose = AnimationMotion::Pose(motion, kOwn, kCentre, k, n);
            // The camera keeps its height and its distance from the vertical axis, and still
            // looks at the axis through the centre.
            EXPECT_NEAR(pose.position.y, kOwn.position.y, 1e-4f);
            const C3DVec flat = pose.position - kCentre;
            EXPECT_NEAR(std::hypot(flat.x, flat.z), std::hypot(kOwn.position.x - 1, kOwn.position.z), 1e-3f);
            const C3DVec dir = ViewDirection(pose);
            EXPECT_NEAR(flat.x * dir.z - flat.z * dir.x, 0.0f, 1e-3f) << k;
        }
    }
    // Turntable: half way round the camera is behind the scene; rock never swings past 30.
    EXPECT_NEAR(AnimationMotion::Pose(EMotion::kTurntable, kOwn, kCentre, 6, 12).position.z, -20.0f, 1e-3f);
    for (int k = 0; k < 40; ++k)
        EXPECT_LE(std::abs(AnimationMotion::TurnDegrees(EMotion::kRock, k, 40)), 30.0f + 1e-4f);
    EXPECT_NEAR(AnimationMotion::TurnDegrees(EMotion::kRock, 10, 40), 30.0f, 1e-4f);
}

TEST(AnimationMotion, FlyInComesFromFarAndEndsOnTheOwnCamera) {
    const int n = 10;
    float last = 1e9f;
    for (int k = 0; k < n; ++k) {
        const CCameraPose pose = AnimationMotion::Pose(EMotion::kFlyIn, kOwn, kCentre, k, n);
        const float d = Distance(pose.position, kCentre);
        EXPECT_LT(d, last) << k;  // always closer
        last = d;
        EXPECT_EQ(pose.orientation, kOwn.orientation);
    }
    EXPECT_NEAR(Distance(AnimationMotion::Pose(EMotion::kFlyIn, kOwn, kCentre, 0, n).position, kCentre),
                AnimationMotion::kFlyInDistance * Distance(kOwn.position, kCentre), 1e-3f);
    EXPECT_LT(Distance(AnimationMotion::Pose(EMotion::kFlyIn, kOwn, kCentre, n - 1, n).position, kOwn.position),
              1e-4f);
    // Easing: the first step covers more ground than the last.
    EXPECT_GT(AnimationMotion::FlyInProgress(1, n) - AnimationMotion::FlyInProgress(0, n),
              3 * (AnimationMotion::FlyInProgress(n - 1, n) - AnimationMotion::FlyInProgress(n - 2, n)));
}

// Where a placement puts a point, by Coin's own transform arithmetic (what SoTransform does).
C3DVec Placed(const C3DTransform& t, const C3DVec& point) {
    SbMatrix m;
    m.setTransform(t.translation.ToSb(), t.rotation.ToSb(), t.scale.ToSb(), SbRotation::identity(), t.centre.ToSb());
    SbVec3f out;
    m.multVecMatrix(point.ToSb(), out);
    return C3DVec(out);
}

TEST(AnimationMotion, ATurnedPlacementTurnsEveryPointAboutTheCentre) {
    C3DTransform own;
    own.translation = C3DVec(3, 1, -2);
    own.scale = C3DVec(2, 1, 0.5f);
    own.rotation = C3DRotation(C3DVec(1, 0, 0), 0.4f);
    own.centre = C3DVec(0.5f, -1, 0);
    const C3DVec centre(2, 0, -1);
    const struct {
        EMotion motion;
        int frame, frames;
    } cases[] = {{EMotion::kTurntable, 0, 8},
                 {EMotion::kTurntable, 2, 8},
                 {EMotion::kTurntable, 5, 8},
                 {EMotion::kRock, 1, 4},
                 {EMotion::kRock, 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(AnimationMotion::Name(c.motion)) + " " + std::to_string(c.frame));
        const C3DTransform turned = AnimationMotion::TurnTransform(c.motion, own, centre, c.frame, c.frames);
        // The object turns the way the scene seems to when the camera travels the other way.
        const float radians = float(AnimationMotion::TurnDegrees(c.motion, c.frame, c.frames) * M_PI / 180.0);
        const SbRotation turn(SbVec3f(0, 1, 0), radians);
        for (const C3DVec& point : {C3DVec(0, 0, 0), C3DVec(1, 2, 3), C3DVec(-1, 0.5f, 2)}) {
            SbVec3f expected;
            turn.multVec((Placed(own, point) - centre).ToSb(), expected);
            EXPECT_LT(Distance(Placed(turned, point), centre + C3DVec(expected)), 1e-4f);
        }
        EXPECT_TRUE(turned.scale == own.scale);
        EXPECT_TRUE(turned.centre == own.centre);
    }
}

TEST(AnimationMotion, NamesFramesAndDelays) {
    for (EMotion motion : {EMotion::kTurntable, EMotion::kRock, EMotion::kFlyIn}) {
        EMotion back = EMotion::kTurntable;
        ASSERT_TRUE(AnimationMotion::FromName(AnimationMotion::Name(motion), back));
        EXPECT_EQ(back, motion);
    }
    EMotion unused;
    EXPECT_FALSE(AnimationMotion::FromName("spin", unused));
    EXPECT_EQ(AnimationMotion::FrameCount(3, 12), 36);
    EXPECT_EQ(AnimationMotion::FrameCount(0.01, 12), 1);
    EXPECT_EQ(SceneAnimation::GifDelayCentiseconds(25), 4);
    EXPECT_EQ(SceneAnimation::GifDelayCentiseconds(12), 8);
    EXPECT_EQ(SceneAnimation::GifDelayCentiseconds(50), 2);
    EXPECT_EQ(SceneAnimation::FramePath("a/b.png", 3), "a/b-0003.png");
    EXPECT_EQ(SceneAnimation::FramePath("a.b/frames", 12), "a.b/frames-0012.png");
}

using GifTestReader::CBuffer;

GifTestReader::CGifFile Slurp(const std::vector<uint8_t>& bytes, CBuffer& buffer) {
    int error = 0;
    GifTestReader::CGifFile gif = GifTestReader::Open(bytes, buffer, error);
    if (gif && DGifSlurp(gif.get()) != GIF_OK)
        gif.reset();
    return gif;
}

// Whether the file carries the looping block with a loop count of 0 (for ever).
bool LoopsForEver(const GifFileType& gif) {
    for (int i = 0; i < gif.ImageCount; ++i) {
        const SavedImage& image = gif.SavedImages[i];
        for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& b = image.ExtensionBlocks[e];
            const ExtensionBlock& data = image.ExtensionBlocks[e + 1];
            if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
                std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3)
                return data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
        }
    }
    return false;
}

TEST(GifAnimation, FramesDelaysLoopAndTransparencyReadBack) {
    std::vector<CIndexedPicture> frames(3);
    for (size_t f = 0; f < frames.size(); ++f) {
        CIndexedPicture& p = frames[f];
        p.width = 7;
        p.height = 5;
        p.palette = {CRgb{0, 0, 255}, CRgb{255, 0, 0}, CRgb{0, 255, 0}};
        p.indices.resize(35);
        for (size_t i = 0; i < p.indices.size(); ++i)
            p.indices[i] = uint8_t((i + f) % 3);
    }
    for (int transparent : {-1, 0}) {
        SCOPED_TRACE(transparent);
        for (CIndexedPicture& p : frames)
            p.transparentIndex = transparent;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(GifEncoder::EncodeAnimation(frames, 8, bytes));
        CBuffer buffer;
        auto gif = Slurp(bytes, buffer);
        ASSERT_TRUE(gif);
        ASSERT_EQ(gif->ImageCount, 3);
        EXPECT_TRUE(LoopsForEver(*gif));
        for (int f = 0; f < 3; ++f) {
            GraphicsControlBlock control;
            ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), f, &control), GIF_OK);
            EXPECT_EQ(control.DelayTime, 8);
            EXPECT_EQ(control.TransparentColor, transparent);
            EXPECT_EQ(control.DisposalMode, transparent >= 0 ? DISPOSE_BACKGROUND : DISPOSAL_UNSPECIFIED);
            EXPECT_EQ(std::memcmp(gif->SavedImages[f].RasterBits, frames[size_t(f)].indices.data(), 35), 0) << f;
        }
        EXPECT_EQ(gif->SColorMap->Colors[1].Red, 255);
    }
    std::vector<uint8_t> bytes;
    std::vector<CIndexedPicture> mixed = frames;
    mixed[1].width = 5;
    EXPECT_FALSE(GifEncoder::EncodeAnimation(mixed, 8, bytes));
    EXPECT_FALSE(GifEncoder::EncodeAnimation({}, 8, bytes));
}

// A picture of one flat colour.
CPicture Flat(CRgb colour, int w = 16, int h = 16) {
    CPicture p;
    p.Allocate(w, h, 24);
    p.order = EPixelOrder::kRGB;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = p.Row(y) + x * 3;
            px[0] = colour.red, px[1] = colour.green, px[2] = colour.blue;
        }
    return p;
}

TEST(GifAnimation, OnePaletteHoldsTheColoursOfEveryFrame) {
    // Colours that only one frame shows must still find their entry; the fixed colour is
    // entry 0 and only the pixels of that colour take it.
    const CRgb fixed{10, 20, 30};
    const std::vector<CRgb> colours = {CRgb{255, 0, 0}, CRgb{0, 200, 0}, CRgb{0, 0, 180}, CRgb{250, 250, 0}};
    std::vector<CPicture> frames;
    for (const CRgb& c : colours)
        frames.push_back(Flat(c));
    frames.push_back(Flat(fixed));
    std::vector<const CPicture*> all;
    for (const CPicture& f : frames)
        all.push_back(&f);
    std::vector<CRgb> palette;
    ASSERT_TRUE(ColourReduction::SharedPalette(all, 8, fixed, palette));
    ASSERT_FALSE(palette.empty());
    EXPECT_EQ(palette[0], fixed);
    for (size_t i = 0; i < frames.size(); ++i) {
        CIndexedPicture out;
        ASSERT_TRUE(ColourReduction::Map(frames[i], 8, palette, fixed, out));
        const CRgb expected = i < colours.size() ? colours[i] : fixed;
        for (uint8_t index : out.indices)
            ASSERT_EQ(out.palette[index], expected) << i;
        EXPECT_EQ(out.indices[0] == 0, i == colours.size());
    }
    CIndexedPicture out;
    EXPECT_FALSE(ColourReduction::Map(frames[0], 8, palette, CRgb{1, 1, 1}, out));  // not the palette's fixed colour
}

// --- whole exports of a scene

// A lit box, longer than it is deep, so the frames of a turn differ.
struct CAnimatedScene {
    C3DScene scene;
    C3DSceneRenderer renderer;
    CAnimatedScene() {
        renderer.BuildGraph(scene);
        scene.SetBackgroundColour(C3DColour(0.2f, 0.3f, 0.9f));
        scene.AddObject(std::make_unique<CTestBoxObject>(6, 2, 1));
    }
};

// Mean absolute difference per channel of two 24-bit pictures of one size, read top down in RGB.
double MeanDifference(const CPicture& a, const CPicture& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    double sum = 0;
    std::vector<uint8_t> ra(size_t(a.width) * 3), rb(ra.size());
    for (int y = 0; y < a.height; ++y) {
        PictureOps::CopyRow(a, y, ra.data(), 3, EPixelOrder::kRGB);
        PictureOps::CopyRow(b, y, rb.data(), 3, EPixelOrder::kRGB);
        for (size_t i = 0; i < ra.size(); ++i)
            sum += std::abs(int(ra[i]) - int(rb[i]));
    }
    return sum / (double(a.width) * a.height * 3);
}

// The still export of frame k's camera and lights, as a bitmap; the scene's own come back.
CPicture StillOf(C3DScene& scene, const CAnimationRequest& request, int k) {
    CSceneMotion motion(scene, request, SceneAnimation::MotionCentre(scene, request.selectionOnly));
    motion.ShowFrame(k);
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderRGB);
    CPictureRequest still =
        CPictureRequest::File(EPictureFormat::kPng, request.width, request.height, EColourDepth::k24Bit, true);
    still.passes = request.passes;
    EXPECT_EQ(scene.ExportPicture(still, CPictureTarget::Bitmap(bitmap)), CPictureExport::kSaved);
    return bitmap.Picture();
}

CPicture GifFrame(const GifFileType& gif, int frame) {
    CPicture p;
    p.Allocate(gif.SWidth, gif.SHeight, 24);
    p.order = EPixelOrder::kRGB;
    const GifByteType* raster = gif.SavedImages[frame].RasterBits;
    for (int y = 0; y < gif.SHeight; ++y)
        for (int x = 0; x < gif.SWidth; ++x) {
            const GifColorType c = gif.SColorMap->Colors[raster[y * gif.SWidth + x]];
            uint8_t* px = p.Row(y) + x * 3;
            px[0] = c.Red, px[1] = c.Green, px[2] = c.Blue;
        }
    return p;
}

TEST(SceneAnimation, GifFramesAreTheStillsOfTheirCamerasAndTheCameraComesBack) {
    CAnimatedScene s;
    const CTempDir dir("orvia-animation");
    CAnimationRequest request;
    request.frames = 8;
    request.fps = 10;
    request.width = 64;
    request.height = 48;
    request.passes = 4;
    const C3DVec ownPosition = s.scene.GetCamera()->GetPosition();
    const C3DRotation ownOrientation = s.scene.GetCamera()->GetOrientation();
    int reported = 0;
    std::string why;
    const std::string path = dir.File("turn.gif");
    ASSERT_EQ(SceneAnimation::Export(
                  s.scene, request, path,
                  [&](int done, int frames) {
                      EXPECT_EQ(done, reported + 1);
                      EXPECT_EQ(frames, 8);
                      reported = done;
                      return true;
                  },
                  why),
              SceneAnimation::kSaved)
        << why;
    EXPECT_EQ(reported, 8);
    EXPECT_EQ(s.scene.GetCamera()->GetPosition(), ownPosition);
    EXPECT_EQ(s.scene.GetCamera()->GetOrientation(), ownOrientation);

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(PictureReader::ReadFileBytes(path, bytes));
    CBuffer buffer;
    auto gif = Slurp(bytes, buffer);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, 8);
    EXPECT_TRUE(LoopsForEver(*gif));
    for (int k : {0, 3, 7}) {
        const CPicture still = StillOf(s.scene, request, k);
        // Dithering to the shared palette is the only difference.
        EXPECT_LT(MeanDifference(GifFrame(*gif, k), still), 4.0) << k;
    }
    // The frames do differ from one another, and the last is not the first again.
    EXPECT_GT(MeanDifference(GifFrame(*gif, 0), GifFrame(*gif, 7)), 1.0);
    EXPECT_GT(MeanDifference(GifFrame(*gif, 0), GifFrame(*gif, 2)), 1.0);
}

TEST(SceneAnimation, TheLightsTurnWithTheCameraAndComeBack) {
    // A cube is the same after half a turn; with the lights turning along, so is its shading
    // (a camera going round alone would see the unlit back).
    C3DScene scene;
    C3DSceneRenderer renderer;
    renderer.BuildGraph(scene);
    scene.AddObject(std::make_unique<CTestBoxObject>(2, 2, 2));
    const C3DVec flood = scene.GetFloodlight()->GetDirection();
    std::vector<C3DVec> spots;
    for (const auto& light : scene.GetLights())
        spots.push_back(light->GetLocation());
    CAnimationRequest request;
    request.frames = 4;
    request.width = 48;
    request.height = 48;
    request.passes = 1;
    EXPECT_LT(MeanDifference(StillOf(scene, request, 0), StillOf(scene, request, 2)), 0.5);
    {
        CSceneMotion motion(scene, request, C3DVec());
        motion.ShowFrame(1);
        EXPECT_GT(Distance(scene.GetFloodlight()->GetDirection(), flood), 0.1f);
    }
    EXPECT_EQ(scene.GetFloodlight()->GetDirection(), flood);
    for (size_t i = 0; i < spots.size(); ++i)
        EXPECT_EQ(scene.GetLights()[i]->GetLocation(), spots[i]);
}

// A pixel box's mean difference between two pictures of one size.
double RegionDifference(const CPicture& a, const CPicture& b, int x0, int x1) {
    double sum = 0;
    std::vector<uint8_t> ra(size_t(a.width) * 3), rb(ra.size());
    for (int y = 0; y < a.height; ++y) {
        PictureOps::CopyRow(a, y, ra.data(), 3, EPixelOrder::kRGB);
        PictureOps::CopyRow(b, y, rb.data(), 3, EPixelOrder::kRGB);
        for (size_t i = size_t(x0) * 3; i < size_t(x1) * 3; ++i)
            sum += std::abs(int(ra[i]) - int(rb[i]));
    }
    return sum / (double(x1 - x0) * a.height * 3);
}

TEST(SceneAnimation, SelectionOnlyTurnsTheSelectedObjectAboutItsOwnCentre) {
    CAnimatedScene s;
    // The scene's box moves left; a second, selected box stands on the right.
    C3DSceneObject& still = *s.scene.GetObjects()[0];
    still.SetTranslation(C3DVec(-4, 0, 0));
    auto turning = std::make_unique<CTestBoxObject>(3, 1.5f, 0.5f);
    C3DSceneObject& turned = *turning;
    s.scene.AddObject(std::move(turning));
    turned.SetTranslation(C3DVec(4, 0.5f, 0));
    s.scene.SelectObject(&turned);
    const C3DTransform stillPlacement = still.GetTransform();
    const C3DTransform ownPlacement = turned.GetTransform();
    const C3DVec ownPosition = s.scene.GetCamera()->GetPosition();
    const auto box = [](const C3DSceneObject& object) {
        C3DBox b;
        object.GetBoundingBox(b);
        return b;
    };
    const C3DBox ownBox = box(turned);

    CAnimationRequest request;
    request.selectionOnly = true;
    request.frames = 8;
    request.width = 96;
    request.height = 48;
    request.passes = 1;
    {
        CSceneMotion motion(s.scene, request, SceneAnimation::MotionCentre(s.scene, true));
        motion.ShowFrame(2);  // a quarter turn: the long side now runs along z
        const C3DBox quarter = box(turned);
        EXPECT_LT(Distance(quarter.Centre(), ownBox.Centre()), 1e-3f);
        EXPECT_NEAR(quarter.max.x - quarter.min.x, ownBox.max.z - ownBox.min.z, 1e-3f);
        EXPECT_NEAR(quarter.max.z - quarter.min.z, ownBox.max.x - ownBox.min.x, 1e-3f);
        EXPECT_TRUE(still.GetTransform() == stillPlacement);
        EXPECT_LT(Distance(s.scene.GetCamera()->GetPosition(), ownPosition), 1e-6f);
    }
    EXPECT_TRUE(turned.GetTransform() == ownPlacement);

    // In the pictures the left box is the same in every frame; the right one turns.
    const CPicture first = StillOf(s.scene, request, 0);
    const CPicture third = StillOf(s.scene, request, 3);
    EXPECT_LT(RegionDifference(first, third, 0, 40), 0.01);
    EXPECT_GT(RegionDifference(first, third, 56, 96), 1.0);
    // The whole-scene turn moves the left box as well.
    request.selectionOnly = false;
    EXPECT_GT(RegionDifference(first, StillOf(s.scene, request, 3), 0, 40), 1.0);
    // Fly-in with the selection flies the camera and leaves the object's placement alone.
    request.selectionOnly = true;
    request.motion = EMotion::kFlyIn;
    CSceneMotion fly(s.scene, request, SceneAnimation::MotionCentre(s.scene, true));
    fly.ShowFrame(0);
    EXPECT_TRUE(turned.GetTransform() == ownPlacement);
    EXPECT_GT(Distance(s.scene.GetCamera()->GetPosition(), ownPosition), 1.0f);
}

TEST(SceneAnimation, PngFramesAreStillsAndAStoppedSetLeavesNothing) {
    CAnimatedScene s;
    const CTempDir dir("orvia-animation-png");
    CAnimationRequest request;
    request.format = EAnimationFormat::kPng;
    request.motion = EMotion::kFlyIn;
    request.frames = 4;
    request.width = 40;
    request.height = 30;
    request.passes = 1;
    std::string why;
    ASSERT_EQ(SceneAnimation::Export(s.scene, request, dir.File("fly.png"), {}, why), SceneAnimation::kSaved) << why;
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(std::filesystem::exists(dir.File("fly-000" + std::to_string(k) + ".png"))) << k;
    EXPECT_FALSE(std::filesystem::exists(dir.File("fly-0005.png")));
    // The last frame of a fly-in is the scene's own still.
    CPicture last;
    ASSERT_TRUE(PictureReader::Load(dir.File("fly-0004.png"), 24, last));
    const CCameraPose own{s.scene.GetCamera()->GetPosition(), s.scene.GetCamera()->GetOrientation()};
    EXPECT_LT(MeanDifference(last, StillOf(s.scene, request, 3)), 0.5);

    // Stopped after the second frame: the two written are removed again; so is a GIF never begun.
    for (EAnimationFormat format : {EAnimationFormat::kPng, EAnimationFormat::kGif}) {
        request.format = format;
        const std::string path = dir.File(format == EAnimationFormat::kPng ? "stop.png" : "stop.gif");
        EXPECT_EQ(SceneAnimation::Export(
                      s.scene, request, path, [](int done, int) { return done < 2; }, why),
                  SceneAnimation::kStopped);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_FALSE(std::filesystem::exists(dir.File("stop-0001.png")));
        EXPECT_FALSE(std::filesystem::exists(dir.File("stop-0002.png")));
    }
    EXPECT_EQ(s.scene.GetCamera()->GetPosition(), own.position);
}

}  // namespace

namespace {

// Every frame of an animated WebP as libwebp's own decoder shows it (RGBA, top down), with
// the loop count and the frames' end times.
struct CWebpFrames {
    int loopCount = -1;
    std::vector<CPicture> frames;
    std::vector<int> endMilliseconds;
};

std::optional<CWebpFrames> DecodeWebp(const std::vector<uint8_t>& bytes) {
    WebPData data{bytes.data(), bytes.size()};
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return std::nullopt;
    options.color_mode = MODE_RGBA;
    std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> decoder(WebPAnimDecoderNew(&data, &options),
                                                                         WebPAnimDecoderDelete);
    WebPAnimInfo info;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info))
        return std::nullopt;
    CWebpFrames out;
    out.loopCount = int(info.loop_count);
    while (WebPAnimDecoderHasMoreFrames(decoder.get())) {
        uint8_t* rgba = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder.get(), &rgba, &timestamp))
            return std::nullopt;
        CPicture p;
        p.Allocate(int(info.canvas_width), int(info.canvas_height), 32);
        p.order = EPixelOrder::kRGB;
        std::memcpy(p.pixels.data(), rgba, p.pixels.size());
        out.frames.push_back(std::move(p));
        out.endMilliseconds.push_back(timestamp);
    }
    return out;
}

TEST(SceneAnimation, WebpFramesAreTheStillsWithRealAlpha) {
    CAnimatedScene s;
    const CTempDir dir("orvia-animation-webp");
    CAnimationRequest request;
    request.format = EAnimationFormat::kWebp;
    // Eight frames: no two in a row have the same camera (libwebp would merge them).
    request.motion = EMotion::kRock;
    request.frames = 8;
    request.fps = 20;
    request.width = 64;
    request.height = 48;
    request.passes = 4;
    for (bool lossless : {false, true}) {
        SCOPED_TRACE(lossless ? "lossless" : "lossy");
        request.lossless = lossless;
        request.transparent = false;
        std::string why;
        const std::string path = dir.File("rock.webp");
        ASSERT_EQ(SceneAnimation::Export(s.scene, request, path, {}, why), SceneAnimation::kSaved) << why;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(PictureReader::ReadFileBytes(path, bytes));
        const std::optional<CWebpFrames> webp = DecodeWebp(bytes);
        ASSERT_TRUE(webp);
        EXPECT_EQ(webp->loopCount, 0);
        ASSERT_EQ(webp->frames.size(), 8u);
        EXPECT_EQ(webp->endMilliseconds, (std::vector<int>{50, 100, 150, 200, 250, 300, 350, 400}));
        for (int k : {0, 2, 7}) {
            const CPicture still = StillOf(s.scene, request, k);
            EXPECT_LT(MeanDifference(webp->frames[size_t(k)], still), lossless ? 0.01 : 4.0) << k;
        }
    }
    // Cut out: the backdrop is fully transparent, the box opaque, in every frame.
    request.transparent = true;
    request.lossless = true;
    std::string why;
    ASSERT_EQ(SceneAnimation::Export(s.scene, request, dir.File("cut.webp"), {}, why), SceneAnimation::kSaved) << why;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(PictureReader::ReadFileBytes(dir.File("cut.webp"), bytes));
    const std::optional<CWebpFrames> webp = DecodeWebp(bytes);
    ASSERT_TRUE(webp);
    for (const CPicture& frame : webp->frames) {
        EXPECT_EQ(frame.Row(0)[3], 0);
        EXPECT_EQ(frame.Row(24)[32 * 4 + 3], 255);
    }
}

}  // namespace

namespace {

TEST(SceneAnimation, Mp4FramesAreTheStillsAtTheRateAsked) {
    CAnimatedScene s;
    const CTempDir dir("orvia-animation-mp4");
    CAnimationRequest request;
    request.format = EAnimationFormat::kMp4;
    request.frames = 10;
    request.fps = 15;
    request.width = 64;
    request.height = 48;
    std::string why;
    const std::string path = dir.File("turn.mp4");
    ASSERT_EQ(SceneAnimation::Export(s.scene, request, path, {}, why), SceneAnimation::kSaved) << why;
    // ffmpeg, an independent decoder, gives back ten 64 x 48 frames.
    const std::string raw = dir.File("frames.rgb");
    ASSERT_EQ(std::system(("ffmpeg -v error -i '" + path + "' -f rawvideo -pix_fmt rgb24 '" + raw + "'").c_str()), 0);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(PictureReader::ReadFileBytes(raw, bytes));
    const size_t frameBytes = 64 * 48 * 3;
    ASSERT_EQ(bytes.size(), 10 * frameBytes);
    for (int k : {0, 4, 9}) {
        CPicture decoded;
        decoded.Allocate(64, 48, 24);
        decoded.order = EPixelOrder::kRGB;
        std::memcpy(decoded.pixels.data(), bytes.data() + size_t(k) * frameBytes, frameBytes);
        const CPicture still = StillOf(s.scene, request, k);
        // Lossy video with half-resolution colour: close, not equal.
        EXPECT_LT(MeanDifference(decoded, still), 5.0) << k;
    }
    // A write that runs out of room part-way is a failure, not a saved file.
    const std::string full = "/dev/full";
    if (std::filesystem::exists(full)) {
        EXPECT_EQ(SceneAnimation::Export(s.scene, request, full, {}, why), SceneAnimation::kFailed);
        EXPECT_FALSE(why.empty());
    }
    // Odd sizes are refused here (the command line makes them even first) and write nothing.
    request.width = 63;
    EXPECT_EQ(SceneAnimation::Export(s.scene, request, dir.File("odd.mp4"), {}, why), SceneAnimation::kFailed);
    EXPECT_FALSE(std::filesystem::exists(dir.File("odd.mp4")));
    EXPECT_EQ(Mp4Animation::EvenSide(63), 62);
    EXPECT_EQ(Mp4Animation::EvenSide(1), 2);
    EXPECT_EQ(Mp4Animation::Luma(0, 0, 0), 16);
    EXPECT_EQ(Mp4Animation::Luma(255, 255, 255), 235);
}

}  // namespace
