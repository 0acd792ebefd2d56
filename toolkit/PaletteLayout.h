#pragma once
// The stored palette layout: the names of its values in the settings store (section "Tab",
// per-user) and the rule that keeps a palette on a screen smaller than the one it was saved
// on. Every name is a word with the palette index p, the tab window identifier t or the
// manager identifier m written after it in decimal, so "PositionX-10" is the hidden
// palette's x and "SiblingID28551" is sibling 1 of tab 2855.

#include <string>

namespace PaletteLayout {

inline constexpr char kSection[] = "Tab";
// The palette index of the hidden palette.
inline constexpr int kHiddenPaletteIndex = -10;

// --- written by each palette's strip (p = palette index)
std::string PaletteId();
std::string NumberOfWindows(int p);
// --- written by each tab (t = tab window identifier)
std::string TabSizeWidth(int t);
std::string TabSizeHeight(int t);
std::string Index(int t);
std::string ArrayIndex(int t);
std::string SiblingCount(int t);
std::string SiblingId(int t, int i);
std::string PalettePositionX(int t);
std::string PalettePositionY(int t);
std::string RestoreAllSiblings(int t);
// --- written by each palette
std::string PositionX(int p);
std::string PositionY(int p);
std::string Rollup(int p);
std::string RollupWindowSizeWidth(int p);
std::string RollupWindowSizeHeight(int p);
// --- written by the manager (m = manager identifier)
std::string NumberOfPalettes(int m);
std::string OldResWidth(int m);
std::string OldResHeight(int m);

// A saved coordinate on the screen as it is now: when the screen shrank (`current` below
// `saved` extent) and the coordinate lies beyond half the current extent, it moves back by
// the difference, but not below 0. Applied to x with the widths and to y with the heights.
int AdjustForResolution(int coordinate, int savedExtent, int currentExtent);

}  // namespace PaletteLayout
