/*
 * Gives a panel its identifier and name, and finds its strip through its parent.
 */
#include "toolkit/CTabWindow.h"

#include <algorithm>

#include "toolkit/CTabStrip.h"

CTabWindow::CTabWindow(int id, const QString& name, QWidget* parent) : QWidget(parent), m_id(id), m_name(name) {
    setObjectName(QString::number(id));
    setAccessibleName(name);
}

bool CTabWindow::HasSibling(int id) const {
    return std::find(m_siblings.begin(), m_siblings.end(), id) != m_siblings.end();
}

CTabStrip* CTabWindow::GetStrip() const {
    // Null without a parent, or when the parent is another widget.
    return qobject_cast<CTabStrip*>(parentWidget());
}
