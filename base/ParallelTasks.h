#pragma once
// Runs independent tasks of uneven size on a few threads: each thread takes the next task
// not yet started until none is left. The calling thread works too; with one task (or one
// core) everything runs on it.

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

template <class Fn>
void RunParallelTasks(int count, unsigned maxThreads, const Fn& task) {
    unsigned threads =
        std::min({maxThreads, std::max(1u, std::thread::hardware_concurrency()), unsigned(std::max(count, 1))});
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < count; i = next++)
            task(i);
    };
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& th : pool)
        th.join();
}
