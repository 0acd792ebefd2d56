// Texts of the scene model: loading pictures, textures and models, lenses and lights.
#include <cstddef>

#include "resources/strings/StringTable.h"

// Pairs each message id with its text, and the row count below is derived from the array. Two
// placeholder styles occur: 4005 takes printf arguments (%s, then %d twice), the others numbered
// ones such as %1, which 63226 uses twice. The rows are not in id order: 63229 stands before
// 63223.
extern const CStringEntry kStringsScene[] = {
    {4005, "The Texture %s is too large.\rThe maximum texture size is %dx%d."},
    {63012, "Unable to load the Texture file\n%1"},
    {63220, "The model %1 cannot be opened: it is missing or is not a regular file."},
    {63221, "The model %1 names %2, which is not a regular file."},
    {63222, "The model %1 includes itself."},
    {63229, "The model %1 includes %2, which includes itself."},
    {63223, "The model %1 nests deeper than %2 levels."},
    {63224, "The model %1 includes more than %2 files."},
    {63225, "The model %1 is a binary Inventor file; only text models are read."},
    {63227, "The model %1 cannot be read: %2 does not begin with a scene file's header line."},
    {63228, "The model %1 holds a name or a string longer than %2 bytes."},
    {63226, "A text longer than %1 characters was cut to its first %1."},
};
extern const size_t kStringsSceneCount = sizeof(kStringsScene) / sizeof(kStringsScene[0]);
