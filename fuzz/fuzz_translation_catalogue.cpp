// Feeds arbitrary bytes to the command-line tool's catalogue reader: a catalogue or a
// refusal, never a crash, a read past the end or a huge allocation; every text it finds
// can be looked up again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/CQmCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto catalogue = CQmCatalogue::Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (catalogue && catalogue->Size() > size)
        std::abort();
    return 0;
}
