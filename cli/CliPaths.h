#pragma once
// What the commands check about the files they are given.

#include <string>

namespace CliPaths {

// Whether writing `output` would write over `input`: the same file, also through links or
// another name for it. "-" (standard input or output) is no file; a file that does not
// exist yet is none of the other.
bool SameFile(const std::string& input, const std::string& output);

}  // namespace CliPaths
