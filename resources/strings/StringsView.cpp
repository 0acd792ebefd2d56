// Texts of the scene view: its window, the Scene Setup dialog, printing.
#include <cstddef>

#include "resources/strings/StringTable.h"

extern const CStringEntry kStringsView[] = {
    {76,
     "Hint\nUse the sliders to change the shape of your scene. Check \"Scale to frame\" to make the scene "
     "the same shape as the main window."},
    {3044, "Main Scene Window\nMain Scene Window"},
    {61705, "The command could not be carried out."},
};
extern const size_t kStringsViewCount = sizeof(kStringsView) / sizeof(kStringsView[0]);
