#pragma once
// Which undo name an insert or a removal is recorded under, by the object's type code. The
// names' string ids sit with their texts (resources/strings/DocumentStringIds.h).

#include "resources/strings/DocumentStringIds.h"

namespace UndoName {

// The names an object of that type code is inserted (pasted) and removed (deleted, cut)
// under; kNone for types without one (the pyramid among them).
int InsertNameId(int type);
int RemoveNameId(int type);

}  // namespace UndoName
