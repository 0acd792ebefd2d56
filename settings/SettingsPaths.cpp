/*
 * Works out the path of each scope's settings file. An environment variable naming a file outright
 * wins; otherwise the path is built below an XDG configuration folder. For the machine-wide scope,
 * ChooseMachineSettingsFile turns the list into candidate folders and tries them in order, using
 * CanCreateFileIn when no file exists yet.
 */
#include "settings/SettingsPaths.h"

#include "base/AppFolders.h"
#include "base/CSafeFileWriter.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kDefaultConfigDirs[] = "/etc/xdg";

// An unset variable and an empty one both give "", so callers treat them alike.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

bool IsAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

}  // namespace

std::string SettingsFolderBelow(const std::string& base, const std::string& product, const std::string& version) {
    std::string folder = base;
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder + kSettingsCompany + '/' + product + '/' + version;
}

std::string UserSettingsFile(const std::string& product, const std::string& version) {
    const std::string chosen = Env(kUserSettingsEnv);
    if (!chosen.empty())
        return chosen;
    return SettingsFolderBelow(AppFolders::XdgFolder("XDG_CONFIG_HOME", ".config"), product, version) + '/' +
           kUserSettingsFileName;
}

std::string MachineSettingsFile(const std::string& product, const std::string& version) {
    const std::string chosen = Env(kMachineSettingsEnv);
    if (!chosen.empty())
        return chosen;
    return ChooseMachineSettingsFile(Env("XDG_CONFIG_DIRS"), product, version);
}

std::string ChooseMachineSettingsFile(const std::string& xdgConfigDirs, const std::string& product,
                                      const std::string& version) {
    std::vector<std::string> folders;
    size_t start = 0;
    // With "/a:/b" (size 5) the entries are cut at 0 to 2 and 3 to 5; start then becomes 6 and the
    // loop ends. An empty list gives one empty entry, which IsAbsolute rejects.
    while (start <= xdgConfigDirs.size()) {
        size_t end = xdgConfigDirs.find(':', start);
        if (end == std::string::npos)
            end = xdgConfigDirs.size();
        const std::string entry = xdgConfigDirs.substr(start, end - start);
        if (IsAbsolute(entry))
            folders.push_back(SettingsFolderBelow(entry, product, version));
        start = end + 1;
    }
    if (folders.empty())
        folders.push_back(SettingsFolderBelow(kDefaultConfigDirs, product, version));

    struct stat st;
    // lstat does not follow links, so a symbolic link whose target is missing still counts as the
    // file.
    for (const std::string& folder : folders)
        if (::lstat((folder + '/' + kMachineSettingsFileName).c_str(), &st) == 0)
            return folder + '/' + kMachineSettingsFileName;
    for (const std::string& folder : folders)
        if (CanCreateFileIn(folder))
            return folder + '/' + kMachineSettingsFileName;
    return folders.front() + '/' + kMachineSettingsFileName;
}

bool CanCreateFileIn(const std::string& folder) {
    // The first path that exists decides, going upwards: a plain file on the way gives false.
    // Creating an entry needs both write and search permission on the folder.
    for (std::string f = folder; !f.empty(); f = ParentFolder(f)) {
        struct stat st;
        if (::stat(f.c_str(), &st) == 0)
            return S_ISDIR(st.st_mode) && ::access(f.c_str(), W_OK | X_OK) == 0;
        // The root is the last folder to try; stopping here keeps the loop from depending on what
        // ParentFolder makes of "/".
        if (f == "/")
            break;
    }
    return false;
}
