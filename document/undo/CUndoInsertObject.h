#pragma once
// Undoes putting objects into the scene: applying it takes them out again (the scene keeps
// them for redo) and returns the remove entry that brings them back.

#include "document/undo/CUndoObjectList.h"

class CUndoInsertObject : public CUndoObjectList {
public:
    using CUndoObjectList::CUndoObjectList;

    std::unique_ptr<CUndoEntry> Apply() override;
};
