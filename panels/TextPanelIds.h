#pragma once
// The fixed numbers of the Text and Bevel panels' controls. Each control's command (where it
// has one) and its prompt string carry the control's number; the labels' texts are in
// resources/strings/TextPanelStringIds.h.

#include "resources/strings/TextPanelStringIds.h"

namespace TextPanelId {
inline constexpr int kAccept = 19;
inline constexpr int kCancel = 93;
inline constexpr int kEditBox = 94;
inline constexpr int kTextLabel = 95;
inline constexpr int kFontLabel = 96;
inline constexpr int kFontList = 97;
inline constexpr int kLeft = 133;
inline constexpr int kCentre = 101;
inline constexpr int kRight = 99;
inline constexpr int kBold = 82;
inline constexpr int kItalic = 138;
}  // namespace TextPanelId

namespace ProfilePanelId {
inline constexpr int kDepthLabel = 90;
inline constexpr int kDepthSlider = 91;
inline constexpr int kTypeLabel = 92;
// The eight bevel-type buttons, 3026 to 3033, four to a row.
inline constexpr int kFirstType = 3026;
inline constexpr int kLastType = 3033;
}  // namespace ProfilePanelId
