// Feeds arbitrary bytes to a document as its "Contents" stream. Any input must either be
// read or be refused with a message, never crash, hang or allocate without bound; a refused
// stream must leave the document as it was, and the scene of a stream that was read must
// be written and read again. (Saving the whole document would also render its preview,
// which for a long bevelled text takes longer than a fuzzing step may.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "document/COrviaDoc.h"
#include "fuzz/CMemorySettings.h"
#include "archive/CArchive.h"
#include "scene/C3DScene.h"
#include "scene/SceneLibrary.h"

namespace {

std::vector<uint8_t> SceneRecord(C3DScene& scene) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    scene.Serialize(ar);
    return bytes;
}

COrviaDoc& Document() {
    static std::unique_ptr<COrviaDoc> document = [] {
        InitSceneLibrary();
        return std::make_unique<COrviaDoc>(std::make_unique<CMemorySettings>());
    }();
    return *document;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    COrviaDoc& doc = Document();
    const std::vector<uint8_t> before = SceneRecord(doc.GetScene());
    const CSceneExtent extent = doc.GetExtent();
    if (!doc.ReadContents(data, size)) {
        if (SceneRecord(doc.GetScene()) != before || doc.GetExtent() != extent)
            abort();
        return 0;
    }
    const std::vector<uint8_t> written = SceneRecord(doc.GetScene());
    C3DScene again;
    try {
        CArchive ar(CArchive::kLoad, written);
        again.Serialize(ar);
    } catch (const CArchiveException&) {
        abort();  // the scene as written does not read back
    }
    return 0;
}
