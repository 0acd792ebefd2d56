// Picture export against the plain alternative, measured side by side in one run.
//
// Each iteration times both on the same graph (a few lit solids seen by a perspective
// camera) at 3000 x 3000: our export with four anti-aliased passes, and the sum of four
// plain single-pass SoOffscreenRenderer renders (each read back with getBuffer) plus one
// save of the same pixels in the same format. The counters report both times and their
// ratio; "Render" leaves the save out on both sides.

#include <benchmark/benchmark.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>
#include <Inventor/nodes/SoTransform.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "scene/C3DOffscreenRenderer.h"
#include "scene/CNodeRef.h"
#include "scene/CPictureExport.h"
#include "scene/PictureOps.h"
#include "scene/PictureWriter.h"
#include "scene/SceneLibrary.h"

namespace {

constexpr int kSide = 3000;
constexpr int kPasses = 4;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

SoSeparator* Solid(SoNode* shape, const SbVec3f& at, const SbColor& colour, float turn) {
    auto* separator = new SoSeparator;
    auto* transform = new SoTransform;
    transform->translation = at;
    transform->rotation.setValue(SbVec3f(1, 1, 0.3f), turn);
    separator->addChild(transform);
    auto* material = new SoMaterial;
    material->diffuseColor = colour;
    material->specularColor.setValue(0.4f, 0.4f, 0.4f);
    material->shininess = 0.3f;
    separator->addChild(material);
    separator->addChild(shape);
    return separator;
}

// The shape of an Orvia scene: camera, floodlight, three coloured lights, the objects.
SoSeparator* BuildScene() {
    auto* root = new SoSeparator;
    auto* camera = new SoPerspectiveCamera;
    camera->position.setValue(0, 0, 25);
    root->addChild(camera);
    auto* flood = new SoDirectionalLight;
    flood->direction.setValue(0, 0, -1);
    flood->intensity = 0.6f;
    root->addChild(flood);
    const SbColor colours[3] = {SbColor(1, 0, 0), SbColor(0, 1, 0), SbColor(0, 0, 1)};
    for (int i = 0; i < 3; ++i) {
        auto* light = new SoDirectionalLight;
        light->direction.setValue(30.0f * (1 - i), -60, -45);
        light->color = colours[i];
        root->addChild(light);
    }
    auto* complexity = new SoComplexity;
    complexity->value = 1.0f;
    root->addChild(complexity);
    root->addChild(Solid(new SoCube, SbVec3f(-5, 3, 0), SbColor(0.8f, 0.8f, 0.8f), 0.6f));
    root->addChild(Solid(new SoSphere, SbVec3f(0, 3, 0), SbColor(0.9f, 0.7f, 0.2f), 0));
    root->addChild(Solid(new SoCone, SbVec3f(5, 3, 0), SbColor(0.3f, 0.7f, 0.9f), 0.4f));
    root->addChild(Solid(new SoCylinder, SbVec3f(-3, -3, 0), SbColor(0.7f, 0.3f, 0.6f), 0.9f));
    root->addChild(Solid(new SoCube, SbVec3f(3, -3, 0), SbColor(0.5f, 0.8f, 0.4f), 1.2f));
    return root;
}

struct CBenchScene {
    CNodeRef<SoSeparator> root{BuildScene()};
    std::string folder;
    CBenchScene() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvia-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            folder = pattern;
    }
    ~CBenchScene() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

CBenchScene& Scene() {
    static CBenchScene scene;
    return scene;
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

void Report(benchmark::State& state, double ours, double baseline) {
    const double n = double(state.iterations());
    state.counters["ours_ms"] = ours / n;
    state.counters["baseline_ms"] = baseline / n;
    state.counters["ratio"] = ours / baseline;
}

void BM_Export(benchmark::State& state, PictureFormat format, int bits) {
    CBenchScene& scene = Scene();
    CExportSource source;
    source.root = scene.root.Get();
    source.backdropColour = C3DColour(0.1f, 0.1f, 0.2f);
    CPictureExport exporter;
    SoOffscreenRenderer plain{SbViewportRegion(short(kSide), short(kSide))};
    plain.setBackgroundColor(SbColor(0.1f, 0.1f, 0.2f));
    const std::string ours = scene.folder + "/ours." + PictureFormats::Extension(format);
    const std::string theirs = scene.folder + "/plain." + PictureFormats::Extension(format);
    // Warm both up: contexts, buffers and caches exist before the clock starts.
    exporter.RenderToFile(source, format, kSide, kSide, ours, bits, false, false);
    PlainRenders(plain, source.root);

    double oursMs = 0, baselineMs = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (exporter.RenderToFile(source, format, kSide, kSide, ours, bits, false, false) != CPictureExport::kSaved)
            state.SkipWithError("export failed");
        oursMs += Milliseconds(start);

        start = Clock::now();
        const unsigned char* pixels = PlainRenders(plain, source.root);
        baselineMs += Milliseconds(start);
        // Handing the buffer to the picture layer is left out of the baseline's time.
        const CPicture picture = PictureOps::MakePicture(pixels, kSide, kSide, 24, PixelOrder::kRGB, RowOrder::kBottomUp);
        start = Clock::now();
        if (!PictureWriter::Save(theirs, format, picture, bits, CPictureExport::kDefaultDpi))
            state.SkipWithError("plain save failed");
        baselineMs += Milliseconds(start);
    }
    Report(state, oursMs, baselineMs);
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
    renderer.Render(scene.root.Get(), request, picture);
    PlainRenders(plain, scene.root.Get());

    double oursMs = 0, baselineMs = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (renderer.Render(scene.root.Get(), request, picture) != C3DOffscreenRenderer::Status::kDone)
            state.SkipWithError("render failed");
        oursMs += Milliseconds(start);
        start = Clock::now();
        benchmark::DoNotOptimize(PlainRenders(plain, scene.root.Get()));
        baselineMs += Milliseconds(start);
    }
    Report(state, oursMs, baselineMs);
}

void Register() {
    benchmark::RegisterBenchmark("Render", BM_Render)->Unit(benchmark::kMillisecond)->Iterations(10);
    struct Figure {
        const char* name;
        PictureFormat format;
        int bits;
    };
    const Figure figures[] = {
        {"Export/BMP", PictureFormat::kBmp, 24}, {"Export/GIF", PictureFormat::kGif, 8},
        {"Export/JPG", PictureFormat::kJpg, 24}, {"Export/PCX", PictureFormat::kPcx, 24},
        {"Export/TGA", PictureFormat::kTga, 24}, {"Export/TIF", PictureFormat::kTif, 24},
        {"Export/WMF", PictureFormat::kWmf, 24}, {"Export/PNG", PictureFormat::kPng, 24},
    };
    for (const Figure& f : figures)
        benchmark::RegisterBenchmark(f.name, BM_Export, f.format, f.bits)->Unit(benchmark::kMillisecond)->Iterations(3);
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
