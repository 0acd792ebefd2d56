#pragma once
// Hand-built archive bytes for the text and profile record tests: the expectations are
// spelled out field by field rather than produced by the code under test.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class CBytes {
public:
    CBytes& I32(int32_t v) { return Little(uint32_t(v), 4); }
    CBytes& U16(uint16_t v) { return Little(v, 2); }
    CBytes& F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return Little(bits, 4);
    }
    CBytes& Floats(std::initializer_list<float> values) {
        for (float v : values)
            F32(v);
        return *this;
    }
    // Strings shorter than 255 bytes: one length byte, then the bytes.
    CBytes& Str(const std::string& s) {
        m_bytes.push_back(uint8_t(s.size()));
        return Raw(s.data(), s.size());
    }
    CBytes& Append(const std::vector<uint8_t>& more) {
        m_bytes.insert(m_bytes.end(), more.begin(), more.end());
        return *this;
    }
    // A class introduced for the first time in an archive: new-class tag, schema 1, name.
    CBytes& NewClass(const std::string& name) {
        U16(0xFFFF).U16(1).U16(uint16_t(name.size()));
        return Raw(name.data(), name.size());
    }
    // The base record of an object made in memory: identity placement, white, no flags.
    CBytes& BaseRecord(int32_t version, const std::string& name = "") {
        I32(version);
        Floats({0, 0, 0, 1, 1, 1});  // translation, scale
        Floats({0, 0, 0, 0});        // rotation: angle, axis
        Floats({0, 0, 0});           // centre
        Floats({1, 1, 1});           // colour
        I32(0).I32(0).I32(0);        // changed, selected, detached
        return Str(name);
    }
    // The scene-object record of a default object written with (or as of) `version`.
    CBytes& SceneObjectRecord(int32_t version, int32_t complexity = 100) {
        BaseRecord(version);
        Floats({0.2f, 0.2f, 0.2f, 0, 0, 0, 0.753f, 0.753f, 0.753f, 0, 0, 0});  // colours
        Floats({0.2f, 0});                                                     // shininess, transparency
        Floats({1, 1});                                                        // texture scale S, T
        I32(49).I32(0);                                                        // texture quality, no image
        I32(complexity);
        if (version > 9)
            I32(0);  // texture on
        if (version > 11)
            I32(0);  // draw style
        return *this;
    }
    const std::vector<uint8_t>& Get() const { return m_bytes; }

private:
    CBytes& Little(uint32_t v, int n) {
        for (int k = 0; k < n; ++k)
            m_bytes.push_back(uint8_t(v >> (8 * k)));
        return *this;
    }
    CBytes& Raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
        return *this;
    }
    std::vector<uint8_t> m_bytes;
};
