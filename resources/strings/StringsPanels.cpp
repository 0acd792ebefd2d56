// Texts of the panels.
#include <cstddef>

#include "resources/strings/StringTable.h"

// Pairs of id and text; `extern` gives the const table external linkage, so other source files can
// reach it.
extern const CStringEntry kStringsPanels[] = {
    {4006, "Library"}, {4007, "Color"},    {4008, "Bevel"},  {4009, "Text"},
    {4010, "Tools"},   {4011, "Material"}, {4012, "Studio"},
};
extern const size_t kStringsPanelsCount = sizeof(kStringsPanels) / sizeof(kStringsPanels[0]);
