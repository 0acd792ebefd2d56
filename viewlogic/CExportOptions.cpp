/*
 * Keeps the picture's size, colour depth and transparency choices in step while the user edits
 * them. Open follows construction, because it loads the stored depth and aspect option and derives
 * the enabled flags from the file type. Typed sizes go through TakeSizes before the opposite side
 * is brought in line with the scene's proportions. Accept takes the final texts, after which
 * Request and SaveSettings read the members as they stand.
 */
#include "viewlogic/CExportOptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"

namespace {

// One more than the highest stored number that Open will cast to EColourDepth.
constexpr int kDepthCount = 6;
// Rounded sides stay far below int's range whatever proportions a document holds.
constexpr double kLargestSide = 1.0e9;

// The clamp comes before the conversion so that the cast to int cannot overflow; NaN and infinity
// give 0. A side of 533.5 becomes 534.
int RoundSide(double side) {
    if (!std::isfinite(side))
        return 0;
    return int(std::lround(std::clamp(side, 0.0, kLargestSide)));
}

// The proportion is used as a divisor in HeightInLine, so zero has to be turned away along with
// negative, infinite and NaN values.
bool IsUsableAspect(float aspectRatio) {
    return std::isfinite(aspectRatio) && aspectRatio > 0.0f;
}

// Divides by the height, so callers must rule out zero first; both do it earlier in the same ||
// chain. For 400 x 300 and a proportion of 1.3333 the difference is about 0.00003, which counts as
// a match.
bool MatchesAspect(int width, int height, float aspectRatio) {
    return std::fabs(double(width) / double(height) - double(aspectRatio)) <= CExportOptions::kAspectTolerance;
}

}  // namespace

CExportOptions::CExportOptions(EPictureFormat format, float aspectRatio, bool backdropPresent, int width, int height)
    : m_width(width),
      m_height(height),
      m_format(format),
      m_backdropPresent(backdropPresent),
      m_aspectRatio(aspectRatio) {}

void CExportOptions::Open(CSettingsKey* settings) {
    m_bitsPerPixel = 8;
    m_colourDepth = kInitialDepth;
    if (settings) {
        int32_t depth = 0;
        // A stored number that is no depth counts as missing.
        if (settings->ReadNumber(kSectionImportExport, kValueColourDepth, depth) && depth >= 0 && depth < kDepthCount)
            m_colourDepth = EColourDepth(depth);
        m_maintainAspectRatio = settings->ReadNumberOrWriteDefault(kSectionImportExport, kValueMaintainAspectRatio,
                                                                   kDefaultMaintainAspectRatio) != 0;
    }
    // Runs after the stored depth is read, since the file type may overrule that depth.
    ApplyFileType();
    if (m_maintainAspectRatio)
        m_width = WidthInLine(m_width, m_height, m_aspectRatio);
}

// A depth the type can take is kept; otherwise PNG falls back to 24 bits and the other types to
// their forced depth. The bit count is derived only after that, so it belongs to the final depth.
void CExportOptions::ApplyFileType() {
    if (!IsDepthEnabled(m_colourDepth))
        m_colourDepth = m_format == EPictureFormat::kPng ? EColourDepth::k24Bit
                                                         : PictureFormats::ForcedDepth(m_format, m_colourDepth);
    m_bitsPerPixel = PictureFormats::DepthBits(m_colourDepth);
    m_transparencyEnabled =
        (m_format == EPictureFormat::kGif || m_format == EPictureFormat::kPng) && !m_backdropPresent;
    // The transparency choice starts out checked, so both boxes can start enabled together; from
    // then on ClickTransparent ties this flag to the check mark.
    m_antiAliasEnabled = m_transparencyEnabled;
}

void CExportOptions::SaveSettings(CSettingsKey& settings) const {
    settings.WriteNumber(kSectionImportExport, kValueColourDepth, int32_t(m_colourDepth));
    settings.WriteNumber(kSectionImportExport, kValueMaintainAspectRatio, m_maintainAspectRatio ? 1 : 0);
}

bool CExportOptions::IsDepthEnabled(EColourDepth depth) const {
    // The dialog offers PNG as a true-colour type only.
    if (m_format == EPictureFormat::kPng)
        return depth == EColourDepth::k24Bit || depth == EColourDepth::k32Bit;
    return PictureFormats::IsDepthAllowed(m_format, depth);
}

bool CExportOptions::ChooseDepth(EColourDepth depth) {
    if (!IsDepthEnabled(depth))
        return false;
    m_colourDepth = depth;
    m_bitsPerPixel = PictureFormats::DepthBits(depth);
    return true;
}

// Unchecking transparency only disables the anti-alias box. Its own check mark stays as it was and
// comes back into reach when transparency is checked again.
void CExportOptions::ClickTransparent() {
    if (!m_transparencyEnabled)
        return;
    m_transparent = !m_transparent;
    m_antiAliasEnabled = m_transparent;
}

void CExportOptions::ClickAntiAliasToBackground() {
    if (m_antiAliasEnabled)
        m_antiAliasToBackground = !m_antiAliasToBackground;
}

// The option flips before the texts are looked at, so after a refusal it is on while the stored
// sizes are still the old ones.
CExportOptions::ESizeEdit CExportOptions::ClickMaintainAspectRatio(const std::string& widthText,
                                                                   const std::string& heightText) {
    m_maintainAspectRatio = !m_maintainAspectRatio;
    if (!m_maintainAspectRatio)
        return ESizeEdit::kIgnored;
    if (!TakeSizes(widthText, heightText))
        return ESizeEdit::kRefused;
    // The height leads: boxes holding 500 and 300 with a proportion of 1.5 end up as 450 x 300.
    m_width = WidthInLine(m_width, m_height, m_aspectRatio);
    return ESizeEdit::kTaken;
}

CExportOptions::ESizeEdit CExportOptions::LeaveWidth(const std::string& widthText, const std::string& heightText) {
    return LeaveSide(ESide::kWidth, widthText, heightText);
}

CExportOptions::ESizeEdit CExportOptions::LeaveHeight(const std::string& widthText, const std::string& heightText) {
    return LeaveSide(ESide::kHeight, widthText, heightText);
}

CExportOptions::ESizeEdit CExportOptions::LeaveSide(ESide side, const std::string& widthText,
                                                    const std::string& heightText) {
    if (!m_maintainAspectRatio)
        return ESizeEdit::kIgnored;
    const bool isWidth = side == ESide::kWidth;
    // The lenient reading yields a number for whatever text is there, so an untouched box is
    // recognised without being validated. With 400 stored, "400" is ignored, while an empty box
    // reads as 0, differs, and goes on to be refused by TakeSizes.
    if (TypedNumber(isWidth ? widthText : heightText) == (isWidth ? m_width : m_height))
        return ESizeEdit::kIgnored;
    if (!TakeSizes(widthText, heightText))
        return ESizeEdit::kRefused;
    // The side just edited leads and the opposite one follows: a width changed to 600 at a
    // proportion of 1.5 gives a height of 400.
    if (isWidth)
        m_height = HeightInLine(m_width, m_height, m_aspectRatio);
    else
        m_width = WidthInLine(m_width, m_height, m_aspectRatio);
    return ESizeEdit::kTaken;
}

bool CExportOptions::Accept(const std::string& widthText, const std::string& heightText) {
    return TakeSizes(widthText, heightText);
}

// Both or neither: a refused box leaves the stored sizes as they were.
bool CExportOptions::TakeSizes(const std::string& widthText, const std::string& heightText) {
    if (!IsValidSide(widthText) || !IsValidSide(heightText))
        return false;
    // Both optionals are known to hold a value, because IsValidSide has just parsed the same
    // texts.
    m_width = *ParseSide(widthText);
    m_height = *ParseSide(heightText);
    return true;
}

bool CExportOptions::IsValidSide(const std::string& text) {
    const std::optional<int> side = ParseSide(text);
    return side && IsSideInRange(*side);
}

// Stricter than TypedNumber: " 400 " gives 400, but a sign, a decimal point or a blank between
// digits gives nothing.
std::optional<int> CExportOptions::ParseSide(const std::string& text) {
    constexpr size_t kMaxDigits = 9;  // more than any side, still inside int
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    if (begin == end)
        return std::nullopt;
    if (end - begin > kMaxDigits)
        return kMaxSide + 1;  // a number, far out of range
    // At most nine digits get this far, so the value stops at 999999999 and the sum stays within
    // int.
    int value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Reads what it can and never refuses: "12px" gives 12, "-7" gives -7 and "abc" gives 0.
int64_t CExportOptions::TypedNumber(const std::string& text) {
    constexpr int64_t kCap = int64_t(1) << 40;  // keeps the sum from overflowing; far beyond a side
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    // The cap is applied after each digit, so the next product stays near 1.1e13, well inside 64
    // bits, however long the text is.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(kCap, value * 10 + (text[i] - '0'));
    return negative ? -value : value;
}

// Returns the width untouched when the height or the proportion cannot be used. At 1.5, 601 x 400
// is off by 0.0025 and becomes 600 wide.
int CExportOptions::WidthInLine(int width, int height, float aspectRatio) {
    if (height <= 0 || !IsUsableAspect(aspectRatio) || MatchesAspect(width, height, aspectRatio))
        return width;
    return RoundSide(double(height) * double(aspectRatio));
}

// The height is tested although it is the result, because MatchesAspect divides by it. A width of
// 1000 at 1.5 gives 666.67, rounded to 667.
int CExportOptions::HeightInLine(int width, int height, float aspectRatio) {
    if (height <= 0 || !IsUsableAspect(aspectRatio) || MatchesAspect(width, height, aspectRatio))
        return height;
    return RoundSide(double(width) / double(aspectRatio));
}

// The sizes are passed on without another range check, so a successful Accept has to come first.
CPictureRequest CExportOptions::Request() const {
    CPictureRequest request = CPictureRequest::File(m_format, m_width, m_height, m_colourDepth, true);
    // A transparent PNG gets a real alpha channel at 32 bits; GIF cuts out the backdrop colour.
    if (!m_transparent)
        request.transparency = ETransparency::kNone;
    else
        request.transparency = m_format == EPictureFormat::kPng && m_transparencyEnabled
                                   ? ETransparency::kAlpha
                                   : ETransparency::kBackdropColour;
    request.antiAliasToBackground = m_antiAliasToBackground;
    request.palette = m_palette;
    return request;
}

// Built from the same constants that IsSideInRange tests, so the text follows when the limits
// change.
std::string CExportOptions::RangeMessage() {
    return "Please enter an integer between " + std::to_string(kMinSide) + " and " + std::to_string(kMaxSide) + ".";
}
