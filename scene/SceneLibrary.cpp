#include "scene/SceneLibrary.h"

#include <Inventor/SoDB.h>
#include <Inventor/SoInteraction.h>
#include <Inventor/VRMLnodes/SoVRMLImageTexture.h>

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
    // VRML textures are fetched while the model is read, not at its first render: only then
    // does the reader still search the model's own folder for a relative URL, and a picture
    // rendered offscreen right after reading has its textures.
    SoVRMLImageTexture::setDelayFetchURL(FALSE);
    C3DPyramidNode::initClass();
    RegisterSceneClasses();
    MagickSupport::Initialise();
    offscreen = OffscreenGL::Install();
    return offscreen;
}
