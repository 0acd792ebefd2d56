#pragma once
// A small scene for rendering tests: a perspective camera looking down -z at an unlit
// square (the front face of a flat cube), so that every pixel is either exactly the
// square's colour, exactly the background, or (anti-aliased) in between.

#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTransform.h>

#include "scene/CNodeRef.h"

class CRenderTestScene {
public:
    CRenderTestScene() : m_root(new SoSeparator) {
        m_camera = new SoPerspectiveCamera;
        m_camera->position.setValue(0, 0, 10);
        m_camera->nearDistance = 1;
        m_camera->farDistance = 20;
        m_root->addChild(m_camera);
        auto* model = new SoLightModel;
        model->model = SoLightModel::BASE_COLOR;  // colours as given, no shading
        m_root->addChild(model);
        m_material = new SoMaterial;
        m_material->diffuseColor.setValue(1, 0, 0);
        m_root->addChild(m_material);
        m_transform = new SoTransform;
        m_root->addChild(m_transform);
        m_cube = new SoCube;
        m_cube->width = 4;
        m_cube->height = 4;
        m_cube->depth = 0.1f;
        m_root->addChild(m_cube);
    }

    SoSeparator* Root() const { return m_root.Get(); }
    SoPerspectiveCamera* Camera() const { return m_camera; }
    SoMaterial* Material() const { return m_material; }
    SoTransform* Transform() const { return m_transform; }
    SoCube* Cube() const { return m_cube; }

    // Turns the square so that its edges run at a slant across the pixel grid.
    void Slant(float radians = 0.3f) { m_transform->rotation.setValue(SbVec3f(0, 0, 1), radians); }

private:
    CNodeRef<SoSeparator> m_root;
    SoPerspectiveCamera* m_camera;
    SoMaterial* m_material;
    SoTransform* m_transform;
    SoCube* m_cube;
};
