// The spotlight handle as drawn: in spotlight mode the scene shows one lit cone per light,
// in the light's colour, where the handle's own camera sees it, even with every light of
// the scene off and the scene's camera somewhere else; outside spotlight mode it is gone.
#include <gtest/gtest.h>

#include <Inventor/SbViewVolume.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSelection.h>

#include <memory>

#include "tests/scene/SceneTestDoubles.h"
#include "scene/C3DCamera.h"
#include "scene/C3DCone.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DSpotLightManipulator.h"
#include "scene/SceneLibrary.h"

namespace {

constexpr int kSize = 200;  // pixels, square

// Where the cone's centre appears, pixels with y counted from the bottom.
struct Pixel {
    int x, y;
};
Pixel ConePixel(const C3DSpotLightManipulator& handle, int index) {
    const SbViewVolume volume = handle.GetHandleCamera().CameraNode()->getViewVolume(1.0f);
    SbVec3f screen;
    volume.projectToScreen(handle.GetCone(index)->GetTransform().translation.ToSb(), screen);
    return Pixel{int(screen[0] * kSize), int(screen[1] * kSize)};
}

float Channel(const SbColor& c, int i) {
    return c[i];
}

class SpotlightHandleRender : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitSceneLibrary());
        renderer.BuildGraph(scene);
        auto owned = std::make_unique<C3DSpotLightManipulator>();
        handle = owned.get();
        scene.AttachSpotlightHandle(std::move(owned));
        // Nothing of the scene's own lighting or view reaches the cones.
        scene.SetFloodlightLevel(C3DDirectionalLight::kLevelOff);
        for (const auto& light : scene.GetLights())
            light->SetOn(0);
        scene.GetCamera()->SetPosition(C3DVec(60, -40, -30));
    }

    CSnapshot Render() { return CSnapshot(renderer.GetRoot(), kSize, kSize, SbColor(0, 0, 0)); }

    C3DScene scene;
    C3DSceneRenderer renderer;
    C3DSpotLightManipulator* handle = nullptr;
};

}  // namespace

TEST_F(SpotlightHandleRender, EachConeShowsLitInItsLightsColour) {
    scene.SetSpotlightMode(1);
    const CSnapshot shot = Render();
    ASSERT_TRUE(shot.Ok()) << "offscreen render failed";
    // Red, green and blue lights: channel i is the light's own.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Pixel p = ConePixel(*handle, i);
        ASSERT_GE(p.x, 0);
        ASSERT_LT(p.y, kSize);
        const SbColor c = shot.At(p.x, p.y);
        EXPECT_GT(Channel(c, i), 0.3f) << c[0] << " " << c[1] << " " << c[2];
        for (int other = 0; other < 3; ++other) {
            if (other != i) {
                EXPECT_LT(Channel(c, other), Channel(c, i) * 0.3f) << "channel " << other;
            }
        }
    }
    // Between the cones the picture stays empty.
    EXPECT_EQ(shot.At(kSize / 2, kSize / 2), SbColor(0, 0, 0));
}

TEST_F(SpotlightHandleRender, ADraggedConeShowsWhereItWent) {
    scene.SetSpotlightMode(1);
    const Pixel before = ConePixel(*handle, 1);
    handle->DragHandle(1, 0, 0, 180, 0);
    const Pixel after = ConePixel(*handle, 1);
    ASSERT_GT(after.x - before.x, 20);
    const CSnapshot shot = Render();
    ASSERT_TRUE(shot.Ok());
    EXPECT_GT(shot.At(after.x, after.y)[1], 0.3f);
    EXPECT_EQ(shot.At(before.x, before.y), SbColor(0, 0, 0));
}

TEST_F(SpotlightHandleRender, OutsideSpotlightModeNoConeIsDrawn) {
    scene.SetSpotlightMode(1);
    scene.SetSpotlightMode(0);
    const CSnapshot shot = Render();
    ASSERT_TRUE(shot.Ok());
    for (int i = 0; i < 3; ++i) {
        const Pixel p = ConePixel(*handle, i);
        EXPECT_EQ(shot.At(p.x, p.y), SbColor(0, 0, 0)) << "cone " << i;
    }
}
