/*
 * These test doubles keep in public members whatever a test wants to preset or check afterwards. A
 * test fills in the state, hands the object to the code under test through its base class and then
 * reads back the values, command ids or call names it collected. The logs keep the order of the
 * calls, so a test can compare a whole sequence at once. State that a test sets directly in a
 * member leaves no entry in a log.
 */
#pragma once
// Shared pieces of the user-interface tests: stand-ins for the settings store, the
// document and the panels, and a command target that records what reaches it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/CCmdUI.h"
#include "app/CCommandMap.h"
#include "app/CFrameDocumentSeam.h"
#include "app/CFrameSettings.h"
#include "app/CPanelHost.h"

class CMapFrameSettings : public CFrameSettings {
public:
    // Leaves value untouched when the name is missing, so the caller can tell "not stored" from a
    // stored 0 by the result alone.
    bool ReadNumber(const std::string& name, int32_t& value) const override {
        auto it = values.find(name);
        if (it == values.end())
            return false;
        value = it->second;
        return true;
    }
    void WriteNumber(const std::string& name, int32_t value) override {
        values[name] = value;
        // The log grows on every write, even of an unchanged value, while the map keeps just the
        // last one. Values put straight into the map stay out of the log, which lets a test seed
        // settings and then prove that nothing was written.
        writes.push_back(name);
    }

    std::map<std::string, int32_t> values;
    std::vector<std::string> writes;
};

// Handles the commands it is given and records each one it runs.
class CRecordingTarget : public CCommandMap {
public:
    explicit CRecordingTarget(std::string name = std::string()) : m_name(std::move(name)) {}

    // Each optional left empty leaves that part of the CCmdUI as it arrived, so a test can tell
    // "not set" from "set to false". The run handler captures this and appends to ran, so the
    // target must stay alive and in place while its map can be called.
    void Handle(int id, std::optional<bool> enabled = std::nullopt,
                std::optional<std::string> text = std::nullopt,
                std::optional<bool> checked = std::nullopt) {
        Map(
            id, [this](int commandId) { ran.push_back(commandId); },
            [=](int, CCmdUI& ui) {
                if (enabled)
                    ui.Enable(*enabled);
                if (text)
                    ui.SetText(*text);
                if (checked)
                    ui.SetCheck(*checked);
            });
    }

    const std::string& Name() const { return m_name; }

    std::vector<int> ran;

private:
    std::string m_name;
};

class CFakeDocumentSeam : public CFrameDocumentSeam {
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
    // Records the request and leaves spotlight as the test set it, unlike SetModified, which also
    // changes its flag.
    void SetSpotlightMode(bool on) override {
        calls.push_back(on ? "SetSpotlightMode(1)" : "SetSpotlightMode(0)");
    }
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

class CFakePanelHost : public CPanelHost {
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
    // The tab id must be one in tabs, because the pointer from Find is used without a check for
    // null. The same holds for IsTabShown and ShowTab.
    std::string GetTabName(int tabId) const override { return Find(tabId)->name; }
    bool IsTabShown(int tabId) const override { return Find(tabId)->shown; }
    void ShowTab(int tabId, bool show) override { const_cast<CTab*>(Find(tabId))->shown = show; }
    std::optional<int> GetLibraryCategory() const override { return libraryCategory; }
    void SaveLayout() override { ++layoutSaves; }

    // The seven panels in the order the frame creates them.
    static std::vector<CTab> DefaultTabs() {
        return {{2943, "Library", true}, {131, "Text", true},  {2831, "Bevel", true},
                {2832, "Material", true}, {132, "Color", true}, {2855, "Tools", true},
                {3036, "Studio", true}};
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
