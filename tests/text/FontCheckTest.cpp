// Which face fontconfig gives a text's font name and what the faces can draw of it: the
// installed Liberation faces stand in for Arial and Times New Roman without counting as
// replaced, an unknown family does count, characters the face lacks come from a fallback
// face and are named, and only characters that no installed face has are missing.
#include <gtest/gtest.h>

#include <string>

#include "text/FontCheck.h"

namespace {

// Characters of a plane-15 private-use area and U+FFFD: no installed face draws them.
const std::string kPrivate = "\xF3\xB0\x80\x80";       // U+F0000
const std::string kOtherPrivate = "\xF3\xB0\x80\x81";  // U+F0001
const std::string kReplacement = "\xEF\xBF\xBD";       // U+FFFD

TEST(FontCheck, TellsReplacedFacesFallbacksAndMissingCharacters) {
    struct Case {
        const char* font;
        std::string text;
        bool replaced;
        std::string fallbackCharacters;
        std::string missing;
        bool nothingDrawn;
    };
    const std::string han = "\xE6\xBC\xA2";  // 漢
    const std::string zi = "\xE5\xAD\x97";   // 字
    const Case cases[] = {
        {"Arial", "Hello", false, "", "", false},
        {"Arial:Bold Italic", "Hello", false, "", "", false},
        {"Times New Roman:Bold", "\xC3\x84rger \xE2\x82\xAC", false, "", "", false},  // "Ärger €"
        {"No Such Face Anywhere", "Hello", true, "", "", false},
        {"Arial", "Hi " + han + han + " " + zi, false, han + zi, "", false},
        {"Arial", han + "\r\n" + zi, false, han + zi, "", false},  // line breaks need nothing
        {"Arial", " \r\n\t\xC2\xA0", false, "", "", false},        // nothing to draw is no failure
        {"Arial", "A\xFF" + kPrivate + "\xFF", false, "", kReplacement + kPrivate, false},
        {"Arial", kPrivate + "\r\n" + kOtherPrivate + " ", false, "", kPrivate + kOtherPrivate, true},
        {"Arial", std::string("\x01\x1B\x7F\xC2\x85", 5), false, "", "", false},  // control characters are dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " / " + c.text);
        const CFontReport report = FontCheck::Check(c.font, c.text);
        ASSERT_FALSE(report.usedFamily.empty()) << "fontconfig knows no font";
        EXPECT_EQ(report.replaced, c.replaced) << report.usedFamily;
        EXPECT_EQ(report.fallbackCharacters, c.fallbackCharacters);
        EXPECT_EQ(report.fallbackFamilies.empty(), c.fallbackCharacters.empty());
        EXPECT_EQ(report.missing, c.missing);
        EXPECT_EQ(report.nothingDrawn, c.nothingDrawn);
        EXPECT_EQ(report.IsFine(), !c.replaced && c.missing.empty() && c.fallbackCharacters.empty());
        for (const std::string& family : report.fallbackFamilies)
            EXPECT_NE(family, report.usedFamily);
    }
    EXPECT_EQ(FontCheck::Check("Arial:Bold", "x").family, "Arial");
    EXPECT_EQ(FontCheck::Check("Arial:Bold", "x").fontName, "Arial:Bold");
}

}  // namespace
