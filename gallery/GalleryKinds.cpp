/*
 * Translates between folder names, item kinds, text offsets and scene object types through two
 * constant tables. A lookup scans one table, matches one column and returns another, so row order
 * carries no meaning here. Folder names are loaded from the string table at each comparison rather
 * than cached, so they follow the text it returns at that moment. A miss gives a fallback value,
 * not an error.
 */
#include "gallery/GalleryKinds.h"

#include "resources/strings/GalleryStringIds.h"
#include "resources/strings/StringTable.h"
#include "scene/C3DBase.h"

namespace GalleryKinds {

namespace {
struct KindRow {
    EGalleryKind kind;
    int folderStringId;
    int textOffset;
};
const KindRow kKinds[] = {
    {EGalleryKind::kModels, GalleryString::kFolderModels, 3},
    {EGalleryKind::kBackgrounds, GalleryString::kFolderBackgrounds, 1},
    {EGalleryKind::kLights, GalleryString::kFolderLights, 2},
    {EGalleryKind::kMaterials, GalleryString::kFolderMaterials, 0},
    {EGalleryKind::kObjects, GalleryString::kFolderObjects, 4},
};

struct TypeRow {
    int32_t entryType;
    int sceneType;
};
// Background, light scheme, material and model entries have no row: SceneTypeOfEntry(12), a model,
// ends at -1. A floor has no type of its own in the scene and maps to the mesh type.
const TypeRow kTypes[] = {
    {GalleryEntryType::kText, kTypeText},
    {GalleryEntryType::kCube, kTypeCube},
    {GalleryEntryType::kCylinder, kTypeCylinder},
    {GalleryEntryType::kSphere, kTypeSphere},
    {GalleryEntryType::kFloor, kTypeMesh},
    {GalleryEntryType::kCone, kTypeCone},
    {GalleryEntryType::kTorus, kTypeTorus},
    {GalleryEntryType::kStar, kTypeStarA},
    {GalleryEntryType::kDodecahedron, kTypeDodecahedron},
    {GalleryEntryType::kPyramid, kTypePyramid},
    {GalleryEntryType::kHemisphere, kTypeHemisphere},
};
}  // namespace

EGalleryKind KindOfFolder(const std::string& folderName) {
    for (const KindRow& row : kKinds)
        if (folderName == StringTable::Load(row.folderStringId))
            return row.kind;
    return EGalleryKind::kUnknown;
}

std::string FolderName(EGalleryKind kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind)
            return StringTable::Load(row.folderStringId);
    return {};
}

int TextOffset(EGalleryKind kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind)
            return row.textOffset;
    // Zero is also the materials' offset, so the result alone does not tell an unknown kind from a
    // material.
    return 0;
}

int SceneTypeOfEntry(int32_t entryType) {
    for (const TypeRow& row : kTypes)
        if (row.entryType == entryType)
            return row.sceneType;
    return -1;
}

}  // namespace GalleryKinds
