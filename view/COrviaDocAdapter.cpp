/*
 * Passes each call on to a COrviaDoc held by reference, converting only the extent between the two
 * size types; the document must outlive the adapter.
 */
#include "view/COrviaDocAdapter.h"

#include <memory>

#include "document/COrviaDoc.h"
#include "document/undo/CUndoSceneExtent.h"
#include "document/undo/UndoNames.h"

C3DScene& COrviaDocAdapter::GetScene() {
    return m_document.GetScene();
}

C3DSceneRenderer& COrviaDocAdapter::GetRenderer() {
    return m_document.GetRenderer();
}

CViewSize COrviaDocAdapter::GetSceneExtent() const {
    const CSceneExtent extent = m_document.GetExtent();
    // Filled by position, so the order must stay width, then height.
    return {extent.width, extent.height};
}

void COrviaDocAdapter::ChangeSceneExtent(CViewSize extent) {
    m_document.ChangeExtent({extent.width, extent.height});
}

void COrviaDocAdapter::DeleteSelection() {
    m_document.DeleteSelection();
}

void COrviaDocAdapter::Refresh() {
    m_document.Refresh();
}

void COrviaDocAdapter::LinkView(IDocumentView* view) {
    m_document.SetView(view);
}
