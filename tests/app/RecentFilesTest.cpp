// The recent-file list: four entries, the most recent first, no entry twice, kept in the
// per-user settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CRecentFiles.h"
#include "tests/settings/SettingsTestSupport.h"

namespace {

using Paths = std::vector<std::string>;

// Builds a list by using the files in the given order, so the last path passed ends up first. Most
// tests below start from it and compare the whole order of GetEntries.
CRecentFiles ListOf(const Paths& added) {
    CRecentFiles list;
    for (const std::string& path : added)
        list.Add(path);
    return list;
}

// The fifth file pushes out the oldest, "/s/1.orv", and the other four come back in reverse order
// of use.
TEST(RecentFiles, KeepsTheFourMostRecentNewestFirst) {
    const CRecentFiles list = ListOf({"/s/1.orv", "/s/2.orv", "/s/3.orv", "/s/4.orv", "/s/5.orv"});
    EXPECT_EQ(list.GetEntries(), (Paths{"/s/5.orv", "/s/4.orv", "/s/3.orv", "/s/2.orv"}));
}

TEST(RecentFiles, AFileUsedAgainMovesUpInsteadOfAppearingTwice) {
    struct CCase {
        Paths added;
        Paths expected;
    };
    // For "/a", "/b", "/c", "/b" the list is "/c", "/b", "/a" before the last step, which takes
    // "/b" out of the middle and puts it in front. In a full list the old place must be freed
    // before the length is cut, or the oldest entry would be lost for nothing.
    const CCase cases[] = {
        {{"/a", "/b", "/c", "/b"}, {"/b", "/c", "/a"}},
        {{"/a", "/b", "/a"}, {"/a", "/b"}},
        {{"/a", "/a", "/a"}, {"/a"}},
        // The oldest of a full list stays when the file that moves up was already in it.
        {{"/a", "/b", "/c", "/d", "/a"}, {"/a", "/d", "/c", "/b"}},
        // The same file written two ways is one entry.
        {{"/s/x.orv", "/s/./t/../x.orv"}, {"/s/x.orv"}},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(ListOf(c.added).GetEntries(), c.expected) << c.added.back();
}

TEST(RecentFiles, RelativePathsAreStoredAbsolute) {
    const CRecentFiles list = ListOf({"scene.orv"});
    // Get(0) gives an empty string past the end, and front() on that would be undefined, so the
    // size is asserted first.
    ASSERT_EQ(list.GetSize(), 1u);
    EXPECT_EQ(list.Get(0).front(), '/');
    EXPECT_NE(list.Get(0).find("scene.orv"), std::string::npos);
}

TEST(RecentFiles, RemoveTakesOutOneEntryAndIgnoresIndicesPastTheEnd) {
    CRecentFiles list = ListOf({"/a", "/b", "/c"});
    // Indices follow the displayed order, newest first: the list is "/c", "/b", "/a", so index 1
    // is "/b".
    list.Remove(1);
    EXPECT_EQ(list.GetEntries(), (Paths{"/c", "/a"}));
    list.Remove(7);
    EXPECT_EQ(list.GetEntries(), (Paths{"/c", "/a"}));
    EXPECT_EQ(list.Get(5), "");
}

TEST(RecentFiles, SavesAndLoadsThroughTheSettings) {
    CTempDir folder;
    const std::string file = folder / "user.conf";
    {
        // The block destroys the key before the file is opened again, so what is read below has
        // come through the file and not from the first key.
        CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, file);
        ListOf({"/x/one.orv", "/x/two.orv"}).Save(key);
    }
    CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, file);
    std::string first;
    // The places are numbered from 1 and "File1" holds the newest entry. The name is part of the
    // stored format, so it is checked apart from Load.
    ASSERT_TRUE(key.ReadString(CRecentFiles::kSection, "File1", first));
    EXPECT_EQ(first, "/x/two.orv");
    CRecentFiles loaded;
    loaded.Load(key);
    EXPECT_EQ(loaded.GetEntries(), (Paths{"/x/two.orv", "/x/one.orv"}));
}

TEST(RecentFiles, LoadingSkipsEmptyPlacesRepeatsAndWrongTypes) {
    CTempDir folder;
    CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, folder / "user.conf");
    // Of these places only "File2" adds an entry: the first is empty, the third is a number, the
    // fourth repeats the second, and the fifth lies beyond the four that are read.
    key.WriteString(CRecentFiles::kSection, "File1", "");
    key.WriteString(CRecentFiles::kSection, "File2", "/a.orv");
    key.WriteNumber(CRecentFiles::kSection, "File3", 7);
    key.WriteString(CRecentFiles::kSection, "File4", "/a.orv");
    key.WriteString(CRecentFiles::kSection, "File5", "/beyond.orv");
    // The list is not empty before loading, which shows that Load replaces the old entries instead
    // of adding to them.
    CRecentFiles list = ListOf({"/old.orv"});
    list.Load(key);
    EXPECT_EQ(list.GetEntries(), (Paths{"/a.orv"}));
}

TEST(RecentFiles, SavingAShorterListClearsTheFreedPlaces) {
    CTempDir folder;
    CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, folder / "user.conf");
    ListOf({"/a", "/b", "/c"}).Save(key);
    // If Save wrote only the one entry, "File2" and "File3" would still hold "/b" and "/a" and
    // would return on the next load.
    ListOf({"/z"}).Save(key);
    CRecentFiles loaded;
    loaded.Load(key);
    EXPECT_EQ(loaded.GetEntries(), (Paths{"/z"}));
}

}  // namespace
