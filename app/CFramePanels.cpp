/*
 * Builds the panels around the scene view and wires them to the frame's commands, the document and
 * the gallery. The constructor makes the tab windows, hands them to the palette manager, connects
 * each kind of panel, and then restores the saved layout or builds the default palettes. Command
 * targets go to the view, which owns them; the manager is only given pointers to them, in the
 * order of kPanelSlots. Without a view no targets are made, and without settings no layout is read
 * or written. The remaining methods look tabs up in the manager by id.
 */
#include "app/CFramePanels.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/CCommandActions.h"
#include "app/CGalleryHost.h"
#include "commands/CCmdUI.h"
#include "app/CMainFrame.h"
#include "app/COrviaApp.h"
#include "commands/CCommandRouter.h"
#include "panels/CLibraryCT.h"
#include "panels/CLibraryTabWindow.h"
#include "panels/CProfileCT.h"
#include "panels/CCommandTabWindow.h"
#include "panels/CFontComboBox.h"
#include "panels/CTextCT.h"
#include "panels/CTextTabWindow.h"
#include "panels/CColourCT.h"
#include "panels/CColourTabWindow.h"
#include "panels/CPropertyCT.h"
#include "panels/CStudioCT.h"
#include "panels/CToolsTabWindow.h"
#include "panels/PanelIds.h"
#include "panels/PanelTabs.h"
#include "settings/CSettingsKey.h"
#include "toolkit/CPalette.h"
#include "toolkit/CPaletteManager.h"
#include "toolkit/CTabStrip.h"
#include "toolkit/CTabWindow.h"
#include "document/IEditDocument.h"
#include "view/COrviaView.h"
#include "view/tools/CToolCT.h"

namespace {

struct CDefaultPalette {
    // Ids in the order the tabs are moved into the palette.
    std::vector<int> tabs;
    QPoint position;
    QSize size;  // before the palette takes the size its tabs need
};

// Beside the main window's default place (6, 6, 478 x 542).
const CDefaultPalette kDefaultPalettes[] = {
    {{PanelId::kLibrary, PanelId::kProperty, PanelId::kColour}, QPoint(488, 6), QSize(100, 100)},
    {{PanelId::kTools, PanelId::kStudio}, QPoint(641, 6), QSize(100, 100)},
    {{PanelId::kText, PanelId::kProfile}, QPoint(641, 190), QSize(200, 200)},
};

// The order in which the panels' targets are asked about a command.
constexpr ECommandSlot kPanelSlots[] = {
    ECommandSlot::kStudio, ECommandSlot::kText,   ECommandSlot::kProfile, ECommandSlot::kProperty,
    ECommandSlot::kMenu,   ECommandSlot::kColour, ECommandSlot::kTool,    ECommandSlot::kLibrary,
};

// The tab window of a panel among those made.
CTabWindow* TabOf(const std::vector<CTabWindow*>& tabs, int id) {
    // Null when no tab has the id, so callers must be ready for a missing panel.
    for (CTabWindow* tab : tabs)
        if (tab && tab->GetId() == id)
            return tab;
    return nullptr;
}

}  // namespace

CFramePanels::CFramePanels(CMainFrame& frame, COrviaView* view, CSettingsKey* settings)
    : m_manager(CPaletteManager::Create(CPaletteManager::kProgramManagerId)), m_view(view), m_settings(settings) {
    // The owner is set before any palette is made, by RestoreLayout or by MakeDefaultPalettes.
    m_manager->SetOwner(&frame);
    const std::vector<CTabWindow*> tabs = PanelTabs::CreateTabWindows();
    // These targets are in place before the loop below attaches the panels; the Text and Profile
    // targets follow after the layout, and registration comes last.
    if (view)
        MakeCommandTargets(*view, tabs);
    for (CTabWindow* tab : tabs) {
        m_manager->AddTabWindow(tab);
        // The casts sort the tabs by type: a tab that is none of these kinds is still added to the
        // manager, just not wired here.
        if (auto* tools = qobject_cast<CToolsTabWindow*>(tab)) {
            CCommandActions* actions = &frame.GetActions();
            tools->Attach(view, [actions](int id) { actions->Execute(id); });
            // A tool chosen from the keyboard or the toolbar shows at once.
            QObject::connect(actions, &CCommandActions::CommandExecuted, tools, &CToolsTabWindow::RefreshButtons);
        }
        if (auto* library = qobject_cast<CLibraryTabWindow*>(tab)) {
            // Items left out of a category are told on the hint line.
            QPointer<CMainFrame> owner = &frame;
            // The guarded pointer turns null when the frame is destroyed, so a late notice is
            // dropped instead of reaching a dead window.
            library->SetStatusNotice([owner](const std::string& text) {
                if (owner)
                    owner->SetMessageText(text);
            });
            library->SetPromptLookup([owner](int id) { return owner ? owner->GetMessageString(id) : std::string(); });
        }
        // The gallery needs the panel, the view and the application together; if one is missing,
        // no host is made and the panel is not opened on a gallery here. The host is kept as a
        // member because Connect passes it to the panel.
        if (auto* library = qobject_cast<CLibraryTabWindow*>(tab); library && view && COrviaApp::Get()) {
            m_galleryHost = std::make_unique<CGalleryHost>(*COrviaApp::Get());
            m_galleryHost->Connect(*library, *view);
        }
        AttachCommandPanel(frame, tab);
    }
    // Both branches place tabs the manager must already know, so this follows the loop that adds
    // them.
    if (m_settings && CPaletteManager::HasSavedLayout(*m_settings))
        m_manager->RestoreLayout(*m_settings, tabs);
    else
        MakeDefaultPalettes();
    if (view) {
        MakeTextTargets(frame, *view, tabs);
        RegisterCommandTargets(*view);
    }
    // The panels' controls show their state from the start, not only after the first idle.
    for (CTabWindow* tab : tabs)
        if (auto* panel = qobject_cast<CCommandTabWindow*>(tab))
            panel->RefreshControls();
}

std::string CFramePanels::TextPanelFace() const {
    const auto* text = qobject_cast<CTextTabWindow*>(m_manager->FindTabWindow(PanelId::kText));
    return text ? text->GetFontList().ShownFace() : std::string();
}

// Panels other than CCommandTabWindow are left alone. The two functions split the work: execute
// runs a command through the frame's actions, while update asks the router for the state a control
// should show.
void CFramePanels::AttachCommandPanel(CMainFrame& frame, CTabWindow* tab) {
    CCommandActions* actions = &frame.GetActions();
    CCommandRouter* router = &frame.GetRouter();
    auto execute = [actions](int id) { actions->Execute(id); };
    auto update = [router](CCmdUI& ui) { router->Update(ui); };
    if (auto* panel = qobject_cast<CCommandTabWindow*>(tab))
        panel->Attach(execute, update);
}

void CFramePanels::MakeTextTargets(CMainFrame& frame, COrviaView& view, const std::vector<CTabWindow*>& tabs) {
    auto text = std::make_unique<CTextCT>(&view.GetDocument(), &view);
    // The panel is set before Init, here and for the profile below. It is null when the tab was
    // not made.
    text->SetPanel(TabOf(tabs, PanelId::kText));
    QPointer<CMainFrame> owner = &frame;
    text->SetFontNotice([owner](const std::string& message) {
        // An empty message is skipped, so it does not wipe the text now on the hint line.
        if (owner && !message.empty())
            owner->SetMessageText(message);
    });
    text->Init();
    auto profile = std::make_unique<CProfileCT>(&view.GetDocument(), &view);
    profile->SetPanel(TabOf(tabs, PanelId::kProfile));
    profile->Init();
    // Ownership passes to the view here, so the local pointers are empty afterwards and all set-up
    // has to come before.
    view.SetCommandTarget(ECommandSlot::kText, std::move(text));
    view.SetCommandTarget(ECommandSlot::kProfile, std::move(profile));
}

CFramePanels::~CFramePanels() {
    // The manager was obtained through Create and is held as a plain pointer, so it is released by
    // its id and not by a member's destructor.
    CPaletteManager::Destroy(CPaletteManager::kProgramManagerId);
}

void CFramePanels::MakeDefaultPalettes() {
    // Palettes fit their panels, which grow with longer texts (in some languages the
    // Library's buttons need a wider palette): a palette placed to the right of others is
    // moved on by as much as they grew past it, so none covers another.
    constexpr int kGap = 2;                   // from the right edge of one to the left of the next, as designed
    std::vector<std::pair<int, int>> placed;  // each palette's designed left and its right edge
    for (const CDefaultPalette& entry : kDefaultPalettes) {
        CPalette* palette = m_manager->AddPalette();
        // The size is provisional; FitToStrip replaces it once the tabs are in.
        palette->setGeometry(QRect(entry.position, entry.size));
        for (int id : entry.tabs)
            for (int i = 0; i < m_manager->GetTabWindowCount(); ++i)
                if (m_manager->GetTabWindow(i)->GetId() == id)
                    m_manager->MoveTab(*m_manager->GetTabWindow(i), *palette);
        palette->FitToStrip();
        int x = entry.position.x();
        // Only palettes designed further left push this one. If the first (left 488) ends at 660,
        // the second moves from 641 to 662. The third, also designed at 641, ignores the second
        // and moves to 662 too, so the two stay in one column.
        for (const auto& [left, right] : placed)
            if (left < entry.position.x())
                x = std::max(x, right + kGap);
        palette->move(x, entry.position.y());
        // The designed left is stored rather than the moved one, so that later comparisons follow
        // the design; the right edge is the real one after the move.
        placed.emplace_back(entry.position.x(), palette->geometry().right());
        palette->show();
    }
}

void CFramePanels::MakeCommandTargets(COrviaView& view, const std::vector<CTabWindow*>& tabs) {
    IEditDocument* document = &view.GetDocument();
    // Each target is given its panel while still held here, then moved into its slot in the view.
    // The property target also receives the settings, which may be null.
    auto colour = std::make_unique<CColourCT>(document, &view);
    colour->SetPanel(TabOf(tabs, PanelId::kColour));
    auto property = std::make_unique<CPropertyCT>(document, &view, m_settings);
    property->SetPanel(TabOf(tabs, PanelId::kProperty));
    auto studio = std::make_unique<CStudioCT>(document, &view);
    studio->SetPanel(TabOf(tabs, PanelId::kStudio));
    view.SetCommandTarget(ECommandSlot::kColour, std::move(colour));
    view.SetCommandTarget(ECommandSlot::kProperty, std::move(property));
    view.SetCommandTarget(ECommandSlot::kStudio, std::move(studio));
    view.SetCommandTarget(ECommandSlot::kLibrary,
                          std::make_unique<CLibraryCT>(
                              document, &view, qobject_cast<CLibraryTabWindow*>(TabOf(tabs, PanelId::kLibrary))));
    // The panels' targets follow the selection when the view asks.
    COrviaView* shown = &view;
    // The targets are looked up at each refresh and not captured, because the Text and Profile
    // ones are put into the view only later. Slots that are empty or hold something other than a
    // CBaseCT are passed over.
    view.SetPanelRefresh([shown] {
        for (ECommandSlot slot : kPanelSlots)
            if (auto* target = dynamic_cast<CBaseCT*>(shown->GetCommandTarget(slot)))
                target->RefreshPanel();
    });
    // The strength slider applies with the Spotlight tool only.
    QPointer<CColourTabWindow> colourPanel = qobject_cast<CColourTabWindow*>(TabOf(tabs, PanelId::kColour));
    // The hook may be called after the panel has been destroyed, hence the guarded pointer and the
    // test.
    view.GetToolCommands().SetStrengthHook([colourPanel](bool on) {
        if (colourPanel)
            colourPanel->EnableIntensity(on, false);
    });
}

// Runs after both groups of targets were given to the view, since a slot still empty at this
// moment is not registered. The order of registration is that of kPanelSlots.
void CFramePanels::RegisterCommandTargets(COrviaView& view) {
    for (ECommandSlot slot : kPanelSlots) {
        ICommandTarget* target = view.GetCommandTarget(slot);
        // The tool commands are taken from the view directly, whatever the slot lookup returned.
        if (slot == ECommandSlot::kTool)
            target = &view.GetToolCommands();
        if (target)
            m_manager->RegisterCommandTarget(target);
    }
}

std::vector<int> CFramePanels::GetTabIds() const {
    std::vector<int> ids;
    for (int i = 0; i < m_manager->GetTabWindowCount(); ++i)
        ids.push_back(m_manager->GetTabWindow(i)->GetId());
    return ids;
}

std::string CFramePanels::GetTabName(int tabId) const {
    const CTabWindow* tab = m_manager->FindTabWindow(tabId);
    // An unknown id gives an empty name, and IsTabShown answers false for it.
    return tab ? tab->GetName().toStdString() : std::string();
}

bool CFramePanels::IsTabShown(int tabId) const {
    const CTabWindow* tab = m_manager->FindTabWindow(tabId);
    return tab && !tab->IsHidden();
}

void CFramePanels::ShowTab(int tabId, bool show) {
    CTabWindow* tab = m_manager->FindTabWindow(tabId);
    // An id without a tab is ignored.
    if (!tab)
        return;
    if (show)
        m_manager->ShowTab(*tab);
    else
        m_manager->HideTab(*tab);
}

std::optional<int> CFramePanels::GetLibraryCategory() const {
    const auto* library = qobject_cast<const CLibraryTabWindow*>(m_manager->FindTabWindow(PanelId::kLibrary));
    // No value when there is no Library panel, or when the panel itself reports none.
    return library ? library->GetTextOffset() : std::nullopt;
}

void CFramePanels::SaveLayout() {
    if (m_settings)
        m_manager->SaveLayout(*m_settings);
}
