#pragma once
// Makes a scene from its JSON form (the shape SceneJson writes). Each object starts as the
// program inserts one of its kind (the insert commands' solids, the Text panel's text, a
// model by file name) and then takes the values the JSON gives; keys left out keep those
// defaults. Scene-level keys left out keep the values of a new document.
//
// Pictures: "picture" of a texture and "backdrop_picture" of the scene take
//   null                   no picture
//   [width, height]        a plain white picture of that size (what dump prints, so a
//                          dump builds back to a scene that dumps the same)
//   "file.png"             a picture file, relative to the picture folder
//   {"file": "file.png"}   the same
// Texture files go through the program's texture import (at most 512 pixels a side).
//
// Keys that follow from others are accepted and not applied: versions, bounds, the
// spotlight handle, a text's profile points (its bevel type and sizes make them), a swept
// solid's vertex count (its segments make it). Unknown keys are refused, so a misspelt key
// is not silently ignored.

#include <memory>
#include <stdexcept>
#include <string>

#include "cli/CJsonValue.h"

class C3DScene;
class C3DSceneObject;

// What is wrong with the JSON, with the path of the value ("objects[2].texture.quality:
// the number 120 is outside 0 to 100").
class CBuildError : public std::runtime_error {
public:
    explicit CBuildError(const std::string& what) : std::runtime_error(what) {}
};

class CSceneBuilder {
public:
    // Relative picture file names are looked up in `pictureFolder` (empty: the current
    // directory).
    explicit CSceneBuilder(std::string pictureFolder = std::string());

    // Applies the JSON scene to `scene` (a new document's) and adds its objects in order.
    // Throws CBuildError.
    void ApplyScene(const CJsonValue& json, C3DScene& scene, const std::string& path = "scene");
    // Makes one object as inserted, applies the JSON and adds it to the scene.
    C3DSceneObject* AddObject(const CJsonValue& json, C3DScene& scene, const std::string& path);

private:
    std::unique_ptr<C3DSceneObject> MakeObject(const CJsonValue& json, const std::string& path);
    void ApplyCommon(const CJsonValue& json, C3DSceneObject& object, const std::string& path);
    void ApplyTexture(const CJsonValue& json, C3DSceneObject& object, const std::string& path);
    void ApplyBackdrop(const CJsonValue& json, C3DScene& scene, const std::string& path);
    std::string PicturePath(const CJsonValue& json, const std::string& path) const;

    std::string m_pictureFolder;
};
