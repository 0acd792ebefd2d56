// Feeds arbitrary bytes to the archive reader: a script of reads chosen by the data itself,
// over a small hierarchy that nests tagged objects. Any input must end in a value or a
// CArchiveException, never a crash, a hang or a large allocation.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "archive/CArchive.h"

namespace {

class CFuzzLeaf : public CObject {
    ORVIA_DECLARE_SERIAL(CFuzzLeaf)
public:
    void Serialize(CArchive& ar) override {
        ar.ReadInt32();
        ar.ReadString();
        ar.ReadFloat();
    }
};
ORVIA_IMPLEMENT_SERIAL(CFuzzLeaf, CObject, 1)

// Every object the reads return, new or referenced back, is collected here once and
// deleted after the input is done, so back references never cause double ownership.
std::set<CObject*> g_read;

void Keep(CObject* o) {
    if (o)
        g_read.insert(o);
}

class CFuzzList : public CObject {
    ORVIA_DECLARE_SERIAL(CFuzzList)
public:
    void Serialize(CArchive& ar) override {
        const uint32_t n = ar.ReadCount(2);
        for (uint32_t i = 0; i < n; ++i)
            Keep(ar.ReadObject(&CObject::kClass));
    }
};
ORVIA_IMPLEMENT_SERIAL(CFuzzList, CObject, 1)

struct Registrar {
    Registrar() {
        CRuntimeClass::Register(&CFuzzLeaf::kClass);
        CRuntimeClass::Register(&CFuzzList::kClass);
    }
} g_registrar;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CArchive ar(CArchive::kLoad, data, size);
    try {
        while (ar.Remaining() > 0) {
            switch (ar.ReadByte() % 5) {
            case 0:
                ar.ReadString();
                break;
            case 1:
                ar.ReadCount(1);
                break;
            case 2:
                ar.ReadByteVector(ar.ReadUInt16());
                break;
            default:
                Keep(ar.ReadObject(&CObject::kClass));
            }
        }
    } catch (const CArchiveException&) {
    }
    for (CObject* o : g_read)
        delete o;
    g_read.clear();
    return 0;
}
