#pragma once
// Undoes a change to objects (moving, turning, resizing, colours, materials, text and its
// sizes): each object is held with a copy of it made when it was recorded. Applying gives
// every object the values of its copy, through the assignment of its own class (spotlight,
// text, or any scene object), which also rewrites its nodes.

#include <memory>
#include <utility>
#include <vector>

#include "document/undo/CUndoEntry.h"

class CUndoObjectState : public CUndoEntry {
public:
    using CUndoEntry::CUndoEntry;
    ~CUndoObjectState() override;

    // Remembers the object as it is now.
    void Record(C3DBase* object);
    std::unique_ptr<CUndoEntry> Apply() override;
    void CollectObjects(std::vector<const C3DBase*>& out) const override;

    size_t GetCount() const { return m_saved.size(); }
    const C3DBase& GetSavedCopy(size_t i) const { return *m_saved[i].second; }

private:
    std::vector<std::pair<C3DBase*, std::unique_ptr<C3DBase>>> m_saved;
};

// Gives `target` the values of `saved` (a copy of it) through the assignment the target's
// type calls for; false when the two are not of kinds that assign.
bool AssignObjectState(C3DBase& target, const C3DBase& saved);
