#pragma once
// One edit of the document, from start to end: everything a caller changes while the
// object lives is one undo step and one "changed" notice. Opening it opens the undo group
// (the recorders' entries join it); when it goes, however the caller leaves, the group
// closes, the document is marked modified when anything was recorded (or MarkChanged was
// called for a change no undo entry covers), and the view hears once what changed. Edits
// nest: an inner one joins the outer one, and only the outermost tells the view.
//
// Callers never mark the document modified or refresh the view themselves:
//     const CDocumentEdit edit = document.Edit();
//     document.RecordObjectState(*object, UndoName::kShininess);
//     object->SetShininess(p);

#include "document/CDocumentNotice.h"

class IEditDocument;

class [[nodiscard]] CDocumentEdit {
public:
    CDocumentEdit(IEditDocument& document, int nameId, EDocumentChange change);
    ~CDocumentEdit();
    CDocumentEdit(CDocumentEdit&& other) noexcept;
    CDocumentEdit(const CDocumentEdit&) = delete;
    CDocumentEdit& operator=(const CDocumentEdit&) = delete;
    CDocumentEdit& operator=(CDocumentEdit&&) = delete;

    // A change no undo entry records (the backdrop colour, the rotation mode): the edit
    // still leaves the document modified.
    void MarkChanged() const;
    // More the view must follow than the edit was opened with.
    void Also(EDocumentChange change) const;

private:
    IEditDocument* m_document;
};
