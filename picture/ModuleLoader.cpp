/*
 * Turns a module description into a file path and then into the address of its entry function.
 * Open() asks Path() for the file, and Load() in the header calls the entry to get the interface.
 */
#include "picture/ModuleLoader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr char kModuleFolderBelowExecutable[] = "../lib/orvia";

bool IsFile(const std::string& path) {
    // With an error_code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

}  // namespace

namespace ModuleLoader {

std::string Path(const SModule& module) {
    if (const char* named = std::getenv(module.environmentVariable); named && *named)
        return named;
    const fs::path below = fs::path(kModuleFolderBelowExecutable) / module.fileName;
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // Folds the ".." as text: an executable /opt/a/bin/p gives /opt/a/lib/orvia/ plus the file
    // name.
    const std::string installed = error ? std::string() : (exe.parent_path() / below).lexically_normal().string();
    if (IsFile(installed))
        return installed;
    if (IsFile(module.buildPath))
        return module.buildPath;
    return installed.empty() ? below.string() : installed;
}

std::string NotOurs(const SModule& module) {
    return std::string(module.what) + " " + Path(module) + " is not this program's";
}

void* Open(const SModule& module, const char* entryName, std::string& reason) {
    const std::string path = Path(module);
    // RTLD_LOCAL: the module's libraries serve the module only and resolve
    // nothing of ours.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror() clears its message when read, so it is called once and the result kept.
        const char* error = ::dlerror();
        reason = std::string(module.what) + " cannot be loaded: " + (error ? error : path);
        return nullptr;
    }
    void* entry = ::dlsym(handle, entryName);
    if (!entry)
        reason = NotOurs(module);
    return entry;
}

}  // namespace ModuleLoader
