// The program's colour palette: its 230 defaults, the sort by hue, saturation and
// lightness, and the stored form in the settings.
#include <gtest/gtest.h>

#include <vector>

#include "archive/CArchive.h"
#include "settings/CAppColourTable.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsObjectValue.h"
#include "tests/support/CTempDir.h"

namespace {

uint32_t Rgb(int r, int g, int b) {
    return CAppColourTable::Rgb(r, g, b);
}

TEST(AppColourTable, DefaultsAreTheBasicColoursThenTheSixLevelCube) {
    const std::vector<uint32_t> colours = CAppColourTable::DefaultColours();
    ASSERT_EQ(colours.size(), 230u);
    EXPECT_EQ(colours[0], Rgb(0, 0, 0));
    EXPECT_EQ(colours[7], Rgb(192, 192, 192));
    EXPECT_EQ(colours[15], Rgb(255, 255, 255));
    EXPECT_EQ(colours[16], Rgb(0, 0, 51));
    EXPECT_EQ(colours[21], Rgb(0, 51, 0));
    EXPECT_EQ(colours[228], Rgb(255, 255, 153));
    EXPECT_EQ(colours[229], Rgb(255, 255, 204));
    // 0x00BBGGRR: red in the low byte.
    EXPECT_EQ(Rgb(1, 2, 3), 0x030201u);
}

TEST(AppColourTable, SortValuesAreHueSaturationLightnessOnA240Scale) {
    struct CCase {
        int r, g, b;
        CColourSortValue expected;
    };
    const CCase cases[] = {
        {255, 0, 0, {239, 240, 120}}, {255, 255, 0, {40, 240, 120}},    {128, 128, 128, {0, 0, 120}},
        {0, 0, 0, {0, 0, 0}},         {255, 255, 255, {0, 0, 240}},     {0, 255, 0, {80, 240, 120}},
        {0, 0, 255, {159, 240, 120}}, {255, 204, 204, {239, 240, 216}},
    };
    for (const CCase& c : cases) {
        const CColourSortValue v = CAppColourTable::SortValue(Rgb(c.r, c.g, c.b));
        EXPECT_EQ(v, c.expected) << c.r << "," << c.g << "," << c.b << " gave " << v.hue << "," << v.saturation << ","
                                 << v.lightness;
    }
}

TEST(AppColourTable, SortingKeepsTheBasicColoursAndRunsFromTheRedsToTheGreys) {
    CAppColourTable table;
    table.SetDefaults();
    table.SortColours();
    const std::vector<uint32_t>& c = table.Colours();
    ASSERT_EQ(c.size(), 230u);
    const std::vector<uint32_t> defaults = CAppColourTable::DefaultColours();
    EXPECT_EQ(std::vector<uint32_t>(c.begin(), c.begin() + 16),
              std::vector<uint32_t>(defaults.begin(), defaults.begin() + 16));
    EXPECT_EQ(std::vector<uint32_t>(c.begin() + 16, c.begin() + 21),
              (std::vector<uint32_t>{Rgb(255, 204, 204), Rgb(255, 153, 153), Rgb(255, 102, 102), Rgb(255, 51, 51),
                                     Rgb(255, 0, 0)}));
    EXPECT_EQ(std::vector<uint32_t>(c.end() - 4, c.end()),
              (std::vector<uint32_t>{Rgb(204, 204, 204), Rgb(153, 153, 153), Rgb(102, 102, 102), Rgb(51, 51, 51)}));
    // Equal sort values keep their order: both of these are (0, 0, 0) and go last.
    table.Colours().push_back(Rgb(0, 0, 1));
    table.Colours().push_back(Rgb(1, 0, 0));
    table.SortColours();
    EXPECT_EQ(std::vector<uint32_t>(c.end() - 2, c.end()), (std::vector<uint32_t>{Rgb(0, 0, 1), Rgb(1, 0, 0)}));
}

// The stored form: the 16-bit schema, then the array's count and its 32-bit colours.
TEST(AppColourTable, StoredFormIsTheSchemaThenTheArray) {
    CAppColourTable table;
    table.Colours() = {Rgb(1, 2, 3), Rgb(4, 5, 6)};
    const std::vector<uint8_t> bytes = EncodeObjectValue(table);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 0, 2, 0, 1, 2, 3, 0, 4, 5, 6, 0}));

    // A count of 0xFFFF or more takes the long form, and reads back.
    table.Colours().assign(0x10000, Rgb(9, 9, 9));
    CAppColourTable read;
    read.Colours() = {Rgb(7, 7, 7)};
    DecodeObjectValue(EncodeObjectValue(table), read);
    EXPECT_EQ(read.Colours(), table.Colours());
}

TEST(AppColourTable, SavedTablesReadBackAndDamagedOnesLeaveTheColoursAlone) {
    CTempDir folder;
    CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, folder / "user.conf");
    CAppColourTable table;
    EXPECT_FALSE(table.Load(key)) << "nothing stored yet";
    table.SetDefaults();
    table.SortColours();
    ASSERT_TRUE(table.Save(key));

    CAppColourTable read;
    ASSERT_TRUE(read.Load(CSettingsKey::OnFile(ESettingsScope::kUser, folder / "user.conf")));
    EXPECT_EQ(read.Colours(), table.Colours());

    // A count the stored bytes cannot hold, and another schema, are refused.
    for (const std::vector<uint8_t>& bad :
         {std::vector<uint8_t>{1, 0, 5, 0, 1, 2, 3, 0}, std::vector<uint8_t>{2, 0, 0, 0}}) {
        ASSERT_TRUE(key.WriteBinary("Colours", "ColourTable", bad));
        CAppColourTable kept;
        kept.Colours() = {Rgb(1, 1, 1)};
        EXPECT_FALSE(kept.Load(key));
        EXPECT_EQ(kept.Colours(), std::vector<uint32_t>{Rgb(1, 1, 1)});
    }
}

// The first use with nothing stored fills in the defaults and stores them at once.
TEST(AppColourTable, TheFirstInstanceStoresTheDefaults) {
    CTempDir folder;
    CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, folder / "user.conf");
    CAppColourTable& table = CAppColourTable::Instance(&key);
    EXPECT_EQ(table.Colours().size(), 230u);
    EXPECT_EQ(&CAppColourTable::Instance(&key), &table);
    CAppColourTable stored;
    ASSERT_TRUE(stored.Load(CSettingsKey::OnFile(ESettingsScope::kUser, folder / "user.conf")));
    EXPECT_EQ(stored.Colours(), table.Colours());
}

}  // namespace
