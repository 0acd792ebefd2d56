/*
 * Builds a small Open Inventor scene of a camera, a light and a red cube, renders it into memory
 * and checks single pixels. The scene library is initialised before the first node is created, as
 * Open Inventor requires. The corner pixel proves the background, the centre one the geometry,
 * light and material.
 */
#include <gtest/gtest.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>

#include <cstdlib>

#include "scene/SceneLibrary.h"

// Rendering happens through EGL with no X server; the test runs with DISPLAY unset.
TEST(OffscreenRender, LitCubeWithoutDisplay) {
    ASSERT_EQ(std::getenv("DISPLAY"), nullptr) << "run this test with DISPLAY unset";
    ASSERT_TRUE(InitSceneLibrary());

    SoSeparator* root = new SoSeparator;
    // Holds the graph through the render, whose action takes and drops references of its own; the
    // unref at the end frees it.
    root->ref();
    auto* camera = new SoPerspectiveCamera;
    camera->position.setValue(0, 0, 5);
    root->addChild(camera);
    auto* light = new SoDirectionalLight;
    light->direction.setValue(0, 0, -1);
    root->addChild(light);
    auto* material = new SoMaterial;
    material->diffuseColor.setValue(1, 0, 0);
    material->ambientColor.setValue(0, 0, 0);
    root->addChild(material);
    root->addChild(new SoCube);

    const SbViewportRegion viewport(64, 48);
    SoOffscreenRenderer renderer(viewport);
    renderer.setBackgroundColor(SbColor(0, 0, 1));
    ASSERT_TRUE(renderer.render(root));
    const unsigned char* px = renderer.getBuffer();
    ASSERT_NE(px, nullptr);
    const int comps = renderer.getComponents() == SoOffscreenRenderer::RGB_TRANSPARENCY ? 4 : 3;
    // Rows are unpadded: with three components, (32, 24) starts at byte (24 * 64 + 32) * 3 = 4704.
    auto at = [&](int x, int y) { return px + (y * 64 + x) * comps; };
    // Corner: the blue background.
    EXPECT_EQ(at(0, 0)[0], 0);
    EXPECT_EQ(at(0, 0)[1], 0);
    EXPECT_EQ(at(0, 0)[2], 255);
    // Centre: the cube's front face, lit head-on, pure red.
    EXPECT_GT(at(32, 24)[0], 200);
    EXPECT_EQ(at(32, 24)[1], 0);
    EXPECT_EQ(at(32, 24)[2], 0);
    root->unref();
}
