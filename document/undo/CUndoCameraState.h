#pragma once
// Undoes a change to the camera (lens, scene move, camera distance): the camera is held
// with a copy made when it was recorded; applying gives it the copy's values and rewrites
// its node, and puts back the scene's zoom steps of that moment (else the limits of Scene
// Distance stay shifted after an undo).

#include <memory>
#include <utility>
#include <vector>

#include "document/undo/CUndoEntry.h"

class C3DCamera;

class CUndoCameraState : public CUndoEntry {
public:
    using CUndoEntry::CUndoEntry;
    ~CUndoCameraState() override;

    void Record(C3DCamera* camera);
    std::unique_ptr<CUndoEntry> Apply() override;

    size_t GetCount() const { return m_saved.size(); }
    const C3DCamera& GetSavedCopy(size_t i) const { return *m_saved[i].second; }

private:
    std::vector<std::pair<C3DCamera*, std::unique_ptr<C3DCamera>>> m_saved;
    // The document's zoom steps when the first camera was recorded (-1: none recorded).
    int m_zoomSteps = -1;
};
