#pragma once
// What the command-line tool's tests share: a scene JSON holding every kind of object, and
// a scene with its renderer to build it into.

#include <memory>
#include <string>

#include "cli/CJsonValue.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"

namespace CliTestSupport {

// One object of every class the insert commands make, a model by file name, a textured and
// a transparent object, and lights and camera away from their defaults.
inline const char* const kEveryKindJson = R"({
  "backdrop_colour": [0.25, 0.5, 0.75],
  "camera": {"position": [0, 1, 30], "lens": 3, "near": 2, "far": 400, "focal_distance": 6},
  "floodlight": {"level": 3, "colour": [1, 0.5, 0.25]},
  "spotlights": [{"on": 0}, {"intensity": 70, "colour": [0, 1, 0.5]}, {"cut_off_angle": 0.5}],
  "objects": [
    {"class": "C3DText", "text": "Orvia", "bevel_type": 3, "depth": 12, "bevel_depth": 40, "bold": 1},
    {"class": "C3DCube", "width": 2, "height": 3, "depth": 4, "name": "box",
     "texture": {"on": 1, "picture": [16, 8], "scale": [2, 3], "quality": 80}},
    {"class": "C3DPyramid", "base_width": 4, "colour": [1, 0, 0]},
    {"class": "C3DCone", "bottom_radius": 2},
    {"class": "C3DCylinder", "height": 9, "draw_style": 1},
    {"class": "C3DSphere", "material": {"transparency": 0.5, "shininess": 0.9}},
    {"class": "C3DTorus", "segments": 12},
    {"class": "C3DHemisphere", "tube_radius": 1.5},
    {"class": "C3DStarA", "complexity": 30},
    {"class": "C3DDodecahedron", "transform": {"translation": [1, 2, 3]}},
    {"type": 13},
    {"class": "C3DVRML", "model_file": "ship.wrl"}
  ]
})";

// A scene of the document's kind with a renderer attached. The renderer goes first and
// tells the scene.
struct CSceneWithRenderer {
    C3DScene scene{C3DScene::ProgressCallback()};
    C3DSceneRenderer renderer;
    CSceneWithRenderer() { renderer.BuildGraph(scene); }
};

}  // namespace CliTestSupport
