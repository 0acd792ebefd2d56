// Texts of the application: the start-up picture and the About box, loading, the open
// dialog, errors, the disc prompt and help.
#include <cstddef>

#include "resources/strings/StringTable.h"

extern const CStringEntry kStringsApp[] = {
    {81, "Version 1.0"},
    {4002, "Loading"},
    {6104, "Arial"},
    {61440, "Open"},
    {63000, "Quillon Orvia - Error"},
    {63006, "Please insert the disc or removable medium labeled %1."},
    {63100, "Please insert the Orvia disc or removable medium."},
    {63101, "The help page %1 cannot be found.\nIt is recommended that you re-install Orvia."},
    {63102,
     "Orvia could not open the help page %1 in a browser.\nYou can open the help pages yourself from the folder %2."},
    {63103, "About Orvia"},
    {63104, "Made with Coin, SoQt and Qt"},
    {63105, "OK"},
    {63106, "Save changes to %1?"},
    {63107, "Untitled"},
    {63108, "Save As"},
    {63120, "Failed to renew the picture %1 of the embedded scene.\n%2"},
};
extern const size_t kStringsAppCount = sizeof(kStringsApp) / sizeof(kStringsApp[0]);
