// Feeds arbitrary bytes to Paste's readers of clipboard data, as another program could put
// them there: the private format's object reader and the packed DIB's header check. Any
// input must end in an object a scene holds or a CArchiveException, never a crash, a hang or
// a large allocation. An object that was read writes itself in a form that reads back as the
// same bytes, and goes into a scene as Paste puts it there.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "archive/CArchive.h"
#include "document/ClipboardFormats.h"
#include "fuzz/FuzzSceneLibrary.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The same bytes as a picture type's data: a packed DIB gets its file header.
    const std::vector<uint8_t> file = ClipboardFormats::PictureFileBytes(std::vector<uint8_t>(data, data + size));
    if (!file.empty() && file.size() < size)
        std::abort();  // a header is only ever added
    std::unique_ptr<C3DSceneObject> object;
    try {
        object = ClipboardFormats::ReadObject(data, size);
    } catch (const CArchiveException&) {
        return 0;
    }
    const std::vector<uint8_t> first = ClipboardFormats::WriteObject(*object);
    const std::vector<uint8_t> second =
        ClipboardFormats::WriteObject(*ClipboardFormats::ReadObject(first.data(), first.size()));
    if (second != first) {
        std::fprintf(stderr, "%s: written %zu bytes, rewritten %zu\n", object->GetRuntimeClass()->name, first.size(),
                     second.size());
        std::abort();
    }
    // Sizing is left out: measuring a text loads its font's glyphs, which the font library
    // keeps for the life of the process, and random font names would fill memory.
    C3DScene scene;
    object->SetTranslation(C3DVec(0, 0, 0));
    scene.AddObject(std::move(object));
    return 0;
}
