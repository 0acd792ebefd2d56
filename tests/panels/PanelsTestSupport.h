#pragma once
// A view on a bare document with its command router, and the program's palette manager
// holding the seven tab windows, for driving the real panels.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <memory>

#include "commands/CCommandRouter.h"
#include "panels/CToolsTabWindow.h"
#include "panels/PanelIds.h"
#include "panels/PanelTabs.h"
#include "toolkit/CPalette.h"
#include "toolkit/CPaletteManager.h"
#include "toolkit/CTabStrip.h"
#include "view/COrviaView.h"
#include "tests/support/CScopedEnv.h"
#include "tests/support/CTempDir.h"
#include "tests/view/ViewTestSupport.h"

// Counts what the panels record.
class CRecordingDocument : public CTestDocument {
public:
    void RecordObjectState(C3DBase&, int nameId) override { recorded.push_back({"object", nameId}); }
    void RecordCamera(int nameId) override { recorded.push_back({"camera", nameId}); }
    void RecordLight(C3DLight&, int nameId) override { recorded.push_back({"light", nameId}); }

    struct CEntry {
        std::string kind;
        int nameId;
        bool operator==(const CEntry& o) const { return kind == o.kind && nameId == o.nameId; }
    };
    std::vector<CEntry> recorded;
};

class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        m_view = std::make_unique<COrviaView>(m_document, nullptr, nullptr, &m_router);
        m_view->resize(300, 300);
        m_owner = std::make_unique<QWidget>();
        m_owner->setGeometry(6, 6, 478, 542);
        m_owner->show();
    }

    void TearDown() override {
        CPaletteManager::Destroy(CPaletteManager::kProgramManagerId);
        m_owner.reset();
        m_view.reset();
    }

    // The program's manager with the seven tabs in three palettes, the Tools panel driving
    // the view through the router.
    CPaletteManager& MakePalettes() {
        CPaletteManager* manager = CPaletteManager::Create(CPaletteManager::kProgramManagerId);
        manager->SetOwner(m_owner.get());
        const std::vector<CTabWindow*> tabs = PanelTabs::CreateTabWindows();
        const std::vector<std::vector<int>> palettes = {{PanelId::kLibrary, PanelId::kProperty, PanelId::kColour},
                                                        {PanelId::kTools, PanelId::kStudio},
                                                        {PanelId::kText, PanelId::kProfile}};
        int x = 488;
        for (const std::vector<int>& ids : palettes) {
            CPalette* palette = manager->AddPalette();
            for (int id : ids)
                for (CTabWindow* tab : tabs)
                    if (tab->GetId() == id)
                        manager->MoveTab(*tab, *palette);
            palette->move(x, 6);
            x += 220;
            palette->show();
        }
        for (CTabWindow* tab : tabs) {
            manager->AddTabWindow(tab);
            if (auto* tools = qobject_cast<CToolsTabWindow*>(tab))
                tools->Attach(m_view.get(), [this](int id) { m_router.Execute(id); });
        }
        return *manager;
    }

    // The Color panel stores the colour table in the per-user settings: a file of the test's.
    CTempDir m_settingsDir;
    CScopedEnv m_userSettings{"ORVIA_USER_SETTINGS", m_settingsDir / "user.conf"};
    CRecordingDocument m_document;
    CCommandRouter m_router;
    std::unique_ptr<COrviaView> m_view;
    std::unique_ptr<QWidget> m_owner;
};

// Runs the event loop until the condition holds, letting it fall idle between checks (the
// panels bring themselves up to date when it does); false when it never holds.
template <class Condition>
bool IdleUntil(Condition condition, int timeoutMs = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Every interface below `root`, depth first.
inline void WalkAccessible(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    if (!root)
        return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i)
        WalkAccessible(root->child(i), visit);
}
