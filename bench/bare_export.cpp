// The yardstick of a whole JPG export: the same work done with the bare libraries in one
// process. The document is read as the command-line tool reads it (nothing else can), then
// the export is done as CBareJpegExport (BareJpegExport.h) does it: Coin's own
// SoOffscreenRenderer, jittered passes read back with alpha and summed, TurboJPEG.
// bench/whole_process runs it beside `orvia-cli export` and compares their peak memory
// and time.
//
// Usage: bare_export FILE.orv OUT.jpg SIDE PASSES

#include <Inventor/nodes/SoSelection.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BareJpegExport.h"
#include "cli/CCliSettings.h"
#include "document/COrviaDoc.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/SceneLibrary.h"

namespace {

int Fail(const char* why) {
    std::fprintf(stderr, "bare_export: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return Fail("usage: bare_export FILE.orv OUT.jpg SIDE PASSES");
    const int side = std::atoi(argv[3]);
    const int passes = std::atoi(argv[4]);
    if (side < 1 || side > 16384 || passes < 1 || passes > 255)
        return Fail("side or passes out of range");
    if (!InitSceneLibrary())
        return Fail("no scene library");
    auto doc = std::make_unique<COrviaDoc>(std::make_unique<CCliSettings>());
    if (!doc->OnOpenDocument(argv[1]))
        return Fail("the document cannot be read");
    C3DScene& scene = doc->GetScene();
    scene.SetViewportSize(side, side);

    const C3DColour& back = scene.GetBackgroundColour();
    CBareJpegExport bare(side, SbColor(back.r, back.g, back.b));
    const bool written = bare.Run(doc->GetRenderer().GetRoot(), passes, argv[2]);
    return written ? 0 : Fail("the picture cannot be written");
}
