/*
 * Turns the numbers kept in the user's settings into the rectangle the main window opens at, and
 * writes the closing position and state back. Loading reads the four values, storing a default for
 * each missing one, then passes them to a calculation that touches no settings and settles gaps,
 * off-screen positions and size limits. The settings hold position and size while callers work
 * with edges, so each direction converts. Loading and saving both keep a write group open around
 * all their writes.
 */
#include "app/CWindowPlacement.h"

#include <algorithm>

#include "settings/CSettingsKey.h"
#include "settings/CSettingsWriteGroup.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsNames.h"

namespace WindowPlacement {

namespace {

// An empty result means the value was missing, even though its default has just been stored.
// ResolveStartRect fills the gap with the same default.
std::optional<int32_t> ReadOrWriteDefault(CSettingsKey& user, const char* name, int32_t defaultValue) {
    int32_t value = 0;
    if (user.ReadNumber(kSectionSettings, name, value))
        return value;
    user.WriteNumber(kSectionSettings, name, defaultValue);
    return std::nullopt;
}

// Rectangles built from stored numbers may lie anywhere in the 32-bit range, so their
// edges are compared in 64 bits.
struct CWideRect {
    int64_t left, top, right, bottom;
};

bool Overlap(const CWideRect& a, const CWideRect& b) {
    const int64_t left = std::max(a.left, b.left);
    const int64_t right = std::min(a.right, b.right);
    const int64_t top = std::max(a.top, b.top);
    const int64_t bottom = std::min(a.bottom, b.bottom);
    // The strict comparison means that rectangles which merely touch do not overlap, and that one
    // of zero or negative width or height overlaps nothing.
    return left < right && top < bottom;
}

}  // namespace

CWindowRect DefaultRect() {
    return {kDefaultWindowX, kDefaultWindowY, kDefaultWindowX + kDefaultWindowWidth,
            kDefaultWindowY + kDefaultWindowHeight};
}

CWindowRect ResolveStartRect(const CStoredWindowPlacement& stored, int32_t screenWidth, int32_t screenHeight) {
    const int32_t x = stored.x.value_or(kDefaultWindowX);
    const int32_t y = stored.y.value_or(kDefaultWindowY);
    const int32_t width = stored.width.value_or(kDefaultWindowWidth);
    const int32_t height = stored.height.value_or(kDefaultWindowHeight);
    const CWideRect wanted{x, y, int64_t(x) + width, int64_t(y) + height};
    // On a 1920 by 1080 screen this ends at 1910 and 1070: a window at x 1909 still counts as
    // reachable, one at 1910 does not.
    const CWideRect screen{0, 0, int64_t(screenWidth) - kScreenMargin, int64_t(screenHeight) - kScreenMargin};
    if (!Overlap(wanted, screen))
        return DefaultRect();
    // An overlapping rectangle may still be larger than any window can be.
    const int32_t clampedWidth = std::min(width, kMaxWindowSide);
    const int32_t clampedHeight = std::min(height, kMaxWindowSide);
    // Pulls the edge back where adding the width would pass INT32_MAX; a width of 800 allows a
    // left edge up to 2147482847.
    const int32_t left = int32_t(std::min<int64_t>(x, INT32_MAX - int64_t(clampedWidth)));
    const int32_t top = int32_t(std::min<int64_t>(y, INT32_MAX - int64_t(clampedHeight)));
    return {left, top, left + clampedWidth, top + clampedHeight};
}

int32_t StyleValue(bool maximised, bool minimised) {
    // Maximised wins when both flags are set.
    if (maximised)
        return kWindowStyleMaximised;
    if (minimised)
        return kWindowStyleMinimised;
    return kDefaultWindowStyle;
}

CWindowRect LoadStartRect(CSettingsKey& user, int32_t screenWidth, int32_t screenHeight) {
    CSettingsWriteGroup group(user);
    CStoredWindowPlacement stored;
    stored.x = ReadOrWriteDefault(user, kValueWindowX, kDefaultWindowX);
    stored.y = ReadOrWriteDefault(user, kValueWindowY, kDefaultWindowY);
    stored.width = ReadOrWriteDefault(user, kValueWindowWidth, kDefaultWindowWidth);
    stored.height = ReadOrWriteDefault(user, kValueWindowHeight, kDefaultWindowHeight);
    return ResolveStartRect(stored, screenWidth, screenHeight);
}

void SavePlacement(CSettingsKey& user, const CWindowRect& rect, int32_t style) {
    CSettingsWriteGroup group(user);
    user.WriteNumber(kSectionSettings, kValueWindowX, rect.left);
    user.WriteNumber(kSectionSettings, kValueWindowY, rect.top);
    user.WriteNumber(kSectionSettings, kValueWindowWidth, rect.Width());
    user.WriteNumber(kSectionSettings, kValueWindowHeight, rect.Height());
    user.WriteNumber(kSectionSettings, kValueStyle, style);
}

}  // namespace WindowPlacement
