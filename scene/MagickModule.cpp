/*
 * Finds the picture library module, loads it at run time and hands out the codec its entry
 * function returns. Codec triggers the load on first use and keeps the outcome, good or bad, for
 * the rest of the process.
 */
#include "scene/MagickModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "scene/PictureFailure.h"

#ifndef ORVIA_BUILD_MAGICK_MODULE
#define ORVIA_BUILD_MAGICK_MODULE ""
#endif

namespace {

namespace fs = std::filesystem;

bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

struct CLoaded {
    IMagickCodec* codec = nullptr;
    std::string reason;
};

CLoaded Load() {
    CLoaded loaded;
    const std::string path = MagickModule::ModulePath();
    // RTLD_LOCAL: the module's libraries serve the module only and resolve nothing of ours.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror may return null, and a std::string cannot be built from that, so the path stands
        // in.
        const char* error = ::dlerror();
        loaded.reason = "the picture library module cannot be loaded: " + std::string(error ? error : path);
        return loaded;
    }
    auto entry = reinterpret_cast<MagickCodecEntry>(::dlsym(handle, kMagickCodecEntryName));
    loaded.codec = entry ? entry() : nullptr;
    if (!loaded.codec)
        loaded.reason = "the picture library module " + path + " is not this program's";
    // The handle is deliberately not closed on success: the codec's code lives in the module and
    // must stay mapped.
    return loaded;
}

}  // namespace

namespace MagickModule {

std::string ModulePath() {
    // A path named in the environment wins without an existence check, so a wrong one shows up as
    // a load error.
    if (const char* named = std::getenv("ORVIA_MAGICK_MODULE"); named && *named)
        return named;
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    const std::string installed =
        error ? std::string() : (exe.parent_path() / kModuleBelowExecutable).lexically_normal().string();
    if (IsFile(installed))
        return installed;
    if (IsFile(ORVIA_BUILD_MAGICK_MODULE))
        return ORVIA_BUILD_MAGICK_MODULE;
    // Neither file exists; returning the installed location lets the load error name it.
    return installed.empty() ? std::string(kModuleBelowExecutable) : installed;
}

IMagickCodec* Codec(std::string* why) {
    // Initialised once, even with several threads calling; a failed load is not retried, but every
    // call reports its reason.
    static const CLoaded loaded = Load();
    if (!loaded.codec)
        PictureFailure(why, loaded.reason);
    return loaded.codec;
}

}  // namespace MagickModule
