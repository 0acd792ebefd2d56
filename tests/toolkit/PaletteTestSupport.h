/*
 * Supplies the fixture that the palette tests build on: a visible owner window, a manager under a
 * fixed identifier and a temporary folder for settings. A test makes tabs, gathers them into shown
 * palettes, presses on their strips and reads the tab order back. gtest has to be included before
 * this header, which uses ::testing::Test.
 */
#pragma once
// A main window stand-in with a palette manager of its own, and tab windows shaped like the
// program's panels, for driving real palettes.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "settings/CSettingsKey.h"
#include "toolkit/CPalette.h"
#include "toolkit/CPaletteManager.h"
#include "toolkit/CTabStrip.h"
#include "toolkit/CTabWindow.h"

class PaletteTest : public ::testing::Test {
protected:
    // Ends the manager's stored names, such as NumberOfPalettes77, which tests write out in full.
    static constexpr int kManagerId = 77;

    void SetUp() override {
        m_owner = std::make_unique<QWidget>();
        m_owner->setGeometry(6, 6, 478, 542);
        m_owner->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_owner.get()));
        m_manager = CPaletteManager::Create(kManagerId);
        m_manager->SetOwner(m_owner.get());
        ASSERT_TRUE(m_folder.isValid());
    }

    void TearDown() override {
        // The manager goes first, while the owner window it was given still exists.
        CPaletteManager::Destroy(kManagerId);
        m_owner.reset();
    }

    CTabWindow* MakeTab(int id, const char* name, QSize size = QSize(150, 120)) {
        auto* tab = new CTabWindow(id, QString::fromLatin1(name));
        tab->SetNeededSize(size);
        return tab;
    }

    CPalette* MakePalette(const std::vector<CTabWindow*>& tabs, QPoint position, CPaletteManager* manager = nullptr) {
        manager = manager ? manager : m_manager;
        CPalette* palette = manager->AddPalette();
        for (CTabWindow* tab : tabs)
            manager->MoveTab(*tab, *palette);
        palette->move(position);
        // Comes after the tabs are in, since the palette takes its size from them.
        palette->FitToStrip();
        palette->show();
        // An ASSERT would not compile here, because it returns without a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(palette));
        return palette;
    }

    std::vector<int> TabIds(const CPalette& palette) const {
        std::vector<int> ids;
        for (int i = 0; i < palette.GetStrip().GetTabCount(); ++i)
            ids.push_back(palette.GetStrip().GetTab(i)->GetId());
        return ids;
    }

    QPoint TabCentre(const CPalette& palette, int index) const { return palette.GetStrip().TabRect(index).center(); }

    // A press on a tab held `holdMs` before its release at the global point `at` (the
    // press's own place when null).
    void PressTab(CPalette& palette, int index, int holdMs, std::optional<QPoint> at = {}) {
        CTabStrip& strip = palette.GetStrip();
        QTest::mousePress(&strip, Qt::LeftButton, Qt::NoModifier, TabCentre(palette, index));
        // qWait runs the event loop, so the drag timer can fire while the button is down. With 0
        // the release follows at once.
        if (holdMs > 0)
            QTest::qWait(holdMs);
        const QPoint release = at ? strip.mapFromGlobal(*at) : TabCentre(palette, index);
        QTest::mouseRelease(&strip, Qt::LeftButton, Qt::NoModifier, release);
        QApplication::processEvents();
    }

    // The folder belongs to the fixture object, which gtest makes anew for each test, so no layout
    // carries over from one test to the next.
    CSettingsKey Settings() const {
        return CSettingsKey::OnFile(ESettingsScope::kUser,
                                    m_folder.filePath(QStringLiteral("user.conf")).toStdString());
    }

    std::unique_ptr<QWidget> m_owner;
    CPaletteManager* m_manager = nullptr;
    QTemporaryDir m_folder;
};
