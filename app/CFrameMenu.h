#pragma once
// A menu of the main frame that reports which entry the pointer or the keyboard rests on,
// disabled entries included, so the hint line can explain commands that are not available
// yet. (Qt's own status tips skip disabled entries.)

#include <QMenu>

class CFrameMenu : public QMenu {
    Q_OBJECT

public:
    using QMenu::QMenu;

signals:
    // The entry now highlighted; null when none is.
    void Highlighted(QAction* action);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Highlight(QAction* action);

    QAction* m_highlighted = nullptr;
};
