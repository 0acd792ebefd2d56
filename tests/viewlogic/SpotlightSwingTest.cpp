// The Spotlight tool's drag, event by event as the tool processes it: the cone swings
// around the centre at its distance and its light follows ten times as far out.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/C3DCone.h"
#include "scene/C3DScene.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DSpotLightManipulator.h"

namespace {

float Length(const C3DVec& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void ExpectNear(const C3DVec& actual, const C3DVec& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SpotlightSwing : public ::testing::Test {
protected:
    void SetUp() override {
        scene.AttachSpotlightHandle(C3DScene::CreateSpotlightHandle());
        handle = dynamic_cast<C3DSpotLightManipulator*>(scene.GetSpotlightHandle());
        ASSERT_NE(handle, nullptr);
        ASSERT_EQ(handle->GetHandleCount(), 3);
    }

    // A drag of `steps` events of (dx, dy) pixels each, from (100, 100).
    void Drag(int index, int steps, int dx, int dy) {
        int x = 100, y = 100;
        for (int i = 0; i < steps; ++i) {
            handle->DragHandle(index, x, y, x + dx, y + dy);
            x += dx;
            y += dy;
        }
    }

    C3DScene scene;
    C3DSpotLightManipulator* handle = nullptr;
};

TEST_F(SpotlightSwing, OneHundredEightyPixelsRightSwingANinetyDegreeTurnAboutTheVerticalAxis) {
    for (int index = 0; index < 3; ++index) {
        const C3DVec before = handle->GetCone(index)->GetTransform().translation;
        Drag(index, 18, 10, 0);
        const C3DVec after = handle->GetCone(index)->GetTransform().translation;
        // Turned right by a quarter: what was in front (+z) is now on the right (+x).
        ExpectNear(after, C3DVec(before.z, before.y, -before.x), 1e-3f);
        EXPECT_NEAR(Length(after), Length(before), 1e-3f);
        // The light stands on the same line, ten times as far out.
        ExpectNear(handle->GetLight(index)->GetLocation(), after * 10.0f, 1e-2f);
    }
}

TEST_F(SpotlightSwing, DraggingDownSwingsTheConeDownAtTheSameDistance) {
    handle->MoveHandle(0, C3DVec(0, 0, 8));
    Drag(0, 9, 0, 10);  // 90 pixels down: 45 degrees
    const float half = 8.0f * std::sqrt(0.5f);
    ExpectNear(handle->GetCone(0)->GetTransform().translation, C3DVec(0, -half, half), 1e-3f);
}

TEST_F(SpotlightSwing, ManySmallEventsAddUpToOneLargeOne) {
    handle->MoveHandle(1, C3DVec(3, 2, 7));
    handle->MoveHandle(2, C3DVec(3, 2, 7));
    Drag(1, 40, -3, 0);
    Drag(2, 1, -120, 0);
    ExpectNear(handle->GetCone(1)->GetTransform().translation, handle->GetCone(2)->GetTransform().translation, 1e-3f);
}

}  // namespace
