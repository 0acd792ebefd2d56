#pragma once
// The program's own diagnostics: notes from the libraries below it (the compound-file
// library's warnings about a damaged file, for instance) that help a developer but would
// alarm a user. They are written to standard error only when asked for, with ORVIA_DEBUG=1
// in the environment or by the program itself (SetDiagnosticsEnabled); otherwise they are
// dropped. A damaged file is reported to the user by the reader's own message.

#include <functional>
#include <string>
#include <string_view>

bool DiagnosticsEnabled();
void SetDiagnosticsEnabled(bool enabled);

// Writes "orvia: <source>: <text>" to standard error when diagnostics are enabled, with
// control characters escaped (EscapeControls).
void Diagnostic(std::string_view source, std::string_view text);

// Where enabled diagnostics go instead of standard error; an empty function restores it.
// For tests.
void SetDiagnosticSink(std::function<void(const std::string& line)> sink);
