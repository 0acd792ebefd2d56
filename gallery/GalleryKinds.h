#pragma once
// The gallery's categories and the kinds of item they hold.
//
// A category is a folder below the gallery root. Its kind comes from its folder name; the
// category buttons reach the folders by their position in the sorted folder list, which
// with the five standard names is exactly the order of EGalleryKind.

#include <cstdint>
#include <string>

enum class EGalleryKind : int {
    kModels = 0,       // "3D Objects": VRML and Inventor models
    kBackgrounds = 1,  // backdrop pictures
    kLights = 2,       // light schemes
    kMaterials = 3,    // materials, with or without a texture
    kObjects = 4,      // the built-in objects
    kUnknown = -1,
};

// The entry types stored in item files: one numbering for all categories.
namespace GalleryEntryType {
inline constexpr int32_t kBackground = 0;
inline constexpr int32_t kLightScheme = 1;
inline constexpr int32_t kMaterial = 2;
inline constexpr int32_t kText = 3;
inline constexpr int32_t kCube = 4;
inline constexpr int32_t kCylinder = 5;
inline constexpr int32_t kSphere = 6;
inline constexpr int32_t kFloor = 7;
inline constexpr int32_t kCone = 8;
inline constexpr int32_t kTorus = 9;
inline constexpr int32_t kStar = 10;
inline constexpr int32_t kDodecahedron = 11;
inline constexpr int32_t kModel = 12;
inline constexpr int32_t kPyramid = 13;
inline constexpr int32_t kHemisphere = 14;
inline constexpr int32_t kLast = kHemisphere;
}  // namespace GalleryEntryType

namespace GalleryKinds {

inline constexpr int kCategoryCount = 5;

// The kind of a category folder, by its exact name; kUnknown for any other folder.
EGalleryKind KindOfFolder(const std::string& folderName);
// The folder name of a kind (the string table's text).
std::string FolderName(EGalleryKind kind);
// The offset the kind's Add, Rename and Delete texts have from their base string:
// materials 0, backgrounds 1, light schemes 2, VRML objects 3, objects 4.
int TextOffset(EGalleryKind kind);
// The scene object type code of a built-in object's entry type (3 to 14, model excepted);
// -1 for any other entry type.
int SceneTypeOfEntry(int32_t entryType);

}  // namespace GalleryKinds
