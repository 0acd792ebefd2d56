#pragma once
// What the model export asks of the libraries that write glTF (tinygltf) and 3MF (lib3MF),
// behind an interface that a module of its own implements (modelformats/). The module, and
// with it those libraries and theirs (libzip, libcrypto), is loaded on the first such file
// written: the thumbnailer, --version and every picture or STL/OBJ export start without them.
//
// Only plain records cross the boundary: the module reads their fields and inline members,
// never their out-of-line ones, and fills buffers the caller owns.

#include <cstdint>
#include <string>
#include <vector>

#include "modelexport/CModelScene.h"
#include "modelexport/PrintModel.h"

class IModelFormats {
public:
    virtual ~IModelFormats() = default;
    // The glTF file of `model`: binary (.glb) or JSON with the buffer embedded (.gltf).
    // `texturePngs` holds model.textures[i] as a PNG file, in their order.
    virtual bool Gltf(const CModelScene& model, const std::vector<std::vector<uint8_t>>& texturePngs, bool binary,
                      std::vector<uint8_t>& out, std::string* why) = 0;
    // The 3MF package of the print objects (millimetres).
    virtual bool ThreeMf(const std::vector<CPrintObject>& objects, std::vector<uint8_t>& out, std::string* why) = 0;
};

// The module's one exported function: the writers, set up on the first call.
using ModelFormatsEntry = IModelFormats* (*)();
inline constexpr char kModelFormatsEntryName[] = "OrviaModelFormats";
