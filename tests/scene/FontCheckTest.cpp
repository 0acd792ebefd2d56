// Which face fontconfig gives a text's font name, and which characters that face lacks:
// the installed Liberation faces stand in for Arial and Times New Roman without counting
// as replaced, an unknown family does count, and the check is made per character.
#include <gtest/gtest.h>

#include <string>

#include "scene/FontCheck.h"

namespace {

TEST(FontCheck, TellsReplacedFacesAndMissingCharacters) {
    struct Case {
        const char* font;
        const char* text;
        bool replaced;
        const char* missing;
        bool nothingDrawn;
    };
    const Case cases[] = {
        {"Arial", "Hello", false, "", false},
        {"Arial:Bold Italic", "Hello", false, "", false},
        {"Times New Roman:Bold", "\xC3\x84rger \xE2\x82\xAC", false, "", false},  // "Ärger €"
        {"No Such Face Anywhere", "Hello", true, "", false},
        {"Arial", "Hi \xE6\xBC\xA2\xE6\xBC\xA2 \xE5\xAD\x97", false, "\xE6\xBC\xA2\xE5\xAD\x97", false},
        {"Arial", "\xE6\xBC\xA2\r\n\xE5\xAD\x97", false, "\xE6\xBC\xA2\xE5\xAD\x97", true},  // line breaks need nothing
        {"Arial", " \r\n", false, "", false},  // nothing to draw is not a failure
        {"Arial", "A\xFF", false, "\xFF", false},  // a byte that is no UTF-8 cannot be drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " / " + c.text);
        const CFontCheck check = FontCheck::Check(c.font, c.text);
        ASSERT_FALSE(check.usedFamily.empty()) << "fontconfig knows no font";
        EXPECT_EQ(check.replaced, c.replaced) << check.usedFamily;
        EXPECT_EQ(check.missing, c.missing);
        EXPECT_EQ(check.nothingDrawn, c.nothingDrawn);
        EXPECT_EQ(check.IsFine(), !c.replaced && std::string(c.missing).empty());
    }
    EXPECT_EQ(FontCheck::Check("Arial:Bold", "x").family, "Arial");
}

}  // namespace
