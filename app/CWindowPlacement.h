#pragma once
// Where the main window opens and what is remembered when it closes ("Settings"/"x", "y",
// "width", "height" and "Style" in the per-user settings). The stored rectangle is the
// window's last normal (neither minimised nor maximised) screen rectangle; one that lies
// entirely off the screen, as after a change to a smaller screen, is replaced by the
// default so the window cannot open out of reach.

#include <cstdint>
#include <optional>

class CSettingsKey;

struct CWindowRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const CWindowRect& other) const {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};

// The four stored values; a missing one is empty.
struct CStoredWindowPlacement {
    std::optional<int32_t> x;
    std::optional<int32_t> y;
    std::optional<int32_t> width;
    std::optional<int32_t> height;
};

namespace WindowPlacement {

// The part of the screen a window must overlap to count as reachable: all of it except a
// strip of this many pixels along the right and bottom edges.
inline constexpr int32_t kScreenMargin = 10;
// Window systems cannot make windows larger than this many pixels a side.
inline constexpr int32_t kMaxWindowSide = 32767;

CWindowRect DefaultRect();

// The stored values with defaults for missing ones. When that rectangle does not overlap
// (0, 0, screen width - margin, screen height - margin), the whole default rectangle is
// used instead; this also covers empty rectangles (zero or negative sizes) and a partly
// stored rectangle. Sizes are kept within what a window can have.
CWindowRect ResolveStartRect(const CStoredWindowPlacement& stored, int32_t screenWidth, int32_t screenHeight);

// The "Style" value for a window state.
int32_t StyleValue(bool maximised, bool minimised);

// Reads "x", "y", "width" and "height", writing the default of each one that is missing,
// and resolves the rectangle the window opens at.
CWindowRect LoadStartRect(CSettingsKey& user, int32_t screenWidth, int32_t screenHeight);

// Writes the remembered rectangle and the window state, saving the file once.
void SavePlacement(CSettingsKey& user, const CWindowRect& rect, int32_t style);

}  // namespace WindowPlacement
