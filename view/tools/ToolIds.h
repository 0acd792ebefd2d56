#pragma once
// The fixed numbers of the mouse tools: the Tools panel's commands, the tools' cursor
// resources and the string ids of their hints. Command prompts use the command's number
// as their string id.

#include "commands/CommandIds.h"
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
}  // namespace ToolCursorId

// Hints on the hint line: one while the pointer moves without a drag (idle), one during a
// drag.
namespace ToolHintId {
inline constexpr int kMoveDrag = 139;
inline constexpr int kMoveIdle = 140;
inline constexpr int kDistanceIdle = 141;
inline constexpr int kDistanceDrag = 142;
inline constexpr int kSceneDistanceIdle = 143;
inline constexpr int kSceneDistanceDrag = 144;
inline constexpr int kRotateIdle = 145;
inline constexpr int kRotateDrag = 146;
inline constexpr int kSpinIdle = 147;
inline constexpr int kSpinDrag = 148;
inline constexpr int kSceneMoveIdle = 149;
inline constexpr int kSceneMoveDrag = 150;
inline constexpr int kResizeIdle = 151;
inline constexpr int kResizeDrag = 152;
inline constexpr int kExtrudeIdle = 153;
inline constexpr int kExtrudeDrag = 154;
inline constexpr int kResizeShiftDrag = 156;
inline constexpr int kSpotlightIdle = 157;
inline constexpr int kSpotlightDrag = 158;
}  // namespace ToolHintId
