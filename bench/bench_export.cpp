// Picture export against the plain alternative, measured side by side in one run.
//
// Each iteration times both on the same graph (an Orvia scene: a text and a few solids
// under the camera and the four lights) at 3000 x 3000: the scene's export with four
// anti-aliased passes (final quality on and off around it), and the sum of four
// plain single-pass SoOffscreenRenderer renders (each read back with getBuffer) plus one
// save of the same pixels in the same format. The counters report both times and their
// ratio; "Render" leaves the save out on both sides. "Export/JPG vs bare libraries" sets
// the export against the same work done with the bare libraries (CBareJpegExport: jittered
// passes read back with alpha, summed, averaged, TurboJPEG called directly) and carries
// its limit. "Encode/PNG" times the PNG
// writer alone on one rendered picture against the imaging library's PNG writer at the same
// zlib level, and reports both files' sizes (limit 0.8). The whole commands against
// GraphicsMagick are measured by bench/whole_process.

#include <benchmark/benchmark.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoSelection.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/BareJpegExport.h"
#include "scene/C3DCube.h"
#include "scene/C3DOffscreenRenderer.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DSphere.h"
#include "scene/C3DText.h"
#include "scene/C3DTorus.h"
#include "scene/CPictureExport.h"
#include "picture/JpegCodec.h"
#include "picture/MagickEncoders.h"
#include "picture/PictureOps.h"
#include "picture/PictureWriter.h"
#include "picture/PngEncoder.h"
#include "scene/SceneExportSource.h"
#include "scene/SceneLibrary.h"

namespace {

constexpr int kSide = 3000;
constexpr int kPasses = 4;

using namespace BenchSupport;

// An Orvia scene as the document makes it: camera, floodlight, the three coloured
// spotlights, a bevel-less text and a few solids, under the renderer's selection root.
struct CBenchScene {
    C3DScene scene{[](int) { return 0; }};
    C3DSceneRenderer renderer;
    std::string folder;

    CBenchScene() {
        renderer.BuildGraph(scene);
        scene.SetViewportSize(kSide, kSide);
        scene.SetBackgroundColour(C3DColour(0.1f, 0.1f, 0.2f));
        C3DSceneObject* text = scene.AddObject(C3DText::CreateForInsert("Orvia", "Arial"));
        scene.NormaliseSize(*text);
        text->SetTranslation(C3DVec(0, 3, 0));
        Place(scene.AddObject(std::make_unique<C3DCube>()), C3DVec(-6, -4, 0));
        Place(scene.AddObject(std::make_unique<C3DSphere>()), C3DVec(0, -4, 0));
        Place(scene.AddObject(std::make_unique<C3DTorus>()), C3DVec(6, -4, 0));
        std::string pattern = (std::filesystem::temp_directory_path() / "orvia-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            folder = pattern;
    }
    ~CBenchScene() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    SoNode* Root() { return renderer.GetRoot(); }

    static void Place(C3DSceneObject* object, const C3DVec& at) {
        object->SetTranslation(at);
        object->SetRotation(C3DRotation(C3DVec(1, 1, 0.3f), 0.6f));
    }
};

CBenchScene& Scene() {
    static CBenchScene* scene = new CBenchScene;  // lives until the process ends
    return *scene;
}

// Four plain renders of the graph, each read back as SoOffscreenRenderer delivers it.
const unsigned char* PlainRenders(SoOffscreenRenderer& renderer, SoNode* root) {
    const unsigned char* pixels = nullptr;
    for (int i = 0; i < kPasses; ++i) {
        renderer.render(root);
        pixels = renderer.getBuffer();
    }
    return pixels;
}

// One export of ours into the file, in milliseconds.
double TimedExport(benchmark::State& state, CPictureExport& exporter, const CExportSource& source,
                   const CPictureRequest& request, const std::string& path) {
    const Clock::time_point start = Clock::now();
    if (exporter.Render(source, request, CPictureTarget::File(path)) != CPictureExport::kSaved)
        state.SkipWithError("export failed");
    return Milliseconds(start);
}

void Report(benchmark::State& state, double ours, double baseline) {
    const double n = double(state.iterations());
    state.counters["ours_ms"] = ours / n;
    state.counters["baseline_ms"] = baseline / n;
    state.counters["ratio"] = ours / baseline;
}

void BM_Export(benchmark::State& state, EPictureFormat format, EColourDepth depth) {
    CBenchScene& scene = Scene();
    const CExportSource source = MakeExportSource(scene.scene, scene.renderer);
    const CPictureRequest request = CPictureRequest::File(format, kSide, kSide, depth, false);
    const int bits = PictureFormats::DepthBits(depth);
    CPictureExport exporter;
    SoOffscreenRenderer plain{SbViewportRegion(short(kSide), short(kSide))};
    plain.setBackgroundColor(SbColor(0.1f, 0.1f, 0.2f));
    const std::string ours = scene.folder + "/ours." + PictureFormats::Extension(format);
    const std::string theirs = scene.folder + "/plain." + PictureFormats::Extension(format);
    // Warm both up: contexts, buffers and caches exist before the clock starts.
    exporter.Render(source, request, CPictureTarget::File(ours));
    PlainRenders(plain, scene.Root());

    double oursMs = 0, baselineMs = 0;
    for (auto _ : state) {
        oursMs += TimedExport(state, exporter, source, request, ours);
        Clock::time_point start = Clock::now();
        const unsigned char* pixels = PlainRenders(plain, scene.Root());
        baselineMs += Milliseconds(start);
        // Handing the buffer to the picture layer is left out of the baseline's time.
        const CPicture picture =
            PictureOps::MakePicture(pixels, kSide, kSide, 24, EPixelOrder::kRGB, ERowOrder::kBottomUp);
        start = Clock::now();
        if (!PictureWriter::Save(theirs, format, picture, bits, CPictureRequest::kDefaultDpi))
            state.SkipWithError("plain save failed");
        baselineMs += Milliseconds(start);
    }
    Report(state, oursMs, baselineMs);
}

// The figure the program must stay under: a JPG export well under the bare libraries' time.
constexpr double kJpgLimit = 0.6;

void BM_ExportJpgBare(benchmark::State& state) {
    CBenchScene& scene = Scene();
    const CExportSource source = MakeExportSource(scene.scene, scene.renderer);
    const CPictureRequest request =
        CPictureRequest::File(EPictureFormat::kJpg, kSide, kSide, EColourDepth::k24Bit, false);
    CPictureExport exporter;
    CBareJpegExport bare(kSide, SbColor(0.1f, 0.1f, 0.2f));
    const std::string ours = scene.folder + "/ours.jpg";
    const std::string theirs = scene.folder + "/bare.jpg";
    exporter.Render(source, request, CPictureTarget::File(ours));
    bare.Run(scene.Root(), kPasses, theirs);

    double oursMs = 0, baselineMs = 0;
    for (auto _ : state) {
        oursMs += TimedExport(state, exporter, source, request, ours);
        Clock::time_point start = Clock::now();
        if (!bare.Run(scene.Root(), kPasses, theirs))
            state.SkipWithError("bare export failed");
        baselineMs += Milliseconds(start);
    }
    Report(state, oursMs, baselineMs);
    state.counters["limit"] = kJpgLimit;
}

void BM_EncodePng(benchmark::State& state, int level, double limit) {
    CBenchScene& scene = Scene();
    SoOffscreenRenderer plain{SbViewportRegion(short(kSide), short(kSide))};
    plain.setBackgroundColor(SbColor(0.1f, 0.1f, 0.2f));
    const unsigned char* pixels = PlainRenders(plain, scene.Root());
    const CPicture picture =
        PictureOps::MakePicture(pixels, kSide, kSide, 24, EPixelOrder::kRGB, ERowOrder::kBottomUp);
    const int dpi = CPictureRequest::kDefaultDpi;
    std::vector<uint8_t> ours, theirs;
    double oursMs = 0, baselineMs = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (!PngEncoder::TrueColour(picture, false, dpi, level, ours))
            state.SkipWithError("PNG encoding failed");
        oursMs += Milliseconds(start);
        start = Clock::now();
        if (!MagickEncoders::Png(picture, 24, dpi, level, theirs, nullptr))
            state.SkipWithError("the imaging library's PNG encoding failed");
        baselineMs += Milliseconds(start);
    }
    Report(state, oursMs, baselineMs);
    state.counters["ours_bytes"] = double(ours.size());
    state.counters["baseline_bytes"] = double(theirs.size());
    state.counters["limit"] = limit;
}

void BM_Render(benchmark::State& state) {
    CBenchScene& scene = Scene();
    C3DOffscreenRenderer& renderer = C3DOffscreenRenderer::Shared();
    C3DOffscreenRenderer::CRequest request;
    request.width = kSide;
    request.height = kSide;
    request.passes = kPasses;
    request.background = SbColor(0.1f, 0.1f, 0.2f);
    SoOffscreenRenderer plain{SbViewportRegion(short(kSide), short(kSide))};
    CPicture picture;
    renderer.Render(scene.Root(), request, picture);
    PlainRenders(plain, scene.Root());

    double oursMs = 0, baselineMs = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (renderer.Render(scene.Root(), request, picture) != C3DOffscreenRenderer::EStatus::kDone)
            state.SkipWithError("render failed");
        oursMs += Milliseconds(start);
        start = Clock::now();
        benchmark::DoNotOptimize(PlainRenders(plain, scene.Root()));
        baselineMs += Milliseconds(start);
    }
    Report(state, oursMs, baselineMs);
}

void Register() {
    benchmark::RegisterBenchmark("Render", BM_Render)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("Export/JPG vs bare libraries", BM_ExportJpgBare)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    struct Figure {
        const char* name;
        EPictureFormat format;
        EColourDepth depth;
    };
    constexpr EColourDepth k24 = EColourDepth::k24Bit;
    const Figure figures[] = {
        {"Export/BMP", EPictureFormat::kBmp, k24}, {"Export/GIF", EPictureFormat::kGif, EColourDepth::k256Colour},
        {"Export/JPG", EPictureFormat::kJpg, k24}, {"Export/PCX", EPictureFormat::kPcx, k24},
        {"Export/TGA", EPictureFormat::kTga, k24}, {"Export/TIF", EPictureFormat::kTif, k24},
        {"Export/WMF", EPictureFormat::kWmf, k24}, {"Export/PNG", EPictureFormat::kPng, k24},
    };
    for (const Figure& f : figures)
        benchmark::RegisterBenchmark(f.name, BM_Export, f.format, f.depth)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    benchmark::RegisterBenchmark("Encode/PNG vs the imaging library, same level", BM_EncodePng,
                                 PictureWriter::kPngZlibLevel, 0.8)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
}

}  // namespace

int main(int argc, char** argv) {
    if (!InitSceneLibrary())
        return 1;
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
