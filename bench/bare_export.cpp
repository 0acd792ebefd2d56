// The yardstick of a whole JPG export: the same work done with the bare libraries in one
// process. The document is read as the command-line tool reads it (nothing else can), then
// Coin's own SoOffscreenRenderer renders the graph `passes` times, each pass read back and
// added into running sums, the average is taken and TurboJPEG writes it at the export's
// quality. bench/whole_process runs it beside `orvia-cli export` and compares their peak
// memory and time.
//
// Usage: bare_export FILE.orv OUT.jpg SIDE PASSES

#include <turbojpeg.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoSelection.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cli/CCliSettings.h"
#include "document/COrviaDoc.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/JpegCodec.h"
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

    SoOffscreenRenderer renderer{SbViewportRegion(short(side), short(side))};
    const C3DColour& back = scene.GetBackgroundColour();
    renderer.setBackgroundColor(SbColor(back.r, back.g, back.b));
    const size_t bytes = size_t(side) * size_t(side) * 3;
    std::vector<uint16_t> sums(bytes, 0);
    for (int p = 0; p < passes; ++p) {
        if (!renderer.render(doc->GetRenderer().GetRoot()))
            return Fail("render failed");
        const unsigned char* pass = renderer.getBuffer();
        for (size_t i = 0; i < bytes; ++i)
            sums[i] = uint16_t(sums[i] + pass[i]);
    }
    std::vector<unsigned char> average(bytes);
    for (size_t i = 0; i < bytes; ++i)
        average[i] = uint8_t((sums[i] + unsigned(passes) / 2) / unsigned(passes));

    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const bool encoded = encoder && tjCompress2(encoder, average.data(), side, side * 3, side, TJPF_RGB, &jpeg, &size,
                                                TJSAMP_444, JpegCodec::kExportQuality, TJFLAG_BOTTOMUP) == 0;
    FILE* file = encoded ? std::fopen(argv[2], "wb") : nullptr;
    const bool written = file && std::fwrite(jpeg, 1, size, file) == size;
    if (file)
        std::fclose(file);
    tjFree(jpeg);
    if (encoder)
        tjDestroy(encoder);
    return written ? 0 : Fail("the picture cannot be written");
}
