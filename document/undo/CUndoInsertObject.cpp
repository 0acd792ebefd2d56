/*
 * Takes the recorded objects out of the scene, noting each one in the remove entry it returns.
 */
#include "document/undo/CUndoInsertObject.h"

#include "document/undo/CUndoRemoveObject.h"
#include "document/undo/IUndoDocument.h"

std::unique_ptr<CUndoEntry> CUndoInsertObject::Apply() {
    auto opposite = std::make_unique<CUndoRemoveObject>(GetDocument());
    for (C3DSceneObject* object : m_objects) {
        opposite->Record(object);
        GetDocument().RemoveObject(object);
    }
    // A second Apply would find nothing to remove.
    m_objects.clear();
    return opposite;
}
