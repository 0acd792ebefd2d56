// The edge cases of the scene's arithmetic that the scene itself rarely reaches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scene/C3DBase.h"
#include "scene/SceneMath.h"

TEST(SceneMath, GroundPlanePoint) {
    struct Case {
        C3DVec n, f;
        C3DVec expected;
    };
    const Case cases[] = {
        {C3DVec(0, 0, 10), C3DVec(0, 0, -10), C3DVec(0, 0, 3)},
        {C3DVec(1, 2, 4), C3DVec(3, 6, -4), C3DVec(2, 4, 3)},
        // A ray parallel to the plane never meets it: the point under the near end.
        {C3DVec(5, 6, 2), C3DVec(9, 9, 2), C3DVec(5, 6, 3)},
    };
    for (const Case& c : cases) {
        const C3DVec p = SceneMath::PointOnGroundPlane(c.n, c.f, 3);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
        EXPECT_FLOAT_EQ(p.z, c.expected.z);
    }
}

TEST(SceneMath, NormaliseFactorNeedsAnExtent) {
    EXPECT_FLOAT_EQ(SceneMath::NormaliseFactor(C3DBox(C3DVec(0, 0, 0), C3DVec(2, 1, 0.5f)), kTypeCube), 3.5f);
    EXPECT_FLOAT_EQ(SceneMath::NormaliseFactor(C3DBox(C3DVec(-1, 0, 0), C3DVec(1, 1, 0)), kTypeVRML), 6.5f);
    EXPECT_EQ(SceneMath::NormaliseFactor(C3DBox(C3DVec(1, 1, 1), C3DVec(1, 1, 1)), kTypeCube), 0);
    // An empty bounding box (minimum above maximum).
    EXPECT_EQ(SceneMath::NormaliseFactor(C3DBox(C3DVec(1, 1, 1), C3DVec(-1, -1, -1)), kTypeText), 0);
}

TEST(SceneMath, ZoomNeedsAPositiveHeightAngle) {
    EXPECT_FALSE(SceneMath::ZoomInMove(5, 0).allowed);
    EXPECT_FALSE(SceneMath::ZoomOutMove(5, -1).allowed);
    const SceneMath::ZoomMove tele = SceneMath::ZoomInMove(5, 0.1f);
    EXPECT_TRUE(tele.allowed);
    EXPECT_EQ(tele.steps, -10);
}

TEST(SceneMath, ProgressRoundsToTheNearestPercent) {
    EXPECT_EQ(SceneMath::ProgressPercent(1, 3), 33);
    EXPECT_EQ(SceneMath::ProgressPercent(2, 3), 67);
    EXPECT_EQ(SceneMath::ProgressPercent(3, 0), 100);
}

// Changing the lens keeps the framing; a damaged file's angles may be any finite floats,
// and no product of them may put the camera at infinity.
TEST(SceneMath, FramedCameraZStaysFinite) {
    const float big = std::numeric_limits<float>::max();
    const struct {
        float z, k0, k1, expected;
    } cases[] = {
        {30, 0.5f, 0.25f, 60},
        {30, 0.5f, 0.5f, 30},
        {30, 0.5f, 0, 30},            // no new angle
        {1e30f, 1e30f, 0.5f, 1e30f},  // beyond the float range
        {big, 2, 1, big},
        {-big, 2, 1, -big},
    };
    for (const auto& c : cases) {
        const float z = SceneMath::FramedCameraZ(c.z, c.k0, c.k1);
        EXPECT_TRUE(std::isfinite(z)) << c.z << " " << c.k0 << " " << c.k1;
        EXPECT_FLOAT_EQ(z, c.expected);
    }
}
