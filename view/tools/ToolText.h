#pragma once
// The tools' texts by string id. They live in StringsTools.cpp in the string table's
// format; until the table lists that area itself, this looks there first and then in the
// program's table, so every id resolves the same way from the tools.

#include <string>

namespace ToolText {

// The text for a string id, or an empty string when no table has it.
std::string Load(int id);
// The hint-line part of a command prompt (before its line break) and the tooltip (after).
std::string HintPart(int id);
std::string TipPart(int id);

}  // namespace ToolText
