// `orvia-cli dump` end to end on arbitrary bytes: the bytes are a compound file in memory,
// read as a document and printed as JSON. Any input must end in JSON or a refusal, never a
// crash, a hang or a large allocation, and what is printed must be JSON that reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/CliCommands.h"
#include "cli/JsonText.h"
#include "fuzz/FuzzSceneLibrary.h"

// The same bounded libgsf leak the compound-file fuzzer suppresses (see there).
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:gsf_infile_msole_new\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string json, message;
    if (OrviaCli::DumpBytes(data, size, json, message) != OrviaCli::kExitSuccess)
        return 0;
    try {
        ParseJson(json);
    } catch (const CJsonError&) {
        std::abort();  // the dump printed something that is not JSON
    }
    return 0;
}
