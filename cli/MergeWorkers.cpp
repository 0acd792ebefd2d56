/*
 * Forks workers that render jobs and stream the outcomes to the parent over one pipe each. Job i
 * belongs to worker i modulo the number of workers, both in RunWorker's stride and in Take's
 * lookup, so that number must not change after Start. Outcomes carry no job number, which is why
 * Take relies on ascending calls. Send and Receive must keep the same field order.
 */
#include "cli/MergeWorkers.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <thread>

#include "cli/CliTranslations.h"

namespace MergeWorkers {
namespace {

// Moves all `size` bytes through read or write, across short transfers and interruptions.
template <class Byte, class Transfer>
bool TransferAll(int fd, Byte* data, size_t size, Transfer transfer) {
    while (size > 0) {
        const ssize_t n = transfer(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        // A read of 0 means the other end has closed, so a text cut short counts as a failure.
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool WriteAll(int fd, const void* data, size_t size) {
    return TransferAll(fd, static_cast<const uint8_t*>(data), size, ::write);
}

bool ReadAll(int fd, void* data, size_t size) {
    return TransferAll(fd, static_cast<uint8_t*>(data), size, ::read);
}

// A text on the pipe: its length (four bytes), its bytes.
bool SendText(int fd, const std::string& text) {
    // The length travels in native byte order, which is enough because both ends are forks of one
    // program.
    const auto size = uint32_t(text.size());
    return WriteAll(fd, &size, 4) && WriteAll(fd, text.data(), size);
}

bool ReceiveText(int fd, std::string& text) {
    uint32_t size = 0;
    if (!ReadAll(fd, &size, 4))
        return false;
    text.resize(size);
    return ReadAll(fd, text.data(), size);
}

// One outcome on the pipe: made (one byte), the text, the number of warnings (four bytes)
// and each warning.
bool Send(int fd, const COutcome& outcome) {
    const uint8_t made = outcome.made ? 1 : 0;
    const auto warnings = uint32_t(outcome.warnings.size());
    if (!WriteAll(fd, &made, 1) || !SendText(fd, outcome.text) || !WriteAll(fd, &warnings, 4))
        return false;
    for (const std::string& warning : outcome.warnings)
        if (!SendText(fd, warning))
            return false;
    return true;
}

bool Receive(int fd, COutcome& outcome) {
    uint8_t made = 0;
    uint32_t warnings = 0;
    if (!ReadAll(fd, &made, 1) || !ReceiveText(fd, outcome.text) || !ReadAll(fd, &warnings, 4))
        return false;
    outcome.made = made != 0;
    outcome.warnings.clear();
    for (uint32_t i = 0; i < warnings; ++i) {
        std::string warning;
        if (!ReceiveText(fd, warning))
            return false;
        outcome.warnings.push_back(std::move(warning));
    }
    return true;
}

[[noreturn]] void RunWorker(size_t first, size_t count, size_t step, int fd, const Render& render) {
    int status = 0;
    // With 7 jobs and 3 workers, worker 1 starts at 1 and steps by 3: jobs 1 and 4.
    for (size_t i = first; i < count; i += step)
        if (!Send(fd, render(i))) {
            status = 1;
            break;
        }
    ::close(fd);
    std::fflush(stderr);
    // Not exit(): the parent's buffers and static objects belong to the parent.
    ::_exit(status);
}

}  // namespace

unsigned Resolve(int jobs) {
    return jobs > 0 ? unsigned(jobs) : std::max(1u, std::thread::hardware_concurrency());
}

bool CPool::Start(size_t count, unsigned workers, const Render& render) {
    std::cout.flush();
    std::cerr.flush();
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const size_t n = std::min<size_t>(workers, count);
    for (size_t k = 0; k < n; ++k) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            // An inherited read end would keep an earlier worker's pipe open after the parent
            // closed it, so that worker could block on a write instead of failing.
            for (const CWorker& w : m_workers)
                ::close(w.fd);
            RunWorker(k, count, n, fds[1], render);
        }
        ::close(fds[1]);
        // The parent's write end is closed by now; otherwise later children would inherit it and a
        // dead worker's pipe would not report its end.
        if (pid < 0) {
            ::close(fds[0]);
            break;
        }
        m_workers.push_back(CWorker{pid, fds[0], {}});
    }
    if (m_workers.size() == n)
        return true;
    // Jobs are dealt out by the worker count, so a partial set cannot take them over.
    for (CWorker& w : m_workers)
        ::kill(w.pid, SIGTERM);
    Finish();
    m_workers.clear();
    return false;
}

std::string CPool::Reap(CWorker& worker) {
    // Closing comes before waiting: a worker blocked on a full pipe then fails its write and ends,
    // where waiting first would hang.
    if (worker.fd >= 0)
        ::close(worker.fd);
    worker.fd = -1;
    if (worker.pid <= 0)
        return worker.lost;
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Marks the worker as waited for, so a second Finish, such as the destructor's, skips it.
    worker.pid = -1;
    if (WIFSIGNALED(status))
        return CliTranslations::Tr("the worker rendering it stopped on signal %1 (%2)",
                                   {std::to_string(WTERMSIG(status)), strsignal(WTERMSIG(status))});
    return CliTranslations::Tr("the worker rendering it stopped (exit status %1)",
                               {std::to_string(WEXITSTATUS(status))});
}

COutcome CPool::Take(size_t i) {
    // With 3 workers, job 5 is the second outcome from worker 2. The pool must hold at least one
    // worker.
    CWorker& worker = m_workers[i % m_workers.size()];
    COutcome outcome;
    if (worker.lost.empty() && worker.fd >= 0 && Receive(worker.fd, outcome))
        return outcome;
    // The cause is kept, so later jobs of this worker get the same answer without another wait.
    if (worker.lost.empty())
        worker.lost = Reap(worker);
    return COutcome{false, worker.lost, {}};
}

void CPool::Finish() {
    for (CWorker& w : m_workers)
        Reap(w);
}

}  // namespace MergeWorkers
