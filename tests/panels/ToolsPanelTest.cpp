/*
 * Drives the tools panel from both sides and checks that its buttons agree with the view. A table
 * pairs each command with the place of its button and the tool mode it should set, and a helper
 * lists the commands whose buttons are down. One test clicks through the table, so control runs
 * from the panel through the router to the view; the other changes the tool elsewhere and waits
 * for the panel to follow.
 */
#include <QAbstractButton>
#include <QTest>
#include <map>

#include "tests/panels/PanelsTestSupport.h"
#include "toolkit/CTPBitmapButton.h"
#include "view/tools/CToolCT.h"
#include "resources/strings/StringTable.h"
#include "view/tools/ToolIds.h"

namespace {

struct CButtonCase {
    int command;
    QPoint place;
    std::optional<EToolMode> mode;  // none for Spotlight, which is a mode of its own
};

const CButtonCase kButtons[] = {
    {ToolCommandId::kMove, {3, 5}, EToolMode::kMove},
    {ToolCommandId::kSceneMove, {48, 5}, EToolMode::kSceneMove},
    {ToolCommandId::kSceneDistance, {93, 5}, EToolMode::kSceneDistance},
    {ToolCommandId::kRotate, {3, 45}, EToolMode::kRotate},
    {ToolCommandId::kSpin, {48, 45}, EToolMode::kSpin},
    {ToolCommandId::kDistance, {93, 45}, EToolMode::kDistance},
    {ToolCommandId::kResize, {3, 85}, EToolMode::kResize},
    {ToolCommandId::kExtrude, {48, 85}, EToolMode::kExtrude},
    {ToolCommandId::kSpotlight, {93, 85}, std::nullopt},
};

// Returns the whole list in table order, so comparing it with a single command also proves that no
// other button is down.
std::vector<int> CheckedButtons(const CToolsTabWindow& panel) {
    std::vector<int> down;
    for (const CButtonCase& c : kButtons)
        if (panel.GetButton(c.command)->isChecked())
            down.push_back(c.command);
    return down;
}

TEST_F(PanelsTest, EachToolsButtonChoosesItsTool) {
    CToolsTabWindow panel;
    panel.Attach(m_view.get(), [this](int id) { m_router.Execute(id); });
    panel.resize(panel.GetNeededSize());
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // Move is down before anything has been clicked.
    EXPECT_EQ(CheckedButtons(panel), std::vector<int>{ToolCommandId::kMove});

    for (const CButtonCase& c : kButtons) {
        CTPBitmapButton* button = panel.GetButton(c.command);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), QRect(c.place, QSize(45, 40))) << c.command;
        QTest::mouseClick(button, Qt::LeftButton);
        if (c.mode) {
            // Leaving Spotlight has to clear its flag as well as set a tool mode, since the two
            // are kept apart.
            EXPECT_FALSE(m_view->IsSpotlightMode()) << c.command;
            EXPECT_EQ(m_view->GetToolMode(), int32_t(*c.mode)) << c.command;
        } else {
            EXPECT_TRUE(m_view->IsSpotlightMode());
        }
        EXPECT_EQ(CheckedButtons(panel), std::vector<int>{c.command});
        EXPECT_EQ(button->toolTip(), QString::fromStdString(StringTable::TipPart(c.command)));
        EXPECT_EQ(button->statusTip(), QString::fromStdString(StringTable::HintPart(c.command)));
    }
    // Rotate and Spin are remembered with the document.
    QTest::mouseClick(panel.GetButton(ToolCommandId::kSpin), Qt::LeftButton);
    // Spin is clicked before Rotate so that the value is seen to change from 0 to 1.
    EXPECT_EQ(m_document.rotationMode, 0);
    QTest::mouseClick(panel.GetButton(ToolCommandId::kRotate), Qt::LeftButton);
    EXPECT_EQ(m_document.rotationMode, 1);
}

TEST_F(PanelsTest, TheDownButtonFollowsAToolChosenAnotherWay) {
    CToolsTabWindow panel;
    panel.Attach(m_view.get(), [this](int id) { m_router.Execute(id); });
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    struct CElsewhere {
        std::function<void()> choose;
        int expected;
    };
    const CElsewhere cases[] = {
        {[this] { m_router.Execute(ToolCommandId::kExtrude); }, ToolCommandId::kExtrude},
        {[this] { m_view->SetToolMode(int32_t(EToolMode::kSceneDistance)); }, ToolCommandId::kSceneDistance},
        {[this] { m_view->SetSpotlightMode(1); }, ToolCommandId::kSpotlight},
        {[this] { m_view->SetToolMode(int32_t(EToolMode::kDistance)); }, ToolCommandId::kDistance},
        // The Scale mode has no button: the last one chosen stays down.
        {[this] { m_router.Execute(ToolCommandId::kScale); }, ToolCommandId::kDistance},
    };
    // The cases build on one another: Scale comes last and expects Distance, the button left down
    // by the case before it.
    for (const CElsewhere& c : cases) {
        c.choose();
        // The panel follows only after the change, so the state is awaited for up to two seconds
        // instead of being read at once.
        EXPECT_TRUE(IdleUntil([&] { return CheckedButtons(panel) == std::vector<int>{c.expected}; }, 2000))
            << c.expected;
    }
}

}  // namespace
