/*
 * One flag says a movement is kept, the other that a delivery is on its way, so after an early
 * Flush the delivery finds nothing to do or takes a newer movement.
 */
#include "view/tools/CQueuedMove.h"

#include <QMetaObject>

CQueuedMove::CQueuedMove(Handler handler) : m_handler(std::move(handler)) {}

void CQueuedMove::Post(unsigned flags, int x, int y) {
    m_flags = flags;
    m_x = x;
    m_y = y;
    m_pending = true;
    if (m_posted)
        return;
    m_posted = true;
    QMetaObject::invokeMethod(
        &m_context,
        [this] {
            m_posted = false;
            Flush();
        },
        Qt::QueuedConnection);
}

void CQueuedMove::Flush() {
    if (!m_pending)
        return;
    // Cleared before the call, so a movement the handler itself posts is not lost.
    m_pending = false;
    m_handler(m_flags, m_x, m_y);
}
