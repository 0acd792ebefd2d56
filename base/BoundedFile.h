#pragma once
// Reading a whole file that the program takes as input (a template, a CSV table), with a
// limit on its size so that a wrong or hostile file cannot make the program take all memory.

#include <cstddef>
#include <string>

// The file's bytes in `bytes`; false with the reason in `why` when it cannot be read or is
// larger than `maxBytes`.
bool ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& why);
