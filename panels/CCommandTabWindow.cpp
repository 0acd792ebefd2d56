/*
 * Joins a panel's controls to commands through two callbacks: one runs a command id, the other
 * answers its state. RefreshControls runs after Attach, after each Send and, while the panel is
 * visible, each time the event loop is about to wait.
 */
#include "panels/CCommandTabWindow.h"

#include <QAbstractEventDispatcher>
#include <QLabel>

#include "commands/CCmdUI.h"
#include "resources/strings/StringTable.h"
#include "toolkit/CTPHint.h"

CCommandTabWindow::CCommandTabWindow(int id, const QString& name, QWidget* parent) : CTabWindow(id, name, parent) {
    // What the controls may do changes with the selection and the document: idle time brings
    // them up to date, as it does the toolbar.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // A hidden panel costs nothing at idle; it catches up at the first idle moment after
            // it is shown.
            if (isVisible())
                RefreshControls();
        });
}

void CCommandTabWindow::Attach(std::function<void(int)> execute, std::function<void(CCmdUI&)> update) {
    m_execute = std::move(execute);
    m_update = std::move(update);
    RefreshControls();
}

void CCommandTabWindow::Send(int id) {
    if (m_execute)
        m_execute(id);
    // Done even when nothing was run, as a checkable control may have toggled itself on the click.
    RefreshControls();
}

bool CCommandTabWindow::Query(CCmdUI& ui) const {
    // False leaves `ui` untouched, so a caller can tell no answer from a disabled command.
    if (!m_update)
        return false;
    m_update(ui);
    return true;
}

QLabel* CCommandTabWindow::MakeLabel(int id, int textId, const QRect& rect) {
    auto* label = new QLabel(QString::fromUtf8(StringTable::Load(textId)), this);
    label->setObjectName(QString::number(id));
    label->setGeometry(rect);
    CTPHint::Attach(*label, id);
    label->setAccessibleName(label->text());
    return label;
}
