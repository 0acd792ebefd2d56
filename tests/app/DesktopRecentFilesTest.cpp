// The desktop's recent files as the desktop's own reader (GLib's bookmark file) sees them:
// entries added and renewed, other programs' entries kept, and a list that cannot be read
// left as it was.
#include <gtest/gtest.h>

#include <glib.h>

#include <QDateTime>
#include <QUrl>
#include <memory>
#include <string>

#include "app/CDesktopRecentFiles.h"
#include "tests/settings/SettingsTestSupport.h"
#include "tests/support/CTempDir.h"

namespace {

// Lets a unique_ptr own the GLib object, so it is also freed when an ASSERT leaves the test early.
struct CBookmarkFileFree {
    void operator()(GBookmarkFile* file) const { g_bookmark_file_free(file); }
};
using BookmarkFilePtr = std::unique_ptr<GBookmarkFile, CBookmarkFileFree>;

std::string Uri(const std::string& path) {
    // GLib returns a new string that must be freed, or null for a path it cannot convert, such as
    // a relative one; null becomes "" here.
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string result = uri ? uri : "";
    g_free(uri);
    return result;
}

// The list as GLib reads it; null (and a failure) when it cannot.
BookmarkFilePtr Load(const std::string& path) {
    BookmarkFilePtr file(g_bookmark_file_new());
    GError* error = nullptr;
    if (!g_bookmark_file_load_from_file(file.get(), path.c_str(), &error)) {
        // ADD_FAILURE records the failure but does not leave the function, hence the null return.
        // Callers must assert on the result before using it.
        ADD_FAILURE() << "GLib cannot read " << path << ": " << (error ? error->message : "");
        g_clear_error(&error);
        return nullptr;
    }
    return file;
}

struct CApplicationUse {
    std::string exec;
    unsigned count = 0;
    gint64 stamp = 0;
};

// GLib puts the file into the stored command line when it is asked for it, so exec is the expanded
// command, not the "%u" form. When the application has no entry for the file, the result keeps its
// empty and zero defaults.
CApplicationUse UseBy(GBookmarkFile* file, const std::string& uri, const char* application) {
    CApplicationUse use;
    gchar* exec = nullptr;
    GDateTime* stamp = nullptr;
    if (g_bookmark_file_get_application_info(file, uri.c_str(), application, &exec, &use.count, &stamp, nullptr)) {
        use.exec = exec ? exec : "";
        use.stamp = stamp ? g_date_time_to_unix(stamp) : 0;
    }
    // The command line is a copy to be freed here; the GDateTime still belongs to the bookmark
    // file and must not be released.
    g_free(exec);
    return use;
}

std::string MimeType(GBookmarkFile* file, const std::string& uri) {
    gchar* type = g_bookmark_file_get_mime_type(file, uri.c_str(), nullptr);
    std::string result = type ? type : "";
    g_free(type);
    return result;
}

QDateTime At(qint64 unixSeconds) {
    return QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC);
}

class DesktopRecentFiles : public ::testing::Test {
protected:
    // The order of these members matters: the folder must exist before the variable can point into
    // it, and the variable must be set before m_list works out its path. Otherwise the tests would
    // work on the real list of whoever runs them.
    CTempDir m_folder;
    CScopedEnv m_dataHome{"XDG_DATA_HOME", m_folder / "data"};
    CDesktopRecentFiles m_list;
};

TEST_F(DesktopRecentFiles, TheListLivesInTheDesktopsDataFolder) {
    EXPECT_EQ(m_list.GetPath(), m_folder / "data/recently-used.xbel");
    CScopedEnv home("HOME", m_folder / "home");
    // An empty or relative XDG_DATA_HOME counts as unset, so the path falls back to .local/share
    // below HOME.
    for (const char* dataHome : {"", "relative/folder"}) {
        CScopedEnv data("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(CDesktopRecentFiles::DefaultPath(), m_folder / "home/.local/share/recently-used.xbel") << dataHome;
    }
}

TEST_F(DesktopRecentFiles, AddedScenesAreReadBackByTheDesktop) {
    // The second name tests the encoding: a space and a non-ASCII letter need percent-encoding in
    // a URI, and "&" cannot stand raw in XML.
    const std::string paths[] = {m_folder / "ship.orv", m_folder / "with space & ümlaut.orv"};
    for (const std::string& path : paths)
        ASSERT_TRUE(m_list.Add(path, At(1800000000)));
    // Used again later: the same entry, renewed, counted twice.
    ASSERT_TRUE(m_list.Add(paths[0], At(1800000500)));

    const BookmarkFilePtr file = Load(m_list.GetPath());
    ASSERT_TRUE(file);
    // Three calls to Add, two entries: the repeated path must not make a second one.
    EXPECT_EQ(g_bookmark_file_get_size(file.get()), 2);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::string uri = Uri(path);
        ASSERT_TRUE(g_bookmark_file_has_item(file.get(), uri.c_str()));
        EXPECT_EQ(MimeType(file.get(), uri), "application/x-orvia-scene");
        const CApplicationUse use = UseBy(file.get(), uri, "Orvia");
        EXPECT_EQ(use.exec, "orvia " + uri);  // the command, with the file put in
        // ship.orv was added at 1800000000 and again at 1800000500, so it has count 2 and the
        // later stamp; the other file keeps count 1 and the first time.
        EXPECT_EQ(use.count, path == paths[0] ? 2u : 1u);
        EXPECT_EQ(use.stamp, path == paths[0] ? 1800000500 : 1800000000);
    }
    // The entry's own visited time is separate from the application's stamp, and Add must renew
    // both.
    GDateTime* visited = g_bookmark_file_get_visited_date_time(file.get(), Uri(paths[0]).c_str(), nullptr);
    ASSERT_NE(visited, nullptr);
    EXPECT_EQ(g_date_time_to_unix(visited), 1800000500);
}

TEST_F(DesktopRecentFiles, OtherProgramsEntriesAreKept) {
    // A list written by the desktop's own writer, with one file that Orvia also opens.
    const std::string letter = Uri(m_folder / "letter.odt"), shared = Uri(m_folder / "logo.orv");
    {
        // Setting a property creates the entry if the list lacks it, so no separate step adds the
        // files.
        BookmarkFilePtr file(g_bookmark_file_new());
        g_bookmark_file_set_mime_type(file.get(), letter.c_str(), "application/vnd.oasis.opendocument.text");
        g_bookmark_file_add_application(file.get(), letter.c_str(), "Writer", "writer %u");
        g_bookmark_file_set_title(file.get(), letter.c_str(), "Letter");
        g_bookmark_file_add_group(file.get(), letter.c_str(), "Office");
        g_bookmark_file_set_mime_type(file.get(), shared.c_str(), "application/x-orvia-scene");
        g_bookmark_file_add_application(file.get(), shared.c_str(), "Viewer", "viewer %f");
        // GLib's writer does not create missing folders, so the data folder has to be there first.
        g_mkdir_with_parents((m_folder / "data").c_str(), 0700);
        ASSERT_TRUE(g_bookmark_file_to_file(file.get(), m_list.GetPath().c_str(), nullptr));
    }
    // logo.orv already has an entry from Viewer. Orvia must join that entry, leaving two in the
    // list, each with its other applications intact. No time is passed, so the checks below look
    // at the count and not the stamp.
    ASSERT_TRUE(m_list.Add(m_folder / "logo.orv"));

    const BookmarkFilePtr file = Load(m_list.GetPath());
    ASSERT_TRUE(file);
    EXPECT_EQ(g_bookmark_file_get_size(file.get()), 2);
    EXPECT_EQ(MimeType(file.get(), letter), "application/vnd.oasis.opendocument.text");
    EXPECT_EQ(UseBy(file.get(), letter, "Writer").exec, "writer " + letter);
    gchar* title = g_bookmark_file_get_title(file.get(), letter.c_str(), nullptr);
    EXPECT_STREQ(title, "Letter");
    g_free(title);
    EXPECT_TRUE(g_bookmark_file_has_group(file.get(), letter.c_str(), "Office", nullptr));
    // "%f" expands to the plain path, whereas the "%u" of Writer expands to the URI.
    EXPECT_EQ(UseBy(file.get(), shared, "Viewer").exec, "viewer " + m_folder / "logo.orv");
    EXPECT_EQ(UseBy(file.get(), shared, "Orvia").count, 1u);
}

TEST_F(DesktopRecentFiles, AListThatCannotBeReadOrWrittenIsLeftAlone) {
    const std::string damaged[] = {
        "<xbel version=\"1.0\"><bookmark href=",  // cut off
        "not a list at all",
        "<?xml version=\"1.0\"?><html><body/></html>",  // well-formed, but another kind of file
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        g_mkdir_with_parents((m_folder / "data").c_str(), 0700);
        WriteWholeFile(m_list.GetPath(), bytes);
        // Add must report the failure and also leave the bytes exactly as they were; starting a
        // new list instead would lose other programs' entries.
        EXPECT_FALSE(m_list.Add(m_folder / "ship.orv"));
        EXPECT_EQ(ReadWholeFile(m_list.GetPath()), bytes);
    }
    // A data folder that is a file: nothing can be written there.
    WriteWholeFile(m_folder / "blocked", "x");
    // A plain file in the place of the folder blocks the write for any user, whereas a permission
    // bit would not stop root.
    EXPECT_FALSE(CDesktopRecentFiles(m_folder / "blocked/recently-used.xbel").Add(m_folder / "ship.orv"));
}

}  // namespace
