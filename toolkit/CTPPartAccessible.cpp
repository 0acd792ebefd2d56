/*
 * Answers for parts that have no widget by asking their control, and makes their interfaces on
 * demand. The control is held by a QPointer, so once it is gone a part answers with null, an empty
 * rectangle or the invalid state.
 */
#include "toolkit/CTPPartAccessible.h"

#include <QWindow>

QWindow* CTPPartAccessible::window() const {
    return m_control ? m_control->window()->windowHandle() : nullptr;
}

QAccessibleInterface* CTPPartAccessible::parent() const {
    return m_control ? QAccessible::queryAccessibleInterface(m_control.data()) : nullptr;
}

QRect CTPPartAccessible::rect() const {
    if (!isValid())
        return QRect();
    const QRect local = PartRect();
    return QRect(m_control->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State CTPSelectablePart::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.selectable = true;
    s.selected = IsPartSelected();
    s.invisible = IsPartHidden();
    return s;
}

// Qt's cache owns the registered interfaces, so they are deleted through their ids.
CTPPartCache::~CTPPartCache() {
    for (QAccessible::Id id : m_ids)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* CTPPartCache::Get(int index) {
    if (index < 0)
        return nullptr;
    // Makes the missing parts up to the index, so that a part's place in the list is its index:
    // Get(2) on an empty cache makes 0, 1 and 2.
    while (int(m_ids.size()) <= index)
        m_ids.push_back(QAccessible::registerAccessibleInterface(m_maker(int(m_ids.size()))));
    return QAccessible::accessibleInterface(m_ids[size_t(index)]);
}

int CTPPartCache::IndexOf(const QAccessibleInterface* part) const {
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (QAccessible::accessibleInterface(m_ids[i]) == part)
            return int(i);
    return -1;
}
