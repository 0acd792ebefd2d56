#pragma once
// The fixed numbers of the mouse tools: the Tools panel's commands and the tools' cursor
// resources. Command prompts use the command's number as their string id; the tools' hints
// are in resources/strings/ToolStringIds.h.

#include "commands/CommandIds.h"
#include "resources/strings/ToolStringIds.h"
#include "viewlogic/ToolModes.h"

namespace ToolCommandId {
inline constexpr int kMove = 116;
inline constexpr int kRotate = 117;
inline constexpr int kSpin = 118;
inline constexpr int kSceneDistance = 119;
inline constexpr int kScale = 120;
inline constexpr int kSceneMove = 121;
inline constexpr int kRenderPreview = CommandId::kRenderPreview;
inline constexpr int kSpotlight = 123;
inline constexpr int kDistance = 124;
inline constexpr int kResize = 134;
inline constexpr int kExtrude = 135;
}  // namespace ToolCommandId

namespace ToolCursorId {
inline constexpr int kRotate = ToolModes::kRotateCursor;
inline constexpr int kDistance = 293;
inline constexpr int kMove = 295;
inline constexpr int kExtrude = 298;
inline constexpr int kSceneDistance = 395;
inline constexpr int kSpotlight = 396;
inline constexpr int kSceneMove = 401;
inline constexpr int kResize = 402;
inline constexpr int kSpin = ToolModes::kSpinCursor;
inline constexpr int kRotateOther = ToolModes::kRotateOtherCursor;
// Not a tool's: the pointer while a Library item is dragged over a place it can land. Its
// hot spot is the picture's centre, where a drag's cursor picture is held.
inline constexpr int kGalleryDrop = 228;
}  // namespace ToolCursorId
