/*
 * Checks that no id of the string table occurs twice, that arguments fill both kinds of
 * placeholder, and that an unknown id gives empty text.
 */
#include <gtest/gtest.h>

#include "resources/strings/StringTable.h"

TEST(StringTable, EveryIdHasOneText) {
    EXPECT_EQ(StringTable::DuplicateIds(), std::vector<int>());
}

TEST(StringTable, FormatFillsNumberedAndPrintfStylePlaces) {
    EXPECT_EQ(StringTable::Format(63012, {"A.BMP"}), "Unable to load the Texture file\nA.BMP");
    EXPECT_EQ(StringTable::Format(4005, {"T.BMP", "512", "512"}),
              "The Texture T.BMP is too large.\rThe maximum texture size is 512x512.");
    EXPECT_STREQ(StringTable::Load(-12345), "");
}
