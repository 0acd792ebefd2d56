/*
 * Writes debugging notes to a sink or, when none is set, to stderr. All functions share one state
 * behind one mutex; the environment sets its initial switch, which SetDiagnosticsEnabled can
 * change later.
 */
#include "base/Diagnostics.h"

#include "base/CTextEncoding.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

constexpr char kEnableVariable[] = "ORVIA_DEBUG";

struct CDiagnosticsState {
    std::mutex mutex;
    bool enabled = false;
    std::function<void(const std::string&)> sink;

    CDiagnosticsState() {
        const char* v = std::getenv(kEnableVariable);
        // Unset, empty and exactly "0" mean off; any other value, even "00", means on.
        enabled = v && *v && std::strcmp(v, "0") != 0;
    }
};

CDiagnosticsState& State() {
    // Built on the first call, so the environment is read once, at that moment.
    static CDiagnosticsState state;
    return state;
}

}  // namespace

bool DiagnosticsEnabled() {
    CDiagnosticsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.enabled;
}

void SetDiagnosticsEnabled(bool enabled) {
    CDiagnosticsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.enabled = enabled;
}

void SetDiagnosticSink(std::function<void(const std::string& line)> sink) {
    CDiagnosticsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = std::move(sink);
}

void Diagnostic(std::string_view source, std::string_view text) {
    CDiagnosticsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.enabled)
        return;
    std::string line = "orvia: ";
    line += source;
    line += ": ";
    line += text;
    // The libraries' notes quote the files they read: their control bytes stay off the
    // terminal.
    line = EscapeControls(line);
    if (s.sink) {
        // The sink runs with the mutex held, so it must not call back into these functions:
        // std::mutex is not recursive. Its line carries no added line feed.
        s.sink(line);
        return;
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
}
