/*
 * Tests which settings ReadStartupSettings returns at program start and which defaults it leaves
 * behind in the user and machine keys. Both keys lie on separate files in one temporary folder, so
 * a value written to the wrong scope shows up. The tests run it on empty files, on files already
 * filled, and with a machine file that cannot be created. They then compare the returned structure
 * with what the keys hold afterwards.
 */
#include <gtest/gtest.h>

#include "settings/SettingsDefaults.h"
#include "settings/SettingsNames.h"
#include "tests/settings/SettingsTestSupport.h"

namespace {

class SettingsDefaults : public ::testing::Test {
protected:
    CTempDir m_folder;
    CSettingsKey m_user = CSettingsKey::OnFile(ESettingsScope::kUser, m_folder / "user.conf");
    // Made with OnFile, so this machine key can be written, and the tests can see which defaults
    // are meant for it.
    CSettingsKey m_machine = CSettingsKey::OnFile(ESettingsScope::kMachine, m_folder / "machine.conf");
};

// The result of the read is ignored on purpose: a failed read leaves the marker in v, which tells
// a missing value from any stored text.
std::string StringOf(const CSettingsKey& key, const char* section, const char* name) {
    std::string v = "<missing>";
    key.ReadString(section, name, v);
    return v;
}

// Works like StringOf; -12345 marks a number that is missing or of another type.
int32_t NumberOf(const CSettingsKey& key, const char* section, const char* name) {
    int32_t v = -12345;
    key.ReadNumber(section, name, v);
    return v;
}

}  // namespace

TEST_F(SettingsDefaults, TheFirstStartWritesTheStartUpDefaults) {
    // The last argument is the default for the application folder, so it comes back in appFolder
    // and is stored as AppDir.
    const CStartupSettings s = ReadStartupSettings(m_user, m_machine, "/opt/orvia/share/orvia");
    EXPECT_EQ(s.appFolder, "/opt/orvia/share/orvia");
    EXPECT_EQ(s.vrmlFolder, "VRML");
    EXPECT_EQ(s.backgroundsFolder, "Bitmaps/Backgrounds");
    EXPECT_EQ(s.texturesFolder, "Bitmaps/Textures");
    EXPECT_EQ(s.discLabel, "");
    EXPECT_EQ(s.runStartupWizard, 1);
    EXPECT_EQ(s.windowStyle, 0);

    struct Text {
        const char* section;
        const char* name;
        const char* value;
    };
    // Names are spelled out instead of taken from the constants, so a changed constant fails here.
    // The rows with the marker check that nothing is stored for the disc label, although it is
    // returned, nor for the gallery folder.
    for (const Text& t : std::vector<Text>{{"Directories", "AppDir", "/opt/orvia/share/orvia"},
                                           {"Directories", "VrmlDir", "VRML"},
                                           {"Directories", "BackgroundsDir", "Bitmaps/Backgrounds"},
                                           {"Directories", "TexturesDir", "Bitmaps/Textures"},
                                           {"CDLabels", "Default", "<missing>"},
                                           {"Directories", "GalleryRootDir", "<missing>"}})
        EXPECT_EQ(StringOf(m_machine, t.section, t.name), t.value) << t.name;
    for (const char* folder : {"SaveOpenDir", "ImportDir", "ExportDir"})
        EXPECT_EQ(StringOf(m_user, "Directories", folder), "") << folder;
    EXPECT_EQ(StringOf(m_user, "Directories", "AppDir"), "<missing>") << "the folders are machine-wide";

    struct Number {
        const char* section;
        const char* name;
        int32_t value;
    };
    // The two rows with -12345 are values that start-up must leave unwritten; the others are
    // stored defaults.
    for (const Number& n : std::vector<Number>{{"Import/Export", "ColourDepth", 0},
                                               {"Import/Export", "Width", 640},
                                               {"Import/Export", "Height", 480},
                                               {"Import/Export", "Maintain Aspect Ratio", 0},
                                               {"Settings", "Wizards", 1},
                                               {"Settings", "Style", 0},
                                               {"Settings", "OLE_AA", -12345},
                                               {"Import/Export", "LastExportFormat", -12345}})
        EXPECT_EQ(NumberOf(m_user, n.section, n.name), n.value) << n.name;
}

TEST_F(SettingsDefaults, StoredSettingsWinOverTheDefaults) {
    ASSERT_TRUE(m_machine.WriteString(kSectionDirectories, kValueAppDir, "/srv/orvia"));
    ASSERT_TRUE(m_machine.WriteString(kSectionDirectories, kValueTexturesDir, "Pictures"));
    ASSERT_TRUE(m_machine.WriteString(kSectionCDLabels, kValueDefaultDisc, "ORVIA_1"));
    // Zero is a stored value like any other and must not be taken for missing, which would bring
    // back the default 1.
    ASSERT_TRUE(m_user.WriteNumber(kSectionSettings, kValueWizards, 0));
    ASSERT_TRUE(m_user.WriteNumber(kSectionSettings, kValueStyle, kWindowStyleMaximised));
    ASSERT_TRUE(m_user.WriteNumber(kSectionImportExport, kValueWidth, 800));
    ASSERT_TRUE(m_user.WriteString(kSectionDirectories, kValueExportDir, "/home/me/out"));

    // The folder passed here differs from the stored /srv/orvia, so appFolder shows which of the
    // two wins.
    const CStartupSettings s = ReadStartupSettings(m_user, m_machine, "/opt/orvia");
    EXPECT_EQ(s.appFolder, "/srv/orvia");
    EXPECT_EQ(s.texturesFolder, "Pictures");
    EXPECT_EQ(s.discLabel, "ORVIA_1");
    EXPECT_EQ(s.runStartupWizard, 0);
    EXPECT_EQ(s.windowStyle, kWindowStyleMaximised);
    // Read back from the key to show that 800 was not overwritten with the default 640.
    EXPECT_EQ(NumberOf(m_user, kSectionImportExport, kValueWidth), 800);
    EXPECT_EQ(StringOf(m_user, kSectionDirectories, kValueExportDir), "/home/me/out");
}

TEST_F(SettingsDefaults, AnUnwritableMachineScopeStillGivesTheDefaults) {
    WriteWholeFile(m_folder / "blocked", "");
    // The parent of this path is a plain file, so the settings file can neither exist nor be
    // created.
    CSettingsKey machine = CSettingsKey::OnFile(ESettingsScope::kMachine, m_folder / "blocked/machine.conf");
    const CStartupSettings s = ReadStartupSettings(m_user, machine, "/opt/orvia");
    EXPECT_EQ(s.appFolder, "/opt/orvia");
    EXPECT_EQ(s.vrmlFolder, "VRML");
    // The default could not be saved, so this answer comes from memory. The user file is separate
    // and still gets its own defaults.
    EXPECT_EQ(StringOf(machine, "Directories", "AppDir"), "/opt/orvia");
    EXPECT_EQ(NumberOf(m_user, "Settings", "Wizards"), 1);
}
