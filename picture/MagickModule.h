#pragma once
// Opens the GraphicsMagick module (see IMagickCodec.h) on first use. It is looked for
// beside the program, `<executable folder>/../lib/orvia/orvia-magick.so` (where the install
// puts it), then where the build tree made it; ORVIA_MAGICK_MODULE names another file.

#include <string>

#include "picture/IMagickCodec.h"

namespace MagickModule {

// The module's codec, or null with the reason (also on every later call) when it cannot be
// loaded. Thread-safe; the module stays loaded until the process ends.
IMagickCodec* Codec(std::string* why = nullptr);

// The file Codec() opens (the installed place when neither exists, for the message).
std::string ModulePath();

}  // namespace MagickModule
