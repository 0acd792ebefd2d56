// The tools' mappings from pixels to new positions, distances, sizes, depths and camera
// moves.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scene/C3DBase.h"
#include "scene/C3DCamera.h"
#include "scene/C3DScene.h"
#include "viewlogic/ToolMath.h"

namespace {

using namespace ToolMath;

void ExpectVec(const C3DVec& actual, const C3DVec& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(ToolMath, TheMoveToolHoldsTheOtherCoordinateOfAConstrainedAxis) {
    const C3DVec current(1, 2, 3);
    const C3DVec target(5, 7, 3);
    ExpectVec(ConstrainedMove(current, target, kAxisFree), target);
    ExpectVec(ConstrainedMove(current, target, kAxisHorizontal), C3DVec(5, 2, 3));
    ExpectVec(ConstrainedMove(current, target, kAxisVertical), C3DVec(1, 7, 3));
    ExpectVec(ConstrainedMove(current, target, kAxisUndecided), current);
}

TEST(ToolMath, DistanceBringsTheObjectATenthNearerPerPixelDown) {
    const C3DVec at(1, 2, 3);
    ExpectVec(DistanceMove(at, 100, 110), C3DVec(1, 2, 4));    // ten pixels down: nearer (+z)
    ExpectVec(DistanceMove(at, 100, 95), C3DVec(1, 2, 2.5f));  // five up: away
    ExpectVec(DistanceMove(at, 100, 100), at);
}

TEST(ToolMath, ResizeLimitsFollowTheModelScaleOfImportedModelsOnly) {
    const CResizeLimits plain = ResizeLimits(kTypeCube, 3.0f);
    EXPECT_FLOAT_EQ(plain.minimum, 0.01f);
    EXPECT_FLOAT_EQ(plain.maximum, 2.5f);
    EXPECT_FLOAT_EQ(ResizeFactor(kTypeText, 3.0f), 1.0f);
    const CResizeLimits model = ResizeLimits(kTypeVRML, 0.5f);
    EXPECT_FLOAT_EQ(model.minimum, 0.5f * 0.01f * 20);
    EXPECT_FLOAT_EQ(model.maximum, 0.5f * 2.5f * 20);
    EXPECT_FLOAT_EQ(ResizeFactor(kTypeVRML, 0.5f), 0.5f);
}

TEST(ToolMath, ResizeWithoutShiftGrowsAllAxesAlikeWhenMovingUp) {
    const CResizeLimits limits;
    ExpectVec(ResizeUniform(C3DVec(1, 2, 3), 10, 1.0f, limits), C3DVec(1.1f, 2.1f, 3.1f));
    ExpectVec(ResizeUniform(C3DVec(1, 2, 3), -10, 1.0f, limits), C3DVec(0.9f, 1.9f, 2.9f));
    // An imported model moves by its model scale per pixel.
    ExpectVec(ResizeUniform(C3DVec(1, 1, 1), 10, 0.5f, limits), C3DVec(1.05f, 1.05f, 1.05f));
}

TEST(ToolMath, ResizeWithoutShiftStopsAtTheMinimum) {
    const CResizeLimits limits;
    const C3DVec minimum(0.01f, 0.01f, 0.01f);
    // At the minimum, dragging down changes nothing; dragging up grows all three equally.
    ExpectVec(ResizeUniform(minimum, -30, 1.0f, limits), minimum);
    ExpectVec(ResizeUniform(minimum, 5, 1.0f, limits), C3DVec(0.06f, 0.06f, 0.06f));
    // Falling below the minimum in x puts every axis at the minimum.
    ExpectVec(ResizeUniform(C3DVec(0.05f, 1, 1), -10, 1.0f, limits), minimum);
    // Only y or z falling below: that axis is raised, the others keep their change.
    ExpectVec(ResizeUniform(C3DVec(1, 0.05f, 1), -10, 1.0f, limits), C3DVec(0.9f, 0.01f, 0.9f));
    // Below the minimum already (an object made small elsewhere): no further shrinking.
    ExpectVec(ResizeUniform(C3DVec(0.005f, 1, 1), -10, 1.0f, limits), C3DVec(0.005f, 1, 1));
    ExpectVec(ResizeUniform(C3DVec(0.005f, 1, 1), 0, 1.0f, limits), C3DVec(0.005f, 1, 1));
}

TEST(ToolMath, ResizeWithShiftChangesWidthAndHeightIndependently) {
    const CResizeLimits limits;
    // Moving right (negative horizontal delta) narrows, moving up heightens; depth stays.
    ExpectVec(ResizeIndependent(C3DVec(1, 1, 1), -20, 30, 1.0f, limits), C3DVec(0.8f, 1.3f, 1));
    // Neither falls below the minimum.
    ExpectVec(ResizeIndependent(C3DVec(0.1f, 1, 1), -50, -200, 1.0f, limits), C3DVec(0.01f, 0.01f, 1));
    // A single event grows by at most the maximum.
    ExpectVec(ResizeIndependent(C3DVec(1, 1, 1), 1000, 260, 1.0f, limits), C3DVec(3.5f, 3.5f, 1));
}

TEST(ToolMath, ExtrudeDeepensByMovingUp) {
    const CResizeLimits limits;
    ExpectVec(ExtrudeScale(C3DVec(1, 2, 3), 50, 1.0f, limits), C3DVec(1, 2, 3.5f));
    ExpectVec(ExtrudeScale(C3DVec(1, 2, 0.1f), -50, 1.0f, limits), C3DVec(1, 2, 0.01f));
    // Text: one depth step per pixel, either way.
    EXPECT_EQ(ExtrudeDepth(10, 7), 17);
    EXPECT_EQ(ExtrudeDepth(10, -3), 7);
}

TEST(ToolMath, SceneMoveMakesTheSceneFollowThePointer) {
    // Pointer right (negative delta): camera left. Pointer down: camera up.
    ExpectVec(SceneMoveOffset(-20, 0, kAxisFree), C3DVec(-1, 0, 0));
    ExpectVec(SceneMoveOffset(0, -20, kAxisFree), C3DVec(0, 1, 0));
    ExpectVec(SceneMoveOffset(10, 40, kAxisFree), C3DVec(0.5f, -2, 0));
    ExpectVec(SceneMoveOffset(10, 40, kAxisHorizontal), C3DVec(0.5f, 0, 0));
    ExpectVec(SceneMoveOffset(10, 40, kAxisVertical), C3DVec(0, -2, 0));
    ExpectVec(SceneMoveOffset(10, 40, kAxisUndecided), C3DVec(0, 0, 0));
}

TEST(ToolMath, SceneDistanceGoesByDirectionOnly) {
    EXPECT_TRUE(SceneDistanceZoomsIn(100, 101));
    EXPECT_TRUE(SceneDistanceZoomsIn(100, 300));
    EXPECT_FALSE(SceneDistanceZoomsIn(100, 99));
    EXPECT_FALSE(SceneDistanceZoomsIn(100, 100));  // sideways counts as upward
}

TEST(ToolMath, RotateTurnsAboutTheViewAxisWithTheRightButton) {
    EXPECT_EQ(RotateAxis(true), kAxisSpecial);
    EXPECT_EQ(RotateAxis(false), kAxisFree);
}

// With the normal lens every downward event brings the camera one step (1 / lens factor)
// nearer until the zoom-step limit; after that downward events do nothing, and an upward
// one moves it back out.
TEST(ToolMath, SceneDistanceStopsAtTheZoomLimitWithTheNormalLens) {
    C3DScene scene;
    C3DCamera& camera = *scene.GetCamera();
    const float k = camera.GetHeightAngle();
    ASSERT_NEAR(k, 0.785398f, 1e-6f);
    const float step = 1.0f / k;
    std::vector<float> zs{camera.GetPosition().z};
    for (int event = 0; event < 60; ++event) {
        StepSceneDistance(scene, 100 + event, 101 + event);
        zs.push_back(camera.GetPosition().z);
    }
    int moves = 0;
    for (size_t i = 1; i < zs.size(); ++i) {
        const float dz = zs[i] - zs[i - 1];
        if (dz == 0)
            continue;
        EXPECT_EQ(size_t(moves + 1), i) << "the camera moved again after stopping";
        EXPECT_NEAR(dz, -step, 1e-4f);
        ++moves;
    }
    EXPECT_EQ(moves, 31);
    StepSceneDistance(scene, 200, 150);
    EXPECT_NEAR(camera.GetPosition().z - zs.back(), step, 1e-4f);
}

}  // namespace
