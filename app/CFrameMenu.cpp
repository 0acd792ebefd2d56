/*
 * Reports changes of the highlighted entry. Each handler lets QMenu act first and then passes the
 * resulting entry to Highlight(), which drops repeats.
 */
#include "app/CFrameMenu.h"

#include <QMouseEvent>

void CFrameMenu::mouseMoveEvent(QMouseEvent* event) {
    QMenu::mouseMoveEvent(event);
    QAction* action = actionAt(event->pos());
    Highlight(action && !action->isSeparator() ? action : nullptr);
}

void CFrameMenu::keyPressEvent(QKeyEvent* event) {
    QMenu::keyPressEvent(event);
    // The key may have closed the menu; reporting then would undo the reset in hideEvent().
    if (isVisible())
        Highlight(activeAction());
}

void CFrameMenu::leaveEvent(QEvent* event) {
    QMenu::leaveEvent(event);
    // An open submenu keeps its entry highlighted.
    Highlight(activeAction() && activeAction()->menu() ? activeAction() : nullptr);
}

void CFrameMenu::hideEvent(QHideEvent* event) {
    QMenu::hideEvent(event);
    // Forgotten without a signal, so the same entry is reported again when the menu reopens.
    m_highlighted = nullptr;
}

void CFrameMenu::Highlight(QAction* action) {
    if (action == m_highlighted)
        return;
    m_highlighted = action;
    emit Highlighted(action);
}
