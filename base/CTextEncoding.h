#pragma once
// Text inside the program is UTF-8; the text engine lays out its lines as UTF-8 (a byte that
// does not decode is a character it cannot draw). Stored strings are 8-bit: a string is
// written in Windows-1252 when every character has a form there ("\xC4rger \x80" for
// "Ärger €"), which older files and readers expect, and otherwise as its UTF-8 bytes after
// the UTF-8 byte-order mark EF BB BF. A stored string that starts with the mark is UTF-8,
// any other is Windows-1252. The archive encodes and decodes every string it carries.

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view s);
// The code point at s[i], advancing i past it; false (i unchanged) for a sequence that is
// not UTF-8.
bool NextCodePoint(std::string_view s, size_t& i, char32_t& c);
// Whether a character steers how text is shown instead of being shown: the C0 and C1
// controls, DEL, the bidirectional marks, embeddings, overrides and isolates, and the line
// and paragraph separators. Such characters from a file can move a terminal's cursor, set
// its title or make "gnp.exe" read as "exe.png".
bool IsSteeringCharacter(char32_t c);
// The text with every steering character but the line feed and the tab, and every byte that
// is not UTF-8, written out as "\x1b" or "\u202e": how messages reach a terminal.
std::string EscapeControls(std::string_view s);
// Appends the UTF-8 form of a code point (U+0000 to U+10FFFF).
void AppendUtf8(std::string& out, char32_t c);
// Every byte as its Windows-1252 character; the five bytes that code page leaves unassigned
// become U+FFFD.
std::string Windows1252ToUtf8(std::string_view s);
// The string itself when it is valid UTF-8, otherwise its Windows-1252 reading.
std::string DisplayUtf8(std::string_view s);
// The Windows-1252 form of UTF-8 text; false when the text is not UTF-8 or holds a
// character the code page lacks.
bool Utf8ToWindows1252(std::string_view s, std::string& out);
// The stored form of UTF-8 text: Windows-1252 where it fits, else the mark and UTF-8.
std::string EncodeStoredText(std::string_view s);
// The UTF-8 text of a stored string.
std::string DecodeStoredText(std::string_view s);
