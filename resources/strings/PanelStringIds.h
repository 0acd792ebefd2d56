#pragma once
// String ids of the panels: the names of the seven tab windows (on their tabs and in the
// Tabs menu).

namespace PanelString {
inline constexpr int kLibraryName = 4006;   // "Library"
inline constexpr int kColourName = 4007;    // "Color"
inline constexpr int kProfileName = 4008;   // "Bevel"
inline constexpr int kTextName = 4009;      // "Text"
inline constexpr int kToolsName = 4010;     // "Tools"
inline constexpr int kPropertyName = 4011;  // "Material"
inline constexpr int kStudioName = 4012;    // "Studio"
}  // namespace PanelString
