/*
 * Moves one press through idle, pressed and dragging: Press arms it, TimerFired promotes it, and
 * Release turns the state reached into an outcome.
 */
#include "toolkit/CClickOrDrag.h"

void CClickOrDrag::Press(int tab) {
    m_tab = tab;
    m_state = tab == kNoTab ? EState::kIdle : EState::kPressed;
}

bool CClickOrDrag::TimerFired() {
    if (m_state != EState::kPressed)
        return false;
    m_state = EState::kDragging;
    return true;
}

CClickOrDrag::EOutcome CClickOrDrag::Release() {
    // Kept before the reset, so a second Release yields kNothing.
    const EState state = m_state;
    m_state = EState::kIdle;
    switch (state) {
    case EState::kPressed:
        return EOutcome::kClick;
    case EState::kDragging:
        return EOutcome::kDrop;
    case EState::kIdle:
        break;
    }
    return EOutcome::kNothing;
}
