/*
 * Collects object pointers in recording order for the derived entries' Apply loops.
 */
#include "document/undo/CUndoObjectList.h"

#include "scene/C3DSceneObject.h"

void CUndoObjectList::Record(C3DSceneObject* object) {
    // Null is dropped here because those loops don't check.
    if (object)
        m_objects.push_back(object);
}

void CUndoObjectList::CollectObjects(std::vector<const C3DBase*>& out) const {
    out.insert(out.end(), m_objects.begin(), m_objects.end());
}
