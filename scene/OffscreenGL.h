#pragma once
// The offscreen GL provider: EGL on Mesa's surfaceless platform, handed to Coin so that
// SoOffscreenRenderer works with no X server and no DISPLAY. Export, previews, the
// command-line tool and the tests all render through it.
//
// A thread has one current GL context across GLX and EGL, and the window's render area
// leaves its GLX context current after it paints, so the offscreen context could not be
// made current while the window's was. The provider therefore releases the window's context
// itself each time it makes its own current, and no caller has to remember to. It does so
// through a function the window layer hands in: that layer knows the toolkit's bookkeeping
// of which context is current (releasing behind the toolkit's back would leave it believing
// its context still current, and it would then skip making it current before drawing).
// Nothing is restored afterwards: the window makes its context current before every paint,
// and a context restored after a render could belong to a window closed meanwhile.

namespace OffscreenGL {

// Releases whatever on-screen context the window layer has current on the calling thread.
using WindowContextRelease = void (*)();

// Installs the provider into Coin. Idempotent; call after SoDB::init and before the first
// offscreen render. Returns false when no EGL display could be opened (the reason is
// available from LastError()).
bool Install();

// True when a surfaceless EGL display was opened and the provider is installed.
bool IsInstalled();

const char* LastError();

// Sets the function called before the offscreen context is made current; null for none
// (a program without windows).
void SetWindowContextRelease(WindowContextRelease release);

}  // namespace OffscreenGL
