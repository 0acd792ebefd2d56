#pragma once
// One step of undo history: it remembers what an edit is about to change and can put it
// back. Restoring is also how redo works: Apply puts the remembered state back and returns
// the entry that would restore the state it just replaced, so undoing a group builds the
// group that redoes it, and the other way round.
//
// Entries hold plain pointers to the scene's objects, lights and camera and never own them:
// the scene keeps removed objects for undo and lets one go only when no entry points at it
// any more (CollectObjects), and the document clears the history before the scene is reset
// or replaced (new, open, close). What an entry owns are its own saved copies.

#include <memory>
#include <vector>

class C3DBase;
class IUndoDocument;

class CUndoEntry {
public:
    explicit CUndoEntry(IUndoDocument& document) : m_document(&document) {}
    virtual ~CUndoEntry() = default;
    CUndoEntry(const CUndoEntry&) = delete;
    CUndoEntry& operator=(const CUndoEntry&) = delete;

    // Restores what was recorded and returns the entry that restores the state just
    // replaced; null when that entry cannot be made, which makes the opposite history
    // unusable (the stack then clears it).
    virtual std::unique_ptr<CUndoEntry> Apply() = 0;

    // Adds every scene object the entry points at (so the document knows which objects
    // kept for undo can still come back).
    virtual void CollectObjects(std::vector<const C3DBase*>& out) const { (void)out; }

    IUndoDocument& GetDocument() const { return *m_document; }

private:
    IUndoDocument* m_document;
};
