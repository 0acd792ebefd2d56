#pragma once
// The arithmetic of the spotlight handle: where a cone stands for its light, how it is
// aimed, and how a drag of the Spotlight tool swings it around the scene. Each light sits
// on the line from the centre through its cone, ten times as far out as the cone, so the
// cones form a small model of the lighting that the user turns by hand.

#include "scene/C3DRecords.h"

namespace SpotlightHandleMath {

// How far from the centre a cone stands after it is placed for its light (scene units).
constexpr float kHandleDistance = 8.0f;
// A light stands this many times as far out as its cone.
constexpr float kLightDistanceFactor = 10.0f;
// The cones are spread over this fraction of the working volume's width.
constexpr float kBoundsSpread = 0.8f;
// Half a degree of swing per pixel of pointer movement, in radians (pi / 360).
constexpr float kSwingRadiansPerPixel = 0.00872664626f;

// The direction of v as a unit vector; the zero vector stays zero.
C3DVec UnitVector(const C3DVec& v);

// Where the cone of a light at `location` stands: kHandleDistance out along its direction.
C3DVec HandlePositionForLight(const C3DVec& location);
// Where a light stands for its cone at `position`.
C3DVec LightLocationForHandle(const C3DVec& position);
// The cone at `position` moved out or in along its direction to 0.8 of the box's width.
C3DVec SpreadOverBounds(const C3DVec& position, const C3DBox& bounds);

// The rotation that turns the cone's axis (0, 1, 0), along which its tip points, towards
// `centre` as seen from `position`; no rotation when the two coincide.
C3DRotation AimRotation(const C3DVec& position, const C3DVec& centre);

// Turns p about the origin, first by `yaw` about the y axis (positive turns +x towards
// +z), then by `pitch` about the x axis (positive turns +y towards +z). The distance from
// the origin does not change.
C3DVec SwingPosition(const C3DVec& p, float yaw, float pitch);

// The swing of a Spotlight drag from pointer (lastX, lastY) to (x, y), window pixels with
// y downwards: half a degree per pixel; dragging right swings the cone to the right (+x on
// the front of the scene), dragging down swings it down.
struct SwingAngles {
    float yaw = 0;    // radians, for SwingPosition
    float pitch = 0;  // radians, for SwingPosition
};
SwingAngles DragSwingAngles(int lastX, int lastY, int x, int y);

// The cone position after that drag.
C3DVec SwingHandle(const C3DVec& position, int lastX, int lastY, int x, int y);

}  // namespace SpotlightHandleMath
