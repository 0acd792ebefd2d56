// Feeds arbitrary bytes to the model reader as up to three files that may include each other
// and a FIFO beside them: "a.wrl" (the model), "b.wrl" and "c.iv", separated by a line
// "%%". So that deep nesting fits in a small input, a byte 0x01, a count byte k and the text
// up to the next byte 0x02 stand for that text repeated 64 * k times (one level, no
// nesting of repeats). Any input must end in a model or a refusal: never a crash, a hang
// or a large allocation.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/FuzzSceneLibrary.h"
#include "scene/C3DVRML.h"

namespace {

// Enough for 10,000 levels of nesting; the scene-graph library keeps every name it reads
// for the life of the process, so a larger text would only fill memory run after run.
constexpr size_t kMaxExpanded = 256u << 10;

const std::string& Folder() {
    static const std::string folder = [] {
        char name[] = "/tmp/orvia-fuzz-model-XXXXXX";
        if (!::mkdtemp(name))
            std::abort();
        ::mkfifo((std::string(name) + "/pipe.wrl").c_str(), 0600);
        return std::string(name);
    }();
    return folder;
}

std::string Expanded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size() && out.size() < kMaxExpanded; ++i) {
        if (text[i] != '\x01' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const size_t times = 64 * size_t(uint8_t(text[i + 1]));
        const size_t end = text.find('\x02', i + 2);
        const std::string_view unit = text.substr(i + 2, end == std::string_view::npos ? end : end - i - 2);
        for (size_t n = 0; n < times && out.size() < kMaxExpanded; ++n)
            out.append(unit);
        if (end == std::string_view::npos)
            break;
        i = end;
    }
    return out;
}

}  // namespace

// The reader allocates and frees buffers of many sizes for every file it opens (three or more
// per input); with the sanitizer's default quarantine of 256 MB held back per size, the
// process grows past the fuzzers' memory limit in a minute although the live heap stays
// near 25 MB. A smaller quarantine still catches use after free.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kFiles[] = {"a.wrl", "b.wrl", "c.iv"};
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t at = 0;
    for (const char* name : kFiles) {
        const std::string path = Folder() + "/" + name;
        if (at > input.size()) {
            std::remove(path.c_str());
            continue;
        }
        const size_t cut = input.find("\n%%\n", at);
        const std::string_view part = input.substr(at, cut == std::string_view::npos ? cut : cut - at);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << Expanded(part);
        at = cut == std::string_view::npos ? input.size() + 1 : cut + 4;
    }
    C3DVRML::CImport import = C3DVRML::ImportModel(Folder() + "/a.wrl");
    if ((import.result == C3DVRML::kImportDone) != (import.object != nullptr))
        std::abort();
    return 0;
}
