#pragma once
// The arithmetic behind the scene's camera and drag operations, kept apart from the scene
// so it can be checked on its own: zoom steps, lens framing, size normalisation and the two
// ways a drag turns the selected object.

#include "scene/C3DRecords.h"

namespace SceneMath {

// Half a degree per pixel of pointer movement, in radians.
constexpr float kRadiansPerPixel = 0.0087294448f;
// Largest extent of a normalised object, in scene units.
constexpr float kNormaliseTextSize = 13.0f;  // text and imported models
constexpr float kNormaliseSolidSize = 7.0f;  // every other object

// One zoom move of the camera: how far along z and how the step counter changes.
struct ZoomMove {
    bool allowed = false;
    float dz = 0;   // added to the camera's z
    int steps = 0;  // added to the zoom-step counter (the move truncated)
};

// A move nearer (dz = -1 / heightAngle), allowed while steps > -20 / heightAngle.
ZoomMove ZoomInMove(int steps, float heightAngle);
// A move away (dz = +1 / heightAngle), allowed while 80 / heightAngle > steps.
ZoomMove ZoomOutMove(int steps, float heightAngle);

// The camera z that keeps the framing when the height angle changes from k0 to k1.
float FramedCameraZ(float z, float k0, float k1);

// The factor that brings the largest extent of the box to the target size for that
// object type; 0 when the box has no extent (nothing can be scaled).
float NormaliseFactor(const C3DBox& box, int type);
// The new scale: x and y times f, z too except for text (its depth is its own setting).
C3DVec NormalisedScale(const C3DVec& scale, float f, int type);

// The rotation after a Rotate or Spin drag of (dx, dy) pixels in the given axis mode:
// 3 about the view axis by dy, 1 about y by dx, 2 about x by dy, 4 x then y, anything
// else unchanged. ownAxes turns about the object's own axes (R x C), else the world's
// after the current rotation (C x R).
C3DRotation DragRotation(const C3DRotation& current, int dx, int dy, int mode, bool ownAxes);

// The turntable drag: tilt accumulates pixels and is held at +-180, yaw accumulates radians.
struct Turntable {
    float yaw = 0;  // radians
    int tilt = 0;   // pixels
};
// The rotation after a turntable drag; updates the accumulated yaw and tilt. Modes 0 and 3
// change nothing.
C3DRotation TurntableRotation(const C3DRotation& current, int dx, int dy, int mode, Turntable& state);

// The point where the line from n to f meets the plane z = 0, at height z; when the line
// runs parallel to the plane, the point under n.
C3DVec PointOnGroundPlane(const C3DVec& n, const C3DVec& f, float z);

// Progress in percent after `passes` of `totalPasses` render passes, rounded.
int ProgressPercent(int passes, int totalPasses);

// The smallest box holding both boxes.
C3DBox BoxUnion(const C3DBox& a, const C3DBox& b);

}  // namespace SceneMath
