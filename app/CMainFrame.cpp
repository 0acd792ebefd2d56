/*
 * Runs the main window: it builds the toolbar, menus and shortcuts from resource tables, routes
 * commands, and shows prompts and progress on the hint line. Toolbar, menus and shortcuts refer to
 * the same command ids, and CCommandActions supplies the action for an id, so a change to an
 * action shows wherever it is used. The document, central view and panels arrive after
 * construction; until then the methods that need them do nothing or disable their commands.
 * Closing asks the document first and only then stores the panel layout and the window placement.
 */
#include "app/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolBar>
#include <algorithm>

#include "app/Artwork.h"
#include "commands/CCmdUI.h"
#include "app/CCommandActions.h"
#include "app/IFrameDocument.h"
#include "app/CFrameMenu.h"
#include "app/CHintLine.h"
#include "app/CTranslations.h"
#include "app/IPanelHost.h"
#include "commands/CommandIds.h"
#include "app/FramePrompts.h"
#include "settings/SettingsDefaults.h"
#include "resources/strings/FrameStringIds.h"
#include "resources/strings/StringTable.h"

namespace {

// Both ends of each id range are included, hence the + 1.
constexpr int kRecentFileCount = CommandId::kFileMruLast - CommandId::kFileMruFirst + 1;
constexpr int kMaxTabEntries = CommandId::kTabLast - CommandId::kTabFirst + 1;

QString Text(int stringId) {
    return QString::fromUtf8(StringTable::Load(stringId));
}

// Used for object names, which keep the text of the resource table and not its translation.
QString WithoutMnemonics(const char* text) {
    return QString::fromUtf8(text).remove(QLatin1Char('&'));
}

// The window title is the first field of the document strings.
QString ApplicationCaption() {
    const QString strings = Text(FrameString::kDocumentStrings);
    return strings.section(QLatin1Char('\n'), 0, 0);
}

}  // namespace

CMainFrame::CMainFrame(const CMainFrameOptions& options, CSettingsKey* userSettings, QWidget* parent)
    : QMainWindow(parent),
      m_options(options),
      m_settings(userSettings),
      m_actions(std::make_unique<CCommandActions>(m_router)) {
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(ApplicationCaption());
    setWindowIcon(Artwork::ApplicationIcon());
    PlaceWindow();

    // The handlers may be mapped before the toolbar and hint line exist because they read those
    // members only when a command runs.
    MapFrameCommands();
    m_router.SetTarget(ECommandSlot::kFrame, &m_frameCommands);

    CreateToolBar();
    // The hint line has to exist before the menus, whose signals lead to ShowIdleMessage and
    // ShowMenuPrompt.
    CreateHintLine();
    CreateMenus();
    CreateAccelerators();

    // Fills the centre until SetCentralView replaces and deletes it.
    auto* placeholder = new QWidget(this);
    placeholder->setObjectName(QStringLiteral("SceneWindowPlaceholder"));
    placeholder->setAutoFillBackground(true);
    QPalette palette = placeholder->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    placeholder->setPalette(palette);
    setCentralWidget(placeholder);

    // The system ending the session asks whether the program may end; the layout is kept
    // as on a close.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this] {
            // The same condition as in closeEvent: without panels set up there is no layout to
            // store.
            if (m_panelsSetUp && m_panels)
                m_panels->SaveLayout();
        });
}

CMainFrame::~CMainFrame() {
    // The menus outlive this part of the frame by a moment (Qt deletes children later) and
    // must not report to it while they go.
    for (QMenu* menu : findChildren<QMenu*>())
        menu->disconnect(this);
    // The frame's command table is taken out of the router before the table is destroyed as a
    // member.
    m_router.SetTarget(ECommandSlot::kFrame, nullptr);
}

EFrameResourceSet CMainFrame::ResourceSet() const {
    return m_options.embedded ? EFrameResourceSet::kEmbedded : EFrameResourceSet::kNormal;
}

void CMainFrame::PlaceWindow() {
    if (m_settings) {
        // Without a screen the size is passed on as 0 by 0.
        const QSize screen =
            QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(0, 0);
        // The rectangle is remembered before the window is moved, so there is a normal placement
        // to save even if the window is never moved or is shown maximised.
        m_rememberedRect = WindowPlacement::LoadStartRect(*m_settings, screen.width(), screen.height());
    } else {
        m_rememberedRect = WindowPlacement::DefaultRect();
    }
    move(m_rememberedRect.left, m_rememberedRect.top);
    resize(m_rememberedRect.Width(), m_rememberedRect.Height());
}

void CMainFrame::ShowInitialState(int32_t style) {
    // Any other style, minimised included, opens as a normal window.
    if (style == kWindowStyleMaximised)
        showMaximized();
    else
        show();
}

void CMainFrame::CreateToolBar() {
    m_toolBar = new QToolBar(Text(FrameString::kAppTitle), this);
    m_toolBar->setObjectName(QString::number(ControlId::kToolBar));
    m_toolBar->setIconSize(Artwork::kToolbarButtonSize);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : GetToolbarResource(ResourceSet())) {
        // An id of 0 in the resource stands for a separator.
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_actions->Action(id);
        action->setIcon(Artwork::ToolbarIcon(id));
        action->setToolTip(QString::fromStdString(FrameTooltip(id)));
        action->setStatusTip(QString::fromStdString(GetMessageString(id)));
        m_toolBar->addAction(action);
        m_actions->AddIdleAction(action);
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CMainFrame::CreateHintLine() {
    m_hintLine = new CHintLine(this);
    setStatusBar(m_hintLine);
}

void CMainFrame::CreateMenus() {
    for (const CMenuEntry& popup : GetMenuResource(ResourceSet())) {
        QMenu* menu = BuildPopup(popup, menuBar());
        menuBar()->addMenu(menu);
        // The File menu is taken to be the first popup of the resource, so the order of the table
        // matters: SetUpMenus removes an entry from this menu.
        if (!m_fileMenu)
            m_fileMenu = menu;
        // Closing the menus returns the hint line to its idle text.
        connect(menu, &QMenu::aboutToHide, this, &CMainFrame::ShowIdleMessage);
    }
}

// Calls itself through AddMenuEntry for nested popups, so each level gets the same highlight
// prompts and is watched by the actions.
QMenu* CMainFrame::BuildPopup(const CMenuEntry& popup, QWidget* parent) {
    auto* menu = new CFrameMenu(Translations::MenuText(popup.text), parent);
    menu->setObjectName(WithoutMnemonics(popup.text));
    connect(menu, &CFrameMenu::Highlighted, this, &CMainFrame::ShowMenuPrompt);
    // A popup is no command, so ShowMenuPrompt cannot find its text by command id and reads this
    // status tip instead.
    if (popup.id != 0)
        menu->menuAction()->setStatusTip(Text(popup.id));
    m_actions->WatchMenu(menu);
    for (const CMenuEntry& entry : popup.entries)
        AddMenuEntry(menu, entry);
    return menu;
}

void CMainFrame::AddMenuEntry(QMenu* menu, const CMenuEntry& entry) {
    switch (entry.kind) {
    case EMenuEntryKind::kSeparator:
        menu->addSeparator();
        break;
    case EMenuEntryKind::kPopup: {
        QMenu* popup = BuildPopup(entry, menu);
        menu->addMenu(popup);
        // The Tabs menu is recognised by the id of its hint, which does not depend on the
        // translated caption.
        if (entry.id == FrameString::kTabsPopupHint)
            m_tabsMenu = popup;
        break;
    }
    case EMenuEntryKind::kTabsPlaceholder: {
        // This entry keeps the menu from being empty until RebuildTabsMenu clears it.
        QAction* placeholder = menu->addAction(Text(FrameString::kTabsPlaceholder));
        placeholder->setObjectName(QStringLiteral("TabsPlaceholder"));
        placeholder->setEnabled(false);
        break;
    }
    case EMenuEntryKind::kRecentFiles:
        for (int i = 0; i < kRecentFileCount; ++i) {
            const int id = CommandId::kFileMruFirst + i;
            QAction* action = m_actions->Action(id);
            action->setStatusTip(QString::fromStdString(GetMessageString(id)));
            menu->addAction(action);
        }
        // Must follow the loop, because SetRecentFiles only changes actions that already exist.
        SetRecentFiles({});
        break;
    case EMenuEntryKind::kCommand: {
        QAction* action = m_actions->Action(entry.id);
        action->setText(Translations::MenuText(entry.text));
        // Menus show text only; the pictures belong to the toolbar.
        action->setIconVisibleInMenu(false);
        action->setStatusTip(QString::fromStdString(GetMessageString(entry.id)));
        menu->addAction(action);
        break;
    }
    }
}

// Shortcuts are bound to the frame by command id, independently of the menu entries.
void CMainFrame::CreateAccelerators() {
    for (const CAcceleratorEntry& entry : GetAcceleratorResource(ResourceSet()))
        m_actions->AddAccelerator(this, QKeySequence(QString::fromLatin1(entry.keys)), entry.id);
}

void CMainFrame::MapFrameCommands() {
    using namespace CommandId;
    // isHidden is used and not isVisible: a bar in a window that is not yet shown is invisible
    // without being hidden, and would otherwise be reported as switched off.
    m_frameCommands.Map(
        kViewToolbar, [this](int) { m_toolBar->setVisible(m_toolBar->isHidden()); },
        [this](int, CCmdUI& ui) { ui.SetCheck(!m_toolBar->isHidden()); });
    m_frameCommands.Map(
        kViewHintLine, [this](int) { m_hintLine->setVisible(m_hintLine->isHidden()); },
        [this](int, CCmdUI& ui) { ui.SetCheck(!m_hintLine->isHidden()); });
    m_frameCommands.MapRange(
        kTabFirst, kTabLast, [this](int id) { OnTabCommand(id); },
        [this](int id, CCmdUI& ui) { UpdateTabCommand(id, ui); });
    // New is available only while a document is attached; OnFileNew tests for it again.
    m_frameCommands.Map(
        kFileNew, [this](int) { OnFileNew(); }, [this](int, CCmdUI& ui) { ui.Enable(m_document != nullptr); });
    m_frameCommands.Map(kAppExit, [this](int) { close(); });
    m_frameCommands.Map(kNextPane, [this](int) { MoveToPane(1); });
    m_frameCommands.Map(kPrevPane, [this](int) { MoveToPane(-1); });
}

std::vector<QWidget*> CMainFrame::Panes() const {
    std::vector<QWidget*> panes;
    if (QWidget* view = centralWidget())
        panes.push_back(view);
    // The palettes are tool windows the frame owns, in the order they were made.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isWindow() && child->isVisible() && (child->windowFlags() & Qt::Tool) == Qt::Tool)
            panes.push_back(child);
    return panes;
}

void CMainFrame::MoveToPane(int step) {
    const std::vector<QWidget*> panes = Panes();
    if (panes.empty())
        return;
    const QWidget* focus = QApplication::focusWidget();
    int current = -1;
    // The focus may be on a control deep inside a pane, so ancestors count. It stays -1 when the
    // focus is elsewhere or nowhere.
    for (size_t i = 0; i < panes.size(); ++i)
        if (focus && (focus == panes[i] || panes[i]->isAncestorOf(focus)))
            current = int(i);
    const int count = int(panes.size());
    // Adding count keeps the remainder from going negative: with 3 panes, a step of -1 from pane 0
    // gives -1, then 2, the last pane. Without a current pane, stepping forward starts at the
    // first and stepping back at the last.
    const int next = current < 0 ? (step > 0 ? 0 : count - 1) : ((current + step) % count + count) % count;
    QWidget* pane = panes[size_t(next)];
    pane->activateWindow();
    // The pane's first control that takes the focus, or the pane itself.
    QWidget* target = pane->focusProxy() ? pane->focusProxy() : pane;
    // The focus chain runs through the whole window, so the next widget is taken only if it lies
    // inside this pane.
    if (!(target->focusPolicy() & Qt::TabFocus))
        if (QWidget* first = target->nextInFocusChain(); first && pane->isAncestorOf(first))
            target = first;
    target->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::SetDocumentTitle(const std::string& title) {
    const QString caption = ApplicationCaption();
    // A document named "Ship" gives "Ship - " followed by the caption; an empty title leaves the
    // caption alone.
    setWindowTitle(title.empty() ? caption : QString::fromStdString(title) + QStringLiteral(" - ") + caption);
}

void CMainFrame::SetCentralView(QWidget* view) {
    // takeCentralWidget hands the old widget over to the caller, so it is deleted here, at once.
    // Plain pointers to the old view are invalid from this line on.
    delete takeCentralWidget();
    setCentralWidget(view);
}

// May be called again: the creator runs only while there are no panels, and the menus are set up
// anew each time.
void CMainFrame::SetUpPanels() {
    m_panelsSetUp = true;
    if (m_panelCreator && !m_panels)
        m_panels = m_panelCreator(*this);
    SetUpMenus();
}

void CMainFrame::SetUpMenus() {
    if (!m_options.wizardAuthoring && m_fileMenu)
        if (QAction* create = m_actions->Find(CommandId::kCreateWizard))
            m_fileMenu->removeAction(create);
    if (!m_tabsMenu || !m_panels)
        return;
    RebuildTabsMenu();
}

void CMainFrame::RebuildTabsMenu() {
    // Entries are rebuilt from the manager's tabs each time, so setting up twice (a second
    // verb on an embedded object) never lists a tab twice.
    struct CTab {
        int id;
        std::string name;
    };
    std::vector<CTab> tabs;
    for (int id : m_panels->GetTabIds())
        tabs.push_back({id, m_panels->GetTabName(id)});
    // Plain comparison of the names, so capitals sort before small letters; tabs with equal names
    // keep the manager's order. Sorting comes before the cut below, so the names last in this
    // order are the ones left out.
    std::stable_sort(tabs.begin(), tabs.end(), [](const CTab& a, const CTab& b) { return a.name < b.name; });
    // Only ten command ids are set aside for the entries.
    if (tabs.size() > size_t(kMaxTabEntries))
        tabs.resize(size_t(kMaxTabEntries));
    // With no tabs the menu keeps what it showed before, which at first is the placeholder.
    if (tabs.empty())
        return;

    // The two lists run in parallel, and position i belongs to command kTabFirst + i. They are
    // filled before the actions, because GetMessageString takes the tab names from m_tabNames.
    m_tabIds.clear();
    m_tabNames.clear();
    for (const CTab& tab : tabs) {
        m_tabIds.push_back(tab.id);
        m_tabNames.push_back(tab.name);
    }
    m_tabsMenu->clear();
    for (size_t i = 0; i < m_tabIds.size(); ++i) {
        const int id = CommandId::kTabFirst + int(i);
        QAction* action = m_actions->Action(id);
        action->setText(QString::fromStdString(m_tabNames[i]));
        action->setStatusTip(QString::fromStdString(GetMessageString(id)));
        action->setCheckable(true);
        m_tabsMenu->addAction(action);
    }
}

void CMainFrame::OnTabCommand(int id) {
    // An id below kTabFirst would wrap to a huge index and be turned away by the same test as one
    // past the end.
    const size_t index = size_t(id - CommandId::kTabFirst);
    if (!m_panels || index >= m_tabIds.size())
        return;
    const int tabId = m_tabIds[index];
    // The command is a toggle, decided by the present state of the tab and not by the check mark
    // of the entry.
    m_panels->ShowTab(tabId, !m_panels->IsTabShown(tabId));
}

void CMainFrame::UpdateTabCommand(int id, CCmdUI& ui) const {
    const size_t index = size_t(id - CommandId::kTabFirst);
    // Ids of the range that have no tab behind them are disabled; for instance, with seven tabs
    // listed the index 7 has none.
    if (!m_panels || index >= m_tabIds.size()) {
        ui.Enable(false);
        return;
    }
    ui.SetCheck(m_panels->IsTabShown(m_tabIds[index]));
}

void CMainFrame::OnFileNew() {
    if (!m_document)
        return;
    // Read first, because the mode is switched on again at the end. That happens even when the
    // user cancels saving and the document stays.
    const bool spotlightMode = m_document->IsSpotlightModeOn();
    if (m_document->SaveAllModified()) {
        // The mark is cleared before the wizard or the new document starts, so the old content no
        // longer counts as modified.
        m_document->SetModified(false);
        if (m_document->GetRunStartupWizard())
            m_document->RunStartupWizard();
        else
            m_document->NewDocument();
    }
    if (spotlightMode)
        m_document->SetSpotlightMode(true);
}

// Paths beyond the number of entries are ignored, and entries beyond the number of paths are
// hidden.
void CMainFrame::SetRecentFiles(const std::vector<std::string>& paths) {
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = m_actions->Find(CommandId::kFileMruFirst + i);
        if (!action)
            continue;
        if (size_t(i) < paths.size()) {
            QString path = QString::fromStdString(paths[size_t(i)]);
            // A single "&" in a menu text marks the shortcut letter, so those of the path are
            // doubled: "R&D.x" as the first file becomes "&1 R&&D.x".
            path.replace(QLatin1Char('&'), QStringLiteral("&&"));
            // The path is inserted last, so a "%1" within it is not taken for a place to fill.
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
            action->setVisible(true);
        } else if (i == 0 && paths.empty()) {
            // An empty list still shows its place, as a disabled "Recent File".
            action->setText(Text(FrameString::kRecentFilePlaceholder));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
}

// The prompt can depend on the present tabs and on the category chosen in the Library panel, so
// the context is put together afresh for each call.
std::string CMainFrame::GetMessageString(int id) const {
    CPromptContext context;
    context.tabNames = m_tabNames;
    if (m_panels)
        context.libraryCategory = m_panels->GetLibraryCategory();
    return FramePrompt(id, context);
}

void CMainFrame::ShowMenuPrompt(QAction* action) {
    // Command entries show their prompt; popups such as Tabs carry theirs as status tip.
    const int id = CCommandActions::IdOf(action);
    // An id of 0 means a popup, some other entry without a command, or no action; the status tip
    // serves the first two, and an empty text brings back the idle message.
    const QString text = id != 0  ? QString::fromStdString(GetMessageString(id))
                         : action ? action->statusTip()
                                  : QString();
    if (text.isEmpty())
        ShowIdleMessage();
    else
        m_hintLine->SetMessageText(text);
}

void CMainFrame::SetMessageText(const std::string& text) {
    m_hintLine->SetMessageText(QString::fromStdString(text));
}

void CMainFrame::ShowIdleMessage() {
    m_hintLine->ShowIdleMessage();
}

void CMainFrame::BeginProgress() {
    m_hintLine->BeginProgress();
}

void CMainFrame::SetProgress(int percent) {
    m_hintLine->SetProgress(percent);
}

void CMainFrame::EndProgress() {
    m_hintLine->EndProgress();
}

bool CMainFrame::event(QEvent* event) {
    // Highlighted menu entries and toolbar buttons send their prompt; an empty one means
    // the pointer left them.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty())
            ShowIdleMessage();
        else
            m_hintLine->SetMessageText(tip);
        // The event stops here. Passed on, QMainWindow would show the tip as a temporary status
        // bar message, which hides the pane the hint line writes to.
        return true;
    }
    return QMainWindow::event(event);
}

CMainFrame::EAnswer CMainFrame::AskUpdate(const QString& question) {
    const auto button = QMessageBox::question(this, Text(FrameString::kAppTitle), question,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (button == QMessageBox::Yes)
        return EAnswer::kYes;
    if (button == QMessageBox::No)
        return EAnswer::kNo;
    // Whatever is neither Yes nor No counts as Cancel, so dismissing the box keeps the window
    // open.
    return EAnswer::kCancel;
}

// False only when the user cancels, and the close is then called off. A frame that is not
// embedded, has no document or holds an unmodified one passes without a question.
bool CMainFrame::CloseEmbeddedDocument() {
    if (!m_options.embedded || !m_document || !m_document->IsModified())
        return true;
    const QString question =
        QString::fromStdString(StringTable::Format(FrameString::kUpdateQuestion, {m_document->GetTitle()}));
    switch (AskUpdate(question)) {
    case EAnswer::kCancel:
        return false;
    case EAnswer::kYes:
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Done under the wait cursor and inside the close, so the container hears of the change
        // while the document still exists.
        m_document->NotifyItemsChanged();
        QApplication::restoreOverrideCursor();
        return true;
    case EAnswer::kNo:
        // Giving up the changes clears the mark before the items are reported as closed.
        m_document->SetModified(false);
        m_document->NotifyItemsClosed();
        return true;
    }
    return true;
}

// The questions come before anything is stored, so a close that is called off leaves the saved
// layout and placement as they were.
void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!CloseEmbeddedDocument()) {
        event->ignore();
        return;
    }
    if (m_document) {
        if (!m_document->CanCloseFrame()) {
            event->ignore();
            return;
        }
        // The document was saved or its changes given up; nothing may ask again.
        m_document->SetModified(false);
    }
    if (m_panelsSetUp && m_panels)
        m_panels->SaveLayout();
    SavePlacement();
    event->accept();
}

void CMainFrame::SavePlacement() {
    if (!m_settings)
        return;
    const Qt::WindowStates state = windowState();
    // The remembered rectangle is saved rather than the present one, which for a maximised window
    // would be the size of the screen. The window state is stored beside it as the style value.
    WindowPlacement::SavePlacement(
        *m_settings, m_rememberedRect,
        WindowPlacement::StyleValue(state & Qt::WindowMaximized, state & Qt::WindowMinimized));
}

void CMainFrame::RememberRect() {
    // Keeps the last normal rectangle while the window is minimised, maximised or full screen.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // pos() includes the window's border and size() does not, just as move() and resize() in
    // PlaceWindow expect, so the window does not creep from one start to the next. A window at (6,
    // 6) of 478 x 542 is kept as 6, 6, 484, 548.
    const QPoint position = pos();
    const QSize size = this->size();
    m_rememberedRect = {position.x(), position.y(), position.x() + size.width(), position.y() + size.height()};
}

void CMainFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RememberRect();
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RememberRect();
}
