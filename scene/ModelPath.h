#pragma once
// Names of model files. A document stores only a model's file name; the model is read again
// from the model folder. The stored name is reduced to its file-name part once more when it
// is read, so that no name in a document can point outside that folder. Both "/" and "\"
// separate folders (documents written on Windows keep working), and "D:ship.wrl" names
// "ship.wrl".

#include <string>

// The text after the last "/", "\" or ":"; otherwise the whole path. Reducing a reduced
// name changes nothing.
std::string ModelFileName(const std::string& path);

// The model folder joined with the file-name part of a stored name; empty when there is no
// folder or the stored name has no usable file name ("", ".", "..", or one holding a NUL).
std::string ModelPathInFolder(const std::string& folder, const std::string& storedName);
