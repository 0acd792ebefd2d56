#pragma once
// Whether a left press on a tab strip is a click or the start of a drag. The press starts a
// timer of kDragDelayMs; a release before it fires is a click (it switches tabs), and the
// timer firing while the button is still down on a tab starts dragging that tab. A press
// beside every tab arms nothing; the timer firing after the release changes nothing.

class CClickOrDrag {
public:
    static constexpr int kDragDelayMs = 500;
    static constexpr int kNoTab = -1;

    enum class EOutcome {
        kNothing,  // no press was armed
        kClick,    // released before the timer: switch to the pressed tab
        kDrop,     // released while dragging: drop the pressed tab where the pointer is
    };

    // `tab` is the index of the tab under the pointer, kNoTab for none.
    void Press(int tab);
    // True when this starts a drag.
    bool TimerFired();
    EOutcome Release();
    // Escape or a lost mouse grab: forget the press and any drag.
    void Cancel() { m_state = EState::kIdle; }

    bool IsPressed() const { return m_state == EState::kPressed; }
    bool IsDragging() const { return m_state == EState::kDragging; }
    int GetTab() const { return m_tab; }

private:
    enum class EState { kIdle, kPressed, kDragging };

    EState m_state = EState::kIdle;
    int m_tab = kNoTab;
};
