/*
 * Tables of sample paths drive CFilePath, one table through its four getters and one through
 * SetExtension. Both mix slash and backslash, because the class has to split either form whatever
 * platform it runs on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CFilePath.h"

// The folder ends at the last separator of either kind. A root keeps its separator ("/ship.orv"
// gives "/"), while "/home/me/" gives "/home/me" and no name. A colon splits only after a drive
// letter: "C:ship.orv" gives "C:", but "Scene 10:30.orv" stays whole.
TEST(FilePath, SplitsPathsWithEitherSeparator) {
    struct Case {
        std::string path, folder, name, title, extension;
    };
    // Without a dot in the name the title is empty too, as for "README"; a dot in a folder's name
    // does not count.
    const std::vector<Case> cases = {
        {"C:\\Scenes\\ship.old.orv", "C:\\Scenes", "ship.old.orv", "ship.old", "orv"},
        {"/home/me/ship.old.orv", "/home/me", "ship.old.orv", "ship.old", "orv"},
        {"Gallery\\Objects/ship.oll", "Gallery\\Objects", "ship.oll", "ship", "oll"},
        {"Gallery/Objects\\ship.oll", "Gallery/Objects", "ship.oll", "ship", "oll"},
        {"ship.orv", "", "ship.orv", "ship", "orv"},
        {"README", "", "README", "", ""},
        {"/my.scenes/ship", "/my.scenes", "ship", "", ""},
        {"C:\\my.scenes\\ship", "C:\\my.scenes", "ship", "", ""},
        {"C:ship.orv", "C:", "ship.orv", "ship", "orv"},
        {"C:\\ship.orv", "C:\\", "ship.orv", "ship", "orv"},
        {"/ship.orv", "/", "ship.orv", "ship", "orv"},
        {"\\ship.orv", "\\", "ship.orv", "ship", "orv"},
        {"/home/me/", "/home/me", "", "", ""},
        {"Scene 10:30.orv", "", "Scene 10:30.orv", "Scene 10:30", "orv"},
        {"/home/me/Scene 10:30.orv", "/home/me", "Scene 10:30.orv", "Scene 10:30", "orv"},
        {".hidden", "", ".hidden", "", "hidden"},
        {"ship.", "", "ship.", "ship", ""},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const CFilePath p(c.path);
        EXPECT_EQ(p.GetFolder(), c.folder) << c.path;
        EXPECT_EQ(p.GetFileName(), c.name) << c.path;
        EXPECT_EQ(p.GetFileTitle(), c.title) << c.path;
        EXPECT_EQ(p.GetExtension(), c.extension) << c.path;
    }
}

// Only the last extension is replaced, so "a.b.c" becomes "a.b.d". A leading dot in the argument
// is not doubled, and an empty extension takes the dot away as well.
TEST(FilePath, SetExtensionReplacesOrAppends) {
    struct Case {
        std::string path, extension, result;
    };
    const std::vector<Case> cases = {
        {"C:\\Scenes\\ship", "bmp", "C:\\Scenes\\ship.bmp"},
        {"/home/me/ship.orv", "bmp", "/home/me/ship.bmp"},
        {"ship.orv", ".bmp", "ship.bmp"},
        {"a.b.c", "d", "a.b.d"},
        {"/my.scenes/ship", "bmp", "/my.scenes/ship.bmp"},
        {"Gallery\\my.items\\ship", "oll", "Gallery\\my.items\\ship.oll"},
        {"ship.orv", "", "ship"},
    };
    for (const Case& c : cases) {
        CFilePath p(c.path);
        p.SetExtension(c.extension);
        EXPECT_EQ(p.GetPath(), c.result) << c.path << " + " << c.extension;
    }
}
