#pragma once
// Opens the model formats module (see IModelFormats.h) on first use. It is looked for
// beside the program, `<executable folder>/../lib/orvia/orvia-modelformats.so` (where the
// install puts it), then where the build tree made it; ORVIA_MODELFORMATS_MODULE names
// another file.

#include <string>

#include "modelexport/IModelFormats.h"

namespace ModelFormatsModule {

// The module's writers, or null with the reason (also on every later call) when it cannot
// be loaded. Thread-safe; the module stays loaded until the process ends.
IModelFormats* Formats(std::string* why = nullptr);

}  // namespace ModelFormatsModule
