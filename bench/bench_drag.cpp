// One step of a Rotate drag against a plain redraw, measured side by side in one run.
//
// The scene is what a busy title looks like: ten bevelled texts and ten solids under the
// camera and the four lights, drawn at 1280 x 800 in the scene's fast drawing (the state a
// drag puts it in). A drag step turns the selected object as the Rotate tool does (half a
// degree per pixel, both axes) and redraws through the program's renderer; the baseline,
// taken in turns with it, is the bare library's redraw of the same graph (Coin's
// SoOffscreenRenderer). Both figures are medians of the frame times, and both sides read
// every frame back. Two figures: the selection a text (whose bevelled sides are rebuilt
// when its cache goes) and a solid.

#include <benchmark/benchmark.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoSelection.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "scene/C3DBase.h"
#include "scene/C3DBevelProfile.h"
#include "scene/C3DOffscreenRenderer.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DText.h"
#include "scene/SceneLibrary.h"
#include "scene/SolidFactory.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kObjectsPerKind = 10;
// The Rotate tool's free axis mode, about the world's axes.
constexpr int kFreeAxes = 4;
constexpr int kStepPixels = 3;

using namespace BenchSupport;

const char* const kWords[kObjectsPerKind] = {"Orvia", "Title", "Scene", "Light", "Bevel",
                                             "Depth", "Spin",  "Move",  "Frame", "Cast"};
const int kSolids[kObjectsPerKind] = {kTypeCube,  kTypeSphere,       kTypeCone,    kTypeCylinder,   kTypeTorus,
                                      kTypeStarA, kTypeDodecahedron, kTypePyramid, kTypeHemisphere, kTypeCube};

struct CDragScene {
    C3DScene scene{[](int) { return 0; }};
    C3DSceneRenderer renderer;
    C3DSceneObject* firstText = nullptr;
    C3DSceneObject* firstSolid = nullptr;

    CDragScene() {
        renderer.BuildGraph(scene);
        scene.SetViewportSize(kWidth, kHeight);
        scene.SetBackgroundColour(C3DColour(0.1f, 0.1f, 0.2f));
        for (int i = 0; i < kObjectsPerKind; ++i) {
            auto made = C3DText::CreateForInsert(kWords[i], "Arial");
            made->SetBevelType(C3DBevelProfile::k45Degree);
            C3DSceneObject* text = scene.AddObject(std::move(made));
            scene.NormaliseSize(*text);
            text->SetScale(text->GetTransform().scale * 0.25f);
            text->SetTranslation(C3DVec(float(i % 5) * 6 - 12, float(i / 5) * 4 + 2, 0));
            if (!firstText)
                firstText = text;
        }
        for (int i = 0; i < kObjectsPerKind; ++i) {
            C3DSceneObject* solid = scene.AddObject(CreateSolid(kSolids[i]));
            solid->SetScale(solid->GetTransform().scale * 0.3f);
            solid->SetTranslation(C3DVec(float(i % 5) * 6 - 12, -float(i / 5) * 4.5f - 3, 0));
            if (!firstSolid)
                firstSolid = solid;
        }
        // A drag draws the scene in its fast drawing from the first movement to the release.
        scene.BeginInteraction();
    }
    SoNode* Root() { return renderer.GetRoot(); }
};

CDragScene& Scene() {
    static CDragScene* scene = new CDragScene;  // lives until the process ends
    return *scene;
}

bool Draw(CDragScene& scene, CPicture& picture) {
    C3DOffscreenRenderer::CRequest request;
    request.width = kWidth;
    request.height = kHeight;
    request.passes = 1;
    request.background = SbColor(0.1f, 0.1f, 0.2f);
    return C3DOffscreenRenderer::Shared().Render(scene.Root(), request, picture) ==
           C3DOffscreenRenderer::EStatus::kDone;
}

// The median of the frame times, in milliseconds.
double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times.empty() ? 0.0 : times[times.size() / 2];
}

void BM_RotateStep(benchmark::State& state, bool text) {
    CDragScene& scene = Scene();
    scene.scene.SelectObject(text ? scene.firstText : scene.firstSolid);
    CPicture picture;
    // The baseline is the bare library's redraw of the same graph: Coin's own offscreen
    // renderer, the frame read back, every cache built (the graph left as it is). The two
    // are taken in turns, so a change in the machine's load meets both alike.
    SoOffscreenRenderer bare{SbViewportRegion(short(kWidth), short(kHeight))};
    bare.setBackgroundColor(SbColor(0.1f, 0.1f, 0.2f));
    for (int i = 0; i < 3; ++i) {
        Draw(scene, picture);
        bare.render(scene.Root());
    }
    std::vector<double> steps, redraws;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        scene.scene.RotateSelected(kStepPixels, kStepPixels, kFreeAxes, 0);
        if (!Draw(scene, picture))
            state.SkipWithError("render failed");
        steps.push_back(Milliseconds(start));
        start = Clock::now();
        if (!bare.render(scene.Root()))
            state.SkipWithError("the bare render failed");
        benchmark::DoNotOptimize(bare.getBuffer());
        redraws.push_back(Milliseconds(start));
    }
    state.counters["ours_ms"] = Median(steps);
    state.counters["baseline_ms"] = Median(redraws);
    state.counters["ratio"] = Median(steps) / Median(redraws);
}

}  // namespace

int main(int argc, char** argv) {
    if (!InitSceneLibrary())
        return 1;
    benchmark::RegisterBenchmark("RotateDragStep/Text", BM_RotateStep, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(60);
    benchmark::RegisterBenchmark("RotateDragStep/Solid", BM_RotateStep, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(60);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
