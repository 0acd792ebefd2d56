#pragma once
// Reading a whole file that the program takes as input (a template, a CSV table), with a
// limit on its size so that a wrong or hostile file cannot make the program take all memory.

#include <cstddef>
#include <string>

// Opens `path` for reading only when it is a regular file: the open does not wait (a FIFO or a
// device would block it for ever) and anything else is refused. The descriptor, or -1 with the
// reason in `why` ("... is not a regular file", or the system's reason).
int OpenRegularFile(const std::string& path, std::string& why);

// The file's bytes in `bytes`; false with the reason in `why` when it cannot be read or is
// larger than `maxBytes`.
bool ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& why);
