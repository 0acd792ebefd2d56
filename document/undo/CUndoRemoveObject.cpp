/*
 * Puts the recorded objects back and lists those that returned in a new insert entry.
 */
#include "document/undo/CUndoRemoveObject.h"

#include "document/undo/CUndoInsertObject.h"
#include "document/undo/IUndoDocument.h"

std::unique_ptr<CUndoEntry> CUndoRemoveObject::Apply() {
    auto opposite = std::make_unique<CUndoInsertObject>(GetDocument());
    bool allBack = true;
    for (C3DSceneObject* object : m_objects) {
        if (GetDocument().InsertObject(object))
            opposite->Record(object);
        else
            allBack = false;
    }
    m_objects.clear();
    // One failure discards the whole opposite, yet objects already reinserted stay in the scene.
    if (!allBack)
        return nullptr;
    return opposite;
}
