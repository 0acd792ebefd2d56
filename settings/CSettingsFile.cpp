/*
 * Reads, edits and writes settings text while keeping comments, blank lines and the order of
 * lines. Parse feeds the lines to ParseLine, which files them under the current section; Format
 * walks the same lists to write them back, and Set changes values in place. A section has a list
 * of lines and an index from folded value name to position in that list, and a second index leads
 * from folded path to section, so the indexes must follow when a list changes. Bad text ends in
 * Fail, which throws.
 */
#include "settings/CSettingsFile.h"

#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "base/Base64.h"
#include "archive/CArchive.h"

namespace {

constexpr std::string_view kNumberPrefix = "number:";
constexpr std::string_view kStringPrefix = "string:";
constexpr std::string_view kBinaryPrefix = "binary:";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr char kSectionSeparator = '\\';

// Names that differ only in ASCII case get the same key, whatever the locale; bytes above 0x7F
// stay as they are. The length does not change, which ListSubSections counts on.
std::string Fold(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool IsValidName(std::string_view s, std::string_view forbidden) {
    // Blanks at either end are refused because Trim would take them off when the name is read
    // back.
    if (s.empty() || s.size() > CSettingsFile::kMaxNameLength || IsBlank(s.front()) || IsBlank(s.back()))
        return false;
    for (char c : s)
        if (IsControl(static_cast<unsigned char>(c)) || forbidden.find(c) != std::string_view::npos)
            return false;
    return true;
}

// Only structure is checked: it decides whether text is shown as is or as \x escapes, so a
// lenient answer costs readability, never correctness.
bool IsUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = 0;  // continuation bytes
        if (c >= 0x80) {
            if ((c >> 5) == 6)
                n = 1;
            else if ((c >> 4) == 14)
                n = 2;
            else if ((c >> 3) == 30)
                n = 3;
            else
                return false;
        }
        // A sequence cut off by the end of the string fails here, before the loop could read past
        // it. C3 A9 passes: C3 asks for one more byte, and the top two bits of A9 are 10.
        if (n >= s.size() - i)
            return false;
        for (size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
                return false;
        i += n + 1;
    }
    return true;
}

std::string Hex2(unsigned char c) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {'\\', 'x', kDigits[c >> 4], kDigits[c & 15]};
}

std::string Quote(const std::string& s) {
    // Decided once for the whole string: a single stray byte turns all its high bytes into \x
    // escapes. Unquote gives back the same bytes from either form.
    const bool rawHighBytes = IsUtf8(s);
    std::string out = "\"";
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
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
            if (IsControl(c) || (c >= 0x80 && !rawHighBytes))
                out += Hex2(c);
            else
                out += ch;
        }
    }
    return out + "\"";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void Fail(const std::string& why) {
    CArchive::ThrowFormatError(why);
}

std::string Unquote(std::string_view s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"')
        Fail("a string value must stand in double quotes");
    std::string out;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        const char c = s[i];
        if (c == '"')
            Fail("a double quote inside a string must be written \\\"");
        if (IsControl(static_cast<unsigned char>(c)))
            Fail("a control character inside a string must be escaped");
        if (c != '\\') {
            out += c;
            continue;
        }
        // The last character is the closing quote, so a backslash needs at least one character
        // between itself and that quote. In "a\" there is none, and the text is refused.
        if (i + 2 >= s.size())
            Fail("a string ends in a lone backslash");
        const char e = s[++i];
        switch (e) {
        case '\\':
            out += '\\';
            break;
        case '"':
            out += '"';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            // The second digit is looked up only after the first has proved good, which also keeps
            // the index in range. The closing quote is no hex digit, so a short \x4 fails too.
            const int hi = i + 2 < s.size() ? HexDigit(s[i + 1]) : -1;
            const int lo = hi >= 0 ? HexDigit(s[i + 2]) : -1;
            if (lo < 0)
                Fail("\\x must be followed by two hexadecimal digits");
            out += char(hi << 4 | lo);
            i += 2;
            break;
        }
        default:
            Fail(std::string("unknown escape \\") + e);
        }
    }
    return out;
}

// Decimal in [-2^31, 2^32 - 1] or 0x with up to eight hex digits; the 32 bits are kept as
// they are, so a value written as an unsigned number reads back as its signed twin.
int32_t ParseNumber(std::string_view s) {
    uint64_t v = 0;
    if (StartsWith(s, "0x") || StartsWith(s, "0X")) {
        s.remove_prefix(2);
        if (s.empty() || s.size() > 8)
            Fail("a hexadecimal number needs one to eight digits");
        for (char c : s) {
            const int d = HexDigit(c);
            if (d < 0)
                Fail("not a hexadecimal digit in a number");
            v = v << 4 | uint64_t(d);
        }
        // 0xFFFFFFFF becomes -1, and FormatValue will write it as number:-1.
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    }
    const bool negative = !s.empty() && s.front() == '-';
    if (negative)
        s.remove_prefix(1);
    // Ten digits cannot overflow 64 bits, so the range test can wait until all are read. Leading
    // zeros count as digits; the sign does not.
    if (s.empty() || s.size() > 10)
        Fail("a number needs one to ten digits");
    for (char c : s) {
        if (c < '0' || c > '9')
            Fail("not a digit in a number");
        v = v * 10 + uint64_t(c - '0');
    }
    if (v > (negative ? 0x80000000ull : 0xFFFFFFFFull))
        Fail("a number outside 32 bits");
    const uint32_t bits = negative ? uint32_t(0u - uint32_t(v)) : uint32_t(v);
    return static_cast<int32_t>(bits);
}

CSettingsValue ParseValue(std::string_view s) {
    // The prefixes are matched exactly and nothing is skipped after them, so "number: 5" fails on
    // its blank.
    if (StartsWith(s, kNumberPrefix))
        return CSettingsValue::Number(ParseNumber(s.substr(kNumberPrefix.size())));
    if (StartsWith(s, kStringPrefix))
        return CSettingsValue::String(Unquote(s.substr(kStringPrefix.size())));
    if (StartsWith(s, kBinaryPrefix)) {
        std::vector<uint8_t> bytes;
        if (!DecodeBase64(std::string(s.substr(kBinaryPrefix.size())), bytes))
            Fail("a binary value is not valid base64");
        return CSettingsValue::Binary(std::move(bytes));
    }
    Fail("a value must start with number:, string: or binary:");
}

std::string FormatValue(const CSettingsValue& v) {
    switch (v.type) {
    case CSettingsValue::EType::kNumber:
        return std::string(kNumberPrefix) + std::to_string(v.number);
    case CSettingsValue::EType::kString:
        return std::string(kStringPrefix) + Quote(v.text);
    case CSettingsValue::EType::kBinary:
        return std::string(kBinaryPrefix) + EncodeBase64(v.bytes);
    }
    return {};
}

// Control characters may appear only as line ends (LF or CR LF) and tabs.
void CheckCharacters(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A carriage return counts as part of a line end only directly before a line feed. The
        // position in the message is counted after a byte-order mark has been removed.
        if (c == '\n' || c == '\t' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            continue;
        if (IsControl(c))
            Fail("control character " + std::to_string(c) + " at byte " + std::to_string(i));
    }
}

}  // namespace

CSettingsFile::CSettingsFile() {
    // Section 0 has no name and takes the values that stand before the first header. Parse starts
    // there, and Format writes it without a header.
    m_sections.push_back(Section{});
    m_sectionIndex.emplace(std::string(), 0);
}

bool CSettingsFile::IsValidSectionPath(const std::string& path) {
    if (path.empty())
        return true;
    size_t start = 0;
    while (true) {
        // The parts between backslashes are checked one by one. A trailing or doubled backslash
        // leaves an empty part, which IsValidName refuses.
        const size_t end = path.find(kSectionSeparator, start);
        const std::string_view part =
            std::string_view(path).substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!IsValidName(part, "[]"))
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

// An opening [, # or ; would make ParseLine take the line for a header or a comment, and an equals
// sign would cut the name short.
bool CSettingsFile::IsValidValueName(const std::string& name) {
    // A name that starts with the byte-order mark would lose it when it opens the file.
    return IsValidName(name, "=") && name.front() != '[' && name.front() != '#' && name.front() != ';' &&
           !StartsWith(name, kUtf8Bom);
}

CSettingsFile CSettingsFile::Parse(const std::string& input) {
    if (input.size() > kMaxFileBytes)
        Fail("the file is larger than " + std::to_string(kMaxFileBytes) + " bytes");
    std::string_view text = input;
    if (StartsWith(text, kUtf8Bom))
        text.remove_prefix(kUtf8Bom.size());
    CheckCharacters(text);

    CSettingsFile file;
    size_t section = 0;
    size_t lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ++lineNumber;
        try {
            file.ParseLine(std::string(line), section);
        } catch (const CArchiveException& e) {
            Fail("line " + std::to_string(lineNumber) + ": " + e.what());
        }
        // On a last line without a line feed, end is the text length, so this steps past it and
        // stops the loop. A final line feed adds no empty line.
        start = end + 1;
    }
    return file;
}

void CSettingsFile::ParseLine(const std::string& line, size_t& section) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == '#' || t.front() == ';') {
        // The untrimmed line is kept, so its indentation survives a rewrite.
        Line text;
        text.text = line;
        m_sections[section].lines.push_back(std::move(text));
        return;
    }
    if (t.front() == '[') {
        // Asking for three characters rules out [], so a header cannot lead back to the nameless
        // section.
        if (t.size() < 3 || t.back() != ']')
            Fail("a section header must be [name]");
        const std::string path(t.substr(1, t.size() - 2));
        if (!IsValidSectionPath(path))
            Fail("not a valid section name");
        // A header that appears again leads back to the first section of that name, and Format
        // then writes the two as one.
        section = SectionIndex(path, false);
        return;
    }
    // The first equals sign divides the line; names cannot hold one, but strings and base64
    // padding can.
    const size_t eq = t.find('=');
    if (eq == std::string_view::npos)
        Fail("expected name = type:value");
    const std::string name(Trim(t.substr(0, eq)));
    if (!IsValidValueName(name))
        Fail("not a valid value name");
    Section& s = m_sections[section];
    // The index points at the line about to be added. If ParseValue throws before that happens,
    // Parse gives up the whole half-filled object.
    if (!s.values.emplace(Fold(name), s.lines.size()).second)
        Fail("the value \"" + name + "\" appears twice in its section");
    Line value;
    value.isValue = true;
    value.name = name;
    value.value = ParseValue(Trim(t.substr(eq + 1)));
    s.lines.push_back(std::move(value));
}

std::string CSettingsFile::Format() const {
    std::string out;
    for (size_t i = 0; i < m_sections.size(); ++i) {
        const Section& s = m_sections[i];
        if (i > 0) {
            // Sections read from a file bring their own blank lines; those made by Set ask for
            // one, which is left out where the text already ends in a blank line.
            const bool endsWithBlankLine =
                out == "\n" || (out.size() >= 2 && out.compare(out.size() - 2, 2, "\n\n") == 0);
            if (s.blankLineBefore && !out.empty() && !endsWithBlankLine)
                out += '\n';
            out += '[' + s.name + "]\n";
        }
        for (const Line& line : s.lines)
            out += (line.isValue ? line.name + " = " + FormatValue(line.value) : line.text) + '\n';
    }
    return out;
}

const CSettingsFile::Section* CSettingsFile::FindSection(const std::string& path) const {
    auto it = m_sectionIndex.find(Fold(path));
    return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

size_t CSettingsFile::SectionIndex(const std::string& path, bool blankLineBefore) {
    // The section count before the push is the new section's index. A known path keeps its first
    // spelling and its own blank-line flag.
    auto [it, added] = m_sectionIndex.emplace(Fold(path), m_sections.size());
    if (added) {
        Section s;
        s.name = path;
        s.blankLineBefore = blankLineBefore;
        m_sections.push_back(std::move(s));
    }
    return it->second;
}

// The pointer leads into the section's list of lines, which Set may move, so it must not be kept
// across a Set.
const CSettingsValue* CSettingsFile::Find(const std::string& section, const std::string& name) const {
    const Section* s = FindSection(section);
    if (!s)
        return nullptr;
    auto it = s->values.find(Fold(name));
    return it == s->values.end() ? nullptr : &s->lines[it->second].value;
}

bool CSettingsFile::Set(const std::string& section, const std::string& name, const CSettingsValue& value) {
    // Both names must already satisfy the IsValid functions, since nothing here checks them.
    Section& s = m_sections[SectionIndex(section, true)];
    auto [it, added] = s.values.emplace(Fold(name), s.lines.size());
    if (!added) {
        CSettingsValue& old = s.lines[it->second].value;
        if (old == value)
            return false;
        old = value;
        return true;
    }
    // A new value goes after the section's last value, before the blank lines and comments
    // that usually introduce the next section; into a section without values, at its end.
    size_t at = s.lines.size();
    while (at > 0 && !s.lines[at - 1].isValue)
        --at;
    if (at == 0)
        at = s.lines.size();
    // Entries at or after the gap move up by one. The new entry went in with the old line count
    // and is raised too, so its true position is set afterwards. With the lines value, blank,
    // comment, `at` is 1, and the blank and the comment slide to 2 and 3.
    for (auto& entry : s.values)
        if (entry.second >= at)
            ++entry.second;
    it->second = at;
    Line line;
    line.isValue = true;
    line.name = name;
    line.value = value;
    s.lines.insert(s.lines.begin() + std::ptrdiff_t(at), std::move(line));
    return true;
}

std::vector<std::string> CSettingsFile::ListSubSections(const std::string& section) const {
    // The separator in the prefix keeps AB from passing for a child of A. An empty section name
    // lists the top-level names.
    const std::string prefix = section.empty() ? std::string() : Fold(section) + kSectionSeparator;
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (size_t i = 1; i < m_sections.size(); ++i) {
        const std::string& path = m_sections[i].name;
        if (path.size() <= prefix.size() || Fold(path.substr(0, prefix.size())) != prefix)
            continue;
        const size_t end = path.find(kSectionSeparator, prefix.size());
        std::string name =
            path.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size());
        // For section A, the path A\B\C yields B even if A\B has no header, and a second path
        // under B adds nothing. The first spelling met is the one returned.
        if (seen.insert(Fold(name)).second)
            names.push_back(std::move(name));
    }
    return names;
}
