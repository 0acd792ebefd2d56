#pragma once
// glTF 2.0 of a model scene, as one file: binary (.glb) or JSON with its buffer embedded
// (.gltf). Each object is a node with its placement and one mesh (a primitive per part);
// materials are metallic-roughness; textures go in as PNG; the camera and the lights
// (KHR_lights_punctual) are nodes of their own; the backdrop colour is in the asset's extras.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "modelexport/CModelScene.h"

namespace GltfWriter {

// The extras key of the backdrop colour (red, green, blue, 0..1).
constexpr const char* kBackdropKey = "backdropColour";

// Roughness for a shininess of 0..1: the shinier, the smoother; a shininess of 1 is not a
// mirror, the roughness keeps a little.
constexpr float kMinRoughness = 0.05f;
inline float RoughnessForShininess(float shininess) {
    return std::clamp(1.0f - shininess, kMinRoughness, 1.0f);
}

// Through the model formats module (modelexport/ModelFormatsModule.h); fails with its
// reason when the module cannot be loaded.
bool Write(const CModelScene& model, bool binary, std::vector<uint8_t>& out, std::string* why = nullptr);

}  // namespace GltfWriter
