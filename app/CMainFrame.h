#pragma once
// The application's single top-level window: menus, accelerators, the standard toolbar,
// the hint line with its progress bar, and the area the scene view fills. It owns the
// command router that menus, buttons and keys go through, and it is the router's frame
// target (toolbar and hint-line switches, the Tabs menu, File New, Exit). The document,
// the view and the panels plug in through the seams below once they exist.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/CCommandMap.h"
#include "commands/CCommandRouter.h"
#include "commands/IProgressSink.h"
#include "app/CWindowPlacement.h"
#include "resources/frame/FrameResources.h"

class CCommandActions;
class IFrameDocument;
class CSettingsKey;
class CHintLine;
class IPanelHost;
class QAction;
class QMenu;
class QToolBar;

struct CMainFrameOptions {
    bool embedded = false;         // editing a document embedded in another program
    bool wizardAuthoring = false;  // keeps "CreateWizard" in the File menu
};

class CMainFrame : public QMainWindow, public IProgressSink {
    Q_OBJECT

public:
    // Makes the panels and returns the manager that holds them (not owned by the frame).
    using PanelCreator = std::function<IPanelHost*(CMainFrame& frame)>;

    // `userSettings` (the per-user key) holds the window placement; null keeps nothing
    // between runs.
    CMainFrame(const CMainFrameOptions& options, CSettingsKey* userSettings, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CCommandRouter& GetRouter() { return m_router; }
    CCommandActions& GetActions() { return *m_actions; }
    CHintLine* GetHintLine() const { return m_hintLine; }
    QToolBar* GetToolBar() const { return m_toolBar; }
    QMenu* GetTabsMenu() const { return m_tabsMenu; }
    const CMainFrameOptions& GetOptions() const { return m_options; }

    // Shows the window maximised when it was closed maximised (`style` is the stored
    // "Style"), else normally: a window closed minimised opens normally.
    void ShowInitialState(int32_t style);

    void SetDocumentSeam(IFrameDocument* document) { m_document = document; }
    void SetDocumentTitle(const std::string& title);
    // Puts the scene view where the placeholder was; the frame takes ownership.
    void SetCentralView(QWidget* view);

    void SetPanelCreator(PanelCreator creator) { m_panelCreator = std::move(creator); }
    // Creates the panels and finishes the menus; called once the window is shown.
    void SetUpPanels();
    // Drops "CreateWizard" unless authoring wizards, and lists the tabs in the Tabs menu.
    void SetUpMenus();
    bool ArePanelsSetUp() const { return m_panelsSetUp; }

    // The recent-file entries of the File menu, newest first (at most four are shown).
    void SetRecentFiles(const std::vector<std::string>& paths);

    // The hint-line text for a command (the Tabs entries and gallery buttons included).
    std::string GetMessageString(int id) const;
    void SetMessageText(const std::string& text);
    void ShowIdleMessage();

    // IProgressSink: the document's progress callback lands here.
    void BeginProgress() override;
    void SetProgress(int percent) override;
    void EndProgress() override;
    void SetHintText(const std::string& text) override { SetMessageText(text); }

    // The last normal (neither minimised nor maximised) window rectangle.
    const CWindowRect& GetRememberedRect() const { return m_rememberedRect; }

protected:
    enum class EAnswer { kYes, kNo, kCancel };
    // Asks the question of an embedded document about to close; tests answer it themselves.
    virtual EAnswer AskUpdate(const QString& question);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    EFrameResourceSet ResourceSet() const;
    void PlaceWindow();
    void CreateToolBar();
    void CreateHintLine();
    void CreateMenus();
    void CreateAccelerators();
    QMenu* BuildPopup(const CMenuEntry& popup, QWidget* parent);
    void AddMenuEntry(QMenu* menu, const CMenuEntry& entry);
    void MapFrameCommands();
    // F6 and Shift+F6: the keyboard focus goes to the next or previous pane, the central
    // view and each shown palette in turn.
    void MoveToPane(int step);
    std::vector<QWidget*> Panes() const;
    void RebuildTabsMenu();
    void ShowMenuPrompt(QAction* action);

    void OnFileNew();
    void OnTabCommand(int id);
    void UpdateTabCommand(int id, CCmdUI& ui) const;
    bool CloseEmbeddedDocument();
    void RememberRect();
    void SavePlacement();

    CMainFrameOptions m_options;
    CSettingsKey* m_settings;
    CCommandRouter m_router;
    std::unique_ptr<CCommandActions> m_actions;
    CCommandMap m_frameCommands;

    CHintLine* m_hintLine = nullptr;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_tabsMenu = nullptr;

    IFrameDocument* m_document = nullptr;
    PanelCreator m_panelCreator;
    IPanelHost* m_panels = nullptr;
    // The Tabs menu's entries in menu order: entry 2000 + i is tab m_tabIds[i].
    std::vector<int> m_tabIds;
    std::vector<std::string> m_tabNames;

    CWindowRect m_rememberedRect;
    bool m_panelsSetUp = false;
};
