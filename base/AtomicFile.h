#pragma once
// Replacing a file so that it is either wholly the old or wholly the new one, whatever
// fails on the way: the data goes into a temporary file in the same folder, reaches the disk,
// and only then takes the old file's name.

#include <string>
#include <sys/types.h>

// False when anything failed; the old file, if any, is then untouched and no temporary file
// is left behind. `mode` is the new file's permission bits.
bool WriteFileAtomically(const std::string& path, const std::string& data, mode_t mode);

// Creates the folder and the folders above it that are missing.
bool MakeFolders(const std::string& folder, mode_t mode);

// The folder holding a file or folder: "/a/b/" and "/a/b" give "/a", "/a" gives "/", and a
// name without "/" gives "". Only "/" separates here: these are the program's own files.
std::string ParentFolder(std::string path);
