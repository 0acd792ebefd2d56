/*
 * Asks the file system, not the spelling of the paths, whether two names lead to one file.
 */
#include "cli/CliPaths.h"

#include <filesystem>
#include <system_error>

namespace CliPaths {

bool SameFile(const std::string& input, const std::string& output) {
    if (input == "-" || output == "-")
        return false;
    // With an error code, `equivalent` returns false instead of throwing when it fails.
    std::error_code ignored;
    return std::filesystem::equivalent(input, output, ignored);
}

}  // namespace CliPaths
