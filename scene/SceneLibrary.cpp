#include "scene/SceneLibrary.h"

#include <Inventor/SoDB.h>

#include "scene/COffscreenGL.h"
#include "scene/SceneClasses.h"

bool InitSceneLibrary() {
    static bool initialised = false;
    static bool offscreen = false;
    if (initialised)
        return offscreen;
    initialised = true;
    SoDB::init();
    RegisterSceneClasses();
    offscreen = COffscreenGL::Install();
    return offscreen;
}
