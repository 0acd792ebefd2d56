#include "scene/SceneLibrary.h"

#include <Inventor/SoDB.h>
#include <Inventor/SoInteraction.h>

#include "scene/C3DPyramidNode.h"
#include "scene/OffscreenGL.h"
#include "scene/SceneClasses.h"
#include "scene/MagickSupport.h"

bool InitSceneLibrary() {
    static bool initialised = false;
    static bool offscreen = false;
    if (initialised)
        return offscreen;
    initialised = true;
    SoDB::init();
    SoInteraction::init();
    C3DPyramidNode::initClass();
    RegisterSceneClasses();
    MagickSupport::Initialise();
    offscreen = OffscreenGL::Install();
    return offscreen;
}
