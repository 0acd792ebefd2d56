#pragma once
// The plain mesh files: binary STL and 3MF of print objects, OBJ with its MTL of a model
// scene. Each returns the file's bytes; the caller writes them safely.

#include <cstdint>
#include <string>
#include <vector>

#include "modelexport/CModelScene.h"
#include "modelexport/PrintModel.h"

namespace MeshWriters {

// 80-byte header, the triangle count, then per triangle its normal, three corners and an
// attribute word of 0. All objects go into the one file.
std::vector<uint8_t> BinaryStl(const std::vector<CPrintObject>& objects);

// A 3MF package in millimetres: a mesh object per print object, its colour as a base
// material, a build item each.
bool ThreeMf(const std::vector<CPrintObject>& objects, std::vector<uint8_t>& out, std::string* why = nullptr);

// OBJ text with positions, normals (and texture coordinates where textured) in scene
// space, a group per object and a material per part, naming `mtlFileName`; the MTL text
// goes to `mtl`. A textured part's material names the picture file textureFileNames[texture]
// (one per model texture; the caller writes them).
void Obj(const CModelScene& model, const std::string& mtlFileName, const std::vector<std::string>& textureFileNames,
         std::string& obj, std::string& mtl);

}  // namespace MeshWriters
