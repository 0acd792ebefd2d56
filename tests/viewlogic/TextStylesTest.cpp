// What the Bold and Italic toggles do with the styles a family has, and which style a text
// takes when its family changes.
#include <gtest/gtest.h>

#include "viewlogic/TextStyles.h"

namespace {

TEST(TextStyles, FacesAreSortedIntoTheFourKinds) {
    using F = TextStyles::CFace;
    struct Case {
        std::vector<F> faces;
        CFaceStyles expected;
    };
    const Case cases[] = {
        {{{false, false}, {true, false}, {false, true}, {true, true}}, {true, true, true, true}},
        {{{true, false}}, {true, false, false, false}},
        {{{false, false}, {true, false}}, {true, false, true, false}},
        {{{true, true}}, {false, false, false, true}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextStyles::Classify(c.faces), c.expected);
}

TEST(TextStyles, AToggleChangesTheStyleOnlyWhenTheFamilyHasTheResult) {
    const CFaceStyles all{true, true, true, true};
    const CFaceStyles boldOnly{true, false, false, false};
    const CFaceStyles noItalic{true, false, true, false};
    const CFaceStyles italicsOnly{false, true, false, true};
    struct Case {
        bool bold;  // which toggle
        CTextStyle now;
        CFaceStyles styles;
        std::optional<CTextStyle> expected;
    };
    const Case cases[] = {
        // Bold: bold, not italic -> needs regular
        {true, {true, false}, all, CTextStyle{false, false}},
        {true, {true, false}, boldOnly, std::nullopt},
        // Bold: bold italic -> needs italic
        {true, {true, true}, italicsOnly, CTextStyle{false, true}},
        {true, {true, true}, noItalic, std::nullopt},
        // Bold: plain -> needs bold
        {true, {false, false}, noItalic, CTextStyle{true, false}},
        {true, {false, false}, italicsOnly, std::nullopt},
        // Bold: italic -> needs bold italic
        {true, {false, true}, italicsOnly, CTextStyle{true, true}},
        {true, {false, true}, noItalic, std::nullopt},
        // Italic: italic, not bold -> needs regular
        {false, {false, true}, all, CTextStyle{false, false}},
        {false, {false, true}, italicsOnly, std::nullopt},
        // Italic: bold italic -> needs bold
        {false, {true, true}, noItalic, CTextStyle{true, false}},
        {false, {true, true}, italicsOnly, std::nullopt},
        // Italic: plain -> needs italic
        {false, {false, false}, italicsOnly, CTextStyle{false, true}},
        {false, {false, false}, noItalic, std::nullopt},
        // Italic: bold -> needs bold italic
        {false, {true, false}, all, CTextStyle{true, true}},
        {false, {true, false}, boldOnly, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<CTextStyle> got =
            c.bold ? TextStyles::ToggleBold(c.now, c.styles) : TextStyles::ToggleItalic(c.now, c.styles);
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.bold << c.now.bold << c.now.italic;
        if (got && c.expected) {
            EXPECT_EQ(*got, *c.expected);
        }
    }
}

TEST(TextStyles, ANewFamilyStartsUprightWhenItCanElseAsItsOnlyStyles) {
    EXPECT_EQ(TextStyles::StyleForFace({true, true, true, true}), (CTextStyle{false, false}));
    EXPECT_EQ(TextStyles::StyleForFace({true, false, false, false}), (CTextStyle{true, false}));
    EXPECT_EQ(TextStyles::StyleForFace({false, true, false, false}), (CTextStyle{false, true}));
    EXPECT_EQ(TextStyles::StyleForFace({true, true, false, true}), (CTextStyle{true, true}));
}

}  // namespace
