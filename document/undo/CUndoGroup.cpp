/*
 * Applies a group's entries front to back while building the group that reverses them.
 */
#include "document/undo/CUndoGroup.h"

void CUndoGroup::AddEntry(std::unique_ptr<CUndoEntry> entry) {
    if (entry)
        m_entries.insert(m_entries.begin(), std::move(entry));
}

std::unique_ptr<CUndoGroup> CUndoGroup::ApplyAll(bool& complete) {
    complete = true;
    auto opposite = std::make_unique<CUndoGroup>(m_name);
    // Front insertion flips the order: applying C, B, A leaves the opposite as A', B', C', so redo
    // starts with A'.
    for (const std::unique_ptr<CUndoEntry>& entry : m_entries) {
        std::unique_ptr<CUndoEntry> reverse = entry->Apply();
        // A missing opposite doesn't stop the loop; later entries still apply.
        if (reverse)
            opposite->AddEntry(std::move(reverse));
        else
            complete = false;
    }
    return opposite;
}

void CUndoGroup::CollectObjects(std::vector<const C3DBase*>& out) const {
    for (const std::unique_ptr<CUndoEntry>& entry : m_entries)
        entry->CollectObjects(out);
}
