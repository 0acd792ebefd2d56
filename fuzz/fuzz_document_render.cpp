// Feeds arbitrary bytes to a document as its "Contents" stream and draws what was read, so
// that a value which reads without complaint but hangs or crashes the drawing (a NaN in a
// bevel profile once made the normal generation spin for ever) is found as well. The
// picture is small and one pass; scenes whose drawing is slow by their size alone (long
// bevelled texts, many or very detailed objects) are read but not drawn, so that each step
// stays well inside the fuzzer's time limit.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "document/COrviaDoc.h"
#include "fuzz/CMemorySettings.h"
#include "picture/C3DBitmap.h"
#include "scene/CPictureRequest.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DText.h"
#include "scene/SceneLibrary.h"

namespace {

constexpr size_t kMaxInputBytes = size_t(64) << 10;
constexpr size_t kMaxObjects = 12;
constexpr size_t kMaxTextCharacters = 48;  // over all texts of the scene
constexpr int kMaxComplexity = 100;
constexpr int kPictureWidth = 24;
constexpr int kPictureHeight = 18;

COrviaDoc& Document() {
    static std::unique_ptr<COrviaDoc> document = [] {
        InitSceneLibrary();
        return std::make_unique<COrviaDoc>(std::make_unique<CMemorySettings>());
    }();
    return *document;
}

bool SmallEnoughToDraw(const C3DScene& scene) {
    if (scene.GetObjects().size() > kMaxObjects)
        return false;
    size_t characters = 0;
    for (const auto& object : scene.GetObjects()) {
        if (object->GetComplexity() > kMaxComplexity)
            return false;
        if (const auto* text = dynamic_cast<const C3DText*>(object.get()))
            characters += text->GetText().size();
    }
    return characters <= kMaxTextCharacters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInputBytes)
        return 0;
    COrviaDoc& doc = Document();
    if (!doc.ReadContents(data, size) || !SmallEnoughToDraw(doc.GetScene()))
        return 0;
    C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    doc.GetScene().ExportPicture(CPictureRequest::Picture(kPictureWidth, kPictureHeight, false, 1),
                                 CPictureTarget::Bitmap(picture));
    return 0;
}
