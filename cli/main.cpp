// orvia-cli: the command-line tool. The commands are in CliCommands; this only starts the
// scene library, keeps the scene-graph library's messages in order, sets the model folder
// and hands over the arguments.
#include <Inventor/C/base/string.h>
#include <Inventor/C/errors/debugerror.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "base/CSafeFileWriter.h"
#include "cli/CliCommands.h"
#include "cli/CliFolders.h"
#include "cli/CliTranslations.h"
#include "scene/C3DVRML.h"
#include "scene/SceneLibrary.h"

namespace {

// Coin asks for a GLX context once while it starts offscreen rendering through EGL and
// warns that there is none; that is expected here, and scripts read this tool's standard
// error. Every other message of the library still reaches it.
void FilterCoinMessage(const cc_debugerror* error, void*) {
    const char* text = cc_string_get_text(cc_error_get_debug_string(&error->super));
    if (!text || std::strstr(text, "glxglue_isdirect"))
        return;
    std::fprintf(stderr, "%s\n", text);
}

// Ended by a signal (Ctrl-C, a kill, a closed terminal): the half-written files of the
// saves still open go, then the signal ends the tool as it would have (its exit status
// tells the caller which).
void EndOnSignal(int signal) {
    CSafeFileWriter::RemovePendingTemporaries();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void HandleEndingSignals() {
    struct sigaction action = {};
    action.sa_handler = &EndOnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        ::sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    HandleEndingSignals();
    // A thumbnail is the document's stored picture: file managers run it for every file
    // they show, so it skips starting the scene graph and GL, as the version and the
    // overview do (it starts them itself when it must draw the scene). Without offscreen GL, dump and build still work; renders report their
    // failure.
    const bool bare = !args.empty() && (args[0] == "thumbnail" || args[0] == "--version" || args[0] == "-V" ||
                                        args[0] == "--help" || args[0] == "-h" || args[0] == "help");
    // A merge starts the scene library where it renders: in this process, or in each of the
    // worker processes of --jobs, which must start their own GL.
    if (!bare && (args.empty() || args[0] != "merge"))
        InitSceneLibrary();
    cc_debugerror_set_handler_callback(&FilterCoinMessage, nullptr);
    C3DVRML::SetModelFolder(CliFolders::ModelFolder(CliFolders::ExecutableFolder()));
    CliTranslations::Install(CliFolders::ExecutableFolder());
    return OrviaCli::Run(args, std::cout, std::cerr);
}
