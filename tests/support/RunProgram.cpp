/*
 * Starts other programs and turns how they ended into plain values. Both RunProgram overloads go
 * through Spawn, which starts the program directly, waits for it and hands back its exit status,
 * while RunCommand lets a shell run the line and collects its output. PythonWithOlefile probes
 * each candidate interpreter with the quiet RunProgram.
 */
#include "tests/support/RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace {

// An empty outFile or errFile leaves that stream shared with the test process.
int Spawn(const std::vector<std::string>& args, const std::string& outFile, const std::string& errFile) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!outFile.empty())
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!errFile.empty())
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so args[0] must be the program's path.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace

int RunProgram(const std::vector<std::string>& args, bool quiet) {
    return Spawn(args, "", quiet ? "/dev/null" : "");
}

int RunProgram(const std::vector<std::string>& args, const std::string& outFile, const std::string& errFile) {
    return Spawn(args, outFile, errFile);
}

std::optional<std::string> RunCommand(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string out;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    // pclose waits for the shell and returns its wait status, so a non-zero exit discards the
    // output already collected.
    if (::pclose(pipe) != 0)
        return std::nullopt;
    return out;
}

std::string PythonWithOlefile() {
    std::vector<std::string> candidates;
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');)
        if (!dir.empty())
            candidates.push_back(dir + "/python3");
    candidates.push_back("/usr/bin/python3");
    // The import makes python3 exit with a non-zero status when the module is absent.
    for (const std::string& python : candidates)
        if (access(python.c_str(), X_OK) == 0 && RunProgram({python, "-c", "import olefile"}, true) == 0)
            return python;
    return {};
}
