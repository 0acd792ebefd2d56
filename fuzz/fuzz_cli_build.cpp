// The JSON reader and the scene builder of `orvia-cli build` on arbitrary bytes. Text that
// reads as JSON must write and read back to the same value; a scene built from it must
// end in a scene or a CBuildError, never a crash, a hang or a large allocation, and the
// scene it builds must dump to JSON that builds the same scene again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/CSceneBuilder.h"
#include "cli/JsonText.h"
#include "cli/SceneJson.h"
#include "fuzz/FuzzSceneLibrary.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"

namespace {

struct CFuzzScene {
    C3DScene scene{C3DScene::ProgressCallback()};
    C3DSceneRenderer renderer;
    CFuzzScene() { renderer.BuildGraph(scene); }
};

std::string Dump(const C3DScene& scene) {
    return FormatJson(SceneJson::SceneToJson(scene));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CJsonValue json;
    try {
        json = ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const CJsonError&) {
        return 0;
    }
    if (ParseJson(FormatJson(json)) != json || ParseJson(FormatJson(json, false)) != json)
        std::abort();  // written JSON does not read back as the same value
    CFuzzScene built;
    try {
        // Pictures are only made from sizes here: no file is read.
        CSceneBuilder("/nonexistent").ApplyScene(json, built.scene);
    } catch (const CBuildError&) {
        return 0;
    }
    const std::string first = Dump(built.scene);
    CFuzzScene again;
    CSceneBuilder("/nonexistent").ApplyScene(ParseJson(first), again.scene);
    if (Dump(again.scene) != first)
        std::abort();  // a dump does not build back to the same scene
    return 0;
}
