#pragma once
// A panel whose controls are commands: a control runs its command through the program's
// routing, and whenever the event loop falls idle the controls take the enabled and
// checked states the command targets answer, as menu entries and toolbar buttons do.
// Until it is attached the panel runs nothing and every followed control stays as it is.

#include <QPointer>
#include <functional>
#include <vector>

#include "toolkit/CTabWindow.h"

class CCmdUI;

class CCommandPanel : public CTabWindow {
    Q_OBJECT

public:
    using Execute = std::function<void(int id)>;
    using Update = std::function<void(CCmdUI& ui)>;

    CCommandPanel(int id, const QString& name, QWidget* parent = nullptr);

    void AttachCommands(Execute execute, Update update);
    void RunCommand(int id);
    // Brings every followed control up to date now.
    void UpdateControls();

protected:
    // The control is enabled while its command is; a checkable one is checked as the
    // command's check says.
    void FollowCommand(QWidget* control, int id);

private:
    struct CFollowed {
        QPointer<QWidget> control;
        int id;
    };
    Execute m_execute;
    Update m_update;
    std::vector<CFollowed> m_followed;
};
