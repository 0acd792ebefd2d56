#pragma once
// Offscreen pictures (the document's preview, the About box's cube) are rendered in an EGL
// context of their own. The GL dispatch allows one current context per thread across GLX
// and EGL, and the scene window leaves its GLX context current after it paints, so the
// offscreen context could not be made current then. Releasing the window's context first is
// harmless: the window makes its context current again before it next paints.

namespace WindowGL {

// Releases the context Qt has current on this thread, if any.
void ReleaseCurrentContext();

}  // namespace WindowGL
