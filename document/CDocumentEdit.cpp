/*
 * Ties BeginEdit and EndEdit to an object's lifetime, so an edit also closes on an early return or
 * an exception.
 */
#include "document/CDocumentEdit.h"

#include "document/IEditDocument.h"

CDocumentEdit::CDocumentEdit(IEditDocument& document, int nameId, EDocumentChange change) : m_document(&document) {
    m_document->BeginEdit(nameId, change);
}

CDocumentEdit::~CDocumentEdit() {
    if (m_document)
        m_document->EndEdit();
}

CDocumentEdit::CDocumentEdit(CDocumentEdit&& other) noexcept : m_document(other.m_document) {
    // Without this, both objects would call EndEdit for one BeginEdit.
    other.m_document = nullptr;
}

void CDocumentEdit::MarkChanged() const {
    if (m_document)
        m_document->MarkEditChanged();
}

void CDocumentEdit::Also(EDocumentChange change) const {
    if (m_document)
        m_document->AddEditChange(change);
}
