#pragma once
// The document's scene extent: the shape of the picture, width / height being its aspect
// ratio. The values are in the units the embedded picture is measured in (hundredths of a
// millimetre), so a square scene is 3000 x 3000.

#include <cstdint>

struct CSceneExtent {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const CSceneExtent& o) const { return width == o.width && height == o.height; }
    bool operator!=(const CSceneExtent& o) const { return !(*this == o); }
};
