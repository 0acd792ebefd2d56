// Texts of picture export and of the embedded picture's render quality.
#include <cstddef>

#include "resources/strings/StringTable.h"

// Supplies the texts of picture, model and animation export, which the string table finds by id,
// so the order of the rows is free. The limits in the range messages are typed into the text, not
// filled in, and must be kept in step with the checks by hand. The frame limits work together: 60
// seconds at 50 frames a second would be 3000 frames, over the 1000 allowed.
extern const CStringEntry kStringsExport[] = {
    {59,
     "Hint\nUsing higher resolution and anti-aliasing settings will improve quality but will be "
     "slower and will require more memory.\rCheck \"Set as default\" to apply changed value(s) in "
     "future sessions - otherwise they apply only in current session."},
    {78, "Export File"},
    {190, "Cannot Export File"},
    {191, "File Exported Correctly"},
    {3002, "GIF - Compuserve|*.gif|"},
    {3004, "JPG - JPEG - JFIF Compliant|*.jpg|"},
    {3007, "PCX - ZSoft Paintbrush|*.pcx|"},
    {3010, "TGA - Truvision Targa|*.tga|"},
    {3011, "TIF - Tagged Image File Format|*.tif|"},
    {3012, "WMF - Windows Metafile|*.wmf|"},
    {3015, "BMP - OS/2 or Windows Bitmap|*.bmp|"},
    {3016, "PNG - Portable Network Graphics|*.png|"},
    {3201, "Export Model"},
    {3202, "Please enter a height from 1 to 10000 millimetres."},
    {3203, "These parts of the scene have no counterpart in a model file and were left out:"},
    {3204, "These objects are not closed solids; a printer may not take them:"},
    {3205, "Exporting the model..."},
    {3211, "Export Animation"},
    {3212, "Please enter a length above 0 and up to 60 seconds."},
    {3213, "Please enter from 1 to 50 frames a second, and no more than 1000 frames in all."},
    {3214, "Please enter a size from 1 to 3000 pixels."},
    {3215, "Please enter from 1 to 16 passes."},
    {3216, "Rendering frame %1 of %2..."},
    {4001, "Orvia"},
};
// Computed beside the array because its bound is known here, so a new row is counted by itself.
extern const size_t kStringsExportCount = sizeof(kStringsExport) / sizeof(kStringsExport[0]);
