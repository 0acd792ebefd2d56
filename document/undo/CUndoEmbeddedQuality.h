#pragma once
// Undoes a change of the quality the embedded picture is rendered at (resolution and
// anti-aliasing, the render-quality command).

#include "document/undo/CUndoEntry.h"

class CUndoEmbeddedQuality : public CUndoEntry {
public:
    // Remembers the document's current pair.
    explicit CUndoEmbeddedQuality(IUndoDocument& document);
    CUndoEmbeddedQuality(IUndoDocument& document, int resolution, int antiAlias)
        : CUndoEntry(document), m_resolution(resolution), m_antiAlias(antiAlias) {}

    std::unique_ptr<CUndoEntry> Apply() override;
    int GetResolution() const { return m_resolution; }
    int GetAntiAlias() const { return m_antiAlias; }

private:
    int m_resolution;
    int m_antiAlias;
};
