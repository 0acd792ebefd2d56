#include <gtest/gtest.h>

#include <string>

#include "base/CTextEncoding.h"

TEST(TextEncoding, RecognisesUtf8) {
    struct Case {
        std::string s;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"Orvia", true},
        {"\xC3\x84rger \xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},   // four bytes
        {"\xC4rger", false},          // Windows-1252 A umlaut
        {"\x80", false},              // a continuation byte alone
        {"\xE2\x82", false},          // cut short
        {"\xC0\xAF", false},          // overlong two-byte form
        {"\xE0\x80\xAF", false},      // overlong three-byte form
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xC3\x28", false},          // continuation expected
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidUtf8(c.s), c.valid) << "bytes of length " << c.s.size();
}

TEST(TextEncoding, ReadsWindows1252) {
    EXPECT_EQ(Windows1252ToUtf8("\xC4rger \x80"), "\xC3\x84rger \xE2\x82\xAC");
    EXPECT_EQ(Windows1252ToUtf8("\x93quoted\x94 \x99"), "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x84\xA2");
    EXPECT_EQ(Windows1252ToUtf8("\xFF\xA0"), "\xC3\xBF\xC2\xA0");
    EXPECT_EQ(Windows1252ToUtf8("\x81"), "\xEF\xBF\xBD");  // unassigned in the code page
}

TEST(TextEncoding, DisplayKeepsUtf8AndConvertsTheRest) {
    EXPECT_EQ(DisplayUtf8("\xC3\x84rger"), "\xC3\x84rger");
    // C4 would need a continuation byte next, and r is none, so the string is taken as
    // Windows-1252.
    EXPECT_EQ(DisplayUtf8("\xC4rger"), "\xC3\x84rger");
    EXPECT_EQ(DisplayUtf8("plain"), "plain");
}

// What a terminal would act on is written out; text, line feeds and tabs stay.
TEST(TextEncoding, EscapeControlsWritesOutWhatSteersTheTerminal) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain \xC3\x84rger \xE2\x82\xAC\tand a line\n", "plain \xC3\x84rger \xE2\x82\xAC\tand a line\n"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"back\rover\x7f", "back\\x0dover\\x7f"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"csi \xC2\x9B"
         "2J",
         "csi \\u009b2J"},                          // C1 as UTF-8
        {"lone \x9b", "lone \\x9b"},                // not UTF-8 at all
        {"gnp\xE2\x80\xAE.exe", "gnp\\u202e.exe"},  // right-to-left override
        {"\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", "\\u200e\\u200f\\u061c"},
        {"\xE2\x81\xA6x\xE2\x81\xA9", "\\u2066x\\u2069"},  // isolates
        {"a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c\xC2\x85",
         "a\\u2028b\\u2029c\\u0085"},
        {"\xE2\x80\x94 dash \xE2\x80\xAF", "\xE2\x80\x94 dash \xE2\x80\xAF"},  // near the ranges, shown
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeControls(c.text), c.shown) << c.shown;
}
