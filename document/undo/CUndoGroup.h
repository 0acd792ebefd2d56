#pragma once
// The entries of one user operation, undone and redone together under one name. Entries are
// kept newest first (index 0 is the entry added last), which is the order they are applied
// in: a group is undone in the reverse order of recording.

#include <memory>
#include <string>
#include <vector>

#include "document/undo/CUndoEntry.h"

class CUndoGroup {
public:
    CUndoGroup() = default;
    explicit CUndoGroup(std::string name) : m_name(std::move(name)) {}

    // Inserts at index 0.
    void AddEntry(std::unique_ptr<CUndoEntry> entry);
    size_t GetEntryCount() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.empty(); }
    CUndoEntry& GetEntry(size_t index) const { return *m_entries[index]; }

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

    // Applies every entry from index 0 on and returns the group of their opposite entries,
    // under the same name; `complete` is false when an entry could make no opposite.
    std::unique_ptr<CUndoGroup> ApplyAll(bool& complete);

    void CollectObjects(std::vector<const C3DBase*>& out) const;

private:
    std::vector<std::unique_ptr<CUndoEntry>> m_entries;
    std::string m_name;
};
