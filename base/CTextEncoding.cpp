/*
 * Converts strings between UTF-8 and their 8-bit stored form, and escapes text for a terminal.
 * NextCodePoint is the one strict decoder: validation, escaping and the conversion to Windows-1252
 * all step through it, so they agree on what counts as UTF-8. EncodeStoredText tries Windows-1252
 * first and falls back to marked UTF-8, and DecodeStoredText picks the way back by the mark.
 */
#include "base/CTextEncoding.h"

#include <array>
#include <cstdint>

namespace {
// Code points of the bytes 0x80..0x9F in Windows-1252 (0xFFFD where it has none); the bytes
// 0xA0..0xFF are the Latin-1 characters of the same number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Length of the sequence a lead byte starts, or 0 for a byte that cannot lead one.
int SequenceLength(uint8_t lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only lead overlong forms of ASCII, so refusing them here spares
    // NextCodePoint an overlong check for two bytes.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The Windows-1252 byte of a code point; false when the code page has none.
bool Windows1252Byte(char32_t c, uint8_t& byte) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        byte = uint8_t(c);
        return true;
    }
    // U+20AC sits at index 0 and gives 0x80. U+FFFD itself must be excluded, or it would match the
    // first unassigned entry and become 0x81.
    for (size_t k = 0; k < kHighControls.size(); ++k)
        if (kHighControls[k] == c && c != 0xFFFD) {
            byte = uint8_t(0x80 + k);
            return true;
        }
    return false;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

void AppendHex(std::string& out, const char* prefix, uint32_t value, int digits) {
    static const char kDigits[] = "0123456789abcdef";
    out += prefix;
    // Starts at the highest digit: four digits begin at shift 12. Higher bits would be dropped,
    // but the last steering character is U+2069, so four are enough.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 0xF];
}
}  // namespace

bool NextCodePoint(std::string_view s, size_t& i, char32_t& c) {
    // The caller must ensure i < s.size(); only the bytes after the lead are checked against the
    // end.
    const uint8_t lead = uint8_t(s[i]);
    const int len = SequenceLength(lead);
    if (len == 0 || i + size_t(len) > s.size())
        return false;
    // The mask keeps the lead's payload bits. For E2 82 AC the length is 3, 0x7F >> 3 is 0x0F and
    // c starts as 2; the next bytes make it 0x82, then 0x20AC.
    c = len == 1 ? lead : lead & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const uint8_t b = uint8_t(s[i + size_t(k)]);
        if ((b & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong three- and four-byte forms, surrogates and values beyond U+10FFFF.
    if ((len == 3 && c < 0x800) || (len == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    i += size_t(len);
    return true;
}

bool IsSteeringCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string EscapeControls(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const size_t at = i;
        char32_t c = 0;
        if (!NextCodePoint(s, i, c)) {
            AppendHex(out, "\\x", uint8_t(s[at]), 2);
            // Skips only the one bad byte, so readable text right after it survives: C3 followed
            // by "A" comes out as "\xc3A".
            i = at + 1;
        } else if (c != '\n' && c != '\t' && IsSteeringCharacter(c)) {
            if (c < 0x80)
                AppendHex(out, "\\x", c, 2);
            else
                AppendHex(out, "\\u", c, 4);
        } else {
            out.append(s, at, i - at);
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    char32_t c = 0;
    while (i < s.size())
        if (!NextCodePoint(s, i, c))
            return false;
    return true;
}

bool Utf8ToWindows1252(std::string_view s, std::string& out) {
    out.clear();
    out.reserve(s.size());
    size_t i = 0;
    char32_t c = 0;
    uint8_t byte = 0;
    while (i < s.size()) {
        if (!NextCodePoint(s, i, c) || !Windows1252Byte(c, byte))
            return false;
        out += char(byte);
    }
    return true;
}

std::string EncodeStoredText(std::string_view s) {
    // Text whose Windows-1252 bytes would begin like the mark ("ï»¿") is stored marked.
    std::string out;
    if (Utf8ToWindows1252(s, out) && out.compare(0, kUtf8Mark.size(), kUtf8Mark) != 0)
        return out;
    // Bytes that are not UTF-8 have no characters to mark: they are kept as they are.
    if (!IsValidUtf8(s))
        return std::string(s);
    // Assigned, not appended: a conversion that failed part-way has left the characters before the
    // failure in out.
    out = kUtf8Mark;
    out += s;
    return out;
}

std::string DecodeStoredText(std::string_view s) {
    // A marked string whose remainder is damaged is read as Windows-1252, so the result is valid
    // UTF-8 either way.
    if (s.substr(0, kUtf8Mark.size()) == kUtf8Mark)
        return DisplayUtf8(s.substr(kUtf8Mark.size()));
    return Windows1252ToUtf8(s);
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string Windows1252ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (char ch : s) {
        // char may be signed, so without the cast 0xE4 could be negative and miss the range test
        // below.
        const uint8_t b = uint8_t(ch);
        if (b >= 0x80 && b < 0xA0)
            AppendUtf8(out, kHighControls[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

std::string DisplayUtf8(std::string_view s) {
    return IsValidUtf8(s) ? std::string(s) : Windows1252ToUtf8(s);
}
