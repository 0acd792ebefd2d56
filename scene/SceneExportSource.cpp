/*
 * Bundles a scene and its renderer into one export source: root, background colour, backdrop flag
 * and aspect ratio are read once here, while the callbacks act on the live objects, which must
 * therefore outlive the source.
 */
#include "scene/SceneExportSource.h"

#include <Inventor/nodes/SoSelection.h>

#include <memory>

#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"

CExportSource MakeExportSource(C3DScene& scene, C3DSceneRenderer& renderer) {
    CExportSource source;
    source.root = renderer.GetRoot();
    source.backdropColour = scene.GetBackgroundColour();
    source.backdropPresent = renderer.HasBackdrop();
    source.aspectRatio = scene.GetAspectRatio();
    source.setPixelZoom = [&renderer](int width, int height) { renderer.SetPixelZoom(width, height); };
    source.restorePixelZoom = [&renderer] { renderer.RestorePixelZoom(); };
    source.progress = [&scene](int done, int steps) {
        scene.ReportRenderProgress(done, steps);
        return true;
    };
    // What PrepareFinal changed is handed to EndFinal.
    auto state = std::make_shared<CFinalRenderState>();
    // Both callbacks share one state object, also across copies of the source, so prepareFinal
    // must run before endFinal.
    source.prepareFinal = [&scene, state] { *state = scene.PrepareFinal(); };
    source.endFinal = [&scene, state] { scene.EndFinal(*state); };
    return source;
}
