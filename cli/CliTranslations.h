#pragma once
// The command-line tool's messages in the user's language: the string table's texts and the
// tool's own (its help pages and messages) from the same catalogues the window program loads
// (orvia_<lang>.qm in the installed data folder's translations/, or the build tree's), read
// without Qt. scripts/update-translations gathers the tool's own texts from the calls of Tr
// (each source a string literal) and the help pages of CliHelp.cpp.

#include <string>
#include <vector>

namespace CliTranslations {

// The catalogues' contexts of the tool's messages and of its help pages.
constexpr char kMessageContext[] = "CommandLine";
constexpr char kHelpContext[] = "CommandLineHelp";

// Hooks the string table to the catalogue the environment's language asks for, read when
// the first text is looked up; without one the tool stays in English.
void Install(const std::string& executableFolder);

// The translation of one of the tool's messages, or `source` itself when there is none.
const char* Tr(const char* source);
// The same with %1, %2, ... replaced by `args` in order (in one pass: a replacement that
// holds "%2" stays as it is).
std::string Tr(const char* source, const std::vector<std::string>& args);
// Marks a message for the catalogues where it is only named, to be translated by Tr when it
// is shown (on a path that must not look it up each time it passes).
constexpr const char* TrLater(const char* source) {
    return source;
}
// The translation of a help page, or the page itself.
const char* TrHelp(const char* page);

// Replaces %1 ... %9 in `text` by `args`; "%%" is one "%". For Tr and its tests.
std::string Substitute(const std::string& text, const std::vector<std::string>& args);

}  // namespace CliTranslations
