#pragma once
// Ids of the mouse tools' hints (StringsTools.cpp): one while the pointer moves without a
// drag (idle), one during a drag. The Tools panel's command prompts are the strings with the
// commands' own ids (view/tools/ToolIds.h).

namespace ToolString {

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

}  // namespace ToolString
