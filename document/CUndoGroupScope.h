#pragma once
// One undo step made of several entries: the scope opens a group on the document's history
// and closes it when it goes, however the edit leaves (an early return, an exception). The
// entries recorded while it is open, through the document's recorders, undo together.
// Scopes nest; an inner one joins the outer group (CUndoStack).

#include "document/CUndoStack.h"

class [[nodiscard]] CUndoGroupScope {
public:
    explicit CUndoGroupScope(CUndoStack& stack) : m_stack(&stack) { m_stack->BeginUndo(); }
    ~CUndoGroupScope() {
        if (m_stack)
            m_stack->EndUndo();
    }
    CUndoGroupScope(CUndoGroupScope&& other) noexcept : m_stack(other.m_stack) { other.m_stack = nullptr; }
    CUndoGroupScope(const CUndoGroupScope&) = delete;
    CUndoGroupScope& operator=(const CUndoGroupScope&) = delete;
    CUndoGroupScope& operator=(CUndoGroupScope&&) = delete;

private:
    CUndoStack* m_stack;
};
