#pragma once
// How an object's surface looks: four colours, shininess and transparency. Its record is
// the same 56 bytes in documents and, as a raw byte stream, in gallery items.

#include <array>
#include <cstdint>

#include "scene/C3DRecords.h"

class CArchive;

struct C3DMaterial {
    static constexpr size_t kRawSize = 56;

    C3DColour ambient{0.2f, 0.2f, 0.2f};
    C3DColour emissive{0, 0, 0};
    C3DColour diffuse{0.753f, 0.753f, 0.753f};
    C3DColour specular{0, 0, 0};
    float shininess = 0.2f;     // 0..1
    float transparency = 0.0f;  // 0..1

    bool operator==(const C3DMaterial& o) const {
        return ambient == o.ambient && emissive == o.emissive && diffuse == o.diffuse && specular == o.specular &&
               shininess == o.shininess && transparency == o.transparency;
    }

    void Serialize(CArchive& ar);
    std::array<uint8_t, kRawSize> ToRaw() const;
    static C3DMaterial FromRaw(const uint8_t* raw);  // kRawSize bytes
};
