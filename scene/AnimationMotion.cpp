#include "scene/AnimationMotion.h"

#include <Inventor/SbRotation.h>
#include <Inventor/SbVec3f.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kFullTurnDegrees = 360.0f;

struct CNamedMotion {
    EMotion motion;
    const char* name;
};
constexpr CNamedMotion kMotions[] = {
    {EMotion::kTurntable, "turntable"}, {EMotion::kRock, "rock"}, {EMotion::kFlyIn, "fly-in"}};

}  // namespace

namespace AnimationMotion {

namespace {

// The camera turns the other way about the centre, so the objects seem to turn by the angle.
SbRotation CameraTurn(EMotion motion, int frame, int frames) {
    return SbRotation(SbVec3f(0, 1, 0), -float(TurnDegrees(motion, frame, frames) * kPi / 180.0));
}

}  // namespace

C3DVec TurnDirection(EMotion motion, const C3DVec& direction, int frame, int frames) {
    SbVec3f turned;
    CameraTurn(motion, frame, frames).multVec(direction.ToSb(), turned);
    return C3DVec(turned);
}

C3DVec TurnPoint(EMotion motion, const C3DVec& point, const C3DVec& centre, int frame, int frames) {
    return centre + TurnDirection(motion, point - centre, frame, frames);
}

const char* Name(EMotion motion) {
    for (const CNamedMotion& m : kMotions)
        if (m.motion == motion)
            return m.name;
    return "turntable";
}

bool FromName(const std::string& name, EMotion& motion) {
    for (const CNamedMotion& m : kMotions)
        if (name == m.name) {
            motion = m.motion;
            return true;
        }
    return false;
}

int FrameCount(double seconds, int fps) {
    const double frames = std::round(seconds * fps);
    return frames < 1.0 || !std::isfinite(frames) ? 1 : int(frames);
}

float TurnDegrees(EMotion motion, int frame, int frames) {
    const double phase = frames > 0 ? double(frame) / frames : 0.0;
    switch (motion) {
    case EMotion::kTurntable:
        return float(kFullTurnDegrees * phase);
    case EMotion::kRock:
        return float(kRockDegrees * std::sin(2.0 * kPi * phase));
    case EMotion::kFlyIn:
        break;
    }
    return 0.0f;
}

float FlyInProgress(int frame, int frames) {
    if (frames <= 1)
        return 1.0f;
    const double t = std::clamp(double(frame) / (frames - 1), 0.0, 1.0);
    return float(1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t));  // cubic ease-out
}

CCameraPose Pose(EMotion motion, const CCameraPose& own, const C3DVec& centre, int frame, int frames) {
    if (motion == EMotion::kFlyIn) {
        const float distance = 1.0f + (kFlyInDistance - 1.0f) * (1.0f - FlyInProgress(frame, frames));
        return CCameraPose{centre + (own.position - centre) * distance, own.orientation};
    }
    const SbRotation orientation = own.orientation.ToSb() * CameraTurn(motion, frame, frames);
    return CCameraPose{TurnPoint(motion, own.position, centre, frame, frames), C3DRotation(orientation)};
}

C3DTransform TurnTransform(EMotion motion, const C3DTransform& own, const C3DVec& centre, int frame, int frames) {
    // The placement maps x to t + c + R S (x - c); a turn Q about the point p after it maps x
    // to p + Q (t + c - p) + Q R S (x - c): the rotation becomes R then Q, the translation
    // follows, scale and the placement's own centre stay.
    const SbRotation turn = CameraTurn(motion, frame, frames).inverse();
    C3DTransform turned = own;
    turned.rotation = C3DRotation(own.rotation.ToSb() * turn);
    SbVec3f offset;
    turn.multVec((own.translation + own.centre - centre).ToSb(), offset);
    turned.translation = centre + C3DVec(offset) - own.centre;
    return turned;
}

}  // namespace AnimationMotion
