/*
 * Ties actions, shortcuts and menus to command ids and runs what they trigger through the router.
 * An action carries its id as a property, from which an update learns which command to ask about;
 * the router fills in a CCmdUI and ApplyUpdate copies it to the action. Idle actions are refreshed
 * after Execute and whenever the event loop is about to wait.
 */
#include "app/CCommandActions.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QVariant>

#include "commands/CCmdUI.h"
#include "commands/CCommandRouter.h"

namespace {

constexpr char kIdProperty[] = "orviaCommandId";

}  // namespace

CCommandActions::CCommandActions(CCommandRouter& router, QObject* parent) : QObject(parent), m_router(router) {
    // The dispatcher of this object's thread must exist by now, so the application object has to
    // be made first. Without it the idle refresh is not connected.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CCommandActions::OnAboutToBlock);
}

CCommandActions::~CCommandActions() = default;

QAction* CCommandActions::Action(int id) {
    if (QAction* existing = Find(id))
        return existing;
    // The action is a child of this object, and the map keeps a plain pointer to it, so other code
    // must not delete it.
    auto* action = new QAction(this);
    action->setObjectName(QString::number(id));
    action->setProperty(kIdProperty, id);
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    m_actions.emplace(id, action);
    return action;
}

QAction* CCommandActions::Find(int id) const {
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

int CCommandActions::IdOf(const QAction* action) {
    const QVariant id = action ? action->property(kIdProperty) : QVariant();
    // Zero means no command: a null action, or one that lacks the property. UpdateAction leaves
    // such an action alone.
    return id.isValid() ? id.toInt() : 0;
}

void CCommandActions::WatchMenu(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
}

void CCommandActions::AddIdleAction(QAction* action) {
    m_idleActions.emplace_back(action);
}

QShortcut* CCommandActions::AddAccelerator(QWidget* window, const QKeySequence& keys, int id) {
    auto* shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setObjectName(keys.toString(QKeySequence::PortableText));
    connect(shortcut, &QShortcut::activated, this, [this, id] { Execute(id); });
    return shortcut;
}

bool CCommandActions::Execute(int id) {
    const bool ran = m_router.Execute(id);
    if (ran)
        emit CommandExecuted(id);
    UpdateIdleActions();
    return ran;
}

void CCommandActions::ApplyUpdate(QAction* action, const CCmdUI& ui) {
    action->setEnabled(ui.IsEnabled());
    // Check and text are optional answers. When one is absent the action keeps what it had, so an
    // action made checkable once stays checkable.
    if (ui.GetCheck()) {
        action->setCheckable(true);
        action->setChecked(*ui.GetCheck());
    }
    if (ui.GetText())
        action->setText(QString::fromStdString(*ui.GetText()));
}

void CCommandActions::UpdateAction(QAction* action) {
    const int id = IdOf(action);
    if (id == 0)
        return;
    CCmdUI ui(id);
    m_router.Update(ui);
    ApplyUpdate(action, ui);
}

void CCommandActions::UpdateMenu(QMenu* menu) {
    // Separators and submenu entries are skipped, having no command state to ask for.
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && !action->menu())
            UpdateAction(action);
}

void CCommandActions::UpdateIdleActions() {
    // An update may paint, and painting must not start another round of updates.
    if (m_updating)
        return;
    m_updating = true;
    for (const QPointer<QAction>& action : m_idleActions)
        if (action)
            UpdateAction(action);
    m_updating = false;
}

void CCommandActions::OnAboutToBlock() {
    UpdateIdleActions();
}
