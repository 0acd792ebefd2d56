/*
 * Keeps registered controls in step with their commands by asking for each command's state and
 * changing only what differs.
 */
#include "panels/CCommandPanel.h"

#include <QAbstractButton>
#include <QSignalBlocker>

#include "commands/CCmdUI.h"

void CCommandPanel::FollowCommand(QWidget* control, int id) {
    m_followed.push_back({control, id});
}

void CCommandPanel::RefreshControls() {
    for (const CFollowed& followed : m_followed) {
        // A control that no longer exists leaves an empty entry, which is skipped.
        if (!followed.control)
            continue;
        CCmdUI ui(followed.id);
        if (!Query(ui))
            return;
        if (followed.control->isEnabled() != ui.IsEnabled())
            followed.control->setEnabled(ui.IsEnabled());
        auto* button = qobject_cast<QAbstractButton*>(followed.control.data());
        if (button && button->isCheckable() && ui.GetCheck() && button->isChecked() != *ui.GetCheck()) {
            // setChecked emits toggled, which must not look like a user's click during a refresh.
            const QSignalBlocker quiet(button);
            button->setChecked(*ui.GetCheck());
        }
    }
}
