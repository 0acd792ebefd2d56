/*
 * Checks that lights and the camera turn their settings into Inventor node fields and into
 * byte-exact records. Expected records are put together by hand from a shared beginning plus the
 * object's own fields, then compared with what is written or fed to a fresh object. Reading must
 * leave the object with its node built, without a separate build call. Setters are tried both
 * before and after the nodes exist, since an existing node has to follow later changes.
 */
#include <gtest/gtest.h>

#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSpotLight.h>

#include "tests/scene/TestShapes.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DSpotLight.h"

namespace {
// Appends the beginning that the light and camera records share and returns the same buffer, so
// callers chain the remaining fields in stored order. A change to this layout affects each record
// test here.
CBytes& BaseBytes(CBytes& b, int version, const C3DColour& colour = C3DColour(1, 1, 1)) {
    return b.I(version)
        .V(0, 0, 0)
        .V(1, 1, 1)
        .F(0)
        .V(0, 0, 0)
        .V(0, 0, 0)
        .V(colour.r, colour.g, colour.b)
        .I(0)
        .I(0)
        .I(0)
        .S("");
}
}  // namespace

TEST(Floodlight, BuildFollowsTheLevel) {
    struct Case {
        int level;
        bool on;
        int intensity;
    };
    // Intensity is in percent: level 1 gives 25, which the node gets as 0.25. Level 9 is unknown
    // and lights up like level 2, yet GetLevel still returns 9.
    const Case cases[] = {{0, false, 0}, {1, true, 25}, {2, true, 40}, {3, true, 100}, {9, true, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        C3DDirectionalLight light(C3DVec(0, 0, -1));
        light.SetLevel(c.level);
        light.BuildNodes();
        EXPECT_EQ(light.GetOn() != 0, c.on);
        EXPECT_EQ(light.GetIntensity(), c.intensity);
        EXPECT_EQ(light.GetLevel(), c.level);
        EXPECT_EQ(light.LightNode()->on.getValue(), c.on);
        EXPECT_FLOAT_EQ(light.LightNode()->intensity.getValue(), c.intensity * 0.01f);
        EXPECT_EQ(light.LightNode()->direction.getValue(), SbVec3f(0, 0, -1));
    }
}

TEST(Floodlight, LevelsSwitchOnAndOff) {
    C3DDirectionalLight light;
    // Built before the level is set, the reverse of the test above: SetLevel has to update the
    // existing node too.
    light.BuildNodes();
    light.SetLevel(C3DDirectionalLight::kLevelOff);
    EXPECT_EQ(light.GetOn(), 0);
    EXPECT_EQ(light.GetIntensity(), 0);
    light.SetLevel(C3DDirectionalLight::kLevelDim);
    EXPECT_EQ(light.GetOn(), 1);
    EXPECT_EQ(light.GetIntensity(), 25);
    EXPECT_TRUE(light.LightNode()->on.getValue());
}

TEST(Floodlight, OldRecordsDeriveTheLevelFromTheIntensity) {
    // 60 belongs to no level and is read as level 2, the same as 40.
    const std::pair<int, int> cases[] = {{0, 0}, {25, 1}, {60, 2}, {40, 2}, {100, 3}};
    for (const auto& [intensity, level] : cases) {
        SCOPED_TRACE(intensity);
        CBytes b;
        BaseBytes(b, 5).I(1).I(intensity).V(0, 0, -1);
        C3DDirectionalLight light;
        EXPECT_EQ(ReadRecord(light, b.Get()), 0u);
        EXPECT_EQ(light.GetLevel(), level);
        EXPECT_NE(light.LightNode(), nullptr);  // rebuilt when read
    }
    // From version 7 on the level is stored.
    CBytes b;
    // The two values disagree on purpose: an intensity of 25 would mean level 1, but the stored
    // level 3 wins and raises the intensity to 100.
    BaseBytes(b, 7).I(1).I(25).V(0, 0, -1).I(3);
    C3DDirectionalLight light;
    EXPECT_EQ(ReadRecord(light, b.Get()), 0u);
    EXPECT_EQ(light.GetLevel(), 3);
    EXPECT_EQ(light.GetIntensity(), 100);
}

TEST(Spotlight, RecordAndNodes) {
    C3DSpotLight spot(C3DVec(-30, 60, 45), C3DVec(30, -60, -45));
    spot.SetColour(C3DColour(1, 0, 0));
    CBytes expected;
    // The record stores direction before position, while the constructor takes the position first.
    // Swapping the two would mirror the light through the origin.
    BaseBytes(expected, 12, C3DColour(1, 0, 0)).I(1).I(100).V(30, -60, -45).V(-30, 60, 45).F(1.7f);
    EXPECT_EQ(WriteRecord(spot), expected.Get());

    C3DSpotLight back;
    EXPECT_EQ(ReadRecord(back, expected.Get()), 0u);
    ASSERT_NE(back.LightNode(), nullptr);
    EXPECT_EQ(back.LightNode()->location.getValue(), SbVec3f(-30, 60, 45));
    EXPECT_EQ(back.LightNode()->color.getValue(), SbColor(1, 0, 0));
    EXPECT_FLOAT_EQ(back.LightNode()->cutOffAngle.getValue(), 1.7f);
    EXPECT_FLOAT_EQ(back.LightNode()->dropOffRate.getValue(), 1.0f);
}

TEST(Camera, LensPresets) {
    C3DCamera camera;
    camera.BuildNodes();
    // Angles are in radians, 0.785398 being 45 degrees. The preset of 0.1 must stay last, because
    // the unknown lens below is expected to keep that angle.
    const std::pair<int, float> presets[] = {{0, 0.785398f}, {1, 1.5f}, {2, 2.0f}, {3, 0.1f}};
    for (const auto& [lens, angle] : presets) {
        camera.SetLensType(lens);
        EXPECT_EQ(camera.GetLens(), lens);
        EXPECT_FLOAT_EQ(camera.GetHeightAngle(), angle);
        EXPECT_FLOAT_EQ(camera.CameraNode()->heightAngle.getValue(), angle);
    }
    camera.SetLensType(7);  // unknown: stored, angle kept
    EXPECT_EQ(camera.GetLens(), 7);
    EXPECT_FLOAT_EQ(camera.GetHeightAngle(), 0.1f);
}

TEST(Camera, CopyKeepsLensAndPlacementButNotTheTarget) {
    C3DCamera camera;
    camera.SetPosition(C3DVec(0, 0, 25));
    camera.SetOrientation(C3DRotation(C3DVec(0, 1, 0), 0.5f));
    camera.SetLensType(C3DCamera::kLensWideAngle);
    camera.SetName("cam");
    C3DCamera copy(camera);
    EXPECT_EQ(copy.GetPosition(), C3DVec(0, 0, 25));
    EXPECT_EQ(copy.GetOrientation(), camera.GetOrientation());
    EXPECT_EQ(copy.GetLens(), C3DCamera::kLensWideAngle);
    EXPECT_EQ(copy.GetTarget(), C3DVec());
    // The view vector stays zero although the copy stands at (0, 0, 25): copying does not work it
    // out from target and position.
    EXPECT_EQ(copy.GetViewVector(), C3DVec());
    EXPECT_EQ(copy.GetName(), "");
    EXPECT_EQ(copy.GetType(), kTypeCamera);
}

TEST(Camera, RecordIsByteExactAndRebuildsItsNode) {
    // No lens is chosen, yet the record carries 0.785398, so a new camera starts with the angle of
    // preset 0.
    C3DCamera camera;
    camera.SetPosition(C3DVec(0, 0, 25));
    camera.SetNearDistance(1);
    camera.SetFarDistance(500);
    CBytes expected;
    BaseBytes(expected, 12)
        .V(0, 0, 0)    // target
        .V(0, 0, -25)  // view vector = target - position
        .V(0, 0, 25)   // position
        .F(0)
        .V(0, 0, -1)  // orientation: angle, axis
        .I(0)         // reserved
        .F(1)
        .F(1)
        .F(500)
        .F(5)
        .F(0.785398f)
        .I(0);
    // The whole record is compared, so a field added, dropped or moved by the writer fails here.
    EXPECT_EQ(WriteRecord(camera), expected.Get());

    C3DCamera back;
    EXPECT_EQ(ReadRecord(back, expected.Get()), 0u);
    ASSERT_NE(back.CameraNode(), nullptr);
    EXPECT_EQ(back.CameraNode()->position.getValue(), SbVec3f(0, 0, 25));
    EXPECT_FLOAT_EQ(back.CameraNode()->farDistance.getValue(), 500);
}
