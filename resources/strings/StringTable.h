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

// Every entry of the table, area by area (what the translations are made from).
std::vector<CStringEntry> Entries();

// False for the few entries that are names the program works with rather than texts it
// shows (gallery folder names, font family names, keywords in templates): those stay as
// they are in every language.
bool IsTranslatable(int id);

// The translation hook: given an id and its text, the text to show instead, or null for the
// table's own. The text returned must stay valid for the rest of the run, since Load hands
// it out as is. The user interface installs one for the user's language; the model and the
// command line run without.
using Translator = const char* (*)(int id, const char* text);
void SetTranslator(Translator translator);

}  // namespace StringTable
