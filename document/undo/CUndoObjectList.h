#pragma once
// The shared part of the insert and remove entries: the objects an edit put into the scene
// or took out of it. The objects stay the scene's; the entry only points at them.

#include <vector>

#include "document/undo/CUndoEntry.h"

class C3DSceneObject;

class CUndoObjectList : public CUndoEntry {
public:
    using CUndoEntry::CUndoEntry;

    void Record(C3DSceneObject* object);
    const std::vector<C3DSceneObject*>& GetObjects() const { return m_objects; }
    void CollectObjects(std::vector<const C3DBase*>& out) const override;

protected:
    std::vector<C3DSceneObject*> m_objects;
};
