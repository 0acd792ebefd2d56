#pragma once
// The rows of `orvia-cli merge --jobs N`, rendered by N worker processes. Each worker is a
// fork of the tool made before the scene library and GL are started in it, so it starts its
// own offscreen context; worker k renders rows k, k + N, k + 2N, ... in that order and sends
// each outcome back through a pipe. The tool takes the outcomes in row order, so its
// progress lines and exit status are those of one process rendering every row itself.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace MergeWorkers {

struct COutcome {
    bool made = false;
    std::string text;                   // the picture's path when made, else why not
    std::vector<std::string> warnings;  // what the row's scene left out, said before the text
};

using Render = std::function<COutcome(size_t)>;

class CPool {
public:
    // Starts min(workers, count) processes rendering jobs 0 .. count-1. Standard output and
    // error are flushed first. False when no process could be started (then none runs).
    bool Start(size_t count, unsigned workers, const Render& render);
    // The outcome of job i; call for i = 0, 1, 2, ... in turn. A worker that stops before
    // sending a job's outcome makes it (and its later jobs) a failure naming the cause.
    COutcome Take(size_t i);
    // Waits for every worker (the destructor does too).
    void Finish();
    ~CPool() { Finish(); }

private:
    struct CWorker {
        int pid = -1;
        int fd = -1;
        std::string lost;  // why the worker stopped early, once it has
    };
    std::vector<CWorker> m_workers;
    std::string Reap(CWorker& worker);
};

// The worker count of --jobs: "0" means one per processor.
unsigned Resolve(int jobs);

}  // namespace MergeWorkers
