/*
 * Works out the paths of the shipped data, the help pages and the user's own data from environment
 * variables, stored settings and the executable's folder. Paths are put together as text by one
 * joining helper, and the file system is probed only to choose between candidates. Nothing is
 * created or cached, so a result reflects the environment and disk at the time of the call.
 */
#include "base/AppFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace AppFolders {

namespace {

bool IsFolder(const std::string& path) {
    // The error_code overload turns a missing or unreadable path into false, where the other
    // overload would throw.
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsBareDrive(const std::string& folder) {
    // Matches "C:" but not "C:\". The cast is needed because std::isalpha is undefined for
    // negative char values.
    return folder.size() == 2 && std::isalpha(static_cast<unsigned char>(folder[0])) && folder[1] == ':';
}

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    // Keeps "/" and "help" from becoming "//help".
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

}  // namespace

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    const passwd* pw = ::getpwuid(::getuid());
    return pw && pw->pw_dir ? std::string(pw->pw_dir) : std::string("/");
}

std::string XdgFolder(const char* variable, const char* belowHome) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/')
        return value;
    return Join(HomeFolder(), belowHome);
}

std::string UserDataFolder() {
    return Join(XdgFolder("XDG_DATA_HOME", ".local/share"), "orvia");
}

std::string FindInstalledDataFolder(const std::string& executableFolder, const std::string& buildDataFolder) {
    // Normalising is purely textual: "/usr/bin" with "../share/orvia" gives "/usr/share/orvia",
    // without following symbolic links.
    const std::string installed =
        (fs::path(executableFolder) / kInstalledDataBelowExecutable).lexically_normal().string();
    if (IsFolder(installed))
        return installed;
    if (IsFolder(buildDataFolder))
        return buildDataFolder;
    // Neither folder exists at this point, so a caller can receive a path that is not there.
    return installed;
}

std::string ResolveBelow(const std::string& appFolder, const std::string& folder) {
    std::string path = folder;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty())
        return appFolder;
    if (path.front() == '/')
        return path;
    return Join(appFolder, path);
}

std::string HelpPagePath(const std::string& appFolder, const std::string& page) {
    return Join(Join(appFolder, kHelpFolder), page);
}

std::string FindHelpPage(const std::string& appFolder, const std::string& installedDataFolder,
                         const std::string& page) {
    for (const std::string& folder : {appFolder, installedDataFolder}) {
        // An empty folder would join to the relative "help/<page>", which would be looked up in
        // the current directory.
        if (folder.empty())
            continue;
        const std::string path = HelpPagePath(folder, page);
        if (IsFile(path))
            return path;
    }
    return std::string();
}

std::string UsableAppFolder(const std::string& storedFolder, const std::string& installedDataFolder) {
    if (!storedFolder.empty() && IsFile(HelpPagePath(storedFolder, kHelpIndexPage)))
        return storedFolder;
    return installedDataFolder;
}

std::string FolderSettingValue(const std::string& folder) {
    return IsBareDrive(folder) ? folder + "\\" : folder;
}

}  // namespace AppFolders
