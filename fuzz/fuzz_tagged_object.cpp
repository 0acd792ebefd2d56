// Feeds arbitrary bytes to the archive as one tagged object, with every class of the scene
// model registered: any class name a document, template or clipboard object may hold. Any
// input must end in an object or a CArchiveException, never a crash, a hang or a large
// allocation. An object that was read must write itself in a form that reads back and
// writes the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "archive/CArchive.h"
#include "fuzz/FuzzSceneLibrary.h"

namespace {

// Objects read by back reference belong to whoever read them first; every distinct object
// is deleted once, after the input is done.
struct CReadObjects {
    std::set<CObject*> objects;
    ~CReadObjects() {
        for (CObject* o : objects)
            delete o;
    }
};

std::vector<uint8_t> Write(const CObject& object) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    ar.WriteObject(&object);
    return bytes;
}

void CheckRewrite(const CObject& object) {
    const std::vector<uint8_t> first = Write(object);
    CArchive in(CArchive::kLoad, first);
    std::unique_ptr<CObject> again(in.ReadObject(&CObject::kClass));
    const std::vector<uint8_t> second = again ? Write(*again) : std::vector<uint8_t>();
    if (again && in.Remaining() == 0 && second == first)
        return;
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at])
        ++at;
    std::fprintf(stderr, "%s: written %zu bytes, rewritten %zu, first difference at %zu, %zu left unread\n",
                 object.GetRuntimeClass()->name, first.size(), second.size(), at, in.Remaining());
    std::abort();  // what was written does not read back as written
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CReadObjects read;
    CObject* object = nullptr;
    try {
        CArchive ar(CArchive::kLoad, data, size);
        object = ar.ReadObject(&CObject::kClass);
        if (object)
            read.objects.insert(object);
    } catch (const CArchiveException&) {
        return 0;
    }
    if (object)
        CheckRewrite(*object);
    return 0;
}
