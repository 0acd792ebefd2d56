/*
 * Supplies Coin with four callbacks that create, activate, leave and destroy pbuffer contexts on a
 * surfaceless EGL display. OpenDisplay opens the display and picks one configuration, and both
 * stay in globals shared by all contexts made here. Install registers the callback table once that
 * has worked. MakeCurrent stores the previous EGL state in the handle and ReinstatePrevious reads
 * it back, so the two belong together on the same handle.
 */
#include "scene/OffscreenGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <Inventor/C/glue/gl.h>

#include <cstring>
#include <string>

namespace {

// Coin 4.0 reads the provider's context handle as if it were its own GLX context record
// (cc_glglue_context_max_dimensions looks at offsets 64 and 72), so the handle starts with
// a zeroed block large enough to cover those reads.
struct EglContextHandle {
    // Must stay the first member, so that those reads land in zeros and not in the EGL handles
    // below.
    unsigned char coinReadsThis[128];
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLDisplay prevDisplay = EGL_NO_DISPLAY;
    EGLContext prevContext = EGL_NO_CONTEXT;
    EGLSurface prevDraw = EGL_NO_SURFACE;
    EGLSurface prevRead = EGL_NO_SURFACE;
};

EGLDisplay g_display = EGL_NO_DISPLAY;
EGLConfig g_config = nullptr;
bool g_installed = false;
// Written only by OpenDisplay; a surface or context that fails in CreateOffscreen leaves it
// unchanged.
std::string g_error;
OffscreenGL::WindowContextRelease g_releaseWindowContext = nullptr;

bool OpenDisplay() {
    // g_display is set only after every step below has succeeded, so it also says that g_config is
    // valid. After a failure the next call starts again.
    if (g_display != EGL_NO_DISPLAY)
        return true;
    // An extension function need not be exported by the EGL library, so it is looked up at run
    // time.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        g_error = "EGL has no eglGetPlatformDisplayEXT";
        return false;
    }
    EGLDisplay dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (dpy == EGL_NO_DISPLAY) {
        g_error = "no surfaceless EGL display";
        return false;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(dpy, &major, &minor)) {
        g_error = "eglInitialize failed";
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        g_error = "EGL cannot bind desktop OpenGL";
        return false;
    }
    // The sizes are minimums, so the chosen configuration may have more bits than asked for.
    const EGLint attribs[] = {EGL_SURFACE_TYPE,
                              EGL_PBUFFER_BIT,
                              EGL_RENDERABLE_TYPE,
                              EGL_OPENGL_BIT,
                              EGL_RED_SIZE,
                              8,
                              EGL_GREEN_SIZE,
                              8,
                              EGL_BLUE_SIZE,
                              8,
                              EGL_ALPHA_SIZE,
                              8,
                              EGL_DEPTH_SIZE,
                              24,
                              EGL_NONE};
    EGLint count = 0;
    // eglChooseConfig can succeed with no match, hence the separate test of count.
    if (!eglChooseConfig(dpy, attribs, &g_config, 1, &count) || count < 1) {
        g_error = "no EGL configuration with RGBA, depth and pbuffers";
        return false;
    }
    g_display = dpy;
    return true;
}

void* CreateOffscreen(unsigned int width, unsigned int height) {
    if (!OpenDisplay())
        return nullptr;
    auto* h = new EglContextHandle;
    std::memset(h->coinReadsThis, 0, sizeof h->coinReadsThis);
    const EGLint surfaceAttribs[] = {EGL_WIDTH, EGLint(width ? width : 1), EGL_HEIGHT, EGLint(height ? height : 1),
                                     EGL_NONE};
    h->surface = eglCreatePbufferSurface(g_display, g_config, surfaceAttribs);
    if (h->surface == EGL_NO_SURFACE) {
        delete h;
        return nullptr;
    }
    // The bound API is a per-thread setting and OpenDisplay may have run on another thread. EGL's
    // default is OpenGL ES, which would give the wrong kind of context.
    eglBindAPI(EGL_OPENGL_API);
    h->context = eglCreateContext(g_display, g_config, EGL_NO_CONTEXT, nullptr);
    if (h->context == EGL_NO_CONTEXT) {
        eglDestroySurface(g_display, h->surface);
        delete h;
        return nullptr;
    }
    return h;
}

SbBool MakeCurrent(void* ctx) {
    auto* h = static_cast<EglContextHandle*>(ctx);
    if (g_releaseWindowContext)
        g_releaseWindowContext();
    // Read after the release above, so a window context that was just let go is not recorded and
    // will not be brought back.
    h->prevDisplay = eglGetCurrentDisplay();
    h->prevContext = eglGetCurrentContext();
    h->prevDraw = eglGetCurrentSurface(EGL_DRAW);
    h->prevRead = eglGetCurrentSurface(EGL_READ);
    eglBindAPI(EGL_OPENGL_API);
    return eglMakeCurrent(g_display, h->surface, h->surface, h->context) ? TRUE : FALSE;
}

void ReinstatePrevious(void* ctx) {
    auto* h = static_cast<EglContextHandle*>(ctx);
    // With no earlier EGL context the thread is left without one, so the offscreen context does
    // not stay current.
    if (h->prevContext != EGL_NO_CONTEXT && h->prevDisplay != EGL_NO_DISPLAY)
        eglMakeCurrent(h->prevDisplay, h->prevDraw, h->prevRead, h->prevContext);
    else
        eglMakeCurrent(g_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void Destruct(void* ctx) {
    auto* h = static_cast<EglContextHandle*>(ctx);
    if (!h)
        return;
    // EGL puts off destroying a context while it is current, so it is unbound first.
    if (eglGetCurrentContext() == h->context)
        eglMakeCurrent(g_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(g_display, h->context);
    eglDestroySurface(g_display, h->surface);
    delete h;
}

// The entries are matched by position. The last two have the same signature, so swapping them
// would still compile.
cc_glglue_offscreen_cb_functions g_functions = {&CreateOffscreen, &MakeCurrent, &ReinstatePrevious, &Destruct};

}  // namespace

namespace OffscreenGL {

bool Install() {
    if (g_installed)
        return true;
    if (!OpenDisplay())
        return false;
    cc_glglue_context_set_offscreen_cb_functions(&g_functions);
    g_installed = true;
    return true;
}

bool IsInstalled() {
    return g_installed;
}

// The text is empty if nothing has failed, and the pointer holds only until the message next
// changes.
const char* LastError() {
    return g_error.c_str();
}

void SetWindowContextRelease(WindowContextRelease release) {
    g_releaseWindowContext = release;
}

}  // namespace OffscreenGL
