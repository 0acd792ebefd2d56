/*
 * Builds, reads and compares JSON values, each a kind with its content. Numbers stay as text until
 * AsFloat or AsInt converts them, so the range that applies is the reader's. Reading or extending
 * a value of the wrong kind throws CJsonError through Require, while Find answers null instead.
 * JSON has no number for NaN or the infinities, so these are held as strings that AsFloat turns
 * back into floats.
 */
#include "cli/CJsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "cli/CliTranslations.h"

namespace {

using CliTranslations::Tr;
using CliTranslations::TrLater;

const char* KindName(CJsonValue::EKind kind) {
    switch (kind) {
    case CJsonValue::EKind::kNull:
        return Tr("null");
    case CJsonValue::EKind::kBool:
        return Tr("a true or false");
    case CJsonValue::EKind::kNumber:
        return Tr("a number");
    case CJsonValue::EKind::kString:
        return Tr("a string");
    case CJsonValue::EKind::kArray:
        return Tr("an array");
    case CJsonValue::EKind::kObject:
        return Tr("an object");
    }
    return "?";
}

// Number writes these spellings and AsFloat compares against them, so both must use the same
// constants for a value to survive the round trip.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

}  // namespace

CJsonValue CJsonValue::Bool(bool b) {
    CJsonValue v(EKind::kBool);
    v.m_bool = b;
    return v;
}

CJsonValue CJsonValue::Number(float f) {
    if (std::isnan(f))
        return String(kNaN);
    if (std::isinf(f))
        return String(f > 0 ? kInfinity : kMinusInfinity);
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.1f becomes "0.1". It adds no terminating zero, so the length comes from r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    return NumberText(std::string(buf, r.ptr));
}

CJsonValue CJsonValue::Number(int64_t i) {
    return NumberText(std::to_string(i));
}

// The text is not checked here; a malformed number shows up only when AsFloat or AsInt reads it.
CJsonValue CJsonValue::NumberText(std::string text) {
    CJsonValue v(EKind::kNumber);
    v.m_text = std::move(text);
    return v;
}

CJsonValue CJsonValue::String(std::string s) {
    CJsonValue v(EKind::kString);
    v.m_text = std::move(s);
    return v;
}

CJsonValue CJsonValue::Array() {
    return CJsonValue(EKind::kArray);
}
CJsonValue CJsonValue::Object() {
    return CJsonValue(EKind::kObject);
}

// `what` is translated here, which is why callers mark it with TrLater rather than Tr.
void CJsonValue::Require(EKind kind, const char* what) const {
    if (m_kind != kind)
        throw CJsonError(Tr("expected %1, found %2", {Tr(what), KindName(m_kind)}));
}

// A number other than 0 or 1 fails the range check in AsInt, and "1.0" fails as not an integer.
bool CJsonValue::AsBool() const {
    // Flags are stored as integers; 0 and 1 stand for them as well as false and true.
    if (m_kind == EKind::kNumber)
        return AsInt(0, 1) != 0;
    Require(EKind::kBool, TrLater("true or false"));
    return m_bool;
}

float CJsonValue::AsFloat() const {
    if (m_kind == EKind::kString) {
        if (m_text == kNaN)
            return std::numeric_limits<float>::quiet_NaN();
        if (m_text == kInfinity)
            return std::numeric_limits<float>::infinity();
        if (m_text == kMinusInfinity)
            return -std::numeric_limits<float>::infinity();
    }
    // A string other than the three special spellings ends here, with the error for a wrong kind.
    Require(EKind::kNumber, TrLater("a number"));
    float f = 0;
    const char* end = m_text.data() + m_text.size();
    const auto r = std::from_chars(m_text.data(), end, f);
    // from_chars reports a result out of the float range; JSON texts never hold NaN.
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(f))
        throw CJsonError(Tr("the number %1 is out of the range of a float", {m_text}));
    return f;
}

int64_t CJsonValue::AsInt(int64_t lo, int64_t hi) const {
    Require(EKind::kNumber, TrLater("an integer"));
    int64_t i = 0;
    const char* end = m_text.data() + m_text.size();
    const auto r = std::from_chars(m_text.data(), end, i);
    // Parsing stops at '.' or 'e', so "5.0" and "1e3" are refused although their values are whole.
    // A number beyond int64_t gets this same message, not the range one below.
    if (r.ec != std::errc() || r.ptr != end)
        throw CJsonError(Tr("expected an integer, found %1", {m_text}));
    if (i < lo || i > hi)
        throw CJsonError(Tr("the number %1 is outside %2 to %3", {m_text, std::to_string(lo), std::to_string(hi)}));
    return i;
}

const std::string& CJsonValue::AsString() const {
    Require(EKind::kString, TrLater("a string"));
    return m_text;
}

const std::vector<CJsonValue>& CJsonValue::Items() const {
    Require(EKind::kArray, TrLater("an array"));
    return m_items;
}

const std::vector<CJsonValue::Member>& CJsonValue::Members() const {
    Require(EKind::kObject, TrLater("an object"));
    return m_members;
}

// The reference lets the caller go on filling the stored element, but a later Append may move the
// items and leave it dangling.
CJsonValue& CJsonValue::Append(CJsonValue v) {
    Require(EKind::kArray, TrLater("an array"));
    m_items.push_back(std::move(v));
    return m_items.back();
}

// An existing key keeps its place and gets the new value: setting a, b, then a again leaves the
// order a, b. As with Append, adding another member may invalidate the returned reference.
CJsonValue& CJsonValue::Set(const std::string& key, CJsonValue v) {
    Require(EKind::kObject, TrLater("an object"));
    for (Member& m : m_members)
        if (m.first == key) {
            m.second = std::move(v);
            return m.second;
        }
    m_members.emplace_back(key, std::move(v));
    return m_members.back().second;
}

// Null means either that the key is absent or that this is not an object. The pointer leads into
// this value's own members.
const CJsonValue* CJsonValue::Find(const std::string& key) const {
    if (m_kind != EKind::kObject)
        return nullptr;
    for (const Member& m : m_members)
        if (m.first == key)
            return &m.second;
    return nullptr;
}

// Numbers are equal only if their texts are, so "1" and "1.0" differ, and two objects with the
// same members in another order are unequal. NaN equals itself here, being a string.
bool CJsonValue::operator==(const CJsonValue& o) const {
    return m_kind == o.m_kind && m_bool == o.m_bool && m_text == o.m_text && m_items == o.m_items &&
           m_members == o.m_members;
}

CJsonValue JsonFloats(std::initializer_list<float> values) {
    CJsonValue a = CJsonValue::Array();
    for (float f : values)
        a.Append(CJsonValue::Number(f));
    return a;
}

// The int64_t parameters select the integer overload of Number, so large values keep all their
// digits instead of being rounded to a float.
CJsonValue JsonPair(int64_t a, int64_t b) {
    CJsonValue v = CJsonValue::Array();
    v.Append(CJsonValue::Number(a));
    v.Append(CJsonValue::Number(b));
    return v;
}
