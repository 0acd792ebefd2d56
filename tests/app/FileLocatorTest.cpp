// Finding template and gallery files: the disc prompt for the program's own files, giving
// up at once for the user's own, the message when a file stays missing, wildcards and
// names stored in another case.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/CFileLocator.h"
#include "tests/settings/SettingsTestSupport.h"

namespace {

// Answers the disc prompt a given number of times with OK, then with Cancel; can make the
// file appear when the user "inserts the disc".
class CScriptedPrompt : public IFileLocatorPrompt {
public:
    // The label is stored before anything is decided, so labels.size() is the number of the
    // current prompt, counted from 1. With okAnswers = 2 the calls return true, true, false, and
    // every later call is false as well.
    bool AskForDisc(const std::string& label) override {
        labels.push_back(label);
        // The callback runs before the answer is returned, so the file already exists when the
        // locator looks again after this OK. The default of -1 never equals a prompt number, which
        // leaves the callback off.
        if (int(labels.size()) == insertAfter && onInsert)
            onInsert();
        return int(labels.size()) <= okAnswers;
    }
    void ShowFileError(int id, const std::string& path) override { errors.push_back({id, path}); }

    // Zero means that the very first prompt is answered with Cancel.
    int okAnswers = 0;
    int insertAfter = -1;
    std::function<void()> onInsert;
    std::vector<std::string> labels;
    struct CError {
        int id;
        std::string path;
    };
    std::vector<CError> errors;
};

class FileLocatorTest : public ::testing::Test {
protected:
    // Creates the file below the temporary folder, with any folders its name needs, and returns
    // the full path, which tests compare with what the locator hands back.
    std::string Make(const std::string& name) {
        const std::string path = m_folder / name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteWholeFile(path, "x");
        return path;
    }

    CTempDir m_folder;
    CScriptedPrompt m_prompt;
};

TEST_F(FileLocatorTest, AnExistingFileIsFoundWithoutAsking) {
    for (ELocateEntry entry : {ELocateEntry::kNone, ELocateEntry::kLibraryItem, ELocateEntry::kUserItem}) {
        // LocateFile can rewrite its path argument, so each round starts from a fresh string and
        // then checks that a file found directly leaves it as it was.
        std::string path = Make("here.3DW");
        EXPECT_EQ(FileLocator::LocateFile(path, entry, "", 26, "ORVIA", m_prompt), FileLocator::kFound);
        EXPECT_EQ(path, m_folder / "here.3DW");
    }
    EXPECT_TRUE(m_prompt.labels.empty());
    EXPECT_TRUE(m_prompt.errors.empty());
}

TEST_F(FileLocatorTest, MissingFilesAskForTheDiscOnlyWhenTheyAreTheProgramsOwn) {
    struct CCase {
        ELocateEntry entry;
        // Counts the cancelled prompt too: two OKs and one Cancel make 3.
        size_t prompts;
    };
    for (const CCase& c :
         {CCase{ELocateEntry::kNone, 3}, CCase{ELocateEntry::kLibraryItem, 3}, CCase{ELocateEntry::kUserItem, 0}}) {
        // A new prompt for each case, because labels and errors pile up and the counts below are
        // per search.
        CScriptedPrompt prompt;
        prompt.okAnswers = 2;  // OK twice (the file never comes), then Cancel
        std::string path = m_folder / "gone.oll";
        EXPECT_EQ(FileLocator::LocateFile(path, c.entry, "", 63003, "ORVIA_CD", prompt), FileLocator::kNotFound);
        EXPECT_EQ(prompt.labels.size(), c.prompts) << int(c.entry);
        for (const std::string& label : prompt.labels)
            EXPECT_EQ(label, "ORVIA_CD");
        // One message per search, however many prompts came before it, and also for a user's item
        // that never prompts. It is an ASSERT because the next lines index errors[0], which must
        // not be read from an empty list.
        ASSERT_EQ(prompt.errors.size(), 1u);
        EXPECT_EQ(prompt.errors[0].id, 63003);
        EXPECT_EQ(prompt.errors[0].path, m_folder / "gone.oll");
    }
}

TEST_F(FileLocatorTest, InsertingTheDiscFindsTheFile) {
    // More OKs than needed, so the search can end only through the file being found and not
    // through a Cancel.
    m_prompt.okAnswers = 10;
    // The first OK brings nothing and leads to a second prompt; the file appears during that one.
    // Exactly two labels therefore show that the locator searches again after each OK and stops
    // asking once there is a match.
    m_prompt.insertAfter = 2;
    // Make also creates the Titles folder, so until the second prompt even the folder of the
    // pattern is absent.
    m_prompt.onInsert = [this] { Make("Titles/late.3DW"); };
    std::string path = m_folder / "Titles/*.3DW";
    EXPECT_EQ(FileLocator::LocateFile(path, ELocateEntry::kNone, "", 26, "", m_prompt), FileLocator::kFound);
    EXPECT_EQ(m_prompt.labels.size(), 2u);
    EXPECT_TRUE(m_prompt.errors.empty());
    EXPECT_EQ(path, m_folder / "Titles/*.3DW") << "a pattern is not rewritten";
}

TEST_F(FileLocatorTest, MessageIdZeroGivesUpSilently) {
    std::string path = m_folder / "gone.wrl";
    EXPECT_EQ(FileLocator::LocateFile(path, ELocateEntry::kUserItem, "", 0, "", m_prompt), FileLocator::kNotFound);
    EXPECT_TRUE(m_prompt.errors.empty());
}

TEST_F(FileLocatorTest, LibraryItemsAreLookedUpByFileNameInTheSubFolder) {
    const std::string inMedia = Make("VRML/ship.wrl");
    // A stored path with a drive and backslashes: the backslash has to count as a separator on
    // every platform, or the name looked up in the sub-folder would be the whole string instead of
    // ship.wrl.
    std::string path = "D:\\Gallery\\Objects\\ship.wrl";
    EXPECT_EQ(FileLocator::LocateFile(path, ELocateEntry::kLibraryItem, m_folder / "VRML", 63003, "", m_prompt),
              FileLocator::kFound);
    EXPECT_EQ(path, inMedia);

    // A user's item keeps its full path, sub-folder or not.
    std::string userPath = m_folder / "elsewhere/ship.wrl";
    // A ship.wrl does exist in the VRML folder passed here, so kNotFound proves that the
    // sub-folder is not consulted for a user's item.
    EXPECT_EQ(FileLocator::LocateFile(userPath, ELocateEntry::kUserItem, m_folder / "VRML", 0, "", m_prompt),
              FileLocator::kNotFound);
    EXPECT_EQ(userPath, m_folder / "elsewhere/ship.wrl");
}

TEST_F(FileLocatorTest, ANameStoredInAnotherCaseIsRewrittenToTheNameOnDisk) {
    const std::string onDisk = Make("Bitmaps/Textures/marble.jpg");
    std::string path = "MARBLE.JPG";
    EXPECT_EQ(
        FileLocator::LocateFile(path, ELocateEntry::kLibraryItem, m_folder / "Bitmaps/Textures", 0, "", m_prompt),
        FileLocator::kFound);
    // The path comes back in the spelling on disk, so a caller can open it on a file system that
    // tells upper from lower case.
    EXPECT_EQ(path, onDisk);
}

TEST(FileLocatorNames, WildcardsMatchAsTheFileDialogsDo) {
    struct CCase {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // The pattern must cover the whole name, ignoring case. A star also stands for no characters
    // at all (".3DW", "**a"), a question mark for exactly one, and brackets are plain characters,
    // not a set.
    const CCase cases[] = {
        {"*.3DW", "title.3dw", true},
        {"*.3DW", "title.3DW", true},
        {"*.3DW", "title.3DWX", false},
        {"*.3DW", ".3DW", true},
        {"?.orv", "a.orv", true},
        {"?.orv", "ab.orv", false},
        {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},
        {"*", "", true},
        {"", "a", false},
        {"ship.wrl", "SHIP.WRL", true},
        {"ship.wrl", "ship.wrl.bak", false},
        {"**a", "bba", true},
        {"[ab].orv", "a.orv", false},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(FileLocator::NameMatches(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

TEST_F(FileLocatorTest, FindMatchingFilesListsOnlyMatchingEntries) {
    Make("T/a.3DW");
    Make("T/b.3dw");
    Make("T/c.txt");
    std::vector<std::string> found = FileLocator::FindMatchingFiles(m_folder / "T/*.3DW");
    // Directory listings have no fixed order, so the result is sorted before it is compared.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{m_folder / "T/a.3DW", m_folder / "T/b.3dw"}));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(FileLocator::FindMatchingFiles(m_folder / "missing/*.3DW").empty());
    // Nothing follows the last slash, and an empty pattern matches none of the three files in T.
    EXPECT_TRUE(FileLocator::FindMatchingFiles(m_folder / "T/").empty());
}

}  // namespace
