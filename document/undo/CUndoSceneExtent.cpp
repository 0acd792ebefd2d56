/*
 * Swaps a held scene extent with the document's current one, so one class serves undo and redo.
 */
#include "document/undo/CUndoSceneExtent.h"

#include "document/undo/IUndoDocument.h"

CUndoSceneExtent::CUndoSceneExtent(IUndoDocument& document) : CUndoSceneExtent(document, document.GetExtent()) {}

std::unique_ptr<CUndoEntry> CUndoSceneExtent::Apply() {
    // Made before SetExtent, because its constructor reads the extent about to be replaced.
    auto opposite = std::make_unique<CUndoSceneExtent>(GetDocument());
    GetDocument().SetExtent(m_extent);
    GetDocument().RefreshView();
    return opposite;
}
