// Building a bevelled title's geometry, ours against the scene-graph library's own 3D text.
//
// A 20-character line in Arial (fontconfig's Liberation Sans) with the 45 degree bevel at
// depth 10 and bevel depth 50, the sizes a new text and the Bevel panel give it. "Ours" is
// the whole build from the text: layout, outlines, the letters' solids and the nodes
// filled, with the letter cache emptied first, so every letter is built anew. The baseline
// is what the library's text node does on every render of the same text and profile: it
// generates its triangles (its glyph outlines stay cached from the first time, which ours
// are not). Limit: ours takes no longer.

#include <benchmark/benchmark.h>

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoLinearProfile.h>
#include <Inventor/nodes/SoProfileCoordinate2.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoText3.h>

#include <chrono>
#include <string>

#include "bench/BenchSupport.h"
#include "scene/C3DText.h"
#include "scene/SceneLibrary.h"
#include "text/TextGeometry.h"

namespace {

constexpr const char* kTitle = "Bevelled Title 2027!";
constexpr int kDepth = 10;
constexpr int kBevelDepth = 50;
constexpr double kLimit = 1.0;

using namespace BenchSupport;

// The library's text node with the same font, size and profile points as ours.
struct CLibraryText {
    SoSeparator* root = new SoSeparator;
    SoText3* text = new SoText3;

    explicit CLibraryText(const C3DText& ours) {
        root->ref();
        auto* font = new SoFont;
        font->name = "Arial";
        font->size = C3DText::kFontSize;
        auto* coordinates = new SoProfileCoordinate2;
        auto* profile = new SoLinearProfile;
        const auto& points = ours.GetProfile().GetPoints();
        for (size_t i = 0; i < points.size(); ++i) {
            coordinates->point.set1Value(int(i), SbVec2f(points[i].x, points[i].y));
            profile->index.set1Value(int(i), int(i));
        }
        text->string = kTitle;
        text->parts = SoText3::ALL;
        root->addChild(font);
        root->addChild(coordinates);
        root->addChild(profile);
        root->addChild(text);
    }
    ~CLibraryText() { root->unref(); }

    // Generates every triangle the node draws, as a render does.
    size_t Generate() {
        size_t triangles = 0;
        SoCallbackAction action;
        action.addTriangleCallback(
            SoText3::getClassTypeId(),
            [](void* count, SoCallbackAction*, const SoPrimitiveVertex*, const SoPrimitiveVertex*,
               const SoPrimitiveVertex*) { ++*static_cast<size_t*>(count); },
            &triangles);
        action.apply(root);
        return triangles;
    }
};

void BM_BuildBevelledTitle(benchmark::State& state) {
    C3DText ours;
    ours.BuildNodes();
    ours.SetText(kTitle);
    ours.SetFont("Arial", "Arial");
    ours.SetDepth(kDepth);
    ours.SetBevelDepth(kBevelDepth);
    ours.SetBevelType(C3DBevelProfile::k45Degree);
    CLibraryText library(ours);
    library.Generate();  // the library's glyph cache, as after its first render
    double oursMs = 0, baselineMs = 0;
    size_t ourTriangles = 0, libraryTriangles = 0;
    int n = 0;
    for (auto _ : state) {
        TextGeometry::ClearCache();
        // A complexity other than the two it keeps geometry for makes it build anew, as an
        // edit does.
        auto start = Clock::now();
        ours.SetComplexity(100 - n % 3);
        oursMs += Milliseconds(start);
        ourTriangles = ours.GetGeometry().mesh.TriangleCount();
        start = Clock::now();
        libraryTriangles = library.Generate();
        baselineMs += Milliseconds(start);
        ++n;
    }
    state.counters["ours_ms"] = oursMs / n;
    state.counters["baseline_ms"] = baselineMs / n;
    state.counters["ratio"] = oursMs / baselineMs;
    state.counters["limit"] = kLimit;
    state.counters["our_triangles"] = double(ourTriangles);
    state.counters["library_triangles"] = double(libraryTriangles);
}
BENCHMARK(BM_BuildBevelledTitle)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    InitSceneLibrary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
