// Texts of the scene model: loading pictures, textures and models, lenses and lights.
#include <cstddef>

#include "resources/strings/StringTable.h"

extern const CStringEntry kStringsScene[] = {
    {4005, "The Texture %s is too large.\rThe maximum texture size is %dx%d."},
    {63012, "Unable to load the Texture file\n%1"},
};
extern const size_t kStringsSceneCount = sizeof(kStringsScene) / sizeof(kStringsScene[0]);
