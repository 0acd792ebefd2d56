// One redraw while the user drags, against the bare scene-graph library on the same nodes.
//
// The scene holds 20 objects (10 bevelled texts and 10 solids) at 1280 x 800. "Ours" is
// what the view does on each mouse movement of a drag: the scene is in its interaction
// state (BeginInteraction: half complexity), the dragged text moves, and the renderer's
// whole graph (selection root, backdrop callback, camera, lights, objects) is drawn with
// the highlight render action the render area uses. The baseline moves the same text and
// draws the same camera, light and object nodes under a plain separator with a plain
// SoGLRenderAction. Both draw into one offscreen GL context (EGL) with glFinish and no
// read-back, so the figure is the cost of our graph and action around the shapes.

#include <benchmark/benchmark.h>

#include <Inventor/C/glue/gl.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/nodes/SoSelection.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/system/gl.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/CBoxHighlightAction.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DText.h"
#include "scene/SceneLibrary.h"
#include "scene/SolidFactory.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kTexts = 10;
constexpr int kSolidTypes[] = {kTypeCube,    kTypeSphere, kTypeCone,       kTypeCylinder,     kTypeTorus,
                               kTypePyramid, kTypeStarA,  kTypeHemisphere, kTypeDodecahedron, kTypeCube};

// The figure the program must stay under.
constexpr double kRatioLimit = 1.2;

using namespace BenchSupport;

struct CRedrawScene {
    C3DScene scene{[](int) { return 0; }};
    C3DSceneRenderer renderer;
    SoSeparator* bare = new SoSeparator;
    C3DSceneObject* dragged = nullptr;

    CRedrawScene() {
        renderer.BuildGraph(scene);
        scene.SetViewportSize(kWidth, kHeight);
        for (int i = 0; i < kTexts; ++i) {
            std::unique_ptr<C3DText> text = C3DText::CreateForInsert("Title " + std::to_string(i), "Arial");
            text->SetBevelType(C3DBevelProfile::k45Degree);
            Place(scene.AddObject(std::move(text)), i, 0);
        }
        int column = 0;
        for (int type : kSolidTypes)
            Place(scene.AddObject(CreateSolid(type)), column++, 1);
        dragged = scene.GetObjects()[0].get();

        bare->ref();
        bare->addChild(scene.GetCamera()->GetRootNode());
        bare->addChild(scene.GetFloodlight()->GetRootNode());
        for (const auto& light : scene.GetLights())
            bare->addChild(light->GetRootNode());
        for (const auto& object : scene.GetObjects())
            bare->addChild(object->GetRootNode());
    }
    ~CRedrawScene() { bare->unref(); }

    // Two rows of ten, small enough to fit the view.
    void Place(C3DSceneObject* object, int column, int row) {
        scene.NormaliseSize(*object);
        object->SetScale(object->GetTransform().scale * 0.25f);
        object->SetTranslation(C3DVec(-13.5f + 3.0f * float(column), row == 0 ? 3.0f : -3.0f, 0));
    }
};

void Draw(SoGLRenderAction& action, SoNode* root) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    action.apply(root);
    glFinish();
}

// Whether the last drawing left anything but the black background (a figure for an empty
// picture would measure nothing).
bool DrewSomething() {
    std::vector<unsigned char> pixels(size_t(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    size_t lit = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
        lit += (pixels[i] | pixels[i + 1] | pixels[i + 2]) != 0;
    return lit > pixels.size() / 4 / 50;
}

void BM_DraftRedraw(benchmark::State& state) {
    void* context = cc_glglue_context_create_offscreen(kWidth, kHeight);
    if (!context || !cc_glglue_context_make_current(context)) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    {
        CRedrawScene s;
        const SbViewportRegion viewport(kWidth, kHeight);
        const uint32_t cacheContext = SoGLCacheContextElement::getUniqueCacheContext();
        CBoxHighlightAction ours(viewport);
        SoGLRenderAction bare(viewport);
        ours.setCacheContext(cacheContext);
        bare.setCacheContext(cacheContext);
        s.scene.BeginInteraction();
        // Warm up: every cache that a drag keeps is built before the clock starts.
        for (int i = 0; i < 3; ++i) {
            Draw(ours, s.renderer.GetRoot());
            Draw(bare, s.bare);
        }
        if (!DrewSomething())
            state.SkipWithError("the scene drew nothing");
        const C3DVec step(0.01f, 0, 0);
        double oursMs = 0, baselineMs = 0;
        for (auto _ : state) {
            s.dragged->MoveBy(step);
            Clock::time_point start = Clock::now();
            Draw(ours, s.renderer.GetRoot());
            oursMs += Milliseconds(start);

            s.dragged->MoveBy(step);
            start = Clock::now();
            Draw(bare, s.bare);
            baselineMs += Milliseconds(start);
        }
        s.scene.EndInteraction();
        const double n = double(state.iterations());
        state.counters["ours_ms"] = oursMs / n;
        state.counters["baseline_ms"] = baselineMs / n;
        state.counters["ratio"] = oursMs / baselineMs;
        state.counters["limit"] = kRatioLimit;
    }
    cc_glglue_context_reinstate_previous(context);
    cc_glglue_context_destruct(context);
}

}  // namespace

int main(int argc, char** argv) {
    if (!InitSceneLibrary())
        return 1;
    benchmark::RegisterBenchmark("Redraw/Draft20Objects", BM_DraftRedraw)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(50);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
