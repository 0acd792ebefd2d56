/*
 * Builds the names under which a palette layout is stored, and moves saved coordinates onto a
 * smaller screen. The names are keys in the settings store, so changing a spelling loses the
 * values users have already saved under it.
 */
#include "toolkit/PaletteLayout.h"

#include <algorithm>

namespace PaletteLayout {

namespace {

std::string Named(const char* word, int n, const char* suffix = "") {
    return word + std::to_string(n) + suffix;
}

}  // namespace

std::string PaletteId() {
    return "PaletteId";
}
std::string NumberOfWindows(int p) {
    return Named("NumberOfWindows", p);
}
std::string TabSizeWidth(int t) {
    return Named("TabSizeWidth", t);
}
std::string TabSizeHeight(int t) {
    return Named("TabSizeHeight", t);
}
std::string Index(int t) {
    return Named("Index", t);
}
std::string ArrayIndex(int t) {
    return Named("ArrayIndex", t);
}
std::string SiblingCount(int t) {
    return Named("SiblingCount", t);
}
std::string SiblingId(int t, int i) {
    // The tab identifier comes first, then the sibling's index, with nothing between them.
    return Named("SiblingID", t) + std::to_string(i);
}
std::string PalettePositionX(int t) {
    return Named("PalettePosition", t, "x");
}
std::string PalettePositionY(int t) {
    return Named("PalettePosition", t, "y");
}
std::string RestoreAllSiblings(int t) {
    return Named("RestoreAllSiblings", t);
}
std::string PositionX(int p) {
    return Named("PositionX", p);
}
std::string PositionY(int p) {
    return Named("PositionY", p);
}
std::string Rollup(int p) {
    return Named("Rollup", p);
}
std::string RollupWindowSizeWidth(int p) {
    return Named("RollupWindowSizeWidth", p);
}
std::string RollupWindowSizeHeight(int p) {
    return Named("RollupWindowSizeHeight", p);
}
std::string NumberOfPalettes(int m) {
    return Named("NumberOfPalettes", m);
}
std::string OldResWidth(int m) {
    return Named("OldResWidth", m);
}
std::string OldResHeight(int m) {
    return Named("OldResHeight", m);
}

// From a width of 1920 to 1280, x 1500 lies beyond 640 and becomes 860, keeping its distance from
// the right edge, while x 600 stays. From 2560 to 1024, x 600 would become -936 and is held at 0.
int AdjustForResolution(int coordinate, int savedExtent, int currentExtent) {
    if (currentExtent < savedExtent && coordinate > currentExtent / 2)
        return std::max(0, coordinate - (savedExtent - currentExtent));
    return coordinate;
}

}  // namespace PaletteLayout
