#pragma once
// The commands of orvia-cli. Each takes its arguments (the command's name excluded), writes
// its result (JSON) to `out` and its messages to `err`, and returns the exit status.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace OrviaCli {

constexpr int kExitSuccess = 0;
constexpr int kExitFailed = 1;    // the work failed (the picture could not be written...)
constexpr int kExitBadInput = 2;  // wrong arguments, or an input file that cannot be read

// The whole command line after the program name: a command and its arguments, or --help,
// -h, --version or -V. Every command takes --help (-h) and --quiet, which leaves out the
// messages of success and progress (warnings and errors stay). A result that cannot be
// written to standard output (a full disk, a closed output) fails the command.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Build(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Title(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ExportModel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Render(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Merge(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int MakeTemplate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Runs a command's body as every command does: --help prints the command's help, a
// CUsageError or a failure thrown with Fail becomes "orvia-cli COMMAND: message" on `err`
// and its exit status.
int RunCommandBody(const char* command, const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::function<void()>& body);
[[noreturn]] void Fail(int status, std::string message);

// Whether this run was asked for --quiet.
bool IsQuiet();
// Writes the bytes to standard output; a write that fails is the command's failure.
void WriteStandardOutput(const std::vector<uint8_t>& bytes, std::ostream& out);

// `dump` of a document file held in memory: the JSON text in `json`, or the reason in
// `message`. Returns kExitSuccess or kExitBadInput.
int DumpBytes(const uint8_t* data, size_t size, std::string& json, std::string& message);

}  // namespace OrviaCli
