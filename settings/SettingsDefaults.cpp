/*
 * Collects the start-up settings from two keys into one CStartupSettings. ReadStartupSettings
 * takes the folders and disc label from the machine key, has the user key store the defaults that
 * other code reads later, and then reads the wizard option and window style from the user key.
 */
#include "settings/SettingsDefaults.h"

#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"

namespace {

void ReadMachineFolders(CSettingsKey& machine, const std::string& installedDataFolder, CStartupSettings& s) {
    s.appFolder = machine.ReadStringOrWriteDefault(kSectionDirectories, kValueAppDir, installedDataFolder);
    // A plain read, unlike its neighbours: no default is stored for the label, and discLabel
    // starts out empty.
    machine.ReadString(kSectionCDLabels, kValueDefaultDisc, s.discLabel);
    // The media folder defaults are relative, such as Bitmaps/Textures, and are not joined to
    // appFolder here.
    s.vrmlFolder = machine.ReadStringOrWriteDefault(kSectionDirectories, kValueVrmlDir, kDefaultVrmlDir);
    s.backgroundsFolder =
        machine.ReadStringOrWriteDefault(kSectionDirectories, kValueBackgroundsDir, kDefaultBackgroundsDir);
    s.texturesFolder = machine.ReadStringOrWriteDefault(kSectionDirectories, kValueTexturesDir, kDefaultTexturesDir);
}

// Written so that the user's file lists them, though only their later readers use them.
void EnsureUserDefaults(CSettingsKey& user) {
    // No default text is passed, so a missing folder is stored as an empty string.
    for (const char* folder : {kValueSaveOpenDir, kValueImportDir, kValueExportDir})
        user.ReadStringOrWriteDefault(kSectionDirectories, folder);
    user.ReadNumberOrWriteDefault(kSectionImportExport, kValueColourDepth, kDefaultColourDepth);
    user.ReadNumberOrWriteDefault(kSectionImportExport, kValueWidth, kDefaultExportWidth);
    user.ReadNumberOrWriteDefault(kSectionImportExport, kValueHeight, kDefaultExportHeight);
    user.ReadNumberOrWriteDefault(kSectionImportExport, kValueMaintainAspectRatio, kDefaultMaintainAspectRatio);
}

}  // namespace

CStartupSettings ReadStartupSettings(CSettingsKey& user, CSettingsKey& machine,
                                     const std::string& installedDataFolder) {
    CStartupSettings s;
    ReadMachineFolders(machine, installedDataFolder, s);
    EnsureUserDefaults(user);
    s.runStartupWizard = user.ReadNumberOrWriteDefault(kSectionSettings, kValueWizards, kDefaultRunWizards);
    s.windowStyle = user.ReadNumberOrWriteDefault(kSectionSettings, kValueStyle, kDefaultWindowStyle);
    return s;
}
