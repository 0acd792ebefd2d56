#pragma once
// The glTF 2.0 file of a model scene through tinygltf (see modelexport/GltfWriter.h for what
// it holds); the textures come as PNG files.

#include <cstdint>
#include <string>
#include <vector>

#include "modelexport/CModelScene.h"

namespace GltfFile {

bool Write(const CModelScene& model, const std::vector<std::vector<uint8_t>>& texturePngs, bool binary,
           std::vector<uint8_t>& out, std::string* why);

}  // namespace GltfFile
