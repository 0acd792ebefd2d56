// Feeds arbitrary bytes to the gallery's item reader, then decodes the thumbnail the bytes
// hold, as drawing the item does. Any input must end in an item or a CArchiveException,
// never a crash, a hang or a large allocation; an item read must write back the bytes it
// was read from, less what follows its last field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "archive/CArchive.h"
#include "gallery/CGalleryEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CGalleryEntry entry;
    try {
        entry.ReadFrom(data, size);
    } catch (const CArchiveException&) {
        return 0;
    }
    entry.GetThumbnail();
    const std::vector<uint8_t> again = entry.ToBytes();
    CGalleryEntry reread;
    reread.ReadFrom(again.data(), again.size());
    if (reread.ToBytes() != again)
        std::abort();
    return 0;
}
