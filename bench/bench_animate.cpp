// A moving title against the same frames exported one by one, measured side by side in one run.
//
// Each iteration makes a 36-frame 600 x 600 turntable (four anti-aliased passes) of a title
// bevelled in style 3: once with one `orvia-cli animate` (numbered PNG frames, and once as
// an animated GIF), once with 36 `orvia-cli export` processes writing a 600 x 600 PNG each,
// what a user without the command does. The animation pays start-up, the document and the
// letters' solids once; the counters report both times and their ratio. Limit: the
// animation takes at most 0.5 of the time of the separate exports.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "bench/BenchSupport.h"
#include "cli/CliCommands.h"
#include "scene/SceneLibrary.h"

namespace {

namespace fs = std::filesystem;
using namespace BenchSupport;

constexpr int kFrames = 36;
constexpr double kLimit = 0.5;

struct CAnimateFolder {
    CBenchFolder temp{"orvia-bench-animate"};
    const fs::path folder = temp.Path();
    CAnimateFolder() {
        std::ostringstream out, err;
        OrviaCli::Run({"title", "Sample name", "--bevel", "3", "-o", (folder / "title.orv").string()}, out, err);
    }
};

void BM_Turntable36(benchmark::State& state, const char* out) {
    CAnimateFolder f;
    const std::string cli = Quoted(ORVIA_CLI_PATH);
    const std::string doc = Quoted((f.folder / "title.orv").string());
    double ours = 0, baseline = 0;
    int n = 0;
    for (auto _ : state) {
        fs::remove_all(f.folder / "frames");
        fs::remove_all(f.folder / "stills");
        fs::create_directories(f.folder / "frames");
        fs::create_directories(f.folder / "stills");
        auto start = Clock::now();
        // 3 s at 12 frames a second: 36 frames.
        const int animated =
            std::system((cli + " animate " + doc + " " + Quoted((f.folder / "frames" / out).string()) +
                         " --seconds 3 --fps 12 --width 600 --height 600 --passes 4 --quiet"
                         " >/dev/null 2>&1")
                            .c_str());
        ours += Milliseconds(start);
        start = Clock::now();
        int stills = 0;
        for (int i = 0; i < kFrames; ++i)
            stills |= std::system((cli + " export " + doc + " " +
                                   Quoted((f.folder / "stills" / (std::to_string(i) + ".png")).string()) +
                                   " --width 600 --height 600 --passes 4 --quiet 2>/dev/null")
                                      .c_str());
        baseline += Milliseconds(start);
        if (animated != 0 || stills != 0) {
            state.SkipWithError("orvia-cli failed");
            return;
        }
        ++n;
    }
    state.counters["ours_ms"] = ours / n;
    state.counters["baseline_ms"] = baseline / n;
    state.counters["ratio"] = ours / baseline;
    state.counters["limit"] = kLimit;
}
BENCHMARK_CAPTURE(BM_Turntable36, png_frames, "frame.png")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_Turntable36, gif, "turn.gif")->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    InitSceneLibrary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
