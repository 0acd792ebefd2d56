/*
 * Stores and loads graphs of objects as a little-endian byte stream, appending to the caller's
 * vector or walking the caller's buffer. Typed reads and writes end in Put and Get, which refuse
 * the wrong direction, and Get also refuses to run past the end. Writer and reader number classes
 * and objects in one common sequence, in order of appearance, so a repeated one is stored as its
 * number; both sides must therefore count in exactly the same order. Classes are created by name
 * and must be registered before loading. Malformed data raises an exception, while a picture that
 * fails to decode is only noted.
 */
#include "archive/CArchive.h"

#include "base/ParallelTasks.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "base/CTextEncoding.h"

namespace {

// A tag precedes each stored object. The top bit separates class numbers from object numbers, so
// 0x8001 is class 1 and 0x0002 is object 2. 0x7FFF announces a 32-bit number, whose own top bit
// then makes the same distinction.
constexpr uint16_t kNullTag = 0x0000;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint16_t kBigObjectTag = 0x7FFF;
constexpr uint32_t kBigClassTag = 0x80000000u;
constexpr uint32_t kMaxMapCount = 0x3FFFFFFEu;
// Deep enough for every structure the program writes (a scene holds objects that hold a
// profile), shallow enough that hostile nesting cannot overflow the stack.
constexpr int kMaxObjectDepth = 64;

// Created on first use, so classes can register from static initialisers in whatever order those
// run.
std::unordered_map<std::string, const CRuntimeClass*>& Registry() {
    static std::unordered_map<std::string, const CRuntimeClass*> registry;
    return registry;
}

}  // namespace

const CRuntimeClass CObject::kClass{"CObject", 0xFFFF, nullptr, nullptr};

// A class counts as derived from itself. Descriptors are compared by address, so each class needs
// a single descriptor object.
bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* other) const {
    for (const CRuntimeClass* c = this; c; c = c->base)
        if (c == other)
            return true;
    return false;
}

void CRuntimeClass::Register(const CRuntimeClass* cls) {
    // Registering a name again replaces the earlier entry. Only the pointer is kept, so the
    // descriptor must outlive its use here.
    Registry()[cls->name] = cls;
}

const CRuntimeClass* CRuntimeClass::FromName(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

// The vector is not copied and must outlive the archive. A set m_out is also what marks the
// archive as storing.
CArchive::CArchive(EStoreTag, std::vector<uint8_t>& out) : m_out(&out) {}

CArchive::CArchive(ELoadTag, const uint8_t* data, size_t size) : m_in(data), m_size(size) {}

void CArchive::ThrowFormatError(const std::string& why) {
    throw CArchiveException(why);
}

void CArchive::Put(const void* p, size_t n) {
    if (!m_out)
        ThrowFormatError("archive is not open for writing");
    const auto* b = static_cast<const uint8_t*>(p);
    m_out->insert(m_out->end(), b, b + n);
}

void CArchive::Get(void* p, size_t n) {
    if (m_out)
        ThrowFormatError("archive is not open for reading");
    // Comparing with what is left, instead of adding n to the position, keeps a huge n from
    // wrapping round.
    if (n > Remaining())
        ThrowFormatError("unexpected end of data");
    // An empty vector or string may supply a null pointer, which memcpy must not be given even for
    // zero bytes.
    if (n)
        std::memcpy(p, m_in + m_pos, n);
    m_pos += n;
}

// Called before allocating a size taken from the data, so a false length fails here instead of
// claiming the memory first.
void CArchive::RequireRemaining(size_t n) const {
    if (n > Remaining())
        ThrowFormatError("unexpected end of data");
}

// Little-endian encoding independent of the host's byte order.
void CArchive::WriteUInt32(uint32_t v) {
    // For example, 0x12345678 is stored as 78 56 34 12.
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    Put(b, 4);
}
void CArchive::WriteInt32(int32_t v) {
    WriteUInt32(static_cast<uint32_t>(v));
}
void CArchive::WriteUInt16(uint16_t v) {
    uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    Put(b, 2);
}
void CArchive::WriteByte(uint8_t v) {
    Put(&v, 1);
}
void CArchive::WriteFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    WriteUInt32(bits);
}
void CArchive::WriteBytes(const void* data, size_t n) {
    Put(data, n);
}

uint32_t CArchive::ReadUInt32() {
    uint8_t b[4];
    Get(b, 4);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
int32_t CArchive::ReadInt32() {
    return static_cast<int32_t>(ReadUInt32());
}
uint16_t CArchive::ReadUInt16() {
    uint8_t b[2];
    Get(b, 2);
    return uint16_t(b[0] | b[1] << 8);
}
uint8_t CArchive::ReadByte() {
    uint8_t b;
    Get(&b, 1);
    return b;
}
// Every stored float is a coordinate, size, angle, scale or colour: a NaN or an infinity
// reaching the scene graph makes its normal generation spin for ever, so none is read.
float CArchive::ReadFloat() {
    uint32_t bits = ReadUInt32();
    float v;
    std::memcpy(&v, &bits, 4);
    if (!std::isfinite(v))
        ThrowFormatError("the data holds a value that is not a number");
    return v;
}
void CArchive::ReadBytes(void* data, size_t n) {
    Get(data, n);
}

std::vector<uint8_t> CArchive::ReadByteVector(size_t n) {
    RequireRemaining(n);
    std::vector<uint8_t> v(n);
    Get(v.data(), n);
    return v;
}

void CArchive::WriteString(const std::string& text) {
    // The length counts the encoded bytes, not those of the text passed in. A length of 10 is the
    // single byte 0A, and 300 is FF 2C 01. From 0xFFFE on, the 32-bit form is used, because
    // ReadString takes 0xFFFE in the 16-bit place as the mark of a wide-character string.
    const std::string s = EncodeStoredText(text);
    const size_t n = s.size();
    if (n < 255) {
        WriteByte(uint8_t(n));
    } else if (n < 0xFFFE) {
        WriteByte(0xFF);
        WriteUInt16(uint16_t(n));
    } else {
        if (n > 0xFFFFFFFFu)
            ThrowFormatError("string too long to store");
        WriteByte(0xFF);
        WriteUInt16(0xFFFF);
        WriteUInt32(uint32_t(n));
    }
    Put(s.data(), n);
}

std::string CArchive::ReadString() {
    size_t n = ReadByte();
    if (n == 0xFF) {
        n = ReadUInt16();
        if (n == 0xFFFE)
            ThrowFormatError("wide-character strings are not supported");
        if (n == 0xFFFF)
            n = ReadUInt32();
    }
    RequireRemaining(n);
    std::string s(n, '\0');
    Get(s.data(), n);
    return DecodeStoredText(s);
}

void CArchive::WriteCount(uint32_t n) {
    // 0xFFFF itself needs the long form, since in the short one it announces a 32-bit count.
    if (n < 0xFFFF) {
        WriteUInt16(uint16_t(n));
    } else {
        WriteUInt16(0xFFFF);
        WriteUInt32(n);
    }
}

uint32_t CArchive::ReadCount(size_t minElementBytes) {
    uint32_t n = ReadUInt16();
    if (n == 0xFFFF)
        n = ReadUInt32();
    // Dividing avoids the overflow a multiplication could cause: with 4000 bytes left and at least
    // 4 per element, 1000 passes and 1001 fails. A minimum of zero skips the check.
    if (minElementBytes && n > Remaining() / minElementBytes)
        ThrowFormatError("element count exceeds the data present");
    return n;
}

void CArchive::WriteIndexTag(uint32_t index, bool classTag) {
    // 0x7FFF cannot use the short form: as an object it would read as the long-form mark, and with
    // the class bit added it would become 0xFFFF, the new-class tag.
    if (index < kBigObjectTag) {
        WriteUInt16(uint16_t(classTag ? (kClassTag | index) : index));
    } else {
        WriteUInt16(kBigObjectTag);
        WriteUInt32(classTag ? (kBigClassTag | index) : index);
    }
}

void CArchive::WriteObject(const CObject* obj) {
    if (!obj) {
        WriteUInt16(kNullTag);
        return;
    }
    // Objects are recognised by address, so they must stay alive until storing ends; another
    // object at a reused address would be written as a reference to the first.
    auto seen = m_storedObjects.find(obj);
    if (seen != m_storedObjects.end()) {
        WriteIndexTag(seen->second, false);
        return;
    }
    const CRuntimeClass* cls = obj->GetRuntimeClass();
    auto known = m_storedClasses.find(cls);
    if (known != m_storedClasses.end()) {
        WriteIndexTag(known->second, true);
    } else {
        const size_t nameLen = std::strlen(cls->name);
        WriteUInt16(kNewClassTag);
        WriteUInt16(cls->schema);
        WriteUInt16(uint16_t(nameLen));
        Put(cls->name, nameLen);
        // A class met for the first time takes a number before its object does, so the loader sees
        // the first class as 1 and its object as 2.
        m_storedClasses[cls] = m_nextIndex++;
    }
    // The number is taken before the fields are written, so nested objects get later ones, just as
    // ReadObjectTagged reserves its entry before calling Serialize.
    m_storedObjects[obj] = m_nextIndex++;
    // The object's fields are written by its own Serialize; it must not change itself
    // in a way that matters to the caller (it may set its version to the current one).
    const_cast<CObject*>(obj)->Serialize(*this);
}

// The caller is not told whether the object is new or was read earlier, and so must know from
// elsewhere whether it now owns it.
CObject* CArchive::ReadObject(const CRuntimeClass* expected) {
    bool isNew = false;
    return ReadObjectTagged(expected, &isNew);
}

// The caller owns the result. A back reference is refused because that object was already handed
// out once.
CObject* CArchive::ReadNewObject(const CRuntimeClass* expected) {
    bool isNew = false;
    CObject* obj = ReadObjectTagged(expected, &isNew);
    if (!obj)
        ThrowFormatError(std::string("missing object of class ") + expected->name);
    if (!isNew)
        ThrowFormatError(std::string("unexpected back reference to an object of class ") + expected->name);
    return obj;
}

CObject* CArchive::ReadObjectReference(const CRuntimeClass* expected) {
    bool isNew = false;
    CObject* obj = ReadObjectTagged(expected, &isNew);
    if (!obj)
        ThrowFormatError(std::string("missing reference to an object of class ") + expected->name);
    if (isNew) {
        // Nobody has taken ownership of the newly read object, so it is freed before the error is
        // raised.
        delete obj;
        ThrowFormatError(std::string("expected a reference to an earlier object of class ") + expected->name);
    }
    return obj;
}

// Null is a valid result here. A refused back reference is not deleted, because the pointer
// belongs to whoever received it first.
std::unique_ptr<CObject> CArchive::ReadOwnedObjectOrNull(const CRuntimeClass* expected) {
    bool isNew = false;
    CObject* obj = ReadObjectTagged(expected, &isNew);
    if (obj && !isNew)
        ThrowFormatError(std::string("unexpected back reference to an object of class ") + expected->name);
    return std::unique_ptr<CObject>(obj);
}

CObject* CArchive::ReadObjectTagged(const CRuntimeClass* expected, bool* isNew) {
    *isNew = false;
    uint16_t tag = ReadUInt16();
    if (tag == kNullTag)
        return nullptr;

    uint32_t objTag = 0;
    bool isClassTag = false;
    if (tag == kBigObjectTag) {
        objTag = ReadUInt32();
        isClassTag = (objTag & kBigClassTag) != 0;
        objTag &= ~kBigClassTag;
    } else if (tag != kNewClassTag) {
        isClassTag = (tag & kClassTag) != 0;
        objTag = tag & ~kClassTag;
    }

    const CRuntimeClass* cls = nullptr;
    if (tag == kNewClassTag) {
        const uint16_t schema = ReadUInt16();
        const uint16_t nameLen = ReadUInt16();
        RequireRemaining(nameLen);
        std::string name(nameLen, '\0');
        Get(name.data(), nameLen);
        cls = CRuntimeClass::FromName(name);
        if (!cls || !cls->create)
            ThrowFormatError("unknown class \"" + name + "\"");
        // The schema must match exactly; neither older nor newer ones are converted.
        if (cls->schema != schema)
            ThrowFormatError("class \"" + name + "\" has schema " + std::to_string(schema) + ", expected " +
                             std::to_string(cls->schema));
        if (m_loaded.size() >= kMaxMapCount)
            ThrowFormatError("too many objects");
        // The class occupies a number of its own, mirroring WriteObject, and its entry never
        // receives an object.
        m_loaded.push_back({cls, nullptr});
    } else {
        // Numbers start at 1, as 0 is the null tag, hence the subtraction below.
        if (objTag == 0 || objTag > m_loaded.size())
            ThrowFormatError("reference to an object or class not yet read");
        const LoadEntry& entry = m_loaded[objTag - 1];
        if (!isClassTag) {
            // A back reference: the entry must be an object of a suitable class.
            if (!entry.obj)
                ThrowFormatError("back reference to a class or to an object still being read");
            if (!entry.obj->IsKindOf(expected))
                ThrowFormatError(std::string("object is not of class ") + expected->name);
            return entry.obj;
        }
        if (entry.obj || !entry.cls)
            ThrowFormatError("class reference names an object");
        cls = entry.cls;
    }

    // Checked before creation, so an object of an unsuitable class is never constructed.
    if (!cls->IsDerivedFrom(expected))
        ThrowFormatError(std::string("class \"") + cls->name + "\" is not a " + expected->name);
    if (m_depth >= kMaxObjectDepth)
        ThrowFormatError("objects nested too deeply");

    std::unique_ptr<CObject> obj(cls->create());
    // The position is remembered instead of a reference, because nested reads append to m_loaded
    // and may move its entries.
    const size_t index = m_loaded.size();
    m_loaded.push_back({cls, nullptr});
    ++m_depth;
    // The depth is restored on failure too, while the unique_ptr frees the partly read object.
    try {
        obj->Serialize(*this);
    } catch (...) {
        --m_depth;
        throw;
    }
    --m_depth;
    // Only now can others refer back to it: a reference to an object while it is still
    // being read would hand out a half-read object.
    m_loaded[index].obj = obj.get();
    *isNew = true;
    // Ownership passes to the caller, but m_loaded keeps the plain pointer, so the object must
    // stay alive while later back references may name it.
    return obj.release();
}

// A deferred decode runs only in RunDeferredDecodes, so whatever it captures must still exist
// then.
void CArchive::Decode(std::function<bool()> decode) {
    if (m_deferDecodes) {
        m_decodes.push_back(std::move(decode));
        return;
    }
    if (!decode())
        NoteUnreadablePicture();
}

void CArchive::RunDeferredDecodes() {
    constexpr unsigned kMaxThreads = 6;
    // The queue is emptied before the work starts, so a second call does not repeat these decodes.
    // They may run at the same time and must not change shared data without protection.
    std::vector<std::function<bool()>> decodes = std::move(m_decodes);
    m_decodes.clear();
    // Each task writes its own char. A vector of bool packs its flags into shared bytes, which
    // would make the threads' writes collide.
    std::vector<char> read(decodes.size(), 0);
    RunParallelTasks(int(decodes.size()), kMaxThreads,
                     [&](int i) { read[size_t(i)] = decodes[size_t(i)]() ? 1 : 0; });
    // Failures are noted after the parallel run, once per failed decode, so the tasks themselves
    // never touch the archive's record of them.
    for (char ok : read)
        if (!ok)
            NoteUnreadablePicture();
}
