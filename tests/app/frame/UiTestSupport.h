#pragma once
// Shared pieces of the user-interface tests: a settings file per test, stand-ins for the
// document and the panels, and a command target that records what reaches it.

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/commands/CommandsTestSupport.h"
#include "app/IFrameDocument.h"
#include "app/IPanelHost.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"
#include "settings/SettingsPaths.h"
#include "tests/settings/SettingsTestSupport.h"

// A per-user settings file of its own for each test, named through ORVIA_USER_SETTINGS as
// the program finds it. Keys opened after every earlier key on the file is gone read the
// file afresh, as a new run would.
class CUserSettingsFile {
public:
    CUserSettingsFile() : m_path(m_folder / "user.conf"), m_env(kUserSettingsEnv, m_path) {}

    std::unique_ptr<CSettingsKey> Open() const {
        return std::make_unique<CSettingsKey>(ESettingsScope::kUser, kSettingsProduct, kSettingsVersion);
    }
    const std::string& Path() const { return m_path; }

private:
    CTempDir m_folder;
    std::string m_path;
    CScopedEnv m_env;
};

// The "Settings" number, empty when it is missing.
inline std::optional<int32_t> SettingsNumber(const CSettingsKey& key, const char* name) {
    int32_t value = 0;
    if (!key.ReadNumber(kSectionSettings, name, value))
        return std::nullopt;
    return value;
}

inline void SetSettingsNumbers(CSettingsKey& key, std::initializer_list<std::pair<const char*, int32_t>> values) {
    for (const auto& [name, value] : values)
        key.WriteNumber(kSectionSettings, name, value);
}

class CFakeDocumentSeam : public IFrameDocument {
public:
    bool IsModified() const override { return modified; }
    void SetModified(bool on) override {
        modified = on;
        calls.push_back(on ? "SetModified(1)" : "SetModified(0)");
    }
    std::string GetTitle() const override { return title; }
    bool CanCloseFrame() override {
        calls.push_back("CanCloseFrame");
        return canClose;
    }
    bool SaveAllModified() override {
        calls.push_back("SaveAllModified");
        return saveAllResult;
    }
    bool GetRunStartupWizard() const override { return runWizard; }
    void RunStartupWizard() override { calls.push_back("RunStartupWizard"); }
    void NewDocument() override { calls.push_back("NewDocument"); }
    bool IsSpotlightModeOn() const override { return spotlight; }
    void SetSpotlightMode(bool on) override { calls.push_back(on ? "SetSpotlightMode(1)" : "SetSpotlightMode(0)"); }
    void NotifyItemsChanged() override { calls.push_back("NotifyItemsChanged"); }
    void NotifyItemsClosed() override { calls.push_back("NotifyItemsClosed"); }

    bool modified = false;
    bool canClose = true;
    bool saveAllResult = true;
    bool runWizard = false;
    bool spotlight = false;
    std::string title = "Untitled";
    std::vector<std::string> calls;
};

class CFakePanelHost : public IPanelHost {
public:
    struct CTab {
        int id;
        std::string name;
        bool shown;
    };

    std::vector<int> GetTabIds() const override {
        std::vector<int> ids;
        for (const CTab& tab : tabs)
            ids.push_back(tab.id);
        return ids;
    }
    std::string GetTabName(int tabId) const override { return Find(tabId)->name; }
    bool IsTabShown(int tabId) const override { return Find(tabId)->shown; }
    void ShowTab(int tabId, bool show) override { const_cast<CTab*>(Find(tabId))->shown = show; }
    std::optional<int> GetLibraryCategory() const override { return libraryCategory; }
    void SaveLayout() override { ++layoutSaves; }

    // The seven panels in the order the frame creates them.
    static std::vector<CTab> DefaultTabs() {
        return {{2943, "Library", true}, {131, "Text", true},   {2831, "Bevel", true}, {2832, "Material", true},
                {132, "Color", true},    {2855, "Tools", true}, {3036, "Studio", true}};
    }

    std::vector<CTab> tabs = DefaultTabs();
    std::optional<int> libraryCategory;
    int layoutSaves = 0;

private:
    const CTab* Find(int tabId) const {
        for (const CTab& tab : tabs)
            if (tab.id == tabId)
                return &tab;
        return nullptr;
    }
};
