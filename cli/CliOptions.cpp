/*
 * Holds one fixed table that maps a command's name to the options it takes, and looks a command up
 * in it. The result goes to the argument parser: `Thumbnail`, for one, passes it straight to
 * `CCliArguments::Parse`. The flag beside each name separates options such as `--size`, which is
 * read with a value, from bare switches such as `--bold`.
 */
#include "cli/CliOptions.h"

#include <map>

namespace CliOptions {

const std::vector<COptionSpec>& For(const std::string& command) {
    // Built at the first call and const from then on, so the references handed out stay valid
    // while the program runs.
    static const std::map<std::string, std::vector<COptionSpec>> kTables = {
        {"dump", {{"--compact", false}, {"-o", true}}},
        {"build", {{"-o", true}}},
        {"title",
         {{"-o", true},
          {"--format", true},
          {"--font", true},
          {"--bold", false},
          {"--italic", false},
          {"--bevel", true},
          {"--depth", true},
          {"--bevel-depth", true},
          {"--colour", true},
          {"--backdrop", true},
          {"--width", true},
          {"--height", true},
          {"--passes", true},
          {"--transparent", false},
          {"--dpi", true}}},
        {"export",
         {{"--width", true},
          {"--height", true},
          {"--format", true},
          {"--depth", true},
          {"--palette", true},
          {"--transparent", false},
          {"--aa-background", false},
          {"--no-keep-aspect", false},
          {"--dpi", true},
          {"-o", true},
          {"--passes", true}}},
        {"export-model", {{"--format", true}, {"--height-mm", true}, {"--selection-only", false}, {"-o", true}}},
        {"animate",
         {{"--format", true},
          {"--motion", true},
          {"--seconds", true},
          {"--fps", true},
          {"--width", true},
          {"--height", true},
          {"--passes", true},
          {"--selection-only", false},
          {"--transparent", false},
          {"--lossless", false},
          {"-o", true}}},
        {"render", {{"--resolution", true}, {"--antialias", true}, {"--format", true}, {"-o", true}}},
        {"thumbnail", {{"--size", true}, {"-o", true}}},
        {"merge",
         {{"-o", true},
          {"--format", true},
          {"--width", true},
          {"--height", true},
          {"--passes", true},
          {"--name", true},
          {"--shard", true},
          {"--jobs", true}}},
        {"make-template", {}},
    };
    // Static because the function returns a reference: a local vector would be gone by the time
    // the caller read it. An unknown command and "make-template", whose list is empty, look the
    // same to the caller.
    static const std::vector<COptionSpec> kNone;
    const auto found = kTables.find(command);
    return found == kTables.end() ? kNone : found->second;
}

}  // namespace CliOptions
