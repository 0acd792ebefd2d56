#pragma once
// The document's small pieces of arithmetic, kept apart so tests call them directly.

#include <cstdint>

#include "document/CSceneExtent.h"
#include "scene/C3DRecords.h"

namespace DocumentRules {

constexpr int32_t kExtentWidth = 3000;
constexpr int kPreviewSide = 150;  // pixels, the longer side of the preview picture

// The extent of a new scene with the aspect ratio setting p (percent, width / height):
// 3000 x truncate(3000 / (p x 0.01)), at least 1. A setting of 0 or less means the
// default 100.
CSceneExtent ExtentForAspectPercent(int32_t percent);

struct CPictureSize {
    int width = 0;
    int height = 0;
};
// The preview picture's size for the scene's aspect ratio a: 150 x truncate(150 / a) when
// a > 1, otherwise truncate(a x 150) x 150; never less than one pixel a side.
CPictureSize PreviewSize(float aspectRatio);

// The colour panel's value of a model colour: each component x 255, truncated, as 0x00BBGGRR.
uint32_t PanelColour(const C3DColour& colour);

}  // namespace DocumentRules
