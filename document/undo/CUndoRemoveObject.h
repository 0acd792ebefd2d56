#pragma once
// Undoes taking objects out of the scene: applying it puts them back and returns the insert
// entry that takes them out again.
//
// An object the scene no longer keeps cannot come back; the entry then makes no opposite,
// so the history that assumed it is dropped instead of pointing at nothing.

#include "document/undo/CUndoObjectList.h"

class CUndoRemoveObject : public CUndoObjectList {
public:
    using CUndoObjectList::CUndoObjectList;

    std::unique_ptr<CUndoEntry> Apply() override;
};
