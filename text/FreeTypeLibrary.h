#pragma once
// The process's one FreeType library. FreeType's library object may not create or free
// faces from two threads at once, so every FT_New_Face and FT_Done_Face takes its lock;
// loading glyphs of a face needs only that face's own lock.

#include <mutex>

struct FT_LibraryRec_;

namespace FreeTypeLibrary {

// nullptr when FreeType cannot start; made on first use and kept for the process.
FT_LibraryRec_* Get();
std::mutex& Lock();

}  // namespace FreeTypeLibrary
