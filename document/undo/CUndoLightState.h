#pragma once
// Undoes a change to lights (floodlight level, spotlight colour, intensity, placement):
// each light is held with a copy made when it was recorded. Applying gives every light the
// values of its copy (floodlight or spotlight assignment), then lets the spotlight handle
// show the lights again when spotlight mode is on.

#include <memory>
#include <utility>
#include <vector>

#include "document/undo/CUndoEntry.h"

class C3DLight;

class CUndoLightState : public CUndoEntry {
public:
    using CUndoEntry::CUndoEntry;
    ~CUndoLightState() override;

    void Record(C3DLight* light);
    std::unique_ptr<CUndoEntry> Apply() override;

    size_t GetCount() const { return m_saved.size(); }
    const C3DLight& GetSavedCopy(size_t i) const { return *m_saved[i].second; }

private:
    std::vector<std::pair<C3DLight*, std::unique_ptr<C3DLight>>> m_saved;
};
