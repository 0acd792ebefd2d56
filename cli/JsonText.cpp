/*
 * Parses JSON text into a `CJsonValue` tree and writes such a tree back as text. The parser
 * descends recursively with one shared position, and the first error ends it with a `CJsonError`
 * that names line and column. The writer walks the tree and appends to one string, either compact
 * or indented with short arrays kept on one line. Both rely on `Utf8SequenceLength` to step over
 * whole characters and to notice malformed bytes.
 */
#include "cli/JsonText.h"

#include <cstdint>

#include "base/CTextEncoding.h"
#include "cli/CliTranslations.h"

namespace {

using CliTranslations::Tr;

// Each parse method starts on the first character of its item and leaves `m_pos` just past the
// last one. Space around a value is skipped by the caller, not by `ParseValue`.
class CParser {
public:
    CParser(std::string_view text, const CJsonLimits& limits) : m_text(text), m_limits(limits) {}

    CJsonValue ParseDocument() {
        if (m_text.size() > m_limits.maxBytes)
            throw CJsonError(Tr("the text is larger than %1 bytes", {std::to_string(m_limits.maxBytes)}));
        SkipSpace();
        CJsonValue v = ParseValue(0);
        SkipSpace();
        if (m_pos != m_text.size())
            Fail(Tr("unexpected text after the value"));
        return v;
    }

private:
    [[noreturn]] void Fail(const std::string& why) const {
        size_t line = 1, column = 1;
        for (size_t i = 0; i < m_pos && i < m_text.size(); ++i) {
            if (m_text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw CJsonError(Tr("line %1, column %2: %3", {std::to_string(line), std::to_string(column), why}));
    }

    bool AtEnd() const { return m_pos >= m_text.size(); }
    // The '\0' at the end matches no JSON character, so callers can compare without testing for
    // the end first. A zero byte in the text looks the same, which is why `ParseValue` asks
    // `AtEnd` before choosing its message.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }

    void SkipSpace() {
        while (!AtEnd()) {
            const char c = m_text[m_pos];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            ++m_pos;
        }
    }

    void Expect(char c) {
        if (Peek() != c)
            Fail(Tr("expected '%1'", {std::string(1, c)}));
        ++m_pos;
    }

    void ExpectWord(std::string_view word) {
        // `substr` shortens itself at the end of the text, so a cut-off word such as "tru" simply
        // compares unequal. What follows the word is left to the caller: in "truex" the x is
        // refused there.
        if (m_text.substr(m_pos, word.size()) != word)
            Fail(Tr("unexpected character"));
        m_pos += word.size();
    }

    // `depth` is the number of arrays and objects around this value, 0 at the top. Only the two
    // containers pass on a larger number.
    CJsonValue ParseValue(int depth) {
        switch (Peek()) {
        case '{':
            return ParseObject(depth + 1);
        case '[':
            return ParseArray(depth + 1);
        case '"':
            return CJsonValue::String(ParseString());
        case 't':
            ExpectWord("true");
            return CJsonValue::Bool(true);
        case 'f':
            ExpectWord("false");
            return CJsonValue::Bool(false);
        case 'n':
            ExpectWord("null");
            return CJsonValue();
        default:
            if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9'))
                return ParseNumber();
            Fail(AtEnd() ? Tr("the text ends where a value was expected") : Tr("unexpected character"));
        }
    }

    // Bounds the recursion, and with it the call stack, whatever the text holds. With a `maxDepth`
    // of 2, [[1]] is accepted and [[[1]]] fails at its third bracket.
    void CheckDepth(int depth) const {
        if (depth > m_limits.maxDepth)
            Fail(Tr("nested deeper than %1 levels", {std::to_string(m_limits.maxDepth)}));
    }

    CJsonValue ParseArray(int depth) {
        CheckDepth(depth);
        Expect('[');
        CJsonValue a = CJsonValue::Array();
        SkipSpace();
        // The closing bracket is accepted here only for an empty array. After a comma the loop
        // demands a value, so [1,] is an error.
        if (Peek() == ']') {
            ++m_pos;
            return a;
        }
        for (;;) {
            SkipSpace();
            a.Append(ParseValue(depth));
            SkipSpace();
            if (Peek() == ']') {
                ++m_pos;
                return a;
            }
            Expect(',');
        }
    }

    CJsonValue ParseObject(int depth) {
        CheckDepth(depth);
        Expect('{');
        CJsonValue o = CJsonValue::Object();
        SkipSpace();
        if (Peek() == '}') {
            ++m_pos;
            return o;
        }
        for (;;) {
            SkipSpace();
            const size_t keyPos = m_pos;
            std::string key = ParseString();
            if (o.Find(key)) {
                m_pos = keyPos;
                Fail(Tr("the key \"%1\" is given twice", {key}));
            }
            SkipSpace();
            Expect(':');
            SkipSpace();
            o.Set(key, ParseValue(depth));
            SkipSpace();
            if (Peek() == '}') {
                ++m_pos;
                return o;
            }
            Expect(',');
        }
    }

    // Returns how many digits it passed; 0 tells the caller that a required digit is missing.
    size_t Digits() {
        const size_t start = m_pos;
        while (Peek() >= '0' && Peek() <= '9')
            ++m_pos;
        return m_pos - start;
    }

    // Only the form of the number is checked here; its text is handed on without being converted.
    CJsonValue ParseNumber() {
        static constexpr size_t kMaxNumberLength = 400;
        const size_t start = m_pos;
        if (Peek() == '-')
            ++m_pos;
        // A leading zero must stand alone: in "01" the number ends after the 0, and the caller
        // then refuses the 1.
        if (Peek() == '0') {
            ++m_pos;
        } else if (Digits() == 0) {
            Fail(Tr("expected a digit"));
        }
        if (Peek() == '.') {
            ++m_pos;
            if (Digits() == 0)
                Fail(Tr("expected a digit after the decimal point"));
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_pos;
            if (Peek() == '+' || Peek() == '-')
                ++m_pos;
            if (Digits() == 0)
                Fail(Tr("expected a digit in the exponent"));
        }
        if (m_pos - start > kMaxNumberLength)
            Fail(Tr("number too long"));
        return CJsonValue::NumberText(std::string(m_text.substr(start, m_pos - start)));
    }

    // Reads exactly four digits in either case, the highest first: "00e9" gives 0xE9. The end of
    // the text fails like any other wrong character.
    uint32_t Hex4() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            uint32_t d;
            if (c >= '0' && c <= '9')
                d = uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                d = uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                d = uint32_t(c - 'A' + 10);
            else
                Fail(Tr("expected four hexadecimal digits after \\u"));
            v = v * 16 + d;
            ++m_pos;
        }
        return v;
    }

    // Called with the position just past the backslash; returns the code point the escape stands
    // for.
    uint32_t Escape() {
        const char c = Peek();
        ++m_pos;
        switch (c) {
        case '"':
            return '"';
        case '\\':
            return '\\';
        case '/':
            return '/';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'u':
            break;
        default:
            // Steps back so that the error names the place of the unknown character, not the one
            // after it.
            --m_pos;
            Fail(Tr("unknown escape"));
        }
        uint32_t cp = Hex4();
        // Characters above U+FFFF are escaped as two halves, the high one first. A half on its own
        // is no character and could not be stored as valid UTF-8, so it is refused.
        if (cp >= 0xDC00 && cp <= 0xDFFF)
            Fail(Tr("a low surrogate without a high one"));
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // `m_pos + 1` is tested before the index, as the text may end right after the
            // backslash.
            if (Peek() != '\\' || m_pos + 1 >= m_text.size() || m_text[m_pos + 1] != 'u')
                Fail(Tr("a high surrogate without a low one"));
            m_pos += 2;
            const uint32_t low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF)
                Fail(Tr("a high surrogate without a low one"));
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        return cp;
    }

    std::string ParseString() {
        Expect('"');
        std::string out;
        for (;;) {
            if (AtEnd())
                Fail(Tr("the text ends inside a string"));
            const unsigned char c = (unsigned char)m_text[m_pos];
            if (c == '"') {
                ++m_pos;
                return out;
            }
            // Applies to raw bytes only; the same characters written as escapes are accepted
            // below.
            if (c < 0x20)
                Fail(Tr("a control character inside a string"));
            if (c == '\\') {
                ++m_pos;
                AppendUtf8(out, char32_t(Escape()));
                continue;
            }
            // Checks and copies a whole character at once, so the string returned is never cut
            // inside a sequence.
            const size_t n = Utf8SequenceLength(m_text.substr(m_pos));
            if (n == 0)
                Fail(Tr("bytes that are not UTF-8"));
            out.append(m_text.substr(m_pos, n));
            m_pos += n;
        }
    }

    // A view, not a copy: the caller's text must stay alive until parsing ends.
    std::string_view m_text;
    CJsonLimits m_limits;
    size_t m_pos = 0;
};

// Appends `s` in quotes. Malformed input does not fail, so any bytes can be written and the result
// is still valid UTF-8.
void WriteString(std::string& out, std::string_view s) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = (unsigned char)s[i];
        if (c >= 0x80) {
            const size_t n = Utf8SequenceLength(s.substr(i));
            size_t at = i;
            char32_t cp = 0;
            // Only one byte is replaced and passed over, so a sound character right after it is
            // still kept.
            if (n == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else if (NextCodePoint(s, at, cp) && IsSteeringCharacter(cp)) {
                // C1 controls, bidirectional controls and separators as escapes, so that
                // names from files print on a terminal as they are.
                out += "\\u";
                // Takes four bits at a time from the top: 0x202E is written as 202e.
                for (int shift = 12; shift >= 0; shift -= 4)
                    out += kHex[(cp >> shift) & 15];
                i += n;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += char(c);
            }
        }
        ++i;
    }
    out += '"';
}

// Collects the text of one value in `m_out`. `level` is the nesting depth of the value being
// written and matters only for the indentation.
class CWriter {
public:
    // `spaced`: a space after each comma of an unindented text (arrays kept on one line).
    CWriter(bool indented, bool spaced) : m_indented(indented), m_spaced(spaced) {}

    void Write(const CJsonValue& v, int level) {
        switch (v.GetKind()) {
        case CJsonValue::EKind::kNull:
            m_out += "null";
            break;
        case CJsonValue::EKind::kBool:
            m_out += v.AsBool() ? "true" : "false";
            break;
        case CJsonValue::EKind::kNumber:
            m_out += v.Text();
            break;
        case CJsonValue::EKind::kString:
            WriteString(m_out, v.AsString());
            break;
        case CJsonValue::EKind::kArray:
            WriteArray(v, level);
            break;
        case CJsonValue::EKind::kObject:
            WriteObject(v, level);
            break;
        }
    }

    // Moves the text out, so this is the last call on a writer. Only indented text ends with a
    // line break.
    std::string Take() {
        if (m_indented)
            m_out += '\n';
        return std::move(m_out);
    }

private:
    // Measured in bytes on the array's own text, without the indentation or the key before it.
    static constexpr size_t kInlineWidth = 100;

    // Searches nested arrays too, so an object at any depth keeps the arrays around it from being
    // written on one line.
    static bool HasObject(const CJsonValue& v) {
        if (v.IsObject())
            return true;
        if (v.IsArray())
            for (const CJsonValue& item : v.Items())
                if (HasObject(item))
                    return true;
        return false;
    }

    void Break(int level) {
        if (!m_indented)
            return;
        m_out += '\n';
        m_out.append(size_t(level) * 2, ' ');
    }

    // Tries the array on one line in a second writer, so `m_out` is untouched when the answer is
    // false. That writer is not indented, so its own calls of this method return at once. Example:
    // three numbers become [1, 2, 3]. If an outer array is too long, its inner arrays are still
    // tried one by one.
    bool WriteInline(const CJsonValue& v) {
        if (!m_indented || HasObject(v))
            return false;
        CWriter flat(false, true);
        flat.Write(v, 0);
        if (flat.m_out.size() > kInlineWidth)
            return false;
        m_out += flat.m_out;
        return true;
    }

    void WriteArray(const CJsonValue& v, int level) {
        if (v.Items().empty()) {
            m_out += "[]";
            return;
        }
        if (WriteInline(v))
            return;
        m_out += '[';
        bool first = true;
        for (const CJsonValue& item : v.Items()) {
            if (!first)
                Separate();
            first = false;
            Break(level + 1);
            Write(item, level + 1);
        }
        // Back at the array's own level, so the closing bracket lines up with the line that opened
        // it.
        Break(level);
        m_out += ']';
    }

    void WriteObject(const CJsonValue& v, int level) {
        if (v.Members().empty()) {
            m_out += "{}";
            return;
        }
        m_out += '{';
        bool first = true;
        for (const CJsonValue::Member& m : v.Members()) {
            if (!first)
                Separate();
            first = false;
            Break(level + 1);
            WriteString(m_out, m.first);
            m_out += m_indented ? ": " : ":";
            Write(m.second, level + 1);
        }
        Break(level);
        m_out += '}';
    }

    // Indented text gets no space here because `Break` follows with a new line, and the space
    // would be left at the line's end.
    void Separate() { m_out += m_spaced ? ", " : ","; }

    bool m_indented;
    bool m_spaced;
    std::string m_out;
};

}  // namespace

// The length in bytes of the character at the start of `s`, or 0 when `s` is empty or does not
// begin with well-formed UTF-8. Both callers above pass at least one byte, so for them 0 means
// malformed.
size_t Utf8SequenceLength(std::string_view s) {
    if (s.empty())
        return 0;
    const unsigned char c = (unsigned char)s[0];
    if (c < 0x80)
        return 1;
    size_t n;
    // `min` is the smallest code point that needs `n` bytes; anything below it was written longer
    // than necessary.
    uint32_t cp, min;
    if ((c & 0xE0) == 0xC0) {
        n = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A character cut off at the end of the text counts as malformed, and the loop below can index
    // up to `n`.
    if (s.size() < n)
        return 0;
    for (size_t i = 1; i < n; ++i) {
        const unsigned char k = (unsigned char)s[i];
        if ((k & 0xC0) != 0x80)
            return 0;
        // Each following byte adds six bits: C3 A9 starts with 3 and gives (3 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (k & 0x3F);
    }
    // C0 80 has the right bit pattern but gives 0, below the `min` of 0x80, and is refused.
    // Surrogates and values past the end of Unicode are refused as well.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

CJsonValue ParseJson(std::string_view text, const CJsonLimits& limits) {
    return CParser(text, limits).ParseDocument();
}

std::string FormatJson(const CJsonValue& value, bool indented) {
    // `spaced` is false in both forms; only arrays written on one line inside indented text get
    // spaces after their commas.
    CWriter w(indented, false);
    w.Write(value, 0);
    return w.Take();
}
