// The model formats module's entry: the glTF and 3MF writers behind IModelFormats.
#include "modelexport/IModelFormats.h"
#include "modelformats/GltfFile.h"
#include "modelformats/ThreeMfFile.h"

namespace {

class CModelFormats : public IModelFormats {
public:
    bool Gltf(const CModelScene& model, const std::vector<std::vector<uint8_t>>& texturePngs, bool binary,
              std::vector<uint8_t>& out, std::string* why) override {
        return GltfFile::Write(model, texturePngs, binary, out, why);
    }
    bool ThreeMf(const std::vector<CPrintObject>& objects, std::vector<uint8_t>& out, std::string* why) override {
        return ThreeMfFile::Write(objects, out, why);
    }
};

}  // namespace

// C linkage gives the function an unmangled name that can be looked up at run time, and default
// visibility exports it even when the build hides symbols.
extern "C" __attribute__((visibility("default"))) IModelFormats* OrviaModelFormats() {
    // Built on the first call and kept until exit, so callers share one instance and must not
    // delete it.
    static CModelFormats formats;
    return &formats;
}
