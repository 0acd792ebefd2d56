/*
 * Decodes UTF-8 into the code points a line is laid out from and sorts characters into blanks,
 * marks and default-ignorables. Decoding reads one sequence at a time: the lead byte gives the
 * length and the allowed range of the second byte, and a sequence that breaks off becomes one
 * replacement character. The classification rests on HarfBuzz's Unicode categories and a table of
 * ranges; nothing here keeps state between calls.
 */
#include "text/TextCharacters.h"

#include <hb.h>

#include <algorithm>

#include "base/CTextEncoding.h"

namespace {

constexpr size_t kMaxUtf8Length = 4;  // bytes of one character
constexpr uint32_t kTab = 0x09;
constexpr uint32_t kSpace = 0x20;
constexpr uint32_t kOghamSpaceMark = 0x1680;

struct CUtf8Lead {
    int continuations = 0;  // 0: the byte starts no sequence
    uint32_t bits = 0;
    uint8_t secondLow = 0x80;  // the range the second byte must lie in (RFC 3629)
    uint8_t secondHigh = 0xBF;
};

// C0, C1 and F5 to FF fall through to the empty result, as do stray continuation bytes. The
// narrowed second-byte ranges after E0 and F0 shut out overlong forms, so E0 80 80 fails at its
// second byte.
CUtf8Lead LeadOf(uint8_t b) {
    if (b >= 0xC2 && b <= 0xDF)
        return {1, b & 0x1Fu};
    if (b == 0xE0)
        return {2, b & 0x0Fu, 0xA0};
    if (b == 0xED)
        return {2, b & 0x0Fu, 0x80, 0x9F};  // no encoded surrogates
    if (b >= 0xE1 && b <= 0xEF)
        return {2, b & 0x0Fu};
    if (b == 0xF0)
        return {3, b & 0x07u, 0x90};
    if (b >= 0xF1 && b <= 0xF3)
        return {3, b & 0x07u};
    if (b == 0xF4)
        return {3, b & 0x07u, 0x80, 0x8F};  // nothing past U+10FFFF
    return {};
}

// Decodes the sequence at `at`; `length` is how many bytes it took: when it fails, the
// bytes that were valid so far, which then stand for one U+FFFD.
uint32_t DecodeAt(std::string_view s, size_t at, size_t& length) {
    const auto first = uint8_t(s[at]);
    length = 1;
    if (first < 0x80)
        return first;
    const CUtf8Lead lead = LeadOf(first);
    if (lead.continuations == 0)
        return TextCharacters::kReplacement;
    uint32_t c = lead.bits;
    for (int k = 0; k < lead.continuations; ++k) {
        if (at + length >= s.size())
            return TextCharacters::kReplacement;
        const auto b = uint8_t(s[at + length]);
        const uint8_t low = k == 0 ? lead.secondLow : 0x80;
        const uint8_t high = k == 0 ? lead.secondHigh : 0xBF;
        // The offending byte is not counted in `length`, so decoding resumes with it: E2 82 41
        // gives one U+FFFD and then "A".
        if (b < low || b > high)
            return TextCharacters::kReplacement;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = (c << 6) | (b & 0x3Fu);
        ++length;
    }
    return c;
}

bool IsControl(uint32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

hb_unicode_general_category_t CategoryOf(uint32_t c) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
}

// Unicode's Default_Ignorable_Code_Point ranges.
struct CRange {
    uint32_t first;
    uint32_t last;
};
// The first entry must stay the lowest, because IsDefaultIgnorable returns early for anything
// below it.
constexpr CRange kDefaultIgnorable[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

}  // namespace

namespace TextCharacters {

std::vector<uint32_t> Decode(std::string_view utf8) {
    std::vector<uint32_t> out;
    // A code point takes at least one byte, so this room is always enough.
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        size_t length = 1;
        const uint32_t c = DecodeAt(utf8, at, length);
        at += length;
        // Tested before IsControl, which would drop the tab as well.
        if (c == kTab)
            out.push_back(kSpace);
        else if (!IsControl(c))
            out.push_back(c);
    }
    return out;
}

std::vector<uint32_t> DecodeLine(std::string_view utf8) {
    // Cutting the bytes first bounds the work to 64 MiB of input for a line of any length.
    // One-byte characters can still give four times the limit, hence the second cut.
    std::vector<uint32_t> line = Decode(utf8.substr(0, std::min(utf8.size(), kMaxLineCharacters * kMaxUtf8Length)));
    if (line.size() > kMaxLineCharacters)
        line.resize(kMaxLineCharacters);
    return line;
}

std::string Encode(uint32_t c) {
    std::string out;
    AppendUtf8(out, char32_t(c));
    return out;
}

bool IsBlank(uint32_t c) {
    switch (CategoryOf(c)) {
    case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
        return c != kOghamSpaceMark;
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
        return true;
    default:
        return false;
    }
}

bool IsMark(uint32_t c) {
    switch (CategoryOf(c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        return false;
    }
}

bool IsDefaultIgnorable(uint32_t c) {
    // Spares ordinary Latin text the walk through the table: "A" (0x41) lies below 0xAD.
    if (c < kDefaultIgnorable[0].first)
        return false;
    for (const CRange& r : kDefaultIgnorable)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

}  // namespace TextCharacters
