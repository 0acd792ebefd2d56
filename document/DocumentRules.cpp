/*
 * Derives a scene's extent, preview size and panel colour by truncating arithmetic, with unusable
 * input replaced or clamped first.
 */
#include "document/DocumentRules.h"

#include <algorithm>
#include <cmath>

namespace DocumentRules {

namespace {
constexpr int32_t kDefaultAspectPercent = 100;

uint32_t ComponentByte(float c) {
    // Clamping first keeps a component from spilling into its neighbour's byte once shifted; 0.5
    // gives 127.
    const float scaled = std::clamp(c, 0.0f, 1.0f) * 255.0f;
    return uint32_t(scaled);
}
}  // namespace

CSceneExtent ExtentForAspectPercent(int32_t percent) {
    const int32_t p = percent > 0 ? percent : kDefaultAspectPercent;
    // 133 percent gives 3000 / 1.33, truncated to 2255.
    const double height = double(kExtentWidth) / (p * 0.01);
    return {kExtentWidth, std::max(int32_t(height), int32_t(1))};
}

CPictureSize PreviewSize(float aspectRatio) {
    // The negated comparison also catches NaN, which a plain "<= 0" would let through.
    if (!(aspectRatio > 0) || !std::isfinite(aspectRatio))
        return {kPreviewSide, kPreviewSide};
    CPictureSize size;
    if (aspectRatio > 1) {
        size.width = kPreviewSide;
        size.height = int(kPreviewSide / aspectRatio);
    } else {
        size.width = int(aspectRatio * kPreviewSide);
        size.height = kPreviewSide;
    }
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    return size;
}

uint32_t PanelColour(const C3DColour& colour) {
    return ComponentByte(colour.r) | (ComponentByte(colour.g) << 8) | (ComponentByte(colour.b) << 16);
}

}  // namespace DocumentRules
