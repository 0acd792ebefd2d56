/*
 * Encodes the scene's textures as PNG and hands them with the model to the model formats module,
 * which fills the output buffer.
 */
#include "modelexport/GltfWriter.h"

#include "modelexport/ModelFormatsModule.h"
#include "picture/PngEncoder.h"

namespace {

constexpr int kPngLevel = 6;

}  // namespace

bool GltfWriter::Write(const CModelScene& model, bool binary, std::vector<uint8_t>& out, std::string* why) {
    // Asked for before the textures are encoded, so a module that cannot be loaded costs no PNG
    // work.
    IModelFormats* formats = ModelFormatsModule::Formats(why);
    if (!formats)
        return false;
    std::vector<std::vector<uint8_t>> pngs(model.textures.size());
    for (size_t i = 0; i < pngs.size(); ++i) {
        if (!PngEncoder::TrueColour(model.textures[i], false, 0, kPngLevel, pngs[i], why))
            return false;
    }
    return formats->Gltf(model, pngs, binary, out, why);
}
