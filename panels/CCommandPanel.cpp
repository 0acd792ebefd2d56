#include "panels/CCommandPanel.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QSignalBlocker>

#include "commands/CCmdUI.h"

CCommandPanel::CCommandPanel(int id, const QString& name, QWidget* parent) : CTabWindow(id, name, parent) {
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (isVisible())
                UpdateControls();
        });
}

void CCommandPanel::AttachCommands(Execute execute, Update update) {
    m_execute = std::move(execute);
    m_update = std::move(update);
    UpdateControls();
}

void CCommandPanel::RunCommand(int id) {
    if (m_execute)
        m_execute(id);
    UpdateControls();
}

void CCommandPanel::FollowCommand(QWidget* control, int id) {
    m_followed.push_back({control, id});
}

void CCommandPanel::UpdateControls() {
    if (!m_update)
        return;
    for (const CFollowed& followed : m_followed) {
        if (!followed.control)
            continue;
        CCmdUI ui(followed.id);
        m_update(ui);
        if (followed.control->isEnabled() != ui.IsEnabled())
            followed.control->setEnabled(ui.IsEnabled());
        auto* button = qobject_cast<QAbstractButton*>(followed.control.data());
        if (button && button->isCheckable() && ui.GetCheck() && button->isChecked() != *ui.GetCheck()) {
            const QSignalBlocker quiet(button);
            button->setChecked(*ui.GetCheck());
        }
    }
}
