// Texts of the tab palettes.
#include <cstddef>

#include "resources/strings/StringTable.h"

// Holds two caption-button prompts and a colour description whose arguments must come in the order
// red, green, blue.
extern const CStringEntry kStringsToolkit[] = {
    {4093, "Roll the palette up to its tabs, or unroll it\nRoll up"},
    {4094, "Close the palette; its tabs stay in the Tabs menu\nClose"},
    {4095, "Red %1, Green %2, Blue %3"},
};
extern const size_t kStringsToolkitCount = sizeof(kStringsToolkit) / sizeof(kStringsToolkit[0]);
