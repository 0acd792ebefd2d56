#pragma once
// The main frame's panels: the program's palette manager (2829) with the seven tab windows,
// in the stored layout when there is one and otherwise in the three default palettes beside
// the main window. It is the frame's IPanelHost (the Tabs menu and the layout saved at
// close), hooks the Tools panel to the view's Tools commands, and gives the manager the
// view's panel command targets in their routing order.
//
// The palettes belong to the frame's window: they stay above it and go with it.

#include <QPointer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/IPanelHost.h"

class CGalleryHost;
class CMainFrame;
class COrviaView;
class CPaletteManager;
class CSettingsKey;
class CTabWindow;

class CFramePanels : public IPanelHost {
public:
    // `view` and `settings` (the per-user key) may be null: no tool commands, no layout.
    CFramePanels(CMainFrame& frame, COrviaView* view, CSettingsKey* settings);
    ~CFramePanels() override;
    CFramePanels(const CFramePanels&) = delete;
    CFramePanels& operator=(const CFramePanels&) = delete;

    CPaletteManager& GetManager() const { return *m_manager; }
    // The face the Text panel's font list shows; empty without a Text panel.
    std::string TextPanelFace() const;

    // IPanelHost
    std::vector<int> GetTabIds() const override;
    std::string GetTabName(int tabId) const override;
    bool IsTabShown(int tabId) const override;
    void ShowTab(int tabId, bool show) override;
    std::optional<int> GetLibraryCategory() const override;
    void SaveLayout() override;

private:
    void MakeDefaultPalettes();
    // The Color, Material and Studio panels' command targets, which the view owns.
    void MakeCommandTargets(COrviaView& view, const std::vector<CTabWindow*>& tabs);
    void RegisterCommandTargets(COrviaView& view);
    // The Text and Bevel panels' command targets, owned by the view, and the panels' hooks.
    static void MakeTextTargets(CMainFrame& frame, COrviaView& view, const std::vector<CTabWindow*>& tabs);
    static void AttachCommandPanel(CMainFrame& frame, CTabWindow* tab);

    CPaletteManager* m_manager;
    QPointer<COrviaView> m_view;
    CSettingsKey* m_settings;
    std::unique_ptr<CGalleryHost> m_galleryHost;
};
