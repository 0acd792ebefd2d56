#include "document/undo/CUndoBackdrop.h"

#include "document/undo/IUndoDocument.h"

std::unique_ptr<CUndoEntry> CUndoBackdropBase::Apply() {
    std::unique_ptr<CUndoEntry> opposite = MakeTwin(GetDocument().GetBackdropFileName());
    // A picture that no longer loads leaves the scene without one; the twin can still put
    // back what was shown before.
    if (m_fileName.empty())
        GetDocument().ClearBackdropPicture();
    else
        GetDocument().LoadBackdropPicture(m_fileName);
    return opposite;
}

CUndoBackdrop::CUndoBackdrop(IUndoDocument& document) : CUndoBackdropBase(document, document.GetBackdropFileName()) {}

std::unique_ptr<CUndoEntry> CUndoBackdrop::MakeTwin(std::string fileName) const {
    return std::make_unique<CRedoBackdrop>(GetDocument(), std::move(fileName));
}

std::unique_ptr<CUndoEntry> CRedoBackdrop::MakeTwin(std::string fileName) const {
    return std::make_unique<CUndoBackdrop>(GetDocument(), std::move(fileName));
}
