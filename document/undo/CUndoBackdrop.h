#pragma once
// Undoes a change of the backdrop picture by the file it was loaded from. Two twin kinds
// produce each other, one for each direction of the history; they behave alike. Applying
// one remembers the current file in its twin, then loads the held file as the backdrop
// (with the wait cursor), or drops the backdrop picture when the held name is empty.

#include <string>

#include "document/undo/CUndoEntry.h"

class CUndoBackdropBase : public CUndoEntry {
public:
    CUndoBackdropBase(IUndoDocument& document, std::string fileName)
        : CUndoEntry(document), m_fileName(std::move(fileName)) {}

    std::unique_ptr<CUndoEntry> Apply() override;
    const std::string& GetFileName() const { return m_fileName; }

protected:
    virtual std::unique_ptr<CUndoEntry> MakeTwin(std::string fileName) const = 0;

private:
    std::string m_fileName;
};

class CUndoBackdrop final : public CUndoBackdropBase {
public:
    using CUndoBackdropBase::CUndoBackdropBase;
    // Remembers the document's current backdrop file.
    explicit CUndoBackdrop(IUndoDocument& document);

private:
    std::unique_ptr<CUndoEntry> MakeTwin(std::string fileName) const override;
};

class CRedoBackdrop final : public CUndoBackdropBase {
public:
    using CUndoBackdropBase::CUndoBackdropBase;

private:
    std::unique_ptr<CUndoEntry> MakeTwin(std::string fileName) const override;
};
