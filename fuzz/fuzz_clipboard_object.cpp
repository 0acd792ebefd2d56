// Feeds arbitrary bytes to Paste's reader of the private clipboard format, as another
// program could put them there. Any input must end in an object a scene holds or a
// CArchiveException, never a crash, a hang or a large allocation; an object that was read
// goes into a scene and takes the standard size as Paste does it, and writes itself in a form
// that reads back as the same bytes.
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "archive/CArchive.h"
#include "document/ClipboardFormats.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/SceneLibrary.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitSceneLibrary();
    // The imaging library installs its own handlers for deadly signals; libFuzzer needs them.
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE})
        std::signal(sig, SIG_DFL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
    C3DScene scene;
    object->SetTranslation(C3DVec(0, 0, 0));
    C3DSceneObject* added = scene.AddObject(std::move(object));
    scene.NormaliseSize(*added);
    return 0;
}
