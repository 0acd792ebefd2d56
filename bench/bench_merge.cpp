// Data merge against one process per picture, measured side by side in one run.
//
// Each iteration makes 40 pictures of 600 x 600 (four anti-aliased passes, PNG) from a
// one-question template of a title bevelled in style 3: once with one `orvia-cli merge`
// over a 40-row CSV, once with 40 `orvia-cli title` processes, one per row. The warm process
// pays start-up (the scene library, fonts, the offscreen context) once, and the rows share
// the letters they have in common (each distinct letter's solid is built once); the counters
// report both times and their ratio. Limits: the merge takes at most 0.35 of the time of the
// separate processes, and 0.25 with its rows on four worker processes (--jobs 4).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/BenchSupport.h"
#include "cli/CliCommands.h"
#include "scene/SceneLibrary.h"

namespace {

namespace fs = std::filesystem;
using namespace BenchSupport;

constexpr int kRows = 40;
constexpr double kLimit = 0.35;
constexpr double kJobsLimit = 0.25;
constexpr int kJobs = 4;

struct CMergeFolder {
    CBenchFolder temp{"orvia-bench-merge"};
    const fs::path folder = temp.Path();
    CMergeFolder() {
        std::ofstream(folder / "title.json")
            << R"({"scene": {"objects": [{"class": "C3DText", "text": "Sample name", "bevel_type": 3}]}})";
        std::ostringstream out, err;
        OrviaCli::Run({"build", (folder / "title.json").string(), "-o", (folder / "title.orv").string()}, out, err);
        OrviaCli::Run({"make-template", (folder / "title.orv").string(), "Title", "Name=0"}, out, err);
        std::ofstream csv(folder / "names.csv");
        csv << "Name\n";
        for (int i = 0; i < kRows; ++i)
            csv << "Guest number " << i << "\n";
    }
};

void BM_Merge40(benchmark::State& state, int jobs) {
    CMergeFolder f;
    const std::string cli = Quoted(ORVIA_CLI_PATH);
    double ours = 0, baseline = 0;
    int n = 0;
    for (auto _ : state) {
        fs::remove_all(f.folder / "merged");
        fs::remove_all(f.folder / "titles");
        fs::create_directories(f.folder / "titles");
        auto start = Clock::now();
        const int merged =
            std::system((cli + " merge " + Quoted((f.folder / "title.3DW").string()) + " " +
                         Quoted((f.folder / "names.csv").string()) + " -o " + Quoted((f.folder / "merged").string()) +
                         " --jobs " + std::to_string(jobs) + " 2>/dev/null")
                            .c_str());
        ours += Milliseconds(start);
        start = Clock::now();
        int titles = 0;
        for (int i = 0; i < kRows; ++i)
            titles |=
                std::system((cli + " title 'Guest number " + std::to_string(i) + "' --bevel 3 -o " +
                             Quoted((f.folder / "titles" / (std::to_string(i) + ".png")).string()) + " 2>/dev/null")
                                .c_str());
        baseline += Milliseconds(start);
        if (merged != 0 || titles != 0) {
            state.SkipWithError("orvia-cli failed");
            return;
        }
        ++n;
    }
    state.counters["ours_ms"] = ours / n;
    state.counters["baseline_ms"] = baseline / n;
    state.counters["ratio"] = ours / baseline;
    state.counters["limit"] = jobs > 1 ? kJobsLimit : kLimit;
}
BENCHMARK_CAPTURE(BM_Merge40, one_process, 1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_Merge40, jobs_4, kJobs)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    InitSceneLibrary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
