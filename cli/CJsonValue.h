#pragma once
// A JSON value as the command-line tool reads and writes it. Objects keep their members in
// the order they were added (dumps list keys in a fixed, readable order). Numbers keep
// their text: a number read from a file converts exactly to the float or integer the
// caller asks for, and a number made from a float prints in the float's shortest
// round-trip form ("0.785398", not "0.78539818525314331").

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A value of the wrong kind, a number out of range, or text that is not JSON.
class CJsonError : public std::runtime_error {
public:
    explicit CJsonError(const std::string& what) : std::runtime_error(what) {}
};

class CJsonValue {
public:
    enum class EKind { kNull, kBool, kNumber, kString, kArray, kObject };
    using Member = std::pair<std::string, CJsonValue>;

    CJsonValue() = default;  // null
    static CJsonValue Bool(bool b);
    // Floats that are not finite are written as the strings "NaN", "Infinity" and
    // "-Infinity" (JSON has no such numbers); AsFloat reads them back.
    static CJsonValue Number(float f);
    static CJsonValue Number(int64_t i);
    static CJsonValue Number(int32_t i) { return Number(int64_t(i)); }
    // The number's text as it stands in JSON (the reader checks its grammar).
    static CJsonValue NumberText(std::string text);
    static CJsonValue String(std::string s);
    static CJsonValue Array();
    static CJsonValue Object();

    EKind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == EKind::kNull; }
    bool IsNumber() const { return m_kind == EKind::kNumber; }
    bool IsString() const { return m_kind == EKind::kString; }
    bool IsArray() const { return m_kind == EKind::kArray; }
    bool IsObject() const { return m_kind == EKind::kObject; }

    // Each throws CJsonError when the value is of another kind or out of range.
    bool AsBool() const;
    float AsFloat() const;
    // An integral number within [lo, hi].
    int64_t AsInt(int64_t lo, int64_t hi) const;
    const std::string& AsString() const;
    const std::vector<CJsonValue>& Items() const;
    const std::vector<Member>& Members() const;
    // The number's text, for the writer.
    const std::string& Text() const { return m_text; }

    // Arrays.
    CJsonValue& Append(CJsonValue v);
    // Objects: adds the member, or replaces the value of a member of that name.
    CJsonValue& Set(const std::string& key, CJsonValue v);
    // Null when there is no such member (or this is not an object).
    const CJsonValue* Find(const std::string& key) const;

    bool operator==(const CJsonValue& o) const;
    bool operator!=(const CJsonValue& o) const { return !(*this == o); }

private:
    explicit CJsonValue(EKind kind) : m_kind(kind) {}
    void Require(EKind kind, const char* what) const;

    EKind m_kind = EKind::kNull;
    bool m_bool = false;
    std::string m_text;  // a string's characters, or a number's text
    std::vector<CJsonValue> m_items;
    std::vector<Member> m_members;
};

// A float array of the given values, e.g. a vector or a colour.
CJsonValue JsonFloats(std::initializer_list<float> values);
// A two-int array, e.g. a picture size.
CJsonValue JsonPair(int64_t a, int64_t b);
