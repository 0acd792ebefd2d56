#pragma once
// The JSON form of a scene and its objects, as `orvia-cli dump` prints them and `orvia-cli
// build` reads them back (CSceneBuilder). Keys are snake_case; colours and vectors are
// arrays of floats, flags are the stored integers, picture sizes are [width, height] or
// null. The key names are relied on by scripts: add keys, never rename them.

#include "cli/CJsonValue.h"

class C3DBitmap;
class C3DScene;
class C3DSceneObject;

namespace SceneJson {

CJsonValue SceneToJson(const C3DScene& scene);
// Class name, type, name, transform, colour, material, complexity, draw style, texture,
// then the class's own fields.
CJsonValue ObjectToJson(const C3DSceneObject& object);
// Only the class's own fields (text, sizes, points, model file), in dump order.
CJsonValue OwnFieldsToJson(const C3DSceneObject& object);
// [width, height] of a loaded picture, else null.
CJsonValue PictureSize(const C3DBitmap* bitmap);

}  // namespace SceneJson
