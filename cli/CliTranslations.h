#pragma once
// The command-line tool's messages in the user's language: the string table's texts from
// the same catalogues the window program loads (orvia_<lang>.qm in the installed data
// folder's translations/, or the build tree's), read without Qt.

#include <string>

namespace CliTranslations {

// Hooks the string table to the catalogue the environment's language asks for, read when
// the first text is looked up; without one the tool stays in English.
void Install(const std::string& executableFolder);

}  // namespace CliTranslations
