#pragma once
// The folders the command-line tool reads documents' models from. The tool draws what the
// window draws, so it finds the model folder by the window's rules: the machine-wide
// "VrmlDir" below the application folder ("AppDir", or this copy's installed data folder
// when that is missing or holds no data). It only reads the settings, never writes them.

#include <string>

namespace CliFolders {

// The folder of the running program; empty when it cannot be told.
std::string ExecutableFolder();

// The model folder for a program run from `executableFolder`.
std::string ModelFolder(const std::string& executableFolder);

}  // namespace CliFolders
