// orvia-cli: the command-line tool. The commands are in CliCommands; this only starts the
// scene library and hands over the arguments.
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "scene/SceneLibrary.h"

int main(int argc, char** argv) {
    // Without offscreen GL, dump and build still work; renders report their failure.
    InitSceneLibrary();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return OrviaCli::Run(args, std::cout, std::cerr);
}
