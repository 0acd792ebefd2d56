/*
 * Tests how the settings store treats files it cannot read or write, and where the files of the
 * two scopes are looked for. The fixture records damage reports, so the tests can count them and
 * see which copy was kept. A common pattern is to provoke a failure, then check three things: what
 * the key still answers in this run, what error or report was given, and what is left on disk. The
 * last tests set environment variables or pass folder lists to check the choice of path.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "settings/CSettingsKey.h"
#include "settings/CSettingsStore.h"
#include "settings/SettingsPaths.h"
#include "tests/base/StorageTestSupport.h"
#include "tests/settings/SettingsTestSupport.h"

namespace {

// The second line is well formed on purpose: x = 6 must stay unused because the third line has no
// type and spoils the whole file.
constexpr char kDamaged[] = "[Settings]\nx = number:6\ngarbage without a type\n";

class SettingsStore : public ::testing::Test {
protected:
    CTempDir m_folder;
    std::string m_path = m_folder / "user.conf";
    // Installed before the test body runs, so even the first read of a damaged file is recorded.
    CDamageRecorder m_damage;
};

}  // namespace

TEST_F(SettingsStore, ADamagedFileIsKeptAsideReportedOnceAndReplacedByDefaults) {
    WriteWholeFile(m_path, kDamaged);
    CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, m_path);
    int32_t x = -1;
    EXPECT_FALSE(key.ReadNumber("Settings", "x", x)) << "nothing of a damaged file is used";
    EXPECT_EQ(x, -1);
    // With the damaged file moved aside, the path is free and this default goes into a new file.
    EXPECT_EQ(key.ReadNumberOrWriteDefault("Settings", "width", 478), 478);
    // A second key on the path must not cause a second report.
    CSettingsKey other = CSettingsKey::OnFile(ESettingsScope::kUser, m_path);
    EXPECT_FALSE(other.ReadNumber("Settings", "x", x));

    ASSERT_EQ(m_damage.reports.size(), 1u);
    EXPECT_EQ(m_damage.reports[0].path, m_path);
    EXPECT_EQ(m_damage.reports[0].keptCopy, m_path + ".damaged");
    // The line without a type is the third one of kDamaged.
    EXPECT_NE(m_damage.reports[0].reason.find("line 3"), std::string::npos) << m_damage.reports[0].reason;
    EXPECT_EQ(ReadWholeFile(m_path + ".damaged"), kDamaged);
    EXPECT_NE(ReadWholeFile(m_path).find("width = number:478"), std::string::npos);
}

TEST_F(SettingsStore, ALaterDamagedFileDoesNotReplaceAnEarlierCopy) {
    WriteWholeFile(m_path + ".damaged", "first");
    WriteWholeFile(m_path, kDamaged);
    int32_t x;
    EXPECT_FALSE(CSettingsKey::OnFile(ESettingsScope::kUser, m_path).ReadNumber("Settings", "x", x));
    ASSERT_EQ(m_damage.reports.size(), 1u);
    // Copies take the first free name: .damaged is in use, so the next is .damaged-2.
    EXPECT_EQ(m_damage.reports[0].keptCopy, m_path + ".damaged-2");
    EXPECT_EQ(ReadWholeFile(m_path + ".damaged"), "first");
    EXPECT_EQ(ReadWholeFile(m_path + ".damaged-2"), kDamaged);
}

TEST_F(SettingsStore, ADamagedFileThatCannotBeMovedIsNeverOverwritten) {
    WriteWholeFile(m_path + ".damaged", "");
    // Together with .damaged this takes 20 names, up to .damaged-20, so no name is left for the
    // copy and the file has to stay where it is.
    for (int n = 2; n <= 20; ++n)
        WriteWholeFile(m_path + ".damaged-" + std::to_string(n), "");
    WriteWholeFile(m_path, kDamaged);
    CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, m_path);
    int32_t x = 0;
    EXPECT_FALSE(key.ReadNumber("Settings", "x", x));
    EXPECT_FALSE(key.ReadNumber("Settings", "x", x));
    EXPECT_EQ(m_damage.reports.size(), 1u);
    // False means not saved, yet the value is kept in memory, as the read below shows.
    EXPECT_FALSE(key.WriteNumber("Settings", "x", 7));
    EXPECT_EQ(key.GetStore()->GetWriteError(), "the file could not be read, so it is left as it is");
    EXPECT_TRUE(key.ReadNumber("Settings", "x", x)) << "the write holds for this run";
    EXPECT_EQ(x, 7);
    // The refusal holds for the file and not just for one key: a new key may not overwrite it
    // either.
    EXPECT_FALSE(CSettingsKey::OnFile(ESettingsScope::kUser, m_path).WriteNumber("Settings", "y", 1));
    EXPECT_EQ(ReadWholeFile(m_path), kDamaged);
    ASSERT_EQ(m_damage.reports.size(), 1u);
    EXPECT_TRUE(m_damage.reports[0].keptCopy.empty());
}

TEST_F(SettingsStore, AWriteThatFailsHalfWayLeavesTheOldFile) {
    CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, m_path);
    ASSERT_TRUE(key.WriteString("Directories", "ExportDir", "/home/me/pictures"));
    const std::string before = ReadWholeFile(m_path);
    {
        // Leaves room for 16 bytes more than the old text, while the new value alone has 4096
        // characters, so the write runs into the limit. The block lifts the limit again for the
        // later write.
        StorageTestSupport::CScopedFileSizeLimit limit(before.size() + 16);
        EXPECT_FALSE(key.WriteString("Directories", "ImportDir", std::string(4096, 'f')));
    }
    EXPECT_EQ(key.GetStore()->GetWriteError(), std::strerror(EFBIG));
    EXPECT_EQ(ReadWholeFile(m_path), before);
    // The old file must be the only entry, so whatever was written before the failure has been
    // removed.
    EXPECT_EQ(FolderEntries(m_folder.Path()), std::vector<std::string>{"user.conf"}) << "a temporary file was left";

    std::string folder;
    EXPECT_TRUE(key.ReadString("Directories", "ImportDir", folder)) << "the write holds for this run";
    EXPECT_EQ(folder.size(), 4096u);
    // The next write that succeeds saves what could not be saved before.
    ASSERT_TRUE(key.WriteNumber("Import/Export", "ColourDepth", 2));
    EXPECT_EQ(key.GetStore()->GetWriteError(), "");
    const std::string after = ReadWholeFile(m_path);
    EXPECT_NE(after.find("ImportDir = string:\"ffff"), std::string::npos);
    EXPECT_NE(after.find("ExportDir = string:\"/home/me/pictures\""), std::string::npos);
}

TEST_F(SettingsStore, AMachineScopeThatCannotBeWrittenStillAppliesThisRun) {
    // A plain file where the folder should be: no one, not even root, can create the file.
    WriteWholeFile(m_folder / "etc", "not a folder");
    CScopedEnv env(kMachineSettingsEnv, m_folder / "etc/Quillon/Orvia/1.0/machine.conf");
    CSettingsKey machine(ESettingsScope::kMachine, "Orvia", "1.0");
    EXPECT_EQ(machine.ReadStringOrWriteDefault("Directories", "VrmlDir", "VRML"), "VRML");
    EXPECT_FALSE(machine.WriteString("Directories", "AppDir", "/usr/share/orvia"));
    EXPECT_EQ(machine.GetStore()->GetWriteError(), "the file is only read while the program runs");
    std::string folder;
    // A separate key made while the first still exists finds the default, so unsaved values are
    // shared within the run.
    EXPECT_TRUE(CSettingsKey(ESettingsScope::kMachine, "Orvia", "1.0").ReadString("Directories", "VrmlDir", folder));
    EXPECT_EQ(folder, "VRML");
    EXPECT_TRUE(machine.ReadString("Directories", "AppDir", folder));
    EXPECT_EQ(folder, "/usr/share/orvia");
    // A file that cannot be reached is not a damaged one and gives no report.
    EXPECT_TRUE(m_damage.reports.empty());
}

TEST_F(SettingsStore, TheScopesLiveInTheirXdgFolders) {
    CScopedEnv noUserFile(kUserSettingsEnv, "");
    CScopedEnv home("XDG_CONFIG_HOME", m_folder / "home-config");
    EXPECT_EQ(CSettingsKey(ESettingsScope::kUser, "Orvia", "1.0").GetFilePath(),
              m_folder / "home-config/Quillon/Orvia/1.0/user.conf");
    // XDG folders must be absolute, so this one is ignored and the path falls back to .config
    // below HOME.
    CScopedEnv relative("XDG_CONFIG_HOME", "relative/config");
    CScopedEnv homeFolder("HOME", m_folder / "me");
    EXPECT_EQ(UserSettingsFile("Orvia", "1.0"), m_folder / "me/.config/Quillon/Orvia/1.0/user.conf");
    // A file named outright wins over both folder variables, which are still set here.
    CScopedEnv chosen(kUserSettingsEnv, m_folder / "chosen.conf");
    EXPECT_EQ(UserSettingsFile("Orvia", "1.0"), m_folder / "chosen.conf");
}

TEST_F(SettingsStore, TheMachineScopeTakesTheFirstSuitableConfigFolder) {
    const std::string blocked = m_folder / "blocked";  // a file, so nothing can be made below it
    WriteWholeFile(blocked, "");
    const std::string open = m_folder / "open";
    const std::string installed = m_folder / "installed";
    const std::string suffix = "/Quillon/Orvia/1.0/machine.conf";
    // The first entry is a file and the second is relative, so the third is taken, although its
    // folder does not exist yet.
    EXPECT_EQ(ChooseMachineSettingsFile(blocked + ":relative:" + open, "Orvia", "1.0"), open + suffix);
    // When no entry is usable the result is still a path below a listed absolute one, not below
    // /etc/xdg.
    EXPECT_EQ(ChooseMachineSettingsFile(blocked + ":" + blocked, "Orvia", "1.0"), blocked + suffix);
    EXPECT_EQ(ChooseMachineSettingsFile("", "Orvia", "1.0"), "/etc/xdg" + suffix);
    // A list without an absolute entry counts as no list, which gives the standard /etc/xdg.
    EXPECT_EQ(ChooseMachineSettingsFile("relative", "Orvia", "1.0"), "/etc/xdg" + suffix);

    std::filesystem::create_directories(installed + "/Quillon/Orvia/1.0");
    WriteWholeFile(installed + suffix, "[Directories]\n");
    // An existing settings file wins over an earlier folder where one could merely be created.
    EXPECT_EQ(ChooseMachineSettingsFile(open + ":" + installed, "Orvia", "1.0"), installed + suffix);
}
