#include "scene/SceneLibrary.h"

#include <Inventor/SoDB.h>

#include "scene/COffscreenGL.h"
#include "scene/MagickSupport.h"

bool InitSceneLibrary() {
    static bool initialised = false;
    static bool offscreen = false;
    if (initialised)
        return offscreen;
    initialised = true;
    SoDB::init();
    MagickSupport::Initialise();
    offscreen = COffscreenGL::Install();
    return offscreen;
}
