#pragma once
// The identifiers of the seven tab windows, fixed numbers that the stored palette layout and
// the panels' command targets use, with the string ids of their names.

#include "resources/strings/PanelStringIds.h"

namespace PanelId {
inline constexpr int kText = 131;
inline constexpr int kColour = 132;
inline constexpr int kProfile = 2831;   // "Bevel"
inline constexpr int kProperty = 2832;  // "Material"
inline constexpr int kTools = 2855;
inline constexpr int kLibrary = 2943;
inline constexpr int kStudio = 3036;
}  // namespace PanelId
