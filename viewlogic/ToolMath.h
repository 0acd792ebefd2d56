#pragma once
// The arithmetic of the mouse tools: how pointer movement in window pixels becomes a new
// position, distance, size or depth of the selected object, a camera move, and the Shift
// constraint that holds a drag to one direction. The tools call these with the pixels of
// each processed event; everything here is plain arithmetic on values.
//
// Sign conventions: window pixels run right and down. Most tools take the movement as
// "last minus current", so moving the pointer up gives a positive vertical delta (bigger,
// deeper, farther) and moving it right gives a negative horizontal one.

#include "scene/C3DRecords.h"

class C3DScene;

namespace ToolMath {

// The Shift constraint's state, and the axis modes of the rotate tools.
enum EAxis : int {
    kAxisUndecided = 0,  // Shift is held but no direction is known yet: nothing moves
    kAxisHorizontal = 1,
    kAxisVertical = 2,
    kAxisSpecial = 3,  // per tool: depth for Distance, the view axis for the rotate tools
    kAxisFree = 4,
};

// The pointer must travel more than this from the anchor before a direction is chosen.
constexpr int kShiftThresholdPixels = 20;

// Scene units per pixel.
constexpr float kDistancePerPixel = 0.1f;    // Distance tool, along z
constexpr float kScalePerPixel = 0.01f;      // Resize and Extrude, scale units
constexpr float kSceneMovePerPixel = 0.05f;  // Scene Move, camera x and y

struct CShiftConstraint {
    bool anchored = false;
    int anchorX = 0;
    int anchorY = 0;
};

// One drag movement at (x, y) through the constraint: without Shift the axis is free and
// the anchor is forgotten; the first movement with Shift anchors and leaves the axis
// undecided; later ones choose (or switch to) the direction that dominates by more than
// kShiftThresholdPixels from the anchor, which then moves to the pointer. Returns the new
// axis; an axis that does not change stays as given.
int ConstrainAxis(CShiftConstraint& constraint, int axis, bool shift, int x, int y);

// The Move tool's new position for the pointer's point `target` on the drawing plane:
// horizontal keeps the current y, vertical the current x, undecided keeps everything.
C3DVec ConstrainedMove(const C3DVec& current, const C3DVec& target, int axis);

// The Distance tool: one pixel down brings the object kDistancePerPixel nearer (+z).
C3DVec DistanceMove(const C3DVec& current, int lastY, int y);

// The sizes an object may be resized between (scale units). An imported model's scale
// carries its model scale, so its limits are in those units.
struct CResizeLimits {
    float minimum = 0.01f;
    float maximum = 2.5f;
};
CResizeLimits ResizeLimits(int type, float modelScale);

// The factor pixels are multiplied by before they become scale: the model scale for an
// imported model, else 1.
float ResizeFactor(int type, float modelScale);

// Resize without Shift: moving up by deltaY pixels enlarges all three axes alike. An
// object already below the minimum does not shrink further; one that would fall below it
// stops at the minimum on every axis.
C3DVec ResizeUniform(const C3DVec& scale, int deltaY, float factor, const CResizeLimits& limits);

// Resize with Shift: width and height independently (moving right narrows, moving up
// heightens); the change per event is at most the maximum, no axis falls below the minimum.
C3DVec ResizeIndependent(const C3DVec& scale, int deltaX, int deltaY, float factor, const CResizeLimits& limits);

// Extrude on an object that is not text: moving up deepens (scale z), not below the minimum.
C3DVec ExtrudeScale(const C3DVec& scale, int deltaY, float factor, const CResizeLimits& limits);
// Extrude on text: its extrusion depth grows by one step per pixel moved up.
int ExtrudeDepth(int depth, int deltaY);

// Scene Move: the camera offset for one movement (deltas "last minus current"), so the
// scene follows the pointer; horizontal or vertical constraint drops the other direction,
// undecided moves nothing.
C3DVec SceneMoveOffset(int deltaX, int deltaY, int axis);

// Scene Distance: whether a movement from lastY to y brings the camera nearer. Only the
// direction counts; a movement without a downward part counts as upward.
bool SceneDistanceZoomsIn(int lastY, int y);
// One Scene Distance event: the scene's camera one zoom step nearer or farther (the scene
// keeps the zoom-step limits).
void StepSceneDistance(C3DScene& scene, int lastY, int y);

// The axis mode of a Rotate or Spin drag without Shift: about the view axis with the
// right button, free with the left.
int RotateAxis(bool rightButton);

}  // namespace ToolMath
