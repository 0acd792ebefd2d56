/*
 * Swaps the document's embedded resolution and anti-aliasing for a remembered pair, returning an
 * entry that holds the replaced one.
 */
#include "document/undo/CUndoEmbeddedQuality.h"

#include "document/undo/IUndoDocument.h"

CUndoEmbeddedQuality::CUndoEmbeddedQuality(IUndoDocument& document)
    : CUndoEmbeddedQuality(document, document.GetEmbeddedResolution(), document.GetEmbeddedAntiAlias()) {}

std::unique_ptr<CUndoEntry> CUndoEmbeddedQuality::Apply() {
    // Must come before the setters, since this constructor reads the document's current values.
    auto opposite = std::make_unique<CUndoEmbeddedQuality>(GetDocument());
    GetDocument().SetEmbeddedAntiAlias(m_antiAlias);
    GetDocument().SetEmbeddedResolution(m_resolution);
    return opposite;
}
