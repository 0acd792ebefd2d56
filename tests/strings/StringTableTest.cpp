#include <gtest/gtest.h>

#include "resources/strings/CStringTable.h"

TEST(StringTable, EveryIdHasOneText) {
    EXPECT_EQ(CStringTable::DuplicateIds(), std::vector<int>());
}

TEST(StringTable, FormatFillsNumberedAndPrintfStylePlaces) {
    EXPECT_EQ(CStringTable::Format(63012, {"A.BMP"}), "Unable to load the Texture file\nA.BMP");
    EXPECT_EQ(CStringTable::Format(4005, {"T.BMP", "512", "512"}),
              "The Texture T.BMP is too large.\rThe maximum texture size is 512x512.");
    EXPECT_STREQ(CStringTable::Load(-12345), "");
}
