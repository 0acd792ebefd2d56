/*
 * Keeps two lists of groups, newest first, and moves work between them. Recording fills m_current
 * while m_nesting counts the open BeginUndo calls; the outermost EndUndo puts the group at the
 * front of m_undo. Undo and Redo share Step, which applies the front group of one list and puts
 * the opposite group it yields at the front of the other.
 */
#include "document/CUndoStack.h"

#include <algorithm>

#include "resources/strings/FrameStringIds.h"
#include "resources/strings/StringTable.h"

namespace {
std::string NameAt(const std::vector<std::unique_ptr<CUndoGroup>>& list, size_t i) {
    return i < list.size() ? list[i]->GetName() : std::string();
}

std::string MenuText(bool enabled, const std::string& name, int namedId, int plainId) {
    return enabled ? StringTable::Format(namedId, {name}) : std::string(StringTable::Load(plainId));
}
}  // namespace

void CUndoStack::SetDepth(int n) {
    // A negative depth becomes 0, which empties both lists and makes EndUndo drop each new group
    // at once.
    m_depth = std::max(n, 0);
    const size_t before = m_undo.size() + m_redo.size();
    Trim(m_undo);
    Trim(m_redo);
    if (m_undo.size() + m_redo.size() != before)
        Dropped();
}

void CUndoStack::Clear() {
    const bool any = !m_undo.empty() || !m_redo.empty() || (m_current && !m_current->IsEmpty());
    m_undo.clear();
    m_redo.clear();
    // A group still being recorded stays open (its EndUndo comes), but what it recorded
    // belongs to the contents being cleared.
    if (m_current)
        m_current = std::make_unique<CUndoGroup>();
    if (any)
        Dropped();
}

void CUndoStack::BeginUndo(int nameId) {
    if (m_nesting == 0) {
        m_current = std::make_unique<CUndoGroup>();
        if (nameId != 0)
            m_current->SetName(StringTable::Load(nameId));
    }
    ++m_nesting;
}

void CUndoStack::AddUndo(std::unique_ptr<CUndoEntry> entry, int nameId) {
    if (!entry)
        return;
    // Opening a group raises the nesting to 1, so the inner call takes the normal path below and
    // the entry is counted once.
    if (m_nesting == 0) {
        BeginUndo();
        AddUndo(std::move(entry), nameId);
        EndUndo();
        return;
    }
    m_current->AddEntry(std::move(entry));
    ++m_records;
    if (m_current->GetName().empty() && nameId != 0)
        m_current->SetName(StringTable::Load(nameId));
    // Redo is forgotten with the first entry, not when the group closes; later entries find the
    // list empty and do not call back again.
    if (!m_redo.empty()) {
        m_redo.clear();
        Dropped();
    }
}

void CUndoStack::EndUndo() {
    if (m_nesting == 0)
        return;
    if (--m_nesting > 0)
        return;
    std::unique_ptr<CUndoGroup> group = std::move(m_current);
    // A group that recorded nothing leaves no undo step and does not touch the lists.
    if (!group || group->IsEmpty())
        return;
    m_undo.insert(m_undo.begin(), std::move(group));
    // At depth 10 the eleventh group pushes out the one at the end, the oldest.
    if (m_undo.size() > size_t(m_depth)) {
        Trim(m_undo);
        Dropped();
    }
}

bool CUndoStack::Undo() {
    return Step(m_undo, m_redo);
}

bool CUndoStack::Redo() {
    return Step(m_redo, m_undo);
}

bool CUndoStack::Step(GroupList& from, GroupList& to) {
    // Refused while recording, since applying a group then would change the scene underneath the
    // entries being collected.
    if (m_nesting != 0 || from.empty())
        return false;
    std::unique_ptr<CUndoGroup> group = std::move(from.front());
    from.erase(from.begin());
    bool complete = true;
    std::unique_ptr<CUndoGroup> opposite = group->ApplyAll(complete);
    group.reset();
    to.insert(to.begin(), std::move(opposite));
    // The opposite history no longer matches the scene past an entry that could not be
    // reversed.
    if (!complete)
        to.clear();
    Trim(to);
    // Called after every step, even when nothing was trimmed, because the applied group itself is
    // gone.
    Dropped();
    return true;
}

void CUndoStack::Trim(GroupList& list) {
    if (list.size() > size_t(m_depth))
        list.resize(size_t(m_depth));
}

void CUndoStack::Dropped() {
    if (m_dropped)
        m_dropped();
}

std::string CUndoStack::GetUndoName(size_t i) const {
    return NameAt(m_undo, i);
}

std::string CUndoStack::GetRedoName(size_t i) const {
    return NameAt(m_redo, i);
}

std::string CUndoStack::GetUndoMenuText() const {
    return MenuText(CanUndo(), GetUndoName(0), FrameString::kUndoNamed, FrameString::kUndoPlain);
}

std::string CUndoStack::GetRedoMenuText() const {
    return MenuText(CanRedo(), GetRedoName(0), FrameString::kRedoNamed, FrameString::kRedoPlain);
}

std::vector<const C3DBase*> CUndoStack::ReferencedObjects() const {
    std::vector<const C3DBase*> objects;
    for (const GroupList* list : {&m_undo, &m_redo})
        for (const std::unique_ptr<CUndoGroup>& group : *list)
            group->CollectObjects(objects);
    // AddUndo can trigger the dropped callback in mid-recording; including the open group lets the
    // owner still see the objects it needs.
    if (m_current)
        m_current->CollectObjects(objects);
    return objects;
}
