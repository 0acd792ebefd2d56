/*
 * Loads the module that writes glTF and 3MF and gives callers its interface or the reason for the
 * failure.
 */
#include "modelexport/ModelFormatsModule.h"

#include "picture/ModuleLoader.h"

#ifndef ORVIA_BUILD_MODELFORMATS_MODULE
#define ORVIA_BUILD_MODELFORMATS_MODULE ""
#endif

namespace {

constexpr ModuleLoader::SModule kModule = {"ORVIA_MODELFORMATS_MODULE", "orvia-modelformats.so",
                                           ORVIA_BUILD_MODELFORMATS_MODULE, "the model formats module"};

}  // namespace

namespace ModelFormatsModule {

IModelFormats* Formats(std::string* why) {
    // The function's static is initialised once, even with several threads arriving together. A
    // failed load is kept as well: later calls repeat its reason without trying again.
    static const ModuleLoader::SLoaded<IModelFormats> loaded =
        ModuleLoader::Load<IModelFormats>(kModule, kModelFormatsEntryName);
    if (!loaded.codec && why)
        *why = loaded.reason;
    return loaded.codec;
}

}  // namespace ModelFormatsModule
