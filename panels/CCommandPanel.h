#pragma once
// A command panel whose controls simply follow their commands: each control registered
// with FollowCommand is enabled while its command is, and a checkable one is checked as the
// command's check says. The Color, Material and Studio panels are made this way.

#include <QPointer>
#include <vector>

#include "panels/CCommandTabWindow.h"

class CCommandPanel : public CCommandTabWindow {
    Q_OBJECT

public:
    using CCommandTabWindow::CCommandTabWindow;

    void RefreshControls() override;

protected:
    void FollowCommand(QWidget* control, int id);

private:
    struct CFollowed {
        QPointer<QWidget> control;
        int id;
    };
    std::vector<CFollowed> m_followed;
};
