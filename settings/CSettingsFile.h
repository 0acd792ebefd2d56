#pragma once
// The text form of one scope of the settings store, and the sections and values it holds.
//
//   # Orvia settings
//   [Directories]
//   AppDir = string:"/usr/share/orvia"
//   [Import/Export]
//   Width = number:640
//   [Colours]
//   ColourTable = binary:AQDmAAAAAAA...
//
// A section is named by a path whose parts are separated by "\": the section
// "TextWizards\Titles" is the sub-key "Titles" of "TextWizards". Values written before the
// first section header belong to the root. Section and value names compare without regard to
// ASCII case, like the stores written on Windows, and keep the case they were first written
// with. Comments and blank lines survive a rewrite, so notes an administrator put into the
// machine-wide file are not lost when the program adds a missing default.
//
// Parsing is strict: anything other than a comment, a blank line, a section header or a
// well-formed typed value makes the whole file damaged (CArchiveException). The store then
// keeps the damaged file aside and starts from the defaults instead of guessing what a
// half-readable file meant. Parsing is linear in the input and bounded by kMaxFileBytes.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "settings/CSettingsValue.h"

class CSettingsFile {
public:
    // Far above anything the program stores (the colour table is about 1 KiB); a larger
    // file is treated as damaged rather than read.
    static constexpr size_t kMaxFileBytes = size_t(4) << 20;
    // The longest section part or value name (the registry's limit for a key name).
    static constexpr size_t kMaxNameLength = 255;

    CSettingsFile();

    // Throws CArchiveException, naming the line, for any text that is not a valid file.
    static CSettingsFile Parse(const std::string& text);
    std::string Format() const;

    // The root section is "". Null when the section or value is missing.
    const CSettingsValue* Find(const std::string& section, const std::string& name) const;
    // Stores a value, creating its section; returns false when the value was already so.
    // Both names must be valid (IsValidSectionPath, IsValidValueName).
    bool Set(const std::string& section, const std::string& name, const CSettingsValue& value);
    // The names of the direct sub-sections of a section, in the order they first appear.
    std::vector<std::string> ListSubSections(const std::string& section) const;

    // "" (the root) or parts of 1 to kMaxNameLength characters joined by "\", without
    // control characters, brackets, or spaces at either end of a part.
    static bool IsValidSectionPath(const std::string& path);
    // 1 to kMaxNameLength characters without control characters or "=", not starting with
    // "[", "#" or ";", without spaces at either end.
    static bool IsValidValueName(const std::string& name);

private:
    struct Line {
        bool isValue = false;
        std::string name;      // isValue
        CSettingsValue value;  // isValue
        std::string text;      // a comment or blank line, as written
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
        std::unordered_map<std::string, size_t> values;  // folded name -> index in lines
        bool blankLineBefore = false;                    // a section the program added, set off by a blank line
    };

    // Creates the section when missing.
    size_t SectionIndex(const std::string& path, bool blankLineBefore);
    const Section* FindSection(const std::string& path) const;
    void ParseLine(const std::string& line, size_t& section);

    std::vector<Section> m_sections;                         // [0] is the root
    std::unordered_map<std::string, size_t> m_sectionIndex;  // folded path -> index
};
