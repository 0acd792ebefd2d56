#pragma once
// String ids of the tab palettes: the caption buttons' prompts (hint-line text, line break,
// tooltip), and how a colour is described to assistive technology.

namespace ToolkitString {
inline constexpr int kRollUpButton = 4093;    // "Roll the palette up to its tabs, or unroll it\nRoll up"
inline constexpr int kCloseButton = 4094;     // "Close the palette; its tabs stay in the Tabs menu\nClose"
inline constexpr int kColourCellName = 4095;  // "Red %1, Green %2, Blue %3"
}  // namespace ToolkitString
