#pragma once
// Text as the scene graph takes it. Coin reads the strings of its text nodes as UTF-8 and
// draws nothing for a string that does not decode. Texts typed into this program are UTF-8,
// but documents, templates and gallery items written on Windows hold 8-bit Windows-1252
// text ("\xC4rger \x80" for "Ärger €"). Stored strings are kept byte for byte; only what is
// handed to a text node passes through DisplayUtf8.

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view s);
// Every byte as its Windows-1252 character; the five bytes that code page leaves unassigned
// become U+FFFD.
std::string Windows1252ToUtf8(std::string_view s);
// The string itself when it is valid UTF-8, otherwise its Windows-1252 reading.
std::string DisplayUtf8(std::string_view s);
