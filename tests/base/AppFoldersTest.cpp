// The program's folders: the installed data folder beside the executable or the build
// tree's, media folders below the application folder, the help pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "base/AppFolders.h"
#include "tests/support/CTempDir.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// The source tree's data folder, which a build run of the program uses.
std::string SourceDataFolder() {
    return (fs::path(ORVIA_TEST_DATA_DIR) / ".." / ".." / "data").lexically_normal().string();
}

TEST(AppFolders, TheInstalledFolderBesideTheExecutableComesFirst) {
    CTempDir root;
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "build/data");
    const std::string exe = root / "prefix/bin";
    const std::string build = root / "build/data";
    const std::string installed = root / "prefix/share/orvia";

    // Neither there: where an installation would put it.
    EXPECT_EQ(AppFolders::FindInstalledDataFolder(exe, build + "-missing"), installed);
    // Only the build tree's: the program runs from its build.
    EXPECT_EQ(AppFolders::FindInstalledDataFolder(exe, build), build);
    EXPECT_EQ(AppFolders::FindInstalledDataFolder(exe, ""), installed);
    // Installed: wins over the build tree.
    fs::create_directories(installed);
    EXPECT_EQ(AppFolders::FindInstalledDataFolder(exe, build), installed);
}

TEST(AppFolders, RelativeMediaFoldersLieBelowTheApplicationFolder) {
    struct CCase {
        const char* app;
        const char* folder;
        const char* expected;
    };
    const CCase cases[] = {
        {"/usr/share/orvia", "VRML", "/usr/share/orvia/VRML"},
        {"/usr/share/orvia/", "Bitmaps/Textures", "/usr/share/orvia/Bitmaps/Textures"},
        {"/usr/share/orvia", "Bitmaps\\Backgrounds", "/usr/share/orvia/Bitmaps/Backgrounds"},
        {"/usr/share/orvia", "/srv/models", "/srv/models"},
        {"/usr/share/orvia", "", "/usr/share/orvia"},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(AppFolders::ResolveBelow(c.app, c.folder), c.expected) << c.folder;
}

TEST(AppFolders, FoldersAreStoredWithADrivesRootKept) {
    struct CCase {
        const char* folder;
        const char* stored;
    };
    for (const CCase& c : {CCase{"C:", "C:\\"}, CCase{"C:\\", "C:\\"}, CCase{"/", "/"}, CCase{"/home/me", "/home/me"},
                           CCase{"", ""}, CCase{"CD:", "CD:"}})
        EXPECT_EQ(AppFolders::FolderSettingValue(c.folder), c.stored) << c.folder;
}

TEST(AppFoldersHelp, TheIndexIsFoundInTheApplicationFolderThenTheInstalledOne) {
    CTempDir root;
    const std::string app = root / "app";
    const std::string installed = root / "installed";
    fs::create_directories(app + "/help");
    fs::create_directories(installed + "/help");
    EXPECT_EQ(AppFolders::FindHelpPage(app, installed, "index.html"), "");
    WriteWholeFile(installed + "/help/index.html", "<html></html>");
    EXPECT_EQ(AppFolders::FindHelpPage(app, installed, "index.html"), installed + "/help/index.html");
    WriteWholeFile(app + "/help/index.html", "<html></html>");
    EXPECT_EQ(AppFolders::FindHelpPage(app, installed, "index.html"), app + "/help/index.html");
    EXPECT_EQ(AppFolders::HelpPagePath("/opt/orvia/", "index.html"), "/opt/orvia/help/index.html");
}

TEST(AppFoldersHelp, TheShippedPagesExistAndTheirLinksLeadToShippedFiles) {
    const std::string data = SourceDataFolder();
    for (const char* page : {AppFolders::kHelpIndexPage, AppFolders::kWalkthroughPage})
        EXPECT_EQ(AppFolders::FindHelpPage(data, "", page), AppFolders::HelpPagePath(data, page));

    const std::regex link(R"((?:href|src)=\"([^\"#:]+)\")");
    std::set<std::string> pages;
    for (const auto& entry : fs::directory_iterator(fs::path(data) / AppFolders::kHelpFolder)) {
        if (entry.path().extension() != ".html")
            continue;
        pages.insert(entry.path().filename().string());
        const std::string html = ReadWholeFile(entry.path().string());
        EXPECT_NE(html.find("<title>"), std::string::npos) << entry.path();
        for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it) {
            const fs::path target = entry.path().parent_path() / (*it)[1].str();
            EXPECT_TRUE(fs::is_regular_file(target)) << entry.path() << " links to " << target;
        }
    }
    EXPECT_GE(pages.size(), 2u);
}

}  // namespace

// The stored application folder is machine-wide: one that is gone or lacks the program's
// data (written by another copy, a build tree since removed) gives way to this copy's
// installed data folder.
TEST(AppFolders, AStoredFolderWithoutTheProgramsDataGivesWayToTheInstalledOne) {
    CTempDir root;
    const std::string installed = root / "installed";
    const std::string other = root / "other";
    const std::string empty = root / "empty";
    fs::create_directories(installed + "/help");
    WriteWholeFile(installed + "/help/index.html", "<html></html>");
    fs::create_directories(other + "/help");
    WriteWholeFile(other + "/help/index.html", "<html></html>");
    fs::create_directories(empty);
    struct CCase {
        std::string stored;
        std::string expected;
    };
    const CCase cases[] = {
        {other, other},              // another data folder that is really there
        {root / "gone", installed},  // no longer exists
        {empty, installed},          // exists but holds no data
        {"", installed},             // nothing stored
    };
    for (const CCase& c : cases)
        EXPECT_EQ(AppFolders::UsableAppFolder(c.stored, installed), c.expected) << c.stored;
}
