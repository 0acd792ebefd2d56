/*
 * Lays out nine tool buttons in one radio group and keeps that group in step with the view's tool
 * command target. A click goes out through OnButton, to the execute callback if there is one and
 * otherwise straight to the target. The checked button comes back by three ways: the hook set in
 * Attach, the refresh at idle time and the refresh after a click. Until Attach is called, Move
 * shows down and a click sends no command.
 */
#include "panels/CToolsTabWindow.h"

#include <QAbstractEventDispatcher>

#include "panels/PanelIds.h"
#include "panels/ToolPictures.h"
#include "resources/strings/StringTable.h"
#include "toolkit/CTPBitmapButton.h"
#include "toolkit/CTPHint.h"
#include "view/COrviaView.h"
#include "view/tools/CToolCT.h"
#include "view/tools/ToolIds.h"

namespace {

// Left edges of the three columns and tops of the three rows.
constexpr int kColumns[3] = {3, 48, 93};
constexpr int kRows[3] = {5, 45, 85};

}  // namespace

CToolsTabWindow::CToolsTabWindow(QWidget* parent)
    : CTabWindow(PanelId::kTools, QString::fromUtf8(StringTable::Load(PanelString::kToolsName)), parent) {
    const int(&commands)[9] = CToolCT::PanelCommands();
    for (int i = 0; i < 9; ++i) {
        const int id = commands[i];
        auto* button = new CTPBitmapButton(id, ToolPictures::Picture(id), QSize(kButtonWidth, kButtonHeight), this);
        // The grid fills row by row: i = 5 gives column 2 and row 1, so that button sits at (93,
        // 45).
        button->move(kColumns[i % 3], kRows[i / 3]);
        CTPHint::Attach(*button, id);
        m_group.AddButton(button, id);
    }
    m_group.SetChecked(ToolCommandId::kMove);
    SetNeededSize(QSize(kColumns[2] + kButtonWidth + 3, kRows[2] + kButtonHeight + 5));
    connect(&m_group, &QButtonGroup::idClicked, this, &CToolsTabWindow::OnButton);
    // The tool can change without a click here; idle time brings the buttons up to date,
    // as it does the toolbar's.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (isVisible())
                RefreshButtons();
        });
}

CToolsTabWindow::~CToolsTabWindow() {
    // m_view is a QPointer, so it is null here if the view was deleted first and there is no hook
    // left to clear.
    if (m_view)
        m_view->GetToolCommands().SetButtonHook(nullptr);
}

void CToolsTabWindow::Attach(COrviaView* view, std::function<void(int)> execute) {
    m_view = view;
    m_execute = std::move(execute);
    if (!m_view)
        return;
    // The target keeps the hook, so it captures a guarded pointer that turns null with the panel.
    QPointer<CToolsTabWindow> self = this;
    m_view->GetToolCommands().SetButtonHook([self](int commandId) {
        if (self)
            self->m_group.SetChecked(commandId);
    });
    RefreshButtons();
}

CTPBitmapButton* CToolsTabWindow::GetButton(int commandId) const {
    return static_cast<CTPBitmapButton*>(m_group.button(commandId));
}

void CToolsTabWindow::RefreshButtons() {
    if (m_view)
        m_group.SetChecked(m_view->GetToolCommands().GetCheckedCommand());
}

void CToolsTabWindow::OnButton(int commandId) {
    if (m_execute)
        m_execute(commandId);
    else if (m_view)
        m_view->GetToolCommands().OnCommand(commandId);
    // The clicked button goes down by itself; asking the target again corrects the group if the
    // command left another tool in use.
    RefreshButtons();
}
