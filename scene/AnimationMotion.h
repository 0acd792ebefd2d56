#pragma once
// The camera of every frame of a moving title. A motion of the whole scene never moves the
// objects: the camera travels about them, so every frame is an ordinary still of the scene
// through the one export door, with the scene's own lights and anti-aliasing. A turn of the
// selected object alone turns that object about the vertical axis through its own centre
// (TurnTransform) while the camera, the lights and the other objects stay where they are.
//
// Turntable and rock loop: frame k of n is at k / n of the cycle, so the frame after the
// last is the first again and the last is not a copy of it. Fly-in ends on the scene's own
// camera (its last frame is the still export) and does not loop back.

#include <string>
#include <vector>

#include "scene/C3DRecords.h"

enum class EMotion { kTurntable, kRock, kFlyIn };

struct CCameraPose {
    C3DVec position;
    C3DRotation orientation;
};

namespace AnimationMotion {

constexpr float kRockDegrees = 30.0f;   // the swing either way
constexpr float kFlyInDistance = 4.0f;  // how many times farther than its own the camera starts

// "turntable", "rock", "fly-in".
const char* Name(EMotion motion);
bool FromName(const std::string& name, EMotion& motion);

// round(seconds x fps), at least one frame.
int FrameCount(double seconds, int fps);

// The turn about the vertical axis through the centre (degrees) of frame k of n.
float TurnDegrees(EMotion motion, int frame, int frames);
// Fly-in's share of the way travelled by frame k of n: eased (slow at the end), 1 at the last.
float FlyInProgress(int frame, int frames);

// A point, or a direction (centre ignored), turned with the camera of frame k of n.
C3DVec TurnPoint(EMotion motion, const C3DVec& point, const C3DVec& centre, int frame, int frames);
C3DVec TurnDirection(EMotion motion, const C3DVec& direction, int frame, int frames);

// The camera of frame k of n for the scene's own camera `own`, turning about `centre`.
CCameraPose Pose(EMotion motion, const CCameraPose& own, const C3DVec& centre, int frame, int frames);

// The placement of an object turned as frame k of n turns it, about the vertical axis through
// `centre` (in the space the placement is in): the object seems to turn as the whole scene
// does when the camera travels by Pose.
C3DTransform TurnTransform(EMotion motion, const C3DTransform& own, const C3DVec& centre, int frame, int frames);

}  // namespace AnimationMotion
