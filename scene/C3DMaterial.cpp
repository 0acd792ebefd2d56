/*
 * Stores and loads a material through one sequence of fields; the raw form is that sequence run
 * over an archive in memory.
 */
#include "scene/C3DMaterial.h"

#include <vector>

#include "archive/CArchive.h"

void C3DMaterial::Serialize(CArchive& ar) {
    ambient.Serialize(ar);
    emissive.Serialize(ar);
    diffuse.Serialize(ar);
    specular.Serialize(ar);
    SerializeValue(ar, shininess);
    SerializeValue(ar, transparency);
}

std::array<uint8_t, C3DMaterial::kRawSize> C3DMaterial::ToRaw() const {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    const_cast<C3DMaterial*>(this)->Serialize(ar);
    std::array<uint8_t, kRawSize> raw{};
    // std::copy checks no bounds, so the record must not outgrow kRawSize: four colours of 12
    // bytes and two floats make 56.
    std::copy(bytes.begin(), bytes.end(), raw.begin());
    return raw;
}

C3DMaterial C3DMaterial::FromRaw(const uint8_t* raw) {
    C3DMaterial m;
    CArchive ar(CArchive::kLoad, raw, kRawSize);
    m.Serialize(ar);
    return m;
}
