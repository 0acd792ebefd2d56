#include "app/CWindowPlacement.h"

#include <algorithm>

#include "app/CFrameSettings.h"

namespace WindowPlacement {

namespace {

constexpr char kValueX[] = "x";
constexpr char kValueY[] = "y";
constexpr char kValueWidth[] = "width";
constexpr char kValueHeight[] = "height";
constexpr char kValueStyle[] = "Style";

std::optional<int32_t> ReadOrWriteDefault(CFrameSettings& settings, const char* name,
                                          int32_t defaultValue) {
    int32_t value = 0;
    if (settings.ReadNumber(name, value))
        return value;
    settings.WriteNumber(name, defaultValue);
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
    return left < right && top < bottom;
}

}  // namespace

CWindowRect DefaultRect() {
    return {kDefaultX, kDefaultY, kDefaultX + kDefaultWidth, kDefaultY + kDefaultHeight};
}

bool RectsOverlap(const CWindowRect& a, const CWindowRect& b) {
    return Overlap({a.left, a.top, a.right, a.bottom}, {b.left, b.top, b.right, b.bottom});
}

CWindowRect ResolveStartRect(const CStoredWindowPlacement& stored, int32_t screenWidth,
                             int32_t screenHeight) {
    const int32_t x = stored.x.value_or(kDefaultX);
    const int32_t y = stored.y.value_or(kDefaultY);
    const int32_t width = stored.width.value_or(kDefaultWidth);
    const int32_t height = stored.height.value_or(kDefaultHeight);
    const CWideRect wanted{x, y, int64_t(x) + width, int64_t(y) + height};
    const CWideRect screen{0, 0, int64_t(screenWidth) - kScreenMargin,
                           int64_t(screenHeight) - kScreenMargin};
    if (!Overlap(wanted, screen))
        return DefaultRect();
    // An overlapping rectangle may still be larger than any window can be.
    const int32_t clampedWidth = std::min(width, kMaxWindowSide);
    const int32_t clampedHeight = std::min(height, kMaxWindowSide);
    const int32_t left = int32_t(std::min<int64_t>(x, INT32_MAX - int64_t(clampedWidth)));
    const int32_t top = int32_t(std::min<int64_t>(y, INT32_MAX - int64_t(clampedHeight)));
    return {left, top, left + clampedWidth, top + clampedHeight};
}

int32_t StyleValue(bool maximised, bool minimised) {
    if (maximised)
        return kStyleMaximised;
    if (minimised)
        return kStyleMinimised;
    return kStyleNormal;
}

CWindowRect LoadStartRect(CFrameSettings& settings, int32_t screenWidth, int32_t screenHeight) {
    CStoredWindowPlacement stored;
    stored.x = ReadOrWriteDefault(settings, kValueX, kDefaultX);
    stored.y = ReadOrWriteDefault(settings, kValueY, kDefaultY);
    stored.width = ReadOrWriteDefault(settings, kValueWidth, kDefaultWidth);
    stored.height = ReadOrWriteDefault(settings, kValueHeight, kDefaultHeight);
    return ResolveStartRect(stored, screenWidth, screenHeight);
}

void SavePlacement(CFrameSettings& settings, const CWindowRect& rect, int32_t style) {
    settings.WriteNumber(kValueX, rect.left);
    settings.WriteNumber(kValueY, rect.top);
    settings.WriteNumber(kValueWidth, rect.Width());
    settings.WriteNumber(kValueHeight, rect.Height());
    settings.WriteNumber(kValueStyle, style);
}

int32_t LoadStyle(CFrameSettings& settings) {
    return ReadOrWriteDefault(settings, kValueStyle, kStyleNormal).value_or(kStyleNormal);
}

}  // namespace WindowPlacement
