#pragma once
// Finds and opens a module of the program's own (a shared object holding one
// library we do not want loaded at start-up) and returns its one entry
// function. A module is looked for where the environment variable names it,
// then beside the program at
// `<executable folder>/../lib/orvia/<file>` (where the install puts it), then
// where the build tree made it.

#include <string>

namespace ModuleLoader {

struct SModule {
    const char* environmentVariable;  // names another file when set
    const char* fileName;             // e.g. "orvia-magick.so"
    const char* buildPath;            // the build tree's file, or ""
    const char* what;                 // for messages: "the picture library module"
};

// The file Open() opens (the installed place when none exists, for the
// message).
std::string Path(const SModule& module);

// "<what> <path> is not this program's".
std::string NotOurs(const SModule& module);

// The address of `entryName` in the module, or null with the reason in
// `reason`. The module stays loaded until the process ends.
void* Open(const SModule& module, const char* entryName, std::string& reason);

// The module's interface as its entry function (`T* entry()`) hands it out, or
// null with the reason.
template <class T>
struct SLoaded {
    T* codec = nullptr;
    std::string reason;
};

template <class T>
SLoaded<T> Load(const SModule& module, const char* entryName) {
    SLoaded<T> loaded;
    using Entry = T* (*)();
    auto entry = reinterpret_cast<Entry>(Open(module, entryName, loaded.reason));
    loaded.codec = entry ? entry() : nullptr;
    if (entry && !loaded.codec)
        loaded.reason = NotOurs(module);
    return loaded;
}

}  // namespace ModuleLoader
