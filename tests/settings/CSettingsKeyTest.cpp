/*
 * Tests typed reads and writes through CSettingsKey against real files in a temporary folder. The
 * fixture supplies a fresh folder, the path of a file that does not exist yet, and a user-scope
 * key on it. Tests write through that key, then check the outcome through it, through a second key
 * on the same path, or in the file's own text. Two palette classes that differ only in schema
 * number exercise object values, which are stored as binary. Several tests depend on order: text
 * or an inode is captured before an action and compared after it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "settings/CSettingsKey.h"
#include "settings/CSettingsWriteGroup.h"
#include "settings/SettingsPaths.h"
#include "settings/SettingsObjectValue.h"
#include "archive/CArchive.h"
#include "tests/settings/SettingsTestSupport.h"

namespace {

// A colour-table-like object: a counted list of 32-bit values.
class CTestPalette : public CObject {
    ORVIA_DECLARE_SERIAL(CTestPalette)
public:
    std::vector<uint32_t> colours;
    // Serves both directions, so the count must come before the colours in either branch. Loading
    // clears first, so a filled palette is replaced and not appended to.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar.WriteCount(uint32_t(colours.size()));
            for (uint32_t c : colours)
                ar << c;
        } else {
            colours.clear();
            // Each colour read below takes 4 bytes, the number passed here. A stored count larger
            // than the remaining data has to make the load fail, as the "a count beyond the data"
            // case checks.
            const uint32_t n = ar.ReadCount(4);
            for (uint32_t i = 0; i < n; ++i)
                colours.push_back(ar.ReadUInt32());
        }
    }
};
// The last argument is the schema number, which turns up as the first two bytes of a saved
// palette.
ORVIA_IMPLEMENT_SERIAL(CTestPalette, CObject, 1)

// The same layout under a later schema.
class CTestPaletteV2 : public CTestPalette {
    ORVIA_DECLARE_SERIAL(CTestPaletteV2)
};
// Serialize is inherited, so the bytes after the schema have the same layout and only the number 2
// can make a load fail.
ORVIA_IMPLEMENT_SERIAL(CTestPaletteV2, CTestPalette, 2)

class SettingsKey : public ::testing::Test {
protected:
    // Keep this order of declaration: m_path is built from m_folder and m_key from m_path.
    // Destruction runs the other way, so the key goes before its folder.
    CTempDir m_folder;
    std::string m_path = m_folder / "user.conf";
    CSettingsKey m_key = CSettingsKey::OnFile(ESettingsScope::kUser, m_path);
};

// Gives 0 when the file cannot be examined. Comparing inodes reveals a file replaced by a new one
// with the same text, which comparing contents would miss.
ino_t InodeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// The number 7, the text "7" and the byte 7 are stored side by side, so a read that converted
// between types would succeed where it must fail.
TEST_F(SettingsKey, AReadFindsOnlyTheTypeItAsksFor) {
    ASSERT_TRUE(m_key.WriteNumber("S", "number", 7));
    ASSERT_TRUE(m_key.WriteString("S", "string", "7"));
    ASSERT_TRUE(m_key.WriteBinary("S", "binary", {7}));
    for (const char* name : {"number", "string", "binary", "missing"}) {
        const std::string n = name;
        // The starting values differ from what is stored, so a failed read that still touches its
        // output is noticed.
        int32_t number = -99;
        std::string text = "untouched";
        std::vector<uint8_t> bytes = {9, 9};
        CTestPalette palette;
        palette.colours = {42};
        EXPECT_EQ(m_key.ReadNumber("S", name, number), n == "number") << n;
        EXPECT_EQ(m_key.ReadString("S", name, text), n == "string") << n;
        EXPECT_EQ(m_key.ReadBinary("S", name, bytes), n == "binary") << n;
        // Even the binary value fails here: its single byte is shorter than the two-byte schema an
        // object value begins with.
        EXPECT_FALSE(m_key.LoadObject("S", name, palette)) << n;  // {7} is no palette
        EXPECT_EQ(number, n == "number" ? 7 : -99) << n;
        EXPECT_EQ(text, n == "string" ? "7" : "untouched") << n;
        EXPECT_EQ(bytes, n == "binary" ? std::vector<uint8_t>{7} : std::vector<uint8_t>({9, 9})) << n;
        EXPECT_EQ(palette.colours, std::vector<uint32_t>{42}) << n;
    }
}

TEST_F(SettingsKey, AValueOfAnotherTypeIsReplacedByTheDefault) {
    ASSERT_TRUE(m_key.WriteString("Settings", "Wizards", "1"));
    // A value of the wrong type counts as missing: the result is the default 0, not the text "1"
    // converted, and the next read finds 0 stored as a number.
    EXPECT_EQ(m_key.ReadNumberOrWriteDefault("Settings", "Wizards", 0), 0);
    int32_t stored = -1;
    EXPECT_TRUE(m_key.ReadNumber("Settings", "Wizards", stored));
    EXPECT_EQ(stored, 0);

    ASSERT_TRUE(m_key.WriteNumber("Directories", "ExportDir", 5));
    EXPECT_EQ(m_key.ReadStringOrWriteDefault("Directories", "ExportDir"), "");
    std::string folder = "x";
    EXPECT_TRUE(m_key.ReadString("Directories", "ExportDir", folder));
    EXPECT_EQ(folder, "");
}

TEST_F(SettingsKey, DefaultsAreWrittenOnlyWhenMissing) {
    std::string text;
    EXPECT_FALSE(m_key.ReadString("Directories", "SaveOpenDir", text));
    EXPECT_FALSE(Exists(m_path)) << "a plain read must not write";

    EXPECT_EQ(m_key.ReadNumberOrWriteDefault("Import/Export", "LastExportFormat", 1), 1);
    EXPECT_EQ(m_key.ReadStringOrWriteDefault("Directories", "ExportDir", "/tmp"), "/tmp");
    // A second key on the path shows that the defaults were stored and not merely returned.
    const CSettingsKey other = CSettingsKey::OnFile(ESettingsScope::kUser, m_path);
    int32_t format = 0;
    EXPECT_TRUE(other.ReadNumber("Import/Export", "LastExportFormat", format));
    EXPECT_EQ(format, 1);

    // 4 differs from the default 1 passed below, so the result tells a stored value from a
    // default.
    ASSERT_TRUE(m_key.WriteNumber("Import/Export", "LastExportFormat", 4));
    const std::string before = ReadWholeFile(m_path);
    const ino_t inode = InodeOf(m_path);
    EXPECT_EQ(m_key.ReadNumberOrWriteDefault("Import/Export", "LastExportFormat", 1), 4);
    EXPECT_EQ(m_key.ReadStringOrWriteDefault("Directories", "ExportDir", "/other"), "/tmp");
    EXPECT_EQ(ReadWholeFile(m_path), before);
    EXPECT_EQ(InodeOf(m_path), inode) << "the file was rewritten";
}

TEST_F(SettingsKey, ObjectValuesRoundTripWithTheirSchemaFirst) {
    CTestPalette palette;
    palette.colours = {0x000000FF, 0x00FFFFFF};
    ASSERT_TRUE(m_key.SaveObject("Colours", "ColourTable", palette));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(m_key.ReadBinary("Colours", "ColourTable", bytes));
    ASSERT_GE(bytes.size(), 2u);
    // The schema is stored low byte first: 1 and 0 give 1 | 0 << 8 = 1. The shift binds tighter
    // than the or.
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 1);  // the schema, then the object's own fields
    // Two bytes of schema, two of count and two colours of four bytes each make 12.
    EXPECT_EQ(bytes.size(), 2u + 2u + 8u);

    CTestPalette loaded;
    EXPECT_TRUE(CSettingsKey::OnFile(ESettingsScope::kUser, m_path).LoadObject("Colours", "ColourTable", loaded));
    EXPECT_EQ(loaded.colours, palette.colours);
}

// Every case must fail as a whole. A load that filled the caller's palette directly would leave it
// cleared or half read instead of at {9}.
TEST_F(SettingsKey, ObjectValuesThatDoNotFitLeaveTheCallersDefault) {
    CTestPalette stored;
    stored.colours = {1, 2, 3};
    const std::vector<uint8_t> good = EncodeObjectValue(stored);
    // Three colours encode to 2 + 2 + 12 = 16 bytes. Without the last byte two colours are still
    // complete, so this also catches a partial result being handed over.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    // Schema 1, then FF FF where a small count would stand, then the four-byte count 0x7FFFFFFF,
    // with no colours behind it.
    std::vector<uint8_t> hugeCount = {1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"a later schema", EncodeObjectValue(CTestPaletteV2())},
        {"cut short", truncated},
        {"bytes left over", longer},
        {"a count beyond the data", hugeCount},
        {"no schema", {1}},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_key.WriteBinary("Colours", "ColourTable", c.bytes));
        CTestPalette palette;
        palette.colours = {9};
        EXPECT_FALSE(m_key.LoadObject("Colours", "ColourTable", palette)) << c.what;
        EXPECT_EQ(palette.colours, std::vector<uint32_t>{9}) << c.what;
    }
    // And the other way round: a value of schema 1 does not load into the schema-2 class.
    ASSERT_TRUE(m_key.SaveObject("Colours", "ColourTable", stored));
    // The schema has to match exactly; an older value is refused as well as a newer one.
    CTestPaletteV2 later;
    EXPECT_FALSE(m_key.LoadObject("Colours", "ColourTable", later));
    EXPECT_TRUE(later.colours.empty());
}

// Section and value names are matched without regard to case, so the second write changes the
// first entry instead of adding another.
TEST_F(SettingsKey, NamesCompareWithoutCaseAndKeepTheirFirstSpelling) {
    ASSERT_TRUE(m_key.WriteString("Directories", "AppDir", "/a"));
    ASSERT_TRUE(m_key.WriteString("DIRECTORIES", "appdir", "/b"));
    std::string folder;
    EXPECT_TRUE(m_key.ReadString("directories", "APPDIR", folder));
    EXPECT_EQ(folder, "/b");
    const std::string text = ReadWholeFile(m_path);
    // One search checks the first spelling of both names, the new value, and that the entry
    // directly follows its section header.
    EXPECT_NE(text.find("[Directories]\nAppDir = string:\"/b\"\n"), std::string::npos) << text;
}

TEST_F(SettingsKey, TheEmptySectionIsTheDefaultSection) {
    // The third argument names the section that an empty section name stands for. It belongs to
    // the key and not to the file, as m_key shows below.
    CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, m_path, "Settings");
    ASSERT_TRUE(key.WriteNumber("", "OLE_AA", 1));
    int32_t passes = 0;
    EXPECT_TRUE(m_key.ReadNumber("Settings", "OLE_AA", passes));
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(m_key.ReadNumber("", "OLE_AA", passes)) << "this key's default section is the root";
}

// The refused names contain the file format's own signs (= and ]), have an empty part, or are
// empty. Since no valid write happens, the file must not even be created.
TEST_F(SettingsKey, InvalidNamesAreRefusedAndWriteNothing) {
    EXPECT_FALSE(m_key.WriteNumber("S", "a = b", 1));
    EXPECT_FALSE(m_key.WriteNumber("S]", "a", 1));
    // After C++ escaping this is A, two backslashes and B: a path with an empty part in the
    // middle.
    EXPECT_FALSE(m_key.WriteString("A\\\\B", "a", "x"));
    EXPECT_FALSE(m_key.WriteNumber("S", "", 1));
    EXPECT_FALSE(Exists(m_path));
}

TEST_F(SettingsKey, ListsSubKeysOfASection) {
    ASSERT_TRUE(m_key.WriteString("TextWizards\\Titles", "Directory", "Wizards/Titles"));
    ASSERT_TRUE(m_key.WriteString("TextWizards\\Logos", "Directory", "Wizards/Logos"));
    // Differs from the first section only in case, so Titles must be listed once, in its first
    // spelling and place.
    ASSERT_TRUE(m_key.WriteString("textwizards\\titles", "Hint", "Big words"));
    ASSERT_TRUE(m_key.WriteString("SceneWizards\\Rooms", "Label", "Disc2"));
    EXPECT_EQ(m_key.ListSubKeys("TextWizards"), (std::vector<std::string>{"Titles", "Logos"}));
    EXPECT_EQ(m_key.ListSubKeys("SceneWizards"), std::vector<std::string>{"Rooms"});
    EXPECT_TRUE(m_key.ListSubKeys("Colours").empty());
}

TEST_F(SettingsKey, KeysOnOneFileSeeEachOthersWrites) {
    // Made before either write, so each key has to pick up a change that came after its own
    // creation.
    CSettingsKey other = CSettingsKey::OnFile(ESettingsScope::kUser, m_path);
    ASSERT_TRUE(m_key.WriteNumber("Settings", "x", 10));
    ASSERT_TRUE(other.WriteNumber("Settings", "y", 20));
    int32_t x = 0, y = 0;
    EXPECT_TRUE(other.ReadNumber("Settings", "x", x));
    EXPECT_TRUE(m_key.ReadNumber("Settings", "y", y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
}

TEST_F(SettingsKey, ChangesMadeOutsideTheProgramAreSeen) {
    ASSERT_TRUE(m_key.WriteNumber("Settings", "width", 478));
    WriteWholeFile(m_folder / "new.conf", "[Settings]\nwidth = number:1024\nheight = number:700\n");
    // Replaces the file behind the key's back after it has written 478, so an answer from memory
    // would be out of date.
    ASSERT_EQ(::rename((m_folder / "new.conf").c_str(), m_path.c_str()), 0);
    int32_t width = 0;
    EXPECT_TRUE(m_key.ReadNumber("Settings", "width", width));
    EXPECT_EQ(width, 1024);
    // Writing must start from the file's present content; saving an older copy from memory would
    // lose the height that came from outside.
    ASSERT_TRUE(m_key.WriteNumber("Settings", "x", 6));
    const std::string text = ReadWholeFile(m_path);
    EXPECT_NE(text.find("height = number:700"), std::string::npos) << text;
}

// Renaming a new file over the link would replace the link and leave the target without y, so the
// write has to end up in the target.
TEST_F(SettingsKey, ALinkedSettingsFileStaysALink) {
    const std::string target = m_folder / "real.conf";
    WriteWholeFile(target, "[Settings]\nx = number:1\n");
    const std::string link = m_folder / "link.conf";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, link);
    ASSERT_TRUE(key.WriteNumber("Settings", "y", 2));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_NE(ReadWholeFile(target).find("y = number:2"), std::string::npos);
}

TEST_F(SettingsKey, NewFilesOfEachScopeGetTheirPermissions) {
    // The folders etc/Quillon do not exist yet, so the write has to create them too.
    CSettingsKey machine = CSettingsKey::OnFile(ESettingsScope::kMachine, m_folder / "etc/Quillon/machine.conf");
    ASSERT_TRUE(machine.WriteString("Directories", "AppDir", "/usr/share/orvia"));
    ASSERT_TRUE(m_key.WriteString("Directories", "SaveOpenDir", "/home/me/secret"));
    struct stat st;
    ASSERT_EQ(::stat(machine.GetFilePath().c_str(), &st), 0);
    // The mask drops the file type bits. Machine settings are readable by everyone, user settings
    // by their owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(::stat(m_path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SettingsKey, AWriteGroupSavesOnceAtItsEnd) {
    // Creates the file first, so there is saved text to compare with while the group is open.
    ASSERT_TRUE(m_key.WriteNumber("Tab", "PaletteId", 0));
    const std::string before = ReadWholeFile(m_path);
    {
        CSettingsWriteGroup group(m_key);
        {
            // Groups nest: the end of this one must not save, because the outer one is still open.
            CSettingsWriteGroup inner(m_key);
            for (int i = 0; i < 50; ++i)
                ASSERT_TRUE(m_key.WriteNumber("Tab", "Index" + std::to_string(i), i));
        }
        EXPECT_EQ(ReadWholeFile(m_path), before) << "saved before the outermost group ended";
        int32_t index = -1;
        // A new key on the same path already sees Index49 though the file does not hold it, so
        // pending writes are shared between keys and not private to m_key.
        EXPECT_TRUE(CSettingsKey::OnFile(ESettingsScope::kUser, m_path).ReadNumber("Tab", "Index49", index));
        EXPECT_EQ(index, 49);
        // Ending the group by hand gives the result of the save, which a destructor could not
        // return.
        EXPECT_TRUE(group.End());
    }
    const std::string after = ReadWholeFile(m_path);
    EXPECT_NE(after.find("Index0 = number:0\n"), std::string::npos);
    EXPECT_NE(after.find("Index49 = number:49\n"), std::string::npos);
}

TEST_F(SettingsKey, ARelativeFileNameStaysWhereItWasWhenTheWorkingFolderChanges) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.Path());
    // The name has to be made absolute here; resolved at the time of writing, it would point into
    // the root folder.
    CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, "relative.conf");
    std::filesystem::current_path("/");  // as opening a document from another folder does
    // The result is only kept for now, so the working folder is restored before anything is
    // checked.
    const bool written = key.WriteNumber("Settings", "x", 1);
    std::filesystem::current_path(before);
    EXPECT_TRUE(written);
    EXPECT_EQ(key.GetFilePath(), m_folder / "relative.conf");
    EXPECT_TRUE(Exists(m_folder / "relative.conf"));
}

// The program's machine-wide key reads what an administrator put there and never writes:
// not its defaults, not a new file (also where it could, as root), not a damaged file moved
// aside. Its writes hold for the run.
TEST_F(SettingsKey, TheProgramsMachineWideKeyOnlyReads) {
    const std::string configDirs = m_folder / "xdg";
    const std::string file = configDirs + "/Quillon/Orvia/1.0/machine.conf";
    CScopedEnv dirs("XDG_CONFIG_DIRS", configDirs);
    CScopedEnv unnamed(kMachineSettingsEnv, "");  // empty: not set
    {
        CSettingsKey machine(ESettingsScope::kMachine, "Orvia", "1.0");
        EXPECT_EQ(machine.GetFilePath(), file);
        EXPECT_FALSE(machine.WriteString("Directories", "AppDir", "/opt/orvia"));
        EXPECT_EQ(machine.ReadStringOrWriteDefault("Directories", "AppDir", "/usr/share/orvia"), "/opt/orvia")
            << "the write holds for the run";
        EXPECT_FALSE(std::filesystem::exists(configDirs));
    }

    // A key from OnFile may write even in machine scope, unlike the one built from program name
    // and version. Here it puts the installed file in place.
    CSettingsKey installed = CSettingsKey::OnFile(ESettingsScope::kMachine, file);
    ASSERT_TRUE(installed.WriteString("Directories", "AppDir", "/srv/orvia"));
    const std::string before = ReadWholeFile(file);
    {
        CSettingsKey machine(ESettingsScope::kMachine, "Orvia", "1.0");
        std::string appDir;
        EXPECT_TRUE(machine.ReadString("Directories", "AppDir", appDir));
        EXPECT_EQ(appDir, "/srv/orvia");
        // VrmlDir is not in the file, so this call is the one that would be tempted to store a
        // default.
        machine.ReadStringOrWriteDefault("Directories", "VrmlDir", "VRML");
        EXPECT_EQ(ReadWholeFile(file), before);
    }

    WriteWholeFile(file, "this is no settings file\n\x01\x02");
    std::vector<std::string> reported;
    // The reporter holds a reference to the local list, so it must be taken out again before the
    // test returns. Use only EXPECT checks until then, since a failing ASSERT would leave early.
    CSettingsKey::SetDamageReporter([&](const CSettingsDamage& damage) { reported.push_back(damage.keptCopy); });
    {
        CSettingsKey machine(ESettingsScope::kMachine, "Orvia", "1.0");
        std::string appDir;
        EXPECT_FALSE(machine.ReadString("Directories", "AppDir", appDir));
    }
    CSettingsKey::SetDamageReporter({});
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], "") << "nothing is moved aside";
    EXPECT_EQ(ReadWholeFile(file), "this is no settings file\n\x01\x02");
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
}
