#pragma once
// Coalescing of drag movements. A tool whose redraw can fall behind the pointer hands each
// drag movement to this instead of processing it at once: the movement is kept, and one
// delivery is posted to the event loop. Movements that arrive before the delivery runs
// only replace the kept one, so when redraws are slow the tool processes the latest
// position once instead of every position the pointer passed on the way.
//
// The tool delivers a kept movement itself (Flush) before a press, release or Shift, so
// events still reach it in their order; Escape drops it.

#include <QObject>
#include <functional>

class CQueuedMove {
public:
    using Handler = std::function<void(unsigned flags, int x, int y)>;

    explicit CQueuedMove(Handler handler);
    CQueuedMove(const CQueuedMove&) = delete;
    CQueuedMove& operator=(const CQueuedMove&) = delete;

    // Keeps the movement (replacing one kept already) and makes sure a delivery is posted.
    void Post(unsigned flags, int x, int y);
    // Hands a kept movement to the handler now.
    void Flush();
    // Forgets a kept movement.
    void Drop() { m_pending = false; }
    bool IsPending() const { return m_pending; }

private:
    Handler m_handler;
    // The posted delivery goes with this object when the tool goes.
    QObject m_context;
    bool m_pending = false;
    bool m_posted = false;
    unsigned m_flags = 0;
    int m_x = 0;
    int m_y = 0;
};
