#pragma once
// The user interface's side of command routing: one QAction per command id, shared by the
// menu entry and the toolbar button, and the keyboard accelerators. Triggering either runs
// the command through the router. Enabling queries keep what is shown current: a menu's
// entries when it is about to open, the toolbar's buttons after every command and whenever
// the event loop falls idle.

#include <QObject>
#include <QPointer>
#include <map>
#include <vector>

class CCmdUI;
class CCommandRouter;
class QAction;
class QKeySequence;
class QMenu;
class QShortcut;
class QWidget;

class CCommandActions : public QObject {
    Q_OBJECT

public:
    CCommandActions(CCommandRouter& router, QObject* parent = nullptr);
    ~CCommandActions() override;

    // The action of a command, made on first use; its objectName is the id.
    QAction* Action(int id);
    QAction* Find(int id) const;
    static int IdOf(const QAction* action);

    // Keeps the menu's entries current whenever it opens.
    void WatchMenu(QMenu* menu);
    // The actions whose buttons must stay current without a menu opening.
    void AddIdleAction(QAction* action);
    // A key that runs the command while `window` is active.
    QShortcut* AddAccelerator(QWidget* window, const QKeySequence& keys, int id);

    // Runs the command when it is enabled, then refreshes the idle actions.
    bool Execute(int id);

    void UpdateAction(QAction* action);
    void UpdateMenu(QMenu* menu);
    void UpdateIdleActions();

signals:
    void CommandExecuted(int id);

private:
    void ApplyUpdate(QAction* action, const CCmdUI& ui);
    void OnAboutToBlock();

    CCommandRouter& m_router;
    std::map<int, QAction*> m_actions;
    std::vector<QPointer<QAction>> m_idleActions;
    bool m_updating = false;
};
