#pragma once
// The string table: every text the program shows is looked up by its numeric id. Each area
// of the program keeps its entries in a file of its own (Strings<Area>.cpp) so the table is
// edited where the texts are used.

#include <initializer_list>
#include <string>
#include <vector>

struct CStringEntry {
    int id;
    const char* text;
};

namespace StringTable {

// The text for an id, or an empty string when the id is unknown.
const char* Load(int id);

// The text with "%1", "%2", ... replaced by the arguments in order, and printf-style "%s"
// and "%d" replaced in order of appearance by the same arguments (already formatted).
std::string Format(int id, std::initializer_list<std::string> args);

// Ids that two entries claim (each area's file is edited on its own, so a clash is easy to
// make and would silently show the wrong text).
std::vector<int> DuplicateIds();

// The part of a prompt before its line break (the hint-line text) and after it (the tooltip).
std::string HintPart(int id);
std::string TipPart(int id);

}  // namespace StringTable
