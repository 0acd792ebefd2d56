// Feeds arbitrary bytes to the compound-file reader as a document file, straight from
// memory. Any input must end in the "Contents" bytes or a CStorageException, never a crash,
// a hang or a large allocation. Whatever is read must survive our own writer unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "document/CCompoundFile.h"
#include "document/CStorageException.h"

// libgsf 1.14.50 loses a directory entry (about 100 bytes) inside gsf_infile_msole_new on
// some damaged files. That leak is the library's and bounded per file opened, so it is
// suppressed by name; finding that name on the stack needs the slow unwinder, because the
// system's glib has no frame pointers. Leaks of the other objects we make (the input, the
// stream) are still reported, and the tests run the reader's error paths without it.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:gsf_infile_msole_new\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> contents;
    try {
        contents = CCompoundFile::ReadStreamFromMemory(data, size, CCompoundFile::kContentsStreamName);
    } catch (const CStorageException&) {
        return 0;
    }
    const std::vector<uint8_t> file = CCompoundFile::WriteToMemory({{CCompoundFile::kContentsStreamName, contents}});
    if (CCompoundFile::ReadStreamFromMemory(file.data(), file.size(), CCompoundFile::kContentsStreamName) != contents)
        abort();
    return 0;
}
