#pragma once
// A moving title written as one file: every frame is a still of the scene through the one
// export door (C3DScene::ExportPicture, with its passes of anti-aliasing) with the camera of
// that frame, or the selected object turned as that frame turns it (AnimationMotion); the
// scene's own camera and placements are put back afterwards.
//
// MP4: the frames are kept in memory and encoded as H.264 (Mp4Animation); its sizes are
// even, and it keeps no transparency. WebP: the frames are kept in memory and handed to libwebp's animation encoder (with real
// alpha when the backdrop is cut out). GIF: the frames are kept in memory, one palette is chosen from samples of all of them and
// every frame is mapped onto it, so colours do not flicker; the file is written once, whole,
// through the safe file writer. PNG: numbered stills NAME-0001.png... beside OUT's name;
// a stopped or failed run removes the frames it wrote, so no half set is left.

#include <functional>
#include <string>
#include <vector>

#include "scene/AnimationMotion.h"
#include "scene/C3DRecords.h"
#include "scene/CPictureExport.h"

class C3DScene;
class C3DSceneObject;

enum class EAnimationFormat { kGif, kWebp, kMp4, kPng };

struct CAnimationRequest {
    static constexpr int kMaxFrames = 1000;
    // All frames of a GIF are held at once: their pixels together stay under this.
    static constexpr int64_t kMaxHeldPixels = int64_t(1) << 28;

    EAnimationFormat format = EAnimationFormat::kGif;
    EMotion motion = EMotion::kTurntable;
    int frames = 36;
    int fps = 12;
    int width = 0;  // pixels
    int height = 0;
    int passes = 4;
    // Turntable and rock turn the selected object alone, about its own centre, and leave the
    // camera and everything else still; fly-in flies to the selected object's centre.
    bool selectionOnly = false;
    // The backdrop colour is cut out (GIF's transparent entry, WebP's and PNG's alpha), as in
    // the still export.
    bool transparent = false;
    // WebP: lossless frames instead of lossy ones.
    bool lossless = false;
};

// Moves the camera (and, for a turn, the lights with it) to each frame of the request, or
// turns the selected object alone, and puts the scene's own camera, lights and placement
// back when it goes.
class CSceneMotion {
public:
    CSceneMotion(C3DScene& scene, const CAnimationRequest& request, const C3DVec& centre);
    ~CSceneMotion();
    CSceneMotion(const CSceneMotion&) = delete;
    CSceneMotion& operator=(const CSceneMotion&) = delete;
    // Frame k counted from 0.
    void ShowFrame(int k);

private:
    struct CSpot {
        C3DVec location, direction;
    };
    template <class Point, class Direction>
    void PlaceLights(const Point& point, const Direction& direction);

    C3DScene& m_scene;
    EMotion m_motion;
    int m_frames;
    C3DVec m_centre;
    CCameraPose m_pose;
    C3DVec m_floodDirection;
    std::vector<CSpot> m_spots;
    C3DSceneObject* m_turned = nullptr;  // the object turned alone, if any
    C3DTransform m_turnedPlacement;
};

namespace SceneAnimation {

// After every frame with the frames done and in all; false stops the export.
using FrameProgress = std::function<bool(int done, int frames)>;

// An animation ends as a picture does.
constexpr EExportResult kSaved = EExportResult::kSaved;
constexpr EExportResult kStopped = EExportResult::kStopped;
constexpr EExportResult kFailed = EExportResult::kFailed;

// The centre the motion turns about: of the selected object with selectionOnly (when there
// is one), else of every object; the scene's bounds when there is nothing.
C3DVec MotionCentre(const C3DScene& scene, bool selectionOnly);

// The file name of frame k (counted from 1) of a PNG set named after `path`: "a/b.png" gives
// "a/b-0001.png".
std::string FramePath(const std::string& path, int frame);

// A WebP frame's time in milliseconds for the rate.
int FrameMilliseconds(int fps);
// A GIF's frame delay in hundredths of a second for the rate, at least 2 (browsers slow
// anything faster to a tenth of a second).
int GifDelayCentiseconds(int fps);

// Writes the animation; kSaved, kStopped (nothing left behind) or kFailed with `why`. Needs
// an attached renderer.
EExportResult Export(C3DScene& scene, const CAnimationRequest& request, const std::string& path,
                     const FrameProgress& progress, std::string& why);

}  // namespace SceneAnimation
