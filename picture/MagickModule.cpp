/*
 * Ties the general module loader to the picture library's module and keeps one load result for the
 * whole process.
 */
#include "picture/MagickModule.h"

#include "picture/ModuleLoader.h"
#include "picture/PictureFailure.h"

#ifndef ORVIA_BUILD_MAGICK_MODULE
#define ORVIA_BUILD_MAGICK_MODULE ""
#endif

namespace {

constexpr ModuleLoader::SModule kModule = {"ORVIA_MAGICK_MODULE", "orvia-magick.so", ORVIA_BUILD_MAGICK_MODULE,
                                           "the picture library module"};

}  // namespace

namespace MagickModule {

std::string ModulePath() {
    return ModuleLoader::Path(kModule);
}

IMagickCodec* Codec(std::string* why) {
    // Initialised once, even when several threads call first; a failed load is kept too, so later
    // calls repeat its reason without trying again.
    static const ModuleLoader::SLoaded<IMagickCodec> loaded =
        ModuleLoader::Load<IMagickCodec>(kModule, kMagickCodecEntryName);
    if (!loaded.codec)
        PictureFailure(why, loaded.reason);
    return loaded.codec;
}

}  // namespace MagickModule
