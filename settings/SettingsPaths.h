#pragma once
// Where the two scopes of the settings store live. Each scope is one file in the folder
// Quillon/<product>/<version>/ of the XDG configuration folders:
//   per-user      $XDG_CONFIG_HOME (default ~/.config)            .../user.conf
//   machine-wide  the first suitable entry of $XDG_CONFIG_DIRS     .../machine.conf
//                 (default /etc/xdg)
// ORVIA_USER_SETTINGS and ORVIA_MACHINE_SETTINGS name other files, for tests and for
// running several set-ups side by side.

#include <string>

inline constexpr char kSettingsCompany[] = "Quillon";
inline constexpr char kUserSettingsFileName[] = "user.conf";
inline constexpr char kMachineSettingsFileName[] = "machine.conf";
inline constexpr char kUserSettingsEnv[] = "ORVIA_USER_SETTINGS";
inline constexpr char kMachineSettingsEnv[] = "ORVIA_MACHINE_SETTINGS";

// base + "/Quillon/" + product + "/" + version
std::string SettingsFolderBelow(const std::string& base, const std::string& product, const std::string& version);

std::string UserSettingsFile(const std::string& product, const std::string& version);
std::string MachineSettingsFile(const std::string& product, const std::string& version);

// The machine-wide file for a value of XDG_CONFIG_DIRS (a ":"-separated list; relative
// entries are ignored, as the XDG rules ask). An entry that already holds the file wins, so
// an installed machine-wide file is read even where this user cannot change it; otherwise
// the first entry in which the file could be created; otherwise the first entry.
std::string ChooseMachineSettingsFile(const std::string& xdgConfigDirs, const std::string& product,
                                      const std::string& version);

// Whether a file could be created in the folder: the nearest existing folder on the way
// must be a writable folder.
bool CanCreateFileIn(const std::string& folder);
