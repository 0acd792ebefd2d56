#include "text/FreeTypeLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace FreeTypeLibrary {

FT_LibraryRec_* Get() {
    // Never freed: faces made from it live until the process ends.
    static FT_Library const library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return library;
}

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

}  // namespace FreeTypeLibrary
