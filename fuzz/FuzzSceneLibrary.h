#pragma once
// The LLVMFuzzerInitialize of every fuzzer that reads scene objects. The imaging library
// sets handlers for deadly signals when the scene library starts; libFuzzer installs its
// own (which save the crashing input) only where none is set.

#include <csignal>

#include "scene/SceneLibrary.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitSceneLibrary();
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE})
        std::signal(sig, SIG_DFL);
    return 0;
}
