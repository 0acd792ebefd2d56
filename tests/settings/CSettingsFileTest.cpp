/*
 * Checks the text form of the settings, in which CSettingsFile keeps typed values (number, string
 * or binary) under section headings. Parse turns text into such a file, Find and Set work on its
 * values, and Format writes it out again; the tests mostly run around that loop and compare the
 * two ends. Malformed text has to end in a CArchiveException. Comments, blank lines and the
 * spelling of names belong to what is kept, so changing one value must leave the other lines as
 * they were.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "settings/CSettingsFile.h"
#include "archive/CArchive.h"

namespace {

using EType = CSettingsValue::EType;

// Values pass through real text, so a difference can come from either the writer or the reader.
CSettingsFile RoundTrip(const CSettingsFile& file) {
    return CSettingsFile::Parse(file.Format());
}

// Covers zero, quotes, line ends and bytes that are not valid UTF-8. The counter is an int because
// a char could never reach 256 and the loop would not end.
std::string AllBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c)
        s += char(c);
    return s;
}

}  // namespace

TEST(SettingsFile, ValuesOfEveryKindSurviveFormatAndParse) {
    // Binary values of 0 to 3 bytes go through each padding case of base64, and 251, 255, 191
    // encodes as "+/+/", the two characters outside letters and digits. The numbers include both
    // ends of the 32-bit range.
    const std::vector<CSettingsValue> values = {
        CSettingsValue::Number(0),
        CSettingsValue::Number(INT32_MIN),
        CSettingsValue::Number(INT32_MAX),
        CSettingsValue::Number(-1),
        CSettingsValue::String(""),
        CSettingsValue::String(AllBytes()),
        CSettingsValue::String("say \"hi\"\\ = [x] # ;"),
        CSettingsValue::String("Schriftz\xC3\xBCge"),
        CSettingsValue::String("broken \xC3 utf-8 \xFF"),
        CSettingsValue::Binary({}),
        CSettingsValue::Binary({1}),
        CSettingsValue::Binary({1, 2}),
        CSettingsValue::Binary({1, 2, 3}),
        CSettingsValue::Binary({0, 255, 0, 255}),
        CSettingsValue::Binary({251, 255, 191, 0, 7}),
    };
    CSettingsFile file;
    // Values go by turns to the top level and to a named section. Top-level values have to be
    // written above the first heading, or they would be read back as part of a section.
    for (size_t i = 0; i < values.size(); ++i)
        file.Set(i % 2 ? "TextWizards\\Titles" : "", "v" + std::to_string(i), values[i]);
    const CSettingsFile back = RoundTrip(file);
    for (size_t i = 0; i < values.size(); ++i) {
        const CSettingsValue* v = back.Find(i % 2 ? "TextWizards\\Titles" : "", "v" + std::to_string(i));
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(*v, values[i]) << i;
    }
}

TEST(SettingsFile, TextIsReadableAndTyped) {
    CSettingsFile file;
    file.Set("Import/Export", "Maintain Aspect Ratio", CSettingsValue::Number(-5));
    file.Set("Directories", "AppDir", CSettingsValue::String("/usr/share/orvia\n"));
    file.Set("Colours", "ColourTable", CSettingsValue::Binary({1, 0, 2}));
    // Base64 turns the bytes 1, 0, 2 into AQAC. The line break inside the string is written as an
    // escape, so a value stays on one line.
    EXPECT_EQ(file.Format(),
              "[Import/Export]\nMaintain Aspect Ratio = number:-5\n\n"
              "[Directories]\nAppDir = string:\"/usr/share/orvia\\n\"\n\n"
              "[Colours]\nColourTable = binary:AQAC\n");
}

TEST(SettingsFile, AcceptsHandWrittenForms) {
    // Combines a byte-order mark, both kinds of line end, tabs and spaces around names and values,
    // and comments opened by either sign.
    const CSettingsFile file = CSettingsFile::Parse(
        "\xEF\xBB\xBF; written by hand\r\n"
        "top = number:0x1000000\r\n"
        "[Settings]\r\n"
        "\tStyle\t=\tnumber:4294967295  \r\n"
        "  [Import/Export]  \n"
        "# a comment = number:1\n"
        "Width=number:-2147483648\n"
        "[settings]\n"
        "x = string:\"\\x41\\t\\\\\"\n");
    // Gives 12345, a number found nowhere in the text, when the value is missing or has another
    // type.
    auto number = [&](const char* section, const char* name) {
        const CSettingsValue* v = file.Find(section, name);
        return v && v->type == EType::kNumber ? v->number : 12345;
    };
    EXPECT_EQ(number("", "top"), 0x1000000);
    // Unsigned notation is accepted and kept as the same 32 bits, so 4294967295 reads as -1.
    EXPECT_EQ(number("Settings", "Style"), -1);
    EXPECT_EQ(number("Import/Export", "Width"), INT32_MIN);
    // The line starts with a comment sign, so the assignment inside it is not read.
    EXPECT_EQ(number("Import/Export", "a comment"), 12345);
    // A section named twice is one section; names compare without regard to case.
    const CSettingsValue* x = file.Find("SETTINGS", "X");
    ASSERT_NE(x, nullptr);
    // The escape \x41 is the letter A; a tab and a single backslash follow.
    EXPECT_EQ(*x, CSettingsValue::String("A\t\\"));
}

TEST(SettingsFile, CommentsAndLayoutSurviveAChange) {
    const std::string text =
        "# machine-wide settings of the lab\n"
        "[Directories]\n"
        "; the shared install\n"
        "AppDir = string:\"/opt/orvia\"\n"
        "\n"
        "[CDLabels]\n"
        "Default = string:\"ORVIA\"\n";
    CSettingsFile file = CSettingsFile::Parse(text);
    // Formatting an unchanged file gives back the text exactly, comments and blank lines included.
    EXPECT_EQ(file.Format(), text);
    // A new value goes behind the last value of its section and ahead of the blank line that sets
    // off the next heading.
    EXPECT_TRUE(file.Set("Directories", "VrmlDir", CSettingsValue::String("VRML")));
    // The name matches whatever its case, and the spelling already in the file stays.
    EXPECT_TRUE(file.Set("cdlabels", "DEFAULT", CSettingsValue::String("ORVIA 2")));
    // Set reports whether anything changed, and the value was already this one.
    EXPECT_FALSE(file.Set("CDLabels", "Default", CSettingsValue::String("ORVIA 2")));
    EXPECT_EQ(file.Format(),
              "# machine-wide settings of the lab\n"
              "[Directories]\n"
              "; the shared install\n"
              "AppDir = string:\"/opt/orvia\"\n"
              "VrmlDir = string:\"VRML\"\n"
              "\n"
              "[CDLabels]\n"
              "Default = string:\"ORVIA 2\"\n");
}

TEST(SettingsFile, ListsDirectSubSectionsOnceInFileOrder) {
    const CSettingsFile file = CSettingsFile::Parse(
        "[TextWizards\\Titles]\nLabel = string:\"A\"\n"
        "[SceneWizards\\Rooms]\n"
        "[TextWizards\\Logos\\Deep]\n"
        "[textwizards\\TITLES]\nHint = string:\"h\"\n"
        "[TextWizardsExtra\\No]\n"
        "[TextWizards]\n");
    // Logos counts although it appears only as part of a deeper path. The second TITLES is the
    // same section, so the first spelling is listed once, and TextWizardsExtra merely shares the
    // opening letters.
    EXPECT_EQ(file.ListSubSections("TextWizards"), (std::vector<std::string>{"Titles", "Logos"}));
    EXPECT_EQ(file.ListSubSections("TEXTWIZARDS\\logos"), (std::vector<std::string>{"Deep"}));
    EXPECT_EQ(file.ListSubSections("Missing"), std::vector<std::string>{});
    EXPECT_EQ(file.ListSubSections(""),
              (std::vector<std::string>{"TextWizards", "SceneWizards", "TextWizardsExtra"}));
}

TEST(SettingsFile, RejectsMalformedText) {
    // Several cases sit just outside a limit: 4294967296 is one past the largest unsigned number,
    // -2147483649 is one below the smallest signed one, and the two long names exceed the limit by
    // one character. Repeated names clash even when their case differs. The text with zero bytes
    // passes its length, since the constructor would otherwise stop at the first of them.
    const std::vector<std::string> cases = {
        "x = 42\n",
        "x = number:\n",
        "x = number: 1\n",
        "x = number:4294967296\n",
        "x = number:-2147483649\n",
        "x = number:12a\n",
        "x = number:0x123456789\n",
        "x = number:0x\n",
        "x = number:1 # note\n",
        "x = string:abc\n",
        "x = string:\"abc\n",
        "x = string:\"a\"b\"\n",
        "x = string:\"a\" # note\n",
        "x = string:\"\\q\"\n",
        "x = string:\"\\x4\"\n",
        "x = string:\"\\\"\n",
        "x = string:\"raw\ttab\"\n",
        "x = binary:abc\n",
        "x = binary:ab=c\n",
        "x = binary:a===\n",
        "x = binary:@@@@\n",
        "x = Number:1\n",
        "x = number:1\nx = number:2\n",
        "[S]\nName = number:1\nNAME = number:2\n",
        "[a\n",
        "[]\n",
        "[a]b\n",
        "[a\\\\b]\n",
        "[a\\]\n",
        "[ a]\n",
        "[a[b]]\n",
        "= number:1\n",
        "novalue\n",
        std::string("x\x01y = number:1\n"),
        std::string("x = number:1\n\0", 15),
        "x = number:1\rY = number:2\n",
        "x = string:\"\x7F\"\n",
        "  \xEF\xBB\xBFJ = number:1\n",  // a name that starts with the byte-order mark
        std::string(CSettingsFile::kMaxNameLength + 1, 'n') + " = number:1\n",
        "[" + std::string(CSettingsFile::kMaxNameLength + 1, 's') + "]\n",
    };
    for (const std::string& text : cases)
        EXPECT_THROW(CSettingsFile::Parse(text), CArchiveException) << text;
}

TEST(SettingsFile, RefusesAFileAboveTheSizeLimit) {
    // The comment sign, the space and the line end bring the text three bytes over the limit.
    // Being a single comment line, it gives the parser no other reason to refuse it.
    std::string text = "# " + std::string(CSettingsFile::kMaxFileBytes, 'x') + "\n";
    EXPECT_THROW(CSettingsFile::Parse(text), CArchiveException);
}

TEST(SettingsFile, NameRulesMatchWhatTheParserAccepts) {
    struct Case {
        std::string section, name;
        bool valid;
    };
    // The refused names would not survive as text: a leading # would make the line a comment, an
    // equals sign would end the name early, and a doubled backslash leaves an empty part in the
    // path.
    const std::vector<Case> cases = {
        {"", "x", true},
        {"TextWizards\\Titles", "Maintain Aspect Ratio", true},
        {"Import/Export", "PositionX-10", true},
        {"A\\\\B", "x", false},
        {"A ", "x", false},
        {"A]", "x", false},
        {"A", "x=y", false},
        {"A", "#x", false},
        {"A", " x", false},
        {"A", "", false},
        {"A", "[x", false},
        {"A", "x\n", false},
    };
    for (const Case& c : cases) {
        // A case counts as valid only if both the section and the name pass.
        const bool valid = CSettingsFile::IsValidSectionPath(c.section) && CSettingsFile::IsValidValueName(c.name);
        EXPECT_EQ(valid, c.valid) << c.section << " / " << c.name;
        if (!valid)
            continue;
        // What the rules accept also has to come back from the text under the same section and
        // name.
        CSettingsFile file;
        file.Set(c.section, c.name, CSettingsValue::Number(3));
        const CSettingsFile back = RoundTrip(file);
        const CSettingsValue* v = back.Find(c.section, c.name);
        ASSERT_NE(v, nullptr) << c.name;
        EXPECT_EQ(v->number, 3);
    }
}

// Random bytes and shuffled pieces of valid lines: every input either fails as a format
// error or reads into a file whose text reads back to the same file.
TEST(SettingsFile, GarbageFailsCleanlyOrRoundTrips) {
    const std::vector<std::string> pieces = {
        "[",       "]",
        "\\",      "=",
        " ",       "\t",
        "\n",      "\r\n",
        "\"",      "#",
        ";",       "number:",
        "string:", "binary:",
        "0x",      "-",
        "7",       "AQID",
        "==",      "\\x",
        "\\n",     "\xC3\xBC",
        "\xFF",    "a",
        "Z",       std::string(1, '\0'),
        "\x01",
    };
    // The fixed seed makes each run try the same texts, so a failure can be repeated.
    std::mt19937 random(20240601);
    int parsed = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        // Lengths run from 0 to 39 pieces, so empty text is tried as well.
        const int length = int(random() % 40);
        // Odd rounds use raw bytes; even rounds use the pieces above, which come closer to valid
        // lines and so get deeper into the parser.
        for (int i = 0; i < length; ++i)
            text += round % 2 ? std::string(1, char(random() % 256)) : pieces[random() % pieces.size()];
        try {
            const CSettingsFile file = CSettingsFile::Parse(text);
            const std::string formatted = file.Format();
            // Compares the formatted text and not the input. An exception of another type is not
            // caught below and fails the test.
            EXPECT_EQ(CSettingsFile::Parse(formatted).Format(), formatted) << text;
            ++parsed;
        } catch (const CArchiveException&) {
        }
    }
    // If each text were refused, the loop would pass without having compared anything.
    EXPECT_GT(parsed, 0);  // the generator reaches the paths beyond the first line
}
