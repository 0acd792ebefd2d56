#pragma once
// The archive every persistent thing of Orvia is written through: documents, templates,
// clipboard objects and settings object values share one little-endian encoding with
// length-prefixed strings and tagged objects (class name + schema on first use, then
// indices shared by classes and objects, starting at 1). Strings are UTF-8 to the caller
// and stored as base/CTextEncoding.h describes (Windows-1252, or the marked UTF-8).
//
// Reading is bounded by the bytes really present: any length, count or byte count larger
// than what is left raises CArchiveException at once, so damaged input never causes a
// large allocation, and nesting of tagged objects is limited so it cannot exhaust the stack.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "archive/CObject.h"

class CArchiveException : public std::runtime_error {
public:
    explicit CArchiveException(const std::string& what) : std::runtime_error(what) {}
};

class CArchive {
public:
    enum EStoreTag { kStore };
    enum ELoadTag { kLoad };
    // An archive that stores into `out` (appending).
    CArchive(EStoreTag, std::vector<uint8_t>& out);
    // An archive that loads from the given bytes; the bytes must outlive the archive.
    CArchive(ELoadTag, const uint8_t* data, size_t size);
    CArchive(ELoadTag, const std::vector<uint8_t>& in) : CArchive(kLoad, in.data(), in.size()) {}

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_out != nullptr; }
    bool IsLoading() const { return m_out == nullptr; }

    // Bytes not yet read (loading only).
    size_t Remaining() const { return m_size - m_pos; }
    size_t Position() const { return IsStoring() ? m_out->size() : m_pos; }

    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteUInt16(uint16_t v);
    void WriteByte(uint8_t v);
    void WriteFloat(float v);
    void WriteString(const std::string& s);
    void WriteCount(uint32_t n);
    void WriteBytes(const void* data, size_t n);

    int32_t ReadInt32();
    uint32_t ReadUInt32();
    uint16_t ReadUInt16();
    uint8_t ReadByte();
    float ReadFloat();
    std::string ReadString();
    // An element count; `minElementBytes` is the least each element occupies in the
    // stream, so a count the remaining bytes cannot hold is refused at once.
    uint32_t ReadCount(size_t minElementBytes = 1);
    void ReadBytes(void* data, size_t n);
    std::vector<uint8_t> ReadByteVector(size_t n);
    // Fails unless at least n bytes remain; for callers that size a buffer from the stream.
    void RequireRemaining(size_t n) const;

    // Tagged objects. Writing a null pointer writes the null tag.
    void WriteObject(const CObject* obj);
    // Reads a tagged object whose class must derive from `expected`. Returns null for the
    // null tag. A newly read object belongs to the caller; a back reference returns the
    // object read earlier in this archive (owned by whoever took it then).
    CObject* ReadObject(const CRuntimeClass* expected);
    template <class T>
    T* ReadObjectAs() {
        return static_cast<T*>(ReadObject(&T::kClass));
    }
    // Like ReadObjectAs, but the object must be new (not a back reference or null) and is
    // returned owned.
    template <class T>
    std::unique_ptr<T> ReadOwnedObject() {
        return std::unique_ptr<T>(static_cast<T*>(ReadNewObject(&T::kClass)));
    }
    // A back reference to an object read earlier in this archive (owned elsewhere); a null
    // tag or a new object is a format error.
    CObject* ReadObjectReference(const CRuntimeClass* expected);
    // The same for a class known only at run time; null for the null tag.
    std::unique_ptr<CObject> ReadOwnedObjectOrNull(const CRuntimeClass* expected);

    // Embedded records read or write in place through their own Serialize.
    [[noreturn]] static void ThrowFormatError(const std::string& why);

    // A picture whose stored bytes cannot be decoded is left without pixels and the rest is
    // read; the reader notes it here so that the user can be told once.
    void NoteUnreadablePicture() { ++m_unreadablePictures; }
    int UnreadablePictures() const { return m_unreadablePictures; }
    // A part the document names that was refused when its object was built (a model that
    // would harm the reader): the object is read without it, and the reader notes the
    // user's message here so that the user is told.
    void NoteLeftOut(std::string message) {
        if (std::find(m_leftOut.begin(), m_leftOut.end(), message) == m_leftOut.end())
            m_leftOut.push_back(std::move(message));
    }
    const std::vector<std::string>& LeftOut() const { return m_leftOut; }

    // Decoding pictures may wait until the whole archive is read, so that the pictures of a
    // document are decoded side by side: a reader that wants this calls DeferDecodes()
    // before reading and RunDeferredDecodes() after (the objects the decodes fill in must
    // still exist then). Otherwise a decode runs at once. A decode returns false for a
    // picture it could not read, which is noted as NoteUnreadablePicture does.
    void DeferDecodes() { m_deferDecodes = true; }
    void Decode(std::function<bool()> decode);
    void RunDeferredDecodes();

private:
    void Put(const void* p, size_t n);
    void Get(void* p, size_t n);
    CObject* ReadNewObject(const CRuntimeClass* expected);
    CObject* ReadObjectTagged(const CRuntimeClass* expected, bool* isNew);
    void WriteIndexTag(uint32_t index, bool classTag);

    std::vector<uint8_t>* m_out = nullptr;
    const uint8_t* m_in = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;

    // Indices of classes and objects, shared, starting at 1.
    uint32_t m_nextIndex = 1;
    std::map<const CRuntimeClass*, uint32_t> m_storedClasses;
    std::map<const CObject*, uint32_t> m_storedObjects;
    struct LoadEntry {
        const CRuntimeClass* cls = nullptr;
        CObject* obj = nullptr;
    };
    std::vector<LoadEntry> m_loaded;  // index i at m_loaded[i - 1]
    int m_depth = 0;
    int m_unreadablePictures = 0;
    std::vector<std::string> m_leftOut;
    bool m_deferDecodes = false;
    std::vector<std::function<bool()>> m_decodes;
};

// Stream operators for the common value kinds, so Serialize bodies read naturally.
inline CArchive& operator<<(CArchive& ar, int32_t v) {
    ar.WriteInt32(v);
    return ar;
}
inline CArchive& operator<<(CArchive& ar, uint32_t v) {
    ar.WriteUInt32(v);
    return ar;
}
inline CArchive& operator<<(CArchive& ar, uint16_t v) {
    ar.WriteUInt16(v);
    return ar;
}
inline CArchive& operator<<(CArchive& ar, float v) {
    ar.WriteFloat(v);
    return ar;
}
inline CArchive& operator<<(CArchive& ar, const std::string& v) {
    ar.WriteString(v);
    return ar;
}
inline CArchive& operator>>(CArchive& ar, int32_t& v) {
    v = ar.ReadInt32();
    return ar;
}
inline CArchive& operator>>(CArchive& ar, uint32_t& v) {
    v = ar.ReadUInt32();
    return ar;
}
inline CArchive& operator>>(CArchive& ar, uint16_t& v) {
    v = ar.ReadUInt16();
    return ar;
}
inline CArchive& operator>>(CArchive& ar, float& v) {
    v = ar.ReadFloat();
    return ar;
}
inline CArchive& operator>>(CArchive& ar, std::string& v) {
    v = ar.ReadString();
    return ar;
}

// Reads or writes a value depending on the archive's direction.
template <class T>
void SerializeValue(CArchive& ar, T& v) {
    if (ar.IsStoring())
        ar << v;
    else
        ar >> v;
}
