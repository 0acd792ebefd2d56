#pragma once
// GraphicsMagick set-up, done once per process: the library itself, its resource limits
// (so a hostile file is refused instead of filling memory or the disc with pixel cache) and
// an access policy that lets no coder run programs or fetch URLs. Start-up calls it; the
// picture reader and writer call it too, so tools and tests that use them alone are covered.

namespace MagickSupport {

void Initialise();

}  // namespace MagickSupport
