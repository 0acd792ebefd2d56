/*
 * Looks up the undo name ids for an object type in one table that serves both insertion and
 * removal, so a type has either both names or neither.
 */
#include "document/undo/UndoNames.h"

#include "scene/C3DBase.h"

namespace UndoName {

namespace {
struct TypeNames {
    int type;
    int insertId;
    int removeId;
};

// A type without a row gets kNone from both functions. Row order doesn't matter while the types
// differ; with duplicates, the first row would win. For example, RemoveNameId(kTypeMesh) stops at
// the floor row and returns kRemoveFloor.
const TypeNames kTypeNames[] = {
    {kTypeVRML, kInsertVRMLModel, kRemoveVRMLModel},
    {kTypeText, kInsertText, kRemoveText},
    {kTypeCone, kInsertCone, kRemoveCone},
    {kTypeCube, kInsertCube, kRemoveCube},
    {kTypeCylinder, kInsertCylinder, kRemoveCylinder},
    {kTypeDodecahedron, kInsertDodecahedron, kRemoveDodecahedron},
    {kTypeMesh, kInsertFloor, kRemoveFloor},
    {kTypeSphere, kInsertSphere, kRemoveSphere},
    {kTypeStarA, kInsertStar, kRemoveStar},
    {kTypeTorus, kInsertTorus, kRemoveTorus},
    {kTypeHemisphere, kInsertHemisphere, kRemoveHemisphere},
};

const TypeNames* Find(int type) {
    for (const TypeNames& names : kTypeNames)
        if (names.type == type)
            return &names;
    return nullptr;
}
}  // namespace

int InsertNameId(int type) {
    const TypeNames* names = Find(type);
    return names ? names->insertId : kNone;
}

int RemoveNameId(int type) {
    const TypeNames* names = Find(type);
    return names ? names->removeId : kNone;
}

}  // namespace UndoName
