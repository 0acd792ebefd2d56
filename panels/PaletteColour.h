#pragma once
// A palette colour (0x00BBGGRR) as the model's colour: each byte / 255.

#include <cstdint>

#include "scene/C3DRecords.h"

inline C3DColour PaletteToModelColour(uint32_t v) {
    return C3DColour(float(v & 0xFF) / 255.0f, float(v >> 8 & 0xFF) / 255.0f, float(v >> 16 & 0xFF) / 255.0f);
}
