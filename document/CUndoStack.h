#pragma once
// The document's undo history. An edit opens a group (BeginUndo), adds one entry per thing
// it is about to change (AddUndo), closes the group (EndUndo) and then changes the scene.
// Undo applies the newest group; the entries it gives back form the group Redo applies,
// and Redo likewise feeds Undo. A group opened inside an open group joins it, so an edit
// built from smaller edits is one step, named after its first named entry.
//
// The history is never stored in documents. It keeps at most `depth` groups (the document
// sets 10); recording anything new forgets what could be redone.
//
// Whenever groups are thrown away the stack calls its dropped callback, so the owner can
// let go of what only those groups could bring back (the scene's removed objects).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/undo/CUndoGroup.h"

class CUndoStack {
public:
    static constexpr int kDocumentDepth = 10;

    CUndoStack() = default;
    CUndoStack(const CUndoStack&) = delete;
    CUndoStack& operator=(const CUndoStack&) = delete;

    // Keeps at most n groups in each list; the oldest go.
    void SetDepth(int n);
    int GetDepth() const { return m_depth; }
    // Forgets every group of both lists, and the entries of a group being recorded.
    void Clear();

    // `nameId` names the group when it opens one (0: named after its first named entry).
    void BeginUndo(int nameId = 0);
    // Adds to the open group, which takes the name of string `nameId` when it has none yet
    // (0: no name); forgets the redo list. Outside a group the entry is a group of its own.
    void AddUndo(std::unique_ptr<CUndoEntry> entry, int nameId);
    void EndUndo();
    int GetNesting() const { return m_nesting; }
    // How many entries were ever added: an edit compares it before and after to see whether
    // it recorded anything.
    uint64_t GetRecordCount() const { return m_records; }

    // Nothing happens (false) with an empty list or while a group is being recorded.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return m_nesting == 0 && !m_undo.empty(); }
    bool CanRedo() const { return m_nesting == 0 && !m_redo.empty(); }

    size_t GetUndoCount() const { return m_undo.size(); }
    size_t GetRedoCount() const { return m_redo.size(); }
    // Group i of the list, 0 the newest; empty beyond the end.
    std::string GetUndoName(size_t i) const;
    std::string GetRedoName(size_t i) const;
    // The Edit menu's texts: "&Undo Move\tCtrl+Z" or "&Undo\tCtrl+Z" when there is none.
    std::string GetUndoMenuText() const;
    std::string GetRedoMenuText() const;

    // Every scene object some entry of either list (or of the open group) points at.
    std::vector<const C3DBase*> ReferencedObjects() const;
    void SetDroppedCallback(std::function<void()> dropped) { m_dropped = std::move(dropped); }

private:
    using GroupList = std::vector<std::unique_ptr<CUndoGroup>>;

    bool Step(GroupList& from, GroupList& to);
    void Trim(GroupList& list);
    void Dropped();

    GroupList m_undo;  // index 0: the newest group
    GroupList m_redo;  // index 0: the group undone last
    int m_depth = kDocumentDepth;
    int m_nesting = 0;
    uint64_t m_records = 0;
    std::unique_ptr<CUndoGroup> m_current;
    std::function<void()> m_dropped;
};
