/*
 * Holds the settings of an animation export and converts them to and from the dialog's texts.
 * GetTexts writes the current numbers out; TakeTexts parses the edited ones into locals, names the
 * first field that is wrong, and stores them only when all five pass. Request then gathers
 * everything for the exporter, working out the frame count from length and rate.
 */
#include "viewlogic/CAnimationExportOptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "resources/strings/ExportStringIds.h"
#include "picture/Mp4Animation.h"

namespace {

// The whole text as a number (spaces around it allowed); false for anything else.
bool ParseNumber(const std::string& text, double& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod skips leading space and leaves end at the first character it did not use: "2.5 "
    // passes, "2.5s" fails at the s, and an empty text leaves end at begin. It also accepts "inf"
    // and "nan", which the isfinite test turns away. The value is written even when the result is
    // false.
    value = std::strtod(begin, &end);
    if (end == begin)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0' && std::isfinite(value);
}

// Judges the number, not its spelling: "30.0" and "3e1" both give 30, while "29.97" fails the
// floor test. The range is checked while it is still a double, so the conversion to int can't
// overflow.
bool ParseWhole(const std::string& text, int low, int high, int& value) {
    double number = 0;
    if (!ParseNumber(text, number) || number != std::floor(number) || number < low || number > high)
        return false;
    value = int(number);
    return true;
}

std::string Text(double value) {
    std::ostringstream out;
    // The classic locale keeps the decimal sign a point and adds no thousands separators, so 1920
    // stays "1920".
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

}  // namespace

const std::vector<CAnimationExportOptions::CFormat>& CAnimationExportOptions::Formats() {
    static const std::vector<CFormat> formats = {
        {EAnimationFormat::kGif, "Animated GIF, for chats and any web page", ".gif"},
        {EAnimationFormat::kWebp, "Animated WebP, smaller, for web pages", ".webp"},
        {EAnimationFormat::kMp4, "MP4 video (H.264), for video sites", ".mp4"},
        {EAnimationFormat::kPng, "PNG frames, numbered, for video editors", ".png"},
    };
    return formats;
}

const CAnimationExportOptions::CFormat& CAnimationExportOptions::FormatOf(EAnimationFormat format) {
    for (const CFormat& f : Formats()) {
        if (f.format == format)
            return f;
    }
    // A format without a table entry falls back to GIF, the first one.
    return Formats().front();
}

CAnimationExportOptions::CAnimationExportOptions(bool hasSelection, float aspect) : m_hasSelection(hasSelection) {
    // The width follows the scene's shape at the default height: an aspect of 1.5 makes it one and
    // a half times as wide as high. A zero, negative or non-finite aspect leaves the member's
    // initial width.
    if (std::isfinite(aspect) && aspect > 0.0f)
        m_width = std::clamp(int(std::lround(kDefaultHeight * double(aspect))), 1, kMaxSide);
}

CAnimationExportOptions::CTexts CAnimationExportOptions::GetTexts() const {
    return {Text(m_seconds), Text(m_fps), Text(m_width), Text(m_height), Text(m_passes)};
}

CAnimationExportOptions::EField CAnimationExportOptions::TakeTexts(const CTexts& texts) {
    double seconds = 0;
    if (!ParseNumber(texts.seconds, seconds) || !(seconds > 0.0 && seconds <= kMaxSeconds))
        return EField::kSeconds;
    int fps = 0, width = 0, height = 0, passes = 0;
    // Needs the length checked above. Too many frames is reported on the rate field, even when the
    // rate alone is within its range.
    if (!ParseWhole(texts.fps, 1, kMaxFps, fps) ||
        AnimationMotion::FrameCount(seconds, fps) > CAnimationRequest::kMaxFrames)
        return EField::kFps;
    if (!ParseWhole(texts.width, 1, kMaxSide, width))
        return EField::kWidth;
    if (!ParseWhole(texts.height, 1, kMaxSide, height))
        return EField::kHeight;
    if (!ParseWhole(texts.passes, 1, kMaxPasses, passes))
        return EField::kPasses;
    m_seconds = seconds;
    m_fps = fps;
    m_width = width;
    m_height = height;
    m_passes = passes;
    return EField::kNone;
}

int CAnimationExportOptions::MessageFor(EField field) {
    switch (field) {
    case EField::kSeconds:
        return ExportString::kAnimationSecondsRange;
    case EField::kFps:
        return ExportString::kAnimationFpsRange;
    case EField::kWidth:
    case EField::kHeight:
        return ExportString::kAnimationSizeRange;
    case EField::kPasses:
        return ExportString::kAnimationPassesRange;
    case EField::kNone:
        break;
    }
    return 0;
}

int CAnimationExportOptions::GetFrames() const {
    return AnimationMotion::FrameCount(m_seconds, m_fps);
}

int CAnimationExportOptions::GetWidth() const {
    // m_width itself stays as entered, so the other formats get the exact number.
    return m_format == EAnimationFormat::kMp4 ? Mp4Animation::EvenSide(m_width) : m_width;
}

int CAnimationExportOptions::GetHeight() const {
    return m_format == EAnimationFormat::kMp4 ? Mp4Animation::EvenSide(m_height) : m_height;
}

std::string CAnimationExportOptions::FileFilter() const {
    const CFormat& format = FormatOf(m_format);
    std::string label = format.label;
    // Cuts the label at its first comma, giving "Animated GIF (*.gif)"; a label without one would
    // be used whole.
    label = label.substr(0, label.find(','));
    return label + " (*" + format.suffix + ")";
}

std::string CAnimationExportOptions::PathWithSuffix(const std::string& path) const {
    const std::string suffix = FormatOf(m_format).suffix;
    // Strictly longer, so a bare ".gif" counts as a name without a suffix. The comparison ignores
    // case: with GIF chosen, "clip.GIF" is kept as it is, and "clip.png" becomes "clip.png.gif".
    if (path.size() > suffix.size()) {
        std::string tail = path.substr(path.size() - suffix.size());
        std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (tail == suffix)
            return path;
    }
    return path + suffix;
}

CAnimationRequest CAnimationExportOptions::Request() const {
    CAnimationRequest request;
    request.format = m_format;
    request.motion = m_motion;
    request.frames = GetFrames();
    request.fps = m_fps;
    // Taken through the getters, not the members, so an MP4 request carries the adjusted sides.
    request.width = GetWidth();
    request.height = GetHeight();
    request.passes = m_passes;
    request.selectionOnly = m_selectionOnly;
    return request;
}
