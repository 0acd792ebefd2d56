#pragma once
// Undoes a change of the document's scene extent (scene setup, scale to frame).

#include "document/CSceneExtent.h"
#include "document/undo/CUndoEntry.h"

class CUndoSceneExtent : public CUndoEntry {
public:
    // Remembers the document's current extent.
    explicit CUndoSceneExtent(IUndoDocument& document);
    CUndoSceneExtent(IUndoDocument& document, const CSceneExtent& extent) : CUndoEntry(document), m_extent(extent) {}

    std::unique_ptr<CUndoEntry> Apply() override;
    const CSceneExtent& GetExtent() const { return m_extent; }

private:
    CSceneExtent m_extent;
};
