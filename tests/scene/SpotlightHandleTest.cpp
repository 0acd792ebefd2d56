// The spotlight handle on its own: its cones, their placement and aim, the active light,
// the edits it passes on to the lights, and the drags of the Spotlight tool.
#include <gtest/gtest.h>

#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSpotLight.h>
#include <Inventor/nodes/SoTransform.h>

#include <cmath>
#include <memory>
#include <vector>

#include "scene/C3DCamera.h"
#include "scene/C3DCone.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DSpotLightManipulator.h"
#include "scene/SpotlightHandleMath.h"

namespace {

// Each component is compared within an absolute tolerance, because the values come out of
// normalising and rotating in float. Light positions lie ten times farther out than their cones,
// so the drag test passes 1e-3 for them.
void ExpectVec(const C3DVec& v, const C3DVec& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(v.x, want.x, tolerance);
    EXPECT_NEAR(v.y, want.y, tolerance);
    EXPECT_NEAR(v.z, want.z, tolerance);
}

// The vector is taken by value, so Normalize, which works in place, changes this copy and leaves
// the caller's vector alone.
C3DVec Unit(C3DVec v) {
    v.Normalize();
    return v;
}

// Where the cone's tip points.
C3DVec TipDirection(const C3DSceneObject& cone) {
    SbVec3f tip;
    // An Inventor cone has its tip on +y in its own space, so turning (0, 1, 0) by the cone's
    // rotation gives the tip's direction in the scene. multVec writes the result to its second
    // argument.
    cone.GetTransform().rotation.ToSb().multVec(SbVec3f(0, 1, 0), tip);
    return C3DVec(tip);
}

void ExpectAimedAtCentre(const C3DSceneObject& cone) {
    // The centre is the origin here. A cone at (0, 6.4, 4.8) must point along (0, -0.8, -0.6).
    ExpectVec(TipDirection(cone), Unit(C3DVec() - cone.GetTransform().translation));
}

// Three lights as a new scene has them, and a built handle attached to them.
class SpotlightHandleTest : public testing::Test {
protected:
    void SetUp() override {
        const C3DVec locations[] = {C3DVec(-30, 60, 45), C3DVec(0, 60, 45), C3DVec(30, 60, 45)};
        const C3DColour colours[] = {C3DColour(1, 0, 0), C3DColour(0, 1, 0), C3DColour(0, 0, 1)};
        for (int i = 0; i < 3; ++i) {
            // The direction is the negated location, so each light shines at the origin. The drag
            // test relies on this when it expects the green light's direction to stay (0, -60,
            // -45).
            auto light = std::make_unique<C3DSpotLight>(locations[i], locations[i] * -1);
            light->BuildNodes();
            light->SetColour(colours[i]);
            lights.push_back(std::move(light));
        }
        // Lights are added after they have their colours, since the first test compares cone and
        // light colours without a refresh. The order of adding sets the index: 0 red, 1 green, 2
        // blue.
        for (const auto& light : lights)
            handle.AddLight(light.get());
        handle.BuildNodes();
    }

    C3DCone& Cone(int i) { return *handle.GetCone(i); }

    // The handle holds plain pointers to these lights. Members are destroyed in reverse order, so
    // keeping the lights declared before the handle lets them outlive it.
    std::vector<std::unique_ptr<C3DSpotLight>> lights;
    C3DSpotLightManipulator handle;
};

}  // namespace

TEST_F(SpotlightHandleTest, EachLightGetsAConeInItsColourEightUnitsOutPointingAtTheCentre) {
    ASSERT_EQ(handle.GetHandleCount(), 3);
    ASSERT_EQ(handle.GetLightCount(), 3);
    EXPECT_EQ(handle.GetType(), kTypeBase);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        C3DCone& cone = Cone(i);
        EXPECT_EQ(handle.GetLight(i), lights[size_t(i)].get());
        EXPECT_EQ(handle.GetHandle(i), &cone);
        EXPECT_TRUE(cone.IsBuilt());
        EXPECT_FLOAT_EQ(cone.GetBottomRadius(), 0.7f);
        EXPECT_FLOAT_EQ(cone.GetHeight(), 3.0f);
        EXPECT_EQ(cone.GetMaterial().diffuse, lights[size_t(i)]->GetColour());
        // Only the light's direction counts, not its distance. The green light at (0, 60, 45) is
        // 75 away, so its cone stands at (0, 60, 45) * 8 / 75 = (0, 6.4, 4.8).
        ExpectVec(cone.GetTransform().translation, Unit(lights[size_t(i)]->GetLocation()) * 8);
        ExpectAimedAtCentre(cone);
    }
    // No light is active until one is chosen, and indices outside 0 to 2 give null instead of a
    // light or cone.
    EXPECT_EQ(handle.GetActiveLight(), -1);
    EXPECT_EQ(handle.GetActiveSpotlight(), nullptr);
    EXPECT_EQ(handle.GetLight(3), nullptr);
    EXPECT_EQ(handle.GetHandle(-1), nullptr);
}

// The cones are seen through the handle's own camera and lit by its own light, both inside
// its subtree, after the standard object nodes.
TEST_F(SpotlightHandleTest, TheSubtreeCarriesItsOwnCameraAndLightBeforeTheCones) {
    SoSeparator* root = handle.RootNode();
    ASSERT_NE(root, nullptr);
    // The material node is taken as the last of the standard nodes, so the positions below are
    // counted from it and don't depend on how many nodes precede it. Camera and light must come
    // ahead of the cones because Inventor applies them to what is traversed afterwards.
    const int standard = root->findChild(handle.MaterialNode()) + 1;
    ASSERT_EQ(root->getNumChildren(), standard + 2 + 3);
    EXPECT_EQ(root->getChild(standard), handle.GetHandleCamera().GetRootNode());
    EXPECT_EQ(root->getChild(standard + 1), handle.GetHandleLight().GetRootNode());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(root->getChild(standard + 2 + i), Cone(i).RootNode());

    const C3DCamera& camera = handle.GetHandleCamera();
    ExpectVec(C3DVec(camera.CameraNode()->position.getValue()), C3DVec(0, 0, 25));
    EXPECT_FLOAT_EQ(camera.CameraNode()->nearDistance.getValue(), 1.0f);
    EXPECT_FLOAT_EQ(camera.CameraNode()->farDistance.getValue(), 500.0f);
    const C3DDirectionalLight& light = handle.GetHandleLight();
    EXPECT_EQ(light.GetLevel(), C3DDirectionalLight::kLevelBright);
    EXPECT_TRUE(light.LightNode()->on.getValue());
    EXPECT_FLOAT_EQ(light.LightNode()->intensity.getValue(), 1.0f);
    // The light shines along -z, the way the camera looks from z = 25 by default, so the cones are
    // lit from the viewer's side.
    ExpectVec(C3DVec(light.LightNode()->direction.getValue()), C3DVec(0, 0, -1));

    // A light added to a built handle shows its cone at once.
    C3DSpotLight extra(C3DVec(0, -10, 0), C3DVec(0, 1, 0));
    extra.BuildNodes();
    handle.AddLight(&extra);
    ASSERT_EQ(root->getNumChildren(), standard + 2 + 4);
    // Camera and light take two places and the first three cones three more, so the fourth cone
    // lands at standard + 5.
    EXPECT_EQ(root->getChild(standard + 5), handle.GetCone(3)->RootNode());
}

TEST_F(SpotlightHandleTest, BoundsSpreadTheConesOverMostOfTheWorkingWidth) {
    handle.SetBounds(C3DBox(C3DVec(-10, -1, -1), C3DVec(10, 1, 1)));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The box is 20 wide in x, and 0.8 of that is 16. The small height and depth of 2 play no
        // part.
        ExpectVec(Cone(i).GetTransform().translation, Unit(lights[size_t(i)]->GetLocation()) * 16);
        ExpectAimedAtCentre(Cone(i));
    }
}

// A refresh reads the lights and leaves them where they are.
TEST_F(SpotlightHandleTest, RefreshingPutsTheConesWhereTheLightsAreNow) {
    lights[1]->SetLocation(C3DVec(0, 0, -20));
    lights[1]->SetColour(C3DColour(1, 1, 0));
    // The flag is cleared after the lights are edited, so finding it set further down shows that
    // the refresh set it.
    handle.SetChanged(false);
    handle.RefreshFromLights();
    ExpectVec(Cone(1).GetTransform().translation, C3DVec(0, 0, -8));
    ExpectAimedAtCentre(Cone(1));
    EXPECT_EQ(Cone(1).GetMaterial().diffuse, C3DColour(1, 1, 0));
    EXPECT_EQ(Cone(1).MaterialNode()->diffuseColor[0], SbColor(1, 1, 0));
    EXPECT_TRUE(handle.IsChanged());
    // The cone keeps a direction but not the light's distance. Writing the cone back at ten times
    // its position would push this light from -20 to -80, so a refresh must go one way.
    ExpectVec(lights[1]->GetLocation(), C3DVec(0, 0, -20));
    ExpectVec(lights[0]->GetLocation(), C3DVec(-30, 60, 45));
}

TEST_F(SpotlightHandleTest, TheActiveLightsConeIsTheOnlySelectedOne) {
    struct Case {
        int index;
        int active;  // what GetActiveLight reports
    };
    const Case cases[] = {{2, 2}, {0, 0}, {1, 1}, {3, -1}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Cone 0 is selected up front so that every case except index 0 has a selection to clear,
        // including the invalid indices 3 and -1, which must leave nothing selected and no active
        // light.
        Cone(0).Select();
        handle.SetActiveLight(c.index);
        EXPECT_EQ(handle.GetActiveLight(), c.active);
        EXPECT_EQ(handle.GetActiveSpotlight(), c.active >= 0 ? lights[size_t(c.active)].get() : nullptr);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Cone(i).IsSelected(), i == c.active) << "cone " << i;
    }
}

TEST_F(SpotlightHandleTest, IntensityAndColourGoToTheLightsOfTheSelectedCones) {
    Cone(0).Select();
    Cone(2).Select();
    // No light is active here, so the cones' selection alone decides which lights are edited.
    // Intensity is a percentage on the light and a fraction on its node: 35 becomes 0.35.
    handle.SetSelectedIntensity(35);
    handle.SetSelectedColour(C3DColour(0.5f, 0.25f, 1));
    for (int i : {0, 2}) {
        EXPECT_EQ(lights[size_t(i)]->GetIntensity(), 35);
        EXPECT_FLOAT_EQ(lights[size_t(i)]->LightNode()->intensity.getValue(), 0.35f);
        EXPECT_EQ(lights[size_t(i)]->GetColour(), C3DColour(0.5f, 0.25f, 1));
        EXPECT_EQ(Cone(i).GetMaterial().diffuse, C3DColour(0.5f, 0.25f, 1));
    }
    EXPECT_EQ(lights[1]->GetIntensity(), 100);
    EXPECT_EQ(lights[1]->GetColour(), C3DColour(0, 1, 0));
    EXPECT_EQ(Cone(1).GetMaterial().diffuse, C3DColour(0, 1, 0));
}

// The colour panel edits the active light even while its cone is not selected (a press
// off the selection clears it until the release picks again).
TEST_F(SpotlightHandleTest, TheActiveLightTakesTheColourPanelsColour) {
    // With no active light there is nothing to colour, and the call reports that by returning
    // false.
    EXPECT_FALSE(handle.SetActiveLightColour(C3DColour(1, 1, 1)));
    handle.SetActiveLight(1);
    Cone(1).Deselect();
    EXPECT_TRUE(handle.SetActiveLightColour(C3DColour(1, 0.5f, 0)));
    EXPECT_EQ(lights[1]->GetColour(), C3DColour(1, 0.5f, 0));
    EXPECT_EQ(Cone(1).GetMaterial().diffuse, C3DColour(1, 0.5f, 0));
    EXPECT_EQ(lights[0]->GetColour(), C3DColour(1, 0, 0));
}

TEST_F(SpotlightHandleTest, OnlyAConesRootBelongsToItsLight) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(handle.FindHandle(Cone(i).RootNode()), i);
        EXPECT_TRUE(handle.OwnsHandle(Cone(i).RootNode()));
        EXPECT_EQ(handle.GetLightForNode(Cone(i).RootNode()), lights[size_t(i)].get());
    }
    // The shape and material inside a cone count as strangers too, so a caller has to pass the
    // cone's root node. A null node is accepted and simply matches nothing.
    const SoNode* strangers[] = {nullptr, handle.RootNode(), Cone(0).ConeNode(), Cone(0).MaterialNode(),
                                 handle.GetHandleCamera().GetRootNode()};
    for (const SoNode* node : strangers) {
        EXPECT_EQ(handle.FindHandle(node), -1);
        EXPECT_FALSE(handle.OwnsHandle(node));
        EXPECT_EQ(handle.GetLightForNode(node), nullptr);
    }
}

// The green light's cone stands above the front of the scene at (0, 6.4, 4.8).
TEST_F(SpotlightHandleTest, Dragging180PixelsRightSwingsTheConeAQuarterTurnAndMovesItsLight) {
    const C3DVec moved = handle.DragHandle(1, 300, 200, 480, 200);
    // 480 - 300 = 180 pixels is a quarter turn about y: the 4.8 in z moves to x and the height of
    // 6.4 stays.
    ExpectVec(moved, C3DVec(4.8f, 6.4f, 0));
    ExpectVec(Cone(1).GetTransform().translation, C3DVec(4.8f, 6.4f, 0));
    EXPECT_NEAR(Cone(1).TransformNode()->translation.getValue()[0], 4.8f, 1e-4f);
    ExpectAimedAtCentre(Cone(1));
    // The light goes to ten times the cone's position. Its earlier distance of 75 is not kept; it
    // now stands 80 away.
    ExpectVec(lights[1]->GetLocation(), C3DVec(48, 64, 0), 1e-3f);
    ExpectVec(C3DVec(lights[1]->LightNode()->location.getValue()), C3DVec(48, 64, 0), 1e-3f);
    // Its direction is the light's own business.
    ExpectVec(lights[1]->GetDirection(), C3DVec(0, -60, -45));
    // The other lights stay.
    ExpectVec(lights[0]->GetLocation(), C3DVec(-30, 60, 45));
    ExpectVec(lights[2]->GetLocation(), C3DVec(30, 60, 45));
    // Nothing to drag.
    ExpectVec(handle.DragHandle(5, 0, 0, 180, 0), C3DVec());
}

TEST_F(SpotlightHandleTest, UpdatingPlacesTheLightsOfChangedConesOnly) {
    C3DTransform moved = Cone(0).GetTransform();
    moved.translation = C3DVec(0, 0, 6);
    Cone(0).SetTransform(moved);
    Cone(0).SetChanged(true);
    Cone(2).SetTranslation(C3DVec(0, -6, 0));  // not marked changed
    handle.GetHandleCamera().SetPosition(C3DVec(5, 5, 5));

    handle.UpdateNodes();
    // The factor of ten applies to the cone's actual position, so 6 units out gives 60; the cone
    // is not first moved back to 8. Its rotation still belonged to the old place, so the update
    // must aim it again.
    ExpectVec(lights[0]->GetLocation(), C3DVec(0, 0, 60));
    ExpectAimedAtCentre(Cone(0));
    EXPECT_FALSE(Cone(0).IsChanged());
    // Had cone 2 been treated as changed, its light would now be at (0, -60, 0).
    ExpectVec(lights[2]->GetLocation(), C3DVec(30, 60, 45));
    // The handle's view is fixed.
    ExpectVec(handle.GetHandleCamera().GetPosition(), C3DVec(0, 0, 25));
}

TEST_F(SpotlightHandleTest, ACopyHasItsOwnConesButTheSameLights) {
    handle.SetActiveLight(2);
    std::unique_ptr<C3DBase> clone = handle.Clone();
    auto* copy = dynamic_cast<C3DSpotLightManipulator*>(clone.get());
    ASSERT_NE(copy, nullptr);
    // A copy starts without scene nodes, so the loop below compares stored transforms, and its
    // cones can be looked up by node only after BuildNodes.
    EXPECT_FALSE(copy->IsBuilt());
    ASSERT_EQ(copy->GetHandleCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(copy->GetCone(i), handle.GetCone(i));
        EXPECT_EQ(copy->GetLight(i), handle.GetLight(i));
        ExpectVec(copy->GetCone(i)->GetTransform().translation, Cone(i).GetTransform().translation);
    }
    copy->BuildNodes();
    EXPECT_TRUE(copy->GetCone(0)->IsBuilt());
    EXPECT_EQ(copy->FindHandle(copy->GetCone(1)->RootNode()), 1);
    // Lookup goes by node identity, so the original's cone is unknown to the copy although both
    // stand at the same place.
    EXPECT_EQ(copy->FindHandle(Cone(1).RootNode()), -1);
}
