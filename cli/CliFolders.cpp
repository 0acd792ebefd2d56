/*
 * Works out where the program and its models are, combining machine-wide settings with the
 * installed data folder and a built-in default.
 */
#include "cli/CliFolders.h"

#include <filesystem>
#include <system_error>

#include "base/AppFolders.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsNames.h"

#ifndef ORVIA_BUILD_DATA_DIR
// An empty path stands in when the build names no data folder.
#define ORVIA_BUILD_DATA_DIR ""
#endif

namespace CliFolders {

std::string ExecutableFolder() {
    std::error_code error;
    // The error_code form reports a failed lookup without throwing, so the result becomes an empty
    // string.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

std::string ModelFolder(const std::string& executableFolder) {
    const std::string installed = AppFolders::FindInstalledDataFolder(executableFolder, ORVIA_BUILD_DATA_DIR);
    const CSettingsKey machine(ESettingsScope::kMachine, kSettingsProduct, kSettingsVersion);
    std::string appFolder;
    machine.ReadString(kSectionDirectories, kValueAppDir, appFolder);
    // Preset with the default before the setting is read.
    std::string modelFolder = kDefaultVrmlDir;
    machine.ReadString(kSectionDirectories, kValueVrmlDir, modelFolder);
    return AppFolders::ResolveBelow(AppFolders::UsableAppFolder(appFolder, installed), modelFolder);
}

}  // namespace CliFolders
