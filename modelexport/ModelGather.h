#pragma once
// Turns a scene into a CModelScene: each object's triangles as Coin generates them (the
// same tessellation the renderer draws, at full quality), grouped by material, with the
// object's placement kept as its node transform; the camera, the lights that are on and the
// backdrop colour. Lines, points and the few model nodes that have no counterpart in a mesh
// (sounds, scripts, moving textures...) are named in `unsupported`.

#include <functional>

#include "modelexport/CModelScene.h"

class C3DScene;
class C3DSceneObject;
class SoNode;

struct CModelGatherOptions {
    bool selectionOnly = false;
    // Called after each object with the objects done and their count.
    std::function<void(size_t done, size_t count)> progress;
};

// Raises the scene to full quality while it gathers and puts it back afterwards. With
// selectionOnly and nothing selected, the model has no objects.
CModelScene GatherModelScene(C3DScene& scene, const CModelGatherOptions& options);

// One object's triangles, parts and placement (its name included); the names of what the
// subtree holds that a mesh cannot express are appended to `unsupported` (each once).
CModelObject GatherModelObject(const C3DSceneObject& object, std::vector<std::string>& unsupported);
