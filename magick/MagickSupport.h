#pragma once
// GraphicsMagick set-up, done once per process: the library itself, its resource limits
// (so a hostile file is refused instead of filling memory or the disc with pixel cache) and
// an access policy that lets no coder run programs or fetch URLs. The module's codec calls
// it before its first use of the library.

namespace MagickSupport {

void Initialise();

}  // namespace MagickSupport
