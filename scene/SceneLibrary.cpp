#include "scene/SceneLibrary.h"

#include <Inventor/SoDB.h>
#include <Inventor/SoInteraction.h>
#include <Inventor/VRMLnodes/SoVRMLImageTexture.h>

#include <cstdlib>

#include "scene/C3DPyramidNode.h"
#include "scene/OffscreenGL.h"
#include "scene/SceneClasses.h"

namespace {

// The scene-graph library opens its font, picture and compression libraries when it first
// needs them, by their unversioned names, which only the development packages provide.
// Their run-time names are given instead, unless the environment names others.
void NameOptionalLibraries() {
    static const char* const kNames[][2] = {
        {"COIN_FREETYPE2_LIBNAME", "libfreetype.so.6"}, {"COIN_FONTCONFIG_LIBNAME", "libfontconfig.so.1"},
        {"COIN_SIMAGE_LIBNAME", "libsimage.so.20"},     {"COIN_ZLIB_LIBNAME", "libz.so.1"},
        {"COIN_BZIP2_LIBNAME", "libbz2.so.1.0"},        {"COIN_GLU_LIBNAME", "libGLU.so.1"},
    };
    for (const auto& [variable, library] : kNames)
        setenv(variable, library, 0);
}

}  // namespace

namespace {
bool g_started = false;
}  // namespace

bool SceneLibraryStarted() {
    return g_started;
}

bool InitSceneLibrary() {
    static bool offscreen = false;
    if (g_started)
        return offscreen;
    g_started = true;
    NameOptionalLibraries();
    SoDB::init();
    SoInteraction::init();
    // VRML textures are fetched while the model is read, not at its first render: only then
    // does the reader still search the model's own folder for a relative URL, and a picture
    // rendered offscreen right after reading has its textures.
    SoVRMLImageTexture::setDelayFetchURL(FALSE);
    C3DPyramidNode::initClass();
    RegisterSceneClasses();
    offscreen = OffscreenGL::Install();
    return offscreen;
}
