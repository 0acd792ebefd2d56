/*
 * Renders an animation frame by frame and writes it as GIF, WebP, MP4 or numbered PNGs. Export
 * checks the request, takes the centre of motion from the scene at rest, then lets CSceneMotion
 * pose the scene before each frame is rendered. PNG frames go straight to disk and are tracked by
 * CFrameSet; the other formats collect pictures in memory and are encoded after the last frame.
 * Restoring the scene and removing an unfinished PNG set are left to destructors, so an early
 * return from the loop needs no clean-up of its own.
 */
#include "scene/SceneAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "base/CSafeFileWriter.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/CPictureExport.h"
#include "scene/CPictureRequest.h"
#include "picture/ColourReduction.h"
#include "picture/GifEncoder.h"
#include "picture/Mp4Animation.h"
#include "picture/PictureReader.h"
#include "scene/SceneMath.h"
#include "picture/VideoModule.h"
#include "picture/WebpAnimation.h"
#include "picture/PictureOps.h"

namespace {

constexpr int kGifBits = 8;
constexpr int kCentisecondsPerSecond = 100;
constexpr int kMinGifDelay = 2;

// Removes the PNG frames written so far unless the set is finished.
class CFrameSet {
public:
    // Export holds the set as a local, so a stop or a failure in its loop removes the listed files
    // on return.
    ~CFrameSet() {
        if (!m_kept)
            for (const std::string& path : m_paths)
                std::remove(path.c_str());
    }
    void Add(std::string path) { m_paths.push_back(std::move(path)); }
    void Keep() { m_kept = true; }

private:
    std::vector<std::string> m_paths;
    bool m_kept = false;
};

CPictureRequest FrameRequest(const CAnimationRequest& request) {
    // Each frame is requested as a PNG whatever the animation's format; the target given to
    // ExportPicture decides whether it ends in a file, in bytes or in a bitmap.
    CPictureRequest frame =
        CPictureRequest::File(EPictureFormat::kPng, request.width, request.height, EColourDepth::k24Bit, true);
    frame.passes = std::max(1, request.passes);
    if (request.transparent && request.format != EAnimationFormat::kMp4) {
        // As the still export: PNG keeps the edges' coverage in its alpha; a GIF frame is one
        // plain pass, so every background pixel is exactly the colour cut out.
        frame.transparency = ETransparency::kAlpha;
        frame.antiAliasToBackground = request.format != EAnimationFormat::kGif;
        if (request.format == EAnimationFormat::kGif)
            frame.passes = 1;
    }
    return frame;
}

EExportResult WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why) {
    CSafeFileWriter writer(path);
    // The chain stops at the first failure, so Commit runs only after the whole buffer was
    // written.
    if (writer.Failed() || !writer.Write(bytes.data(), bytes.size()) || !writer.Commit()) {
        why = writer.GetReason();
        return SceneAnimation::kFailed;
    }
    return SceneAnimation::kSaved;
}

EExportResult WriteGif(const C3DScene& scene, const CAnimationRequest& request, const std::vector<CPicture>& frames,
                       const std::string& path, std::string& why) {
    // Stays empty for an opaque GIF, which then asks the palette for no fixed colour.
    std::optional<CRgb> fixed;
    if (request.transparent)
        fixed = ExportRules::BackdropRgb(scene.GetBackgroundColour());
    // Pointers into frames, which must not grow or shrink while they are in use.
    std::vector<const CPicture*> pictures;
    for (const CPicture& frame : frames)
        pictures.push_back(&frame);
    std::vector<CRgb> palette;
    if (!ColourReduction::SharedPalette(pictures, kGifBits, fixed, palette, &why))
        return SceneAnimation::kFailed;
    std::vector<CIndexedPicture> indexed(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!ColourReduction::Map(frames[i], kGifBits, palette, fixed, indexed[i], &why))
            return SceneAnimation::kFailed;
        // Entry 0 is declared transparent, which relies on SharedPalette putting the fixed colour
        // first.
        if (fixed)
            indexed[i].transparentIndex = 0;
    }
    std::vector<uint8_t> bytes;
    if (!GifEncoder::EncodeAnimation(indexed, SceneAnimation::GifDelayCentiseconds(request.fps), bytes, &why))
        return SceneAnimation::kFailed;
    return WriteFile(path, bytes, why);
}

// A WebP or an MP4 of the frames, written whole.
EExportResult WriteVideo(const CAnimationRequest& request, const std::vector<CPicture>& frames,
                         const std::string& path, std::string& why) {
    std::vector<const CPicture*> pictures;
    for (const CPicture& frame : frames)
        pictures.push_back(&frame);
    std::vector<uint8_t> bytes;
    // WebP takes a rounded time per frame and MP4 the rate itself: at 12 fps a WebP frame lasts 83
    // ms, not 83.33.
    const bool encoded = request.format == EAnimationFormat::kWebp
                             ? WebpAnimation::Encode(pictures, SceneAnimation::FrameMilliseconds(request.fps),
                                                     request.lossless, bytes, &why)
                             : Mp4Animation::Encode(pictures, request.fps, bytes, &why);
    return encoded ? WriteFile(path, bytes, why) : SceneAnimation::kFailed;
}

// One frame held in memory: 24 bits, or 32 with the edges' coverage in alpha for a
// transparent WebP (rendered as the still PNG export with alpha is, and read back).
EExportResult RenderHeld(C3DScene& scene, const CAnimationRequest& request, const CPictureRequest& frameRequest,
                         std::vector<CPicture>& held, std::string& why) {
    if (request.format == EAnimationFormat::kWebp && request.transparent) {
        std::vector<uint8_t> png;
        const EExportResult status = scene.ExportPicture(frameRequest, CPictureTarget::Bytes(png));
        if (status != CPictureExport::kSaved)
            return status;
        // The picture is added before it is read, so a failed read leaves an unusable entry in
        // held; Export returns on that status and never encodes it.
        held.emplace_back();
        return PictureReader::LoadFromMemory(png.data(), png.size(), 32, held.back(), &why) ? CPictureExport::kSaved
                                                                                            : CPictureExport::kFailed;
    }
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderRGB);
    const EExportResult status = scene.ExportPicture(frameRequest, CPictureTarget::Bitmap(bitmap));
    // Added only when saved, so held gains one picture per finished frame. It is moved rather than
    // copied, as the bitmap ends with this function.
    if (status == CPictureExport::kSaved)
        held.push_back(std::move(bitmap.Picture()));
    return status;
}

}  // namespace

// Records what the motion may change, before anything moves. The camera is used here without a
// check, so the caller must first turn away a scene that has none, as Export does.
CSceneMotion::CSceneMotion(C3DScene& scene, const CAnimationRequest& request, const C3DVec& centre)
    : m_scene(scene),
      m_motion(request.motion),
      m_frames(request.frames),
      m_centre(centre),
      m_pose{scene.GetCamera()->GetPosition(), scene.GetCamera()->GetOrientation()} {
    if (C3DDirectionalLight* flood = scene.GetFloodlight())
        m_floodDirection = flood->GetDirection();
    for (const std::unique_ptr<C3DSpotLight>& light : scene.GetLights())
        m_spots.push_back({light->GetLocation(), light->GetDirection()});
    // The assignment is the last condition, so m_turned stays null for a fly-in or when nothing is
    // selected, and ShowFrame then moves the camera instead.
    if (request.selectionOnly && m_motion != EMotion::kFlyIn && (m_turned = scene.GetSelectedObject()))
        m_turnedPlacement = m_turned->GetTransform();
}

// Writes back the camera, the lights and the turned object, whether or not they moved; the
// identity functions make PlaceLights restore the recorded values. The scene and the turned object
// must outlive this object.
CSceneMotion::~CSceneMotion() {
    C3DCamera& camera = *m_scene.GetCamera();
    camera.SetPosition(m_pose.position);
    camera.SetOrientation(m_pose.orientation);
    PlaceLights([](const C3DVec& v) { return v; }, [](const C3DVec& v) { return v; });
    if (m_turned)
        m_turned->SetTransform(m_turnedPlacement);
}

// Each frame is computed from the recorded start and k, not from the frame before, so rounding
// errors do not build up and frames may be shown in any order.
void CSceneMotion::ShowFrame(int k) {
    if (m_turned) {
        m_turned->SetTransform(AnimationMotion::TurnTransform(m_motion, m_turnedPlacement, m_centre, k, m_frames));
        return;
    }
    const CCameraPose pose = AnimationMotion::Pose(m_motion, m_pose, m_centre, k, m_frames);
    m_scene.GetCamera()->SetPosition(pose.position);
    m_scene.GetCamera()->SetOrientation(pose.orientation);
    if (m_motion == EMotion::kFlyIn)
        return;
    PlaceLights([&](const C3DVec& p) { return AnimationMotion::TurnPoint(m_motion, p, m_centre, k, m_frames); },
                [&](const C3DVec& d) { return AnimationMotion::TurnDirection(m_motion, d, k, m_frames); });
}

// Positions and directions need separate functions: a position turns about the centre, while a
// direction has no place and only changes its heading. Both are applied to the recorded values,
// not to the lights' current ones.
template <class Point, class Direction>
void CSceneMotion::PlaceLights(const Point& point, const Direction& direction) {
    if (C3DDirectionalLight* flood = m_scene.GetFloodlight())
        flood->SetDirection(direction(m_floodDirection));
    const auto& lights = m_scene.GetLights();
    // Lights are matched to their records by index, so the list must keep its order while the
    // motion lives; the second bound leaves lights without a record alone.
    for (size_t i = 0; i < lights.size() && i < m_spots.size(); ++i) {
        lights[i]->SetLocation(point(m_spots[i].location));
        lights[i]->SetDirection(direction(m_spots[i].direction));
    }
}

namespace SceneAnimation {

C3DVec MotionCentre(const C3DScene& scene, bool selectionOnly) {
    C3DBox box;
    bool any = false;
    // Null means that every object counts, so selectionOnly with nothing selected falls back to
    // the whole scene.
    const C3DSceneObject* selected = selectionOnly ? scene.GetSelectedObject() : nullptr;
    for (const std::unique_ptr<C3DSceneObject>& object : scene.GetObjects()) {
        if (selected && object.get() != selected)
            continue;
        // Starts inside out, with min above max, so an object that leaves the box untouched fails
        // the test below and does not pull the centre towards the origin.
        C3DBox own(C3DVec(1, 1, 1), C3DVec(-1, -1, -1));
        object->GetBoundingBox(own);
        if (own.min.x <= own.max.x) {
            box = any ? SceneMath::BoxUnion(box, own) : own;
            any = true;
        }
    }
    return any ? box.Centre() : scene.GetBounds().Centre();
}

std::string FramePath(const std::string& path, int frame) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot in a folder name or straight after the slash starts no suffix: "a.b/c" gives
    // "a.b/c-0001.png" and "a/.b" gives "a/.b-0001.png".
    const bool hasSuffix = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string stem = hasSuffix ? path.substr(0, dot) : path;
    const std::string suffix = hasSuffix ? path.substr(dot) : ".png";
    char number[16];
    // Four digits cover kMaxFrames, from -0001 to -1000, so the names sort in frame order.
    std::snprintf(number, sizeof number, "-%04d", frame);
    return stem + number + suffix;
}

int FrameMilliseconds(int fps) {
    // 12 fps gives 83 ms. Rates above 2000 would round to 0 and are held at 1; a rate of 0 or less
    // gives one second.
    return fps > 0 ? std::max(1, int(std::lround(1000.0 / fps))) : 1000;
}

int GifDelayCentiseconds(int fps) {
    if (fps <= 0)
        return kMinGifDelay;
    // 12 fps is 8.33 and gives 8, 60 fps is 1.67 and gives 2, 100 fps is 1 and is raised to 2.
    return std::max(kMinGifDelay, int(std::lround(double(kCentisecondsPerSecond) / fps)));
}

EExportResult Export(C3DScene& scene, const CAnimationRequest& request, const std::string& path,
                     const FrameProgress& progress, std::string& why) {
    C3DCamera* camera = scene.GetCamera();
    if (!camera || request.frames < 1 || request.frames > CAnimationRequest::kMaxFrames || request.width < 1 ||
        request.height < 1) {
        why = "no frames to render";
        return kFailed;
    }
    const bool held = request.format != EAnimationFormat::kPng;
    // The cast makes the product 64-bit. The limit is 268,435,456 pixels, so at 1000 x 1000 there
    // may be 268 frames but not 269.
    if (held && int64_t(request.width) * request.height * request.frames > CAnimationRequest::kMaxHeldPixels) {
        why = "too many frames of that size for one GIF: fewer frames or a smaller picture";
        return kFailed;
    }
    if (request.format == EAnimationFormat::kMp4 && (request.width % 2 || request.height % 2)) {
        why = "an MP4's frames need even sizes";
        return kFailed;
    }
    // WebP and MP4 need the video module: say so before every frame is rendered for nothing.
    const bool video = request.format == EAnimationFormat::kWebp || request.format == EAnimationFormat::kMp4;
    if (video && !VideoModule::Codec(&why))
        return kFailed;
    const CPictureRequest frameRequest = FrameRequest(request);
    // Measured before the first ShowFrame, since the box of an object already turned could give
    // another centre.
    const C3DVec centre = MotionCentre(scene, request.selectionOnly);
    // Lives until Export returns, so the scene is put back only after the encoding.
    CSceneMotion motion(scene, request, centre);
    std::vector<CPicture> frames;
    CFrameSet written;
    for (int k = 0; k < request.frames; ++k) {
        motion.ShowFrame(k);
        EExportResult status;
        if (held) {
            status = RenderHeld(scene, request, frameRequest, frames, why);
        } else {
            const std::string framePath = FramePath(path, k + 1);
            status = scene.ExportPicture(frameRequest, CPictureTarget::File(framePath));
            if (status == CPictureExport::kSaved)
                written.Add(framePath);
        }
        // Tested ahead of the failure check, so a stop is passed on as a stop and sets no reason.
        if (status == CPictureExport::kStopped)
            return kStopped;
        if (status < CPictureExport::kSaved) {
            // RenderHeld may already have given a reason; otherwise the exporter's last error is
            // used. The caller should pass why in empty, or its old text is kept.
            if (why.empty())
                why = scene.LastPictureError();
            return kFailed;
        }
        // False after the last frame still stops the export: held frames are not encoded, and a
        // PNG set is removed because Keep has not run yet.
        if (progress && !progress(k + 1, request.frames))
            return kStopped;
    }
    if (!held) {
        written.Keep();
        return kSaved;
    }
    return request.format == EAnimationFormat::kGif ? WriteGif(scene, request, frames, path, why)
                                                    : WriteVideo(request, frames, path, why);
}

}  // namespace SceneAnimation
