#pragma once
// Running other programs from a test: the independent readers (python3 with olefile, the
// image tools) and the program under test itself.

#include <optional>
#include <string>
#include <vector>

// Runs a program without a shell and returns its exit status (-1 when it did not run or
// did not exit); quiet sends its standard error to /dev/null.
int RunProgram(const std::vector<std::string>& args, bool quiet = false);

// The same with standard output and standard error written to the given files.
int RunProgram(const std::vector<std::string>& args, const std::string& outFile, const std::string& errFile);

// Runs a shell command (its words are the test's own paths and fixed options) and returns
// what it wrote on standard output, or nothing when it could not run or failed.
std::optional<std::string> RunCommand(const std::string& command);

// The first python3 (on PATH, then the system one) that has the olefile module; an empty
// string when there is none.
std::string PythonWithOlefile();
