// The spotlight handle's arithmetic: where a cone stands for its light, how it is aimed,
// and how a Spotlight drag swings it.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/SpotlightHandleMath.h"

namespace {

namespace M = SpotlightHandleMath;

constexpr float kPi = 3.14159265f;

void ExpectVec(const C3DVec& v, float x, float y, float z, float tolerance = 1e-4f) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

float Length(const C3DVec& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The direction the cone's tip points in once rotated.
C3DVec TipDirection(const C3DRotation& r) {
    SbVec3f tip;
    r.ToSb().multVec(SbVec3f(0, 1, 0), tip);
    return C3DVec(tip);
}

}  // namespace

// Pointer moves from (100, 100); window y grows downwards. A cone straight in front of the
// scene at (0, 0, 8) swings a quarter turn for 180 pixels, to the side or up and down.
TEST(SpotlightHandleMath, DragsOf180PixelsSwingAQuarterTurnTheWayThePointerWent) {
    struct Case {
        const char* name;
        int x, y;
        C3DVec expected;
    };
    const Case cases[] = {
        {"right", 280, 100, C3DVec(8, 0, 0)},
        {"left", -80, 100, C3DVec(-8, 0, 0)},
        {"down", 100, 280, C3DVec(0, -8, 0)},
        {"up", 100, -80, C3DVec(0, 8, 0)},
        {"half way right", 190, 100, C3DVec(8 * std::sin(kPi / 4), 0, 8 * std::cos(kPi / 4))},
        {"no movement", 100, 100, C3DVec(0, 0, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const C3DVec p = M::SwingHandle(C3DVec(0, 0, 8), 100, 100, c.x, c.y);
        ExpectVec(p, c.expected.x, c.expected.y, c.expected.z);
    }
}

TEST(SpotlightHandleMath, Dragging180PixelsRightPutsTheLightTenTimesFartherOutOnTheRight) {
    const C3DVec handle = M::SwingHandle(C3DVec(0, 0, 8), 0, 0, 180, 0);
    const C3DVec light = M::LightLocationForHandle(handle);
    ExpectVec(light, 80, 0, 0, 1e-3f);
    // The same direction as the cone, ten times as far.
    EXPECT_NEAR(Length(light), 10 * Length(handle), 1e-3f);
}

// The tool handles every mouse event, so a drag arrives as many small moves; they add up
// to the same swing as one big move.
TEST(SpotlightHandleMath, ManySmallMovesAddUpToOneLargeMove) {
    C3DVec p(-3, 6, 4.5f);
    for (int x = 0; x < 180; ++x)
        p = M::SwingHandle(p, x, 50, x + 1, 50);
    const C3DVec once = M::SwingHandle(C3DVec(-3, 6, 4.5f), 0, 50, 180, 50);
    ExpectVec(p, once.x, once.y, once.z, 1e-3f);
    ExpectVec(once, 4.5f, 6, 3);
}

TEST(SpotlightHandleMath, TheYawIsAppliedBeforeThePitchAndTheDistanceHolds) {
    // Right by a quarter turn, then down by a quarter turn: the front cone first goes to
    // +x, which the pitch about x leaves where it is.
    ExpectVec(M::SwingHandle(C3DVec(0, 0, 8), 0, 0, 180, 180), 8, 0, 0);
    // Dragging down brings the top of the scene to the front, so dragging up sends a cone
    // above the scene to the back.
    ExpectVec(M::SwingHandle(C3DVec(0, 8, 0), 0, 0, 0, -180), 0, 0, -8);
    ExpectVec(M::SwingHandle(C3DVec(0, 8, 0), 0, 0, 0, 180), 0, 0, 8);

    const C3DVec start(2, -5, 7);
    const C3DVec p = M::SwingHandle(start, 10, 20, 47, -13);
    EXPECT_NEAR(Length(p), Length(start), 1e-4f);
    EXPECT_FALSE(p == start);
}

TEST(SpotlightHandleMath, ConesStandEightUnitsOutOrSpreadOverTheBounds) {
    ExpectVec(M::HandlePositionForLight(C3DVec(0, 60, 45)), 0, 6.4f, 4.8f);
    const float distance = std::sqrt(30.0f * 30 + 60 * 60 + 45 * 45);
    ExpectVec(M::HandlePositionForLight(C3DVec(-30, 60, 45)), -30 * 8 / distance, 60 * 8 / distance,
              45 * 8 / distance);
    // A light on the centre has no direction: its cone stays on the centre.
    ExpectVec(M::HandlePositionForLight(C3DVec()), 0, 0, 0);

    // 0.8 of the box's width along the cone's direction.
    const C3DBox box(C3DVec(-5, -1, -1), C3DVec(15, 1, 1));
    ExpectVec(M::SpreadOverBounds(C3DVec(0, 3, 4), box), 0, 9.6f, 12.8f);
    ExpectVec(M::SpreadOverBounds(C3DVec(0, 0, 8), C3DBox(C3DVec(-5, -5, -5), C3DVec(5, 5, 5))), 0, 0, 8);
}

TEST(SpotlightHandleMath, AimedConesPointTheirTipAtTheCentre) {
    const C3DVec positions[] = {C3DVec(0, 8, 0), C3DVec(0, -8, 0), C3DVec(-3, 6, 4.5f),
                                C3DVec(8, 0, 0), C3DVec(0, 0, -8), C3DVec(1, 2, 3)};
    const C3DVec centres[] = {C3DVec(), C3DVec(1, 1, 1)};
    for (const C3DVec& centre : centres) {
        for (const C3DVec& p : positions) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
            const C3DVec tip = TipDirection(M::AimRotation(p, centre));
            const C3DVec want = M::UnitVector(centre - p);
            ExpectVec(tip, want.x, want.y, want.z, 1e-4f);
        }
    }
    // A cone on the centre itself keeps its own direction.
    ExpectVec(TipDirection(M::AimRotation(C3DVec(1, 1, 1), C3DVec(1, 1, 1))), 0, 1, 0);
}
