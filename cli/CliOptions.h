#pragma once
// Each command's options, in one table: the commands parse their arguments with it, and the
// tests hold it against the command's help page and the manual page, so the three name the
// same options.

#include <string>
#include <vector>

#include "cli/CCliArguments.h"

namespace CliOptions {

// The options of a command ("export"); empty for an unknown command. --quiet, --help and -h
// belong to every command and are not listed.
const std::vector<COptionSpec>& For(const std::string& command);

}  // namespace CliOptions
