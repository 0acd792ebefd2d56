// The spotlight handle in its scene: spotlight mode, selection and picking of its cones,
// and the scene record that stores the handle with references to the scene's lights.
#include <gtest/gtest.h>

#include <Inventor/SbViewVolume.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoPickStyle.h>
#include <Inventor/nodes/SoSelection.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "tests/scene/TestShapes.h"
#include "scene/C3DCamera.h"
#include "scene/C3DCone.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DSpotLightManipulator.h"

namespace {

constexpr int kViewSize = 200;  // pixels, square

void ExpectVec(const C3DVec& v, const C3DVec& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(v.x, want.x, tolerance);
    EXPECT_NEAR(v.y, want.y, tolerance);
    EXPECT_NEAR(v.z, want.z, tolerance);
}

C3DSpotLightManipulator* AttachHandle(C3DScene& scene) {
    auto handle = std::make_unique<C3DSpotLightManipulator>();
    C3DSpotLightManipulator* kept = handle.get();
    scene.AttachSpotlightHandle(std::move(handle));
    return kept;
}

C3DSpotLightManipulator* HandleOf(const C3DScene& scene) {
    ISpotlightHandle* handle = scene.GetSpotlightHandle();
    return handle ? dynamic_cast<C3DSpotLightManipulator*>(&handle->Object()) : nullptr;
}

C3DSceneObject* AddBuiltBox(C3DScene& scene) {
    auto box = std::make_unique<CTestBoxObject>();
    box->BuildNodes();
    return scene.AddObject(std::move(box));
}

std::vector<uint8_t> Write(C3DScene& scene) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    scene.Serialize(ar);
    return bytes;
}

void Read(C3DScene& scene, const std::vector<uint8_t>& bytes) {
    CArchive ar(CArchive::kLoad, bytes);
    scene.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
}

// The scene record laid out field by field, with the given handle (whose lights may or
// may not be the scene's) in the handle's place.
std::vector<uint8_t> WriteWithHandle(C3DScene& scene, C3DSpotLightManipulator& handle) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    ar << int32_t(12);
    C3DBox bounds = scene.GetBounds();
    bounds.Serialize(ar);
    scene.GetCamera()->Serialize(ar);
    scene.GetFloodlight()->Serialize(ar);
    C3DColour backdrop = scene.GetBackgroundColour();
    backdrop.Serialize(ar);
    ar << int32_t(scene.GetLights().size());
    for (const auto& light : scene.GetLights())
        ar.WriteObject(light.get());
    ar << int32_t(0);  // objects
    ar.WriteObject(&handle);
    ar << int32_t(1) << int32_t(0);  // handle present, no backdrop
    return bytes;
}

// Where a cone appears through the handle's camera, in window pixels (y downwards).
struct Pixel {
    int x, y;
};
Pixel ConePixel(const C3DSpotLightManipulator& handle, int index) {
    const SbViewVolume volume = handle.GetHandleCamera().CameraNode()->getViewVolume(1.0f);
    SbVec3f screen;
    volume.projectToScreen(handle.GetCone(index)->GetTransform().translation.ToSb(), screen);
    return Pixel{int(screen[0] * kViewSize), int((1 - screen[1]) * kViewSize)};
}

}  // namespace

TEST(SpotlightHandleScene, AHandleIsRegisteredUnderItsClassNameAndLearnsEveryLight) {
    std::unique_ptr<ISpotlightHandle> made = C3DScene::CreateSpotlightHandle();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<C3DSpotLightManipulator*>(&made->Object()), nullptr);

    C3DScene scene;
    C3DSpotLightManipulator* handle = AttachHandle(scene);
    EXPECT_TRUE(scene.IsHandlePresent());
    EXPECT_TRUE(handle->IsBuilt());
    ASSERT_EQ(handle->GetLightCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(handle->GetLight(i), scene.GetLights()[size_t(i)].get());
    // The scene's working volume is 10 wide: the cones stand 8 out.
    ExpectVec(handle->GetCone(1)->GetTransform().translation, C3DVec(0, 6.4f, 4.8f));
}

TEST(SpotlightHandleScene, SpotlightModeShowsTheConesAtIndexTwoAndLeavingRestores) {
    C3DScene scene;
    C3DSceneRenderer renderer;
    renderer.BuildGraph(scene);
    C3DSceneObject* box = AddBuiltBox(scene);
    C3DSpotLightManipulator* handle = AttachHandle(scene);
    const int children = renderer.GetRoot()->getNumChildren();
    scene.SelectObject(box);

    scene.SetSpotlightMode(1);
    EXPECT_TRUE(handle->IsActive());
    EXPECT_EQ(box->GetPickStyle(), kPickUnpickable);
    EXPECT_EQ(box->PickStyleNode()->style.getValue(), SoPickStyle::UNPICKABLE);
    ASSERT_EQ(renderer.GetRoot()->getNumChildren(), children + 1);
    EXPECT_EQ(renderer.GetRoot()->getChild(2), handle->GetRootNode());
    EXPECT_EQ(renderer.GetRoot()->getChild(1), scene.GetCamera()->GetRootNode());
    EXPECT_FALSE(box->IsSelected());
    EXPECT_EQ(scene.GetSelection(), handle->GetCone(0));
    EXPECT_EQ(handle->GetActiveLight(), 0);
    EXPECT_EQ(handle->GetActiveSpotlight(), scene.GetLights()[0].get());
    EXPECT_TRUE(renderer.GetRoot()->isSelected(handle->GetCone(0)->RootNode()));

    scene.SetSpotlightMode(0);
    EXPECT_FALSE(handle->IsActive());
    EXPECT_TRUE(handle->IsDetached());
    EXPECT_EQ(box->GetPickStyle(), kPickBoundingBox);
    EXPECT_EQ(renderer.GetRoot()->getNumChildren(), children);
    EXPECT_EQ(renderer.GetRoot()->findChild(handle->GetRootNode()), -1);
    EXPECT_FALSE(scene.HasSelection());
    EXPECT_FALSE(handle->GetCone(0)->IsSelected());
    // The handle lives on for the next time.
    scene.SetSpotlightMode(1);
    EXPECT_EQ(renderer.GetRoot()->getChild(2), handle->GetRootNode());
}

TEST(SpotlightHandleScene, SelectingAConesNodeSelectsItAndMakesItsLightActive) {
    C3DScene scene;
    C3DSpotLightManipulator* handle = AttachHandle(scene);
    scene.SetSpotlightMode(1);

    EXPECT_TRUE(scene.SelectByNode(handle->GetCone(2)->RootNode()));
    EXPECT_EQ(scene.GetSelection(), handle->GetCone(2));
    EXPECT_EQ(handle->GetActiveLight(), 2);
    EXPECT_EQ(handle->GetActiveSpotlight(), scene.GetLights()[2].get());
    EXPECT_TRUE(handle->GetCone(2)->IsSelected());
    EXPECT_FALSE(handle->GetCone(0)->IsSelected());

    // The colour panel now edits the blue light.
    ASSERT_TRUE(handle->SetActiveLightColour(C3DColour(1, 1, 0)));
    EXPECT_EQ(scene.GetLights()[2]->GetColour(), C3DColour(1, 1, 0));

    // A node of the handle that is not a cone's root selects nothing.
    EXPECT_FALSE(scene.SelectByNode(handle->GetCone(1)->ConeNode()));
    EXPECT_FALSE(scene.SelectByNode(handle->GetRootNode()));
    EXPECT_EQ(scene.GetSelection(), handle->GetCone(2));
    EXPECT_EQ(handle->GetActiveLight(), 2);
}

// The cones are seen through the handle's camera, so a click finds them at the same place
// however the scene's camera has moved; a click on empty space walks on to the next light.
TEST(SpotlightHandleScene, ClicksPickConesThroughTheHandlesOwnCamera) {
    C3DScene scene;
    C3DSceneRenderer renderer;
    renderer.BuildGraph(scene);
    renderer.SetViewportSize(kViewSize, kViewSize);
    C3DSpotLightManipulator* handle = AttachHandle(scene);
    scene.GetCamera()->SetPosition(C3DVec(40, -30, 90));
    scene.SetSpotlightMode(1);

    // Not the order of the walk over empty space, which starts after light 0.
    for (int i : {2, 1, 1, 0}) {
        SCOPED_TRACE(i);
        const Pixel p = ConePixel(*handle, i);
        EXPECT_EQ(renderer.PickSelect(p.x, p.y), handle->GetCone(i));
        EXPECT_EQ(handle->GetActiveLight(), i);
    }
    EXPECT_EQ(renderer.PickSelect(2, kViewSize - 2), handle->GetCone(1));
    EXPECT_EQ(handle->GetActiveLight(), 1);
    EXPECT_EQ(renderer.PickSelect(2, kViewSize - 2), handle->GetCone(2));
}

TEST(SpotlightHandleScene, TheRecordBringsBackTheHandleWithTheScenesOwnLights) {
    C3DScene source;
    C3DSpotLightManipulator* original = AttachHandle(source);
    source.SetSpotlightMode(1);
    original->DragHandle(1, 0, 0, 180, 0);
    source.GetLights()[2]->SetColour(C3DColour(0.5f, 0.5f, 1));
    original->RefreshFromLights();
    const std::vector<uint8_t> bytes = Write(source);

    C3DScene scene;
    Read(scene, bytes);
    EXPECT_TRUE(scene.IsHandlePresent());
    C3DSpotLightManipulator* handle = HandleOf(scene);
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(scene.GetLights().size(), 3u);
    ASSERT_EQ(handle->GetLightCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(handle->GetLight(i), scene.GetLights()[size_t(i)].get());
        ExpectVec(handle->GetCone(i)->GetTransform().translation, original->GetCone(i)->GetTransform().translation);
    }
    ExpectVec(scene.GetLights()[1]->GetLocation(), C3DVec(48, 64, 0), 1e-3f);
    EXPECT_EQ(handle->GetCone(2)->GetMaterial().diffuse, C3DColour(0.5f, 0.5f, 1));
    // Written in spotlight mode, read outside it, built and ready to be shown.
    EXPECT_FALSE(handle->IsActive());
    EXPECT_FALSE(scene.IsSpotlightMode());
    EXPECT_TRUE(handle->IsBuilt());
    EXPECT_EQ(handle->GetHandleCamera().GetPosition(), C3DVec(0, 0, 25));

    // The record reads back as it was written.
    const std::vector<uint8_t> again = Write(scene);
    C3DScene copy;
    Read(copy, again);
    EXPECT_EQ(Write(copy), again);

    // A scene with a handle of its own takes the one read instead.
    C3DScene other;
    AttachHandle(other);
    other.SetSpotlightMode(1);
    Read(other, bytes);
    ASSERT_NE(HandleOf(other), nullptr);
    EXPECT_EQ(HandleOf(other)->GetLight(0), other.GetLights()[0].get());
    other.SetSpotlightMode(1);
    EXPECT_EQ(other.GetSelection(), HandleOf(other)->GetCone(0));
}

// New and reset documents: the scene makes a new handle for its new lights.
TEST(SpotlightHandleScene, RebuildingGivesTheNewLightsANewHandle) {
    C3DScene scene;
    C3DSceneRenderer renderer;
    renderer.BuildGraph(scene);
    AttachHandle(scene);
    scene.ResetScene();
    scene.RebuildScene();
    C3DSpotLightManipulator* handle = HandleOf(scene);
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(handle->GetLightCount(), 3);
    EXPECT_EQ(handle->GetLight(2), scene.GetLights()[2].get());
    scene.SetSpotlightMode(1);
    EXPECT_EQ(renderer.GetRoot()->getChild(2), handle->GetRootNode());
}

TEST(SpotlightHandleScene, AHandleWithLightsOfItsOwnIsRefused) {
    C3DScene donor;
    // The layout matches the scene's own record.
    C3DSpotLightManipulator* own = AttachHandle(donor);
    ASSERT_EQ(WriteWithHandle(donor, *own), Write(donor));

    std::vector<std::unique_ptr<C3DSpotLight>> strays;
    for (int i = 0; i < 3; ++i) {
        strays.push_back(std::make_unique<C3DSpotLight>(C3DVec(float(i), 10, 10), C3DVec(0, -1, -1)));
        strays.back()->BuildNodes();
    }
    struct Case {
        const char* name;
        std::vector<C3DSpotLight*> lights;
    };
    const Case cases[] = {
        {"no light is the scene's", {strays[0].get(), strays[1].get(), strays[2].get()}},
        {"the last is a stranger", {donor.GetLights()[0].get(), donor.GetLights()[1].get(), strays[2].get()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        C3DSpotLightManipulator handle;
        for (C3DSpotLight* light : c.lights)
            handle.AddLight(light);
        handle.BuildNodes();
        const std::vector<uint8_t> bytes = WriteWithHandle(donor, handle);
        C3DScene scene;
        EXPECT_THROW(Read(scene, bytes), CArchiveException);
        EXPECT_EQ(scene.GetSpotlightHandle(), nullptr);
        EXPECT_EQ(scene.GetLights().size(), 3u);
    }
}

// The tail of the record of a new scene with a handle: ... light count (int32), three
// references (uint16 each), active (int32), handle present (int32), backdrop present
// (int32). Indices count classes and objects from 1: the spotlight class 1, the lights 2
// to 4, the handle's class 5, the handle 6, the cone class 7, the cones 8 to 10.
TEST(SpotlightHandleScene, DamagedHandleRecordsAreRefused) {
    C3DScene donor;
    AttachHandle(donor);
    const std::vector<uint8_t> good = Write(donor);
    const size_t lightCountAt = good.size() - 22;
    const size_t firstReferenceAt = good.size() - 18;
    uint16_t reference = 0;
    std::memcpy(&reference, &good[firstReferenceAt], 2);
    ASSERT_EQ(reference, 2) << "the record's tail is not laid out as expected";
    const char coneClass[] = "C3DCone";
    const auto coneName = std::search(good.begin(), good.end(), coneClass, coneClass + 7);
    ASSERT_NE(coneName, good.end());
    // count, then the new-class tag, schema and name length before the name
    const size_t coneCountAt = size_t(coneName - good.begin()) - 6 - 4;

    struct Case {
        const char* name;
        size_t at;
        int32_t value;
        size_t width;  // bytes patched
    };
    const Case cases[] = {
        {"light count beyond the data", lightCountAt, 0x7fffffff, 4},
        {"negative light count", lightCountAt, -1, 4},
        {"more lights than cones", lightCountAt, 4, 4},
        {"fewer lights than cones", lightCountAt, 2, 4},
        {"cone count beyond the data", coneCountAt, 100000, 4},
        {"negative cone count", coneCountAt, -3, 4},
        {"a light that is a cone", firstReferenceAt, 8, 2},
        {"a light that is the handle being read", firstReferenceAt, 6, 2},
        {"a light that is a class", firstReferenceAt, 1, 2},
        {"a light that is missing", firstReferenceAt, 0, 2},
        {"a light not read yet", firstReferenceAt, 40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = good;
        std::memcpy(&bytes[c.at], &c.value, c.width);
        C3DScene scene;
        EXPECT_THROW(Read(scene, bytes), CArchiveException);
        EXPECT_EQ(scene.GetSpotlightHandle(), nullptr);
        EXPECT_EQ(scene.GetLights().size(), 3u);
    }
    // Cut short anywhere inside the handle.
    for (size_t cut = coneCountAt; cut < good.size(); cut += 37) {
        SCOPED_TRACE(cut);
        const std::vector<uint8_t> bytes(good.begin(), good.begin() + long(cut));
        C3DScene scene;
        EXPECT_THROW(Read(scene, bytes), CArchiveException);
    }
}
