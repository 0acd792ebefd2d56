#pragma once
// The Tools panel: the nine tool commands as a 3 x 3 group of picture buttons of which
// exactly one is down. A button sends its command; the button that shows down follows the
// Tools command target (the view's tool), so a tool chosen any other way (the keyboard, the
// toolbar's Render Preview, another panel) shows here too. Each button carries its
// command's prompt: the tooltip names it, the hint goes to the hint line.

#include <QPointer>
#include <functional>

#include "toolkit/CTPRadioGroup.h"
#include "toolkit/CTabWindow.h"

class COrviaView;
class CTPBitmapButton;

class CToolsTabWindow : public CTabWindow {
    Q_OBJECT

public:
    static constexpr int kButtonWidth = 45;
    static constexpr int kButtonHeight = 40;

    explicit CToolsTabWindow(QWidget* parent = nullptr);
    ~CToolsTabWindow() override;

    // The view whose Tools command target the buttons drive. `execute` runs a command the
    // way menus and buttons do (the frame's command actions); without it the buttons ask
    // the Tools target directly.
    void Attach(COrviaView* view, std::function<void(int commandId)> execute = nullptr);

    CTPBitmapButton* GetButton(int commandId) const;
    // Puts down the button of the command the Tools target reports.
    void RefreshButtons();

private:
    void OnButton(int commandId);

    CTPRadioGroup m_group;
    QPointer<COrviaView> m_view;
    std::function<void(int)> m_execute;
};
