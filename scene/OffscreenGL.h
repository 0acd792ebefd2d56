#pragma once
// The offscreen GL provider: EGL on Mesa's surfaceless platform, handed to Coin so that
// SoOffscreenRenderer works with no X server and no DISPLAY. Export, previews, the
// command-line tool and the tests all render through it.

namespace OffscreenGL {

// Installs the provider into Coin. Idempotent; call after SoDB::init and before the first
// offscreen render. Returns false when no EGL display could be opened (the reason is
// available from LastError()).
bool Install();

// True when a surfaceless EGL display was opened and the provider is installed.
bool IsInstalled();

const char* LastError();

}  // namespace OffscreenGL
