#pragma once
// A panel whose controls are commands: each control sends its command (its control id)
// the way menus and buttons do, and shows the enabled and checked state the command's
// enabling query answers, asked whenever the event loop falls idle while the panel is
// shown and after every command it sends. The Text and Bevel panels are made this way.

#include <functional>

#include "toolkit/CTabWindow.h"

class CCmdUI;
class QLabel;

class CCommandTabWindow : public CTabWindow {
    Q_OBJECT

public:
    CCommandTabWindow(int id, const QString& name, QWidget* parent = nullptr);

    // `execute` runs a command (the frame's command actions, or the router in tests);
    // `update` answers an enabling query. Without them the controls send nothing.
    void Attach(std::function<void(int id)> execute, std::function<void(CCmdUI& ui)> update);

    // Asks the enabling query of every control and shows the answers.
    virtual void RefreshControls() = 0;

protected:
    void Send(int id);
    // Whether commands go through the routing (Attach was given an execute function).
    bool IsAttached() const { return bool(m_execute); }
    // The answer to the enabling query of one control; false without an update function.
    bool Query(CCmdUI& ui) const;
    // A label with its id, text and (empty) prompt, named by its text.
    QLabel* MakeLabel(int id, int textId, const QRect& rect);

private:
    std::function<void(int)> m_execute;
    std::function<void(CCmdUI&)> m_update;
};
