#pragma once
// The texts of `orvia-cli --help` and `orvia-cli COMMAND --help`, in the user's language.

#include <string>
#include <vector>

namespace CliHelp {

// The overview of every command.
const char* Overview();
// "orvia-cli 1.0" and a line break.
std::string Version();
// The help of one command; empty for an unknown command.
std::string ForCommand(const std::string& command);
// The help of one command as written here, before translation; null for an unknown command.
const char* EnglishPage(const std::string& command);
// The commands that have a help page, in the overview's order.
std::vector<std::string> Commands();

}  // namespace CliHelp
