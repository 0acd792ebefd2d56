// The Export command's save dialog: its file types, the proposed name, the written path and
// the remembered folder.

#include <gtest/gtest.h>

#include "viewlogic/ExportFileTypes.h"

TEST(ExportFileTypes, TheFilterListsTheEightTypesInOrder) {
    EXPECT_EQ(ExportFileTypes::FilterString(),
              "BMP - OS/2 or Windows Bitmap|*.bmp|GIF - Compuserve|*.gif|JPG - JPEG - JFIF Compliant|*.jpg|"
              "PCX - ZSoft Paintbrush|*.pcx|TGA - Truvision Targa|*.tga|TIF - Tagged Image File Format|*.tif|"
              "WMF - Windows Metafile|*.wmf|PNG - Portable Network Graphics|*.png|");
    const std::vector<ExportFileTypes::CFilter> filters =
        ExportFileTypes::ParseFilterString(ExportFileTypes::FilterString());
    ASSERT_EQ(filters.size(), 8u);
    for (int index = 1; index <= 8; ++index) {
        const EPictureFormat format = *ExportFileTypes::FormatOfIndex(index);
        EXPECT_EQ(filters[size_t(index - 1)].pattern, std::string("*.") + PictureFormats::Extension(format));
        EXPECT_EQ(ExportFileTypes::IndexOfFormat(format), index);
    }
    EXPECT_EQ(filters[2].description, "JPG - JPEG - JFIF Compliant");
}

TEST(ExportFileTypes, FilterStringsWithoutPatternsLoseTheirLastEntry) {
    EXPECT_TRUE(ExportFileTypes::ParseFilterString("").empty());
    EXPECT_TRUE(ExportFileTypes::ParseFilterString("Lonely").empty());
    const auto filters = ExportFileTypes::ParseFilterString("A|*.a|B|*.b|C|");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[1].description, "B");
    EXPECT_EQ(ExportFileTypes::ParseFilterString("A|*.a").size(), 1u);  // no closing bar
}

TEST(ExportFileTypes, IndexesOutsideTheListMeanTheFirstType) {
    EXPECT_EQ(ExportFileTypes::FormatOfIndex(1), EPictureFormat::kBmp);
    EXPECT_EQ(ExportFileTypes::FormatOfIndex(7), EPictureFormat::kWmf);
    EXPECT_EQ(ExportFileTypes::FormatOfIndex(8), EPictureFormat::kPng);
    for (int bad : {0, 9, -1, 1000}) {
        EXPECT_EQ(ExportFileTypes::FormatOfIndex(bad), std::nullopt) << bad;
        EXPECT_EQ(ExportFileTypes::ValidIndexOr1(bad), 1) << bad;
    }
    EXPECT_EQ(ExportFileTypes::ValidIndexOr1(5), 5);
    // The stored number becomes the type once, where the setting is read.
    EXPECT_EQ(ExportFileTypes::StoredFormat(6), EPictureFormat::kTif);
    EXPECT_EQ(ExportFileTypes::StoredFormat(0), EPictureFormat::kBmp);
    EXPECT_EQ(ExportFileTypes::StoredFormat(8), EPictureFormat::kPng);  // after the seven older types
    EXPECT_EQ(ExportFileTypes::StoredFormat(9), EPictureFormat::kBmp);
}

TEST(ExportFileTypes, TheProposedNameIsTheDocumentsWithoutItsExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},  // untitled
        {"/home/me/ship.orv", "ship"},
        {"C:\\Scenes\\ship.old.orv", "ship.old"},  // written on Windows
        {"/home/me/my.scenes/ship", ""},           // no "." in the name itself
        {"Scenes\\title", ""},
        {"title.orv", "title"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(ExportFileTypes::InitialFileName(path), name) << path;
}

TEST(ExportFileTypes, ANameWithoutExtensionGetsTheChosenTypes) {
    struct Case {
        const char* chosen;
        EPictureFormat format;
        const char* written;
    };
    const Case cases[] = {
        {"/tmp/ship", EPictureFormat::kGif, "/tmp/ship.gif"},
        {"/tmp/ship.", EPictureFormat::kTif, "/tmp/ship.tif"},
        {"/tmp/ship.bmp", EPictureFormat::kGif, "/tmp/ship.bmp"},  // the user's extension stays
        {"/tmp/my.pictures/ship", EPictureFormat::kJpg, "/tmp/my.pictures/ship.jpg"},
        {"C:\\Pictures\\ship", EPictureFormat::kWmf, "C:\\Pictures\\ship.wmf"},
        {"/tmp/", EPictureFormat::kBmp, "/tmp/"},  // no name: left for the writer to refuse
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportFileTypes::TargetPath(c.chosen, c.format), c.written) << c.chosen;
}

// A name ending in one of the types' extensions is written as that type, whatever type was
// clicked: a BMP called ship.gif would be a wrong file. Other names keep the type clicked.
TEST(ExportFileTypes, ANameWithATypesExtensionIsThatType) {
    const struct {
        const char* chosen;
        EPictureFormat written;
    } cases[] = {
        {"/tmp/ship.gif", EPictureFormat::kGif},     {"/tmp/ship.PNG", EPictureFormat::kPng},
        {"/tmp/ship.jpeg", EPictureFormat::kJpg},    {"/tmp/ship.tiff", EPictureFormat::kTif},
        {"/tmp/ship", EPictureFormat::kBmp},         {"/tmp/ship.final", EPictureFormat::kBmp},
        {"/tmp/pcx.dir/ship", EPictureFormat::kBmp},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportFileTypes::ChosenFormat(c.chosen, EPictureFormat::kBmp), c.written) << c.chosen;
}

TEST(ExportFileTypes, TheRememberedFolderIsThePathLessItsName) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/me/pictures/ship.gif", "/home/me/pictures"},
        {"C:\\Pictures\\ship.gif", "C:\\Pictures"},
        {"/ship.gif", "/"},
        {"ship.gif", ""},
    };
    for (const auto& [path, folder] : cases)
        EXPECT_EQ(ExportFileTypes::ExportFolder(path), folder) << path;
}
