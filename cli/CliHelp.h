#pragma once
// The texts of `orvia-cli --help` and `orvia-cli COMMAND --help`.

#include <string>

namespace CliHelp {

// The overview of every command.
const char* Overview();
// "orvia-cli 1.0" and a line break.
std::string Version();
// The help of one command; empty for an unknown command.
std::string ForCommand(const std::string& command);

}  // namespace CliHelp
