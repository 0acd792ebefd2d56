// The menus, accelerators and toolbar of both menu sets, entry by entry.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "app/CCommandActions.h"
#include "app/CMainFrame.h"
#include "tests/app/frame/UiTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// One line per visible entry: "id text" for commands, "-" for separators and
// "[text]" for a popup, its entries indented beneath it.
void Describe(const QMenu* menu, const std::string& indent, Lines& lines) {
    // Entries come in the order the menu holds them, so a moved entry changes the result just as a
    // missing one does.
    for (QAction* action : menu->actions()) {
        // Hidden entries count as absent, since the lists state what a user sees. The spare
        // recent-file entries and a hidden CreateWizard therefore leave no line.
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            lines.push_back(indent + "-");
        } else if (action->menu()) {
            // A popup's line carries no id. The text keeps its ampersand, so a changed mnemonic
            // fails the comparison too.
            lines.push_back(indent + "[" + action->text().toStdString() + "]");
            Describe(action->menu(), indent + "  ", lines);
        } else {
            // An action without a command id is written with 0, as the "(No tabs)" placeholder
            // shows.
            lines.push_back(indent + std::to_string(CCommandActions::IdOf(action)) + " " +
                            action->text().toStdString());
        }
    }
}

// Flattens the whole bar into one list. Each top-level entry must own a menu, because Describe
// reads it without a null check.
Lines DescribeMenuBar(CMainFrame& frame) {
    Lines lines;
    for (QAction* top : frame.menuBar()->actions()) {
        lines.push_back("[" + top->text().toStdString() + "]");
        Describe(top->menu(), "  ", lines);
    }
    return lines;
}

// The part after the tab is the key the menu displays. A command can have more keys than that:
// Redo shows Ctrl+E, but Ctrl+Shift+Z and Ctrl+Y run it as well.
const Lines kEditMenu = {
    "[&Edit]",
    "  57643 &Undo\tCtrl+Z",
    "  57644 R&edo\tCtrl+E",
    "  -",
    "  57635 Cu&t\tCtrl+X",
    "  57634 &Copy\tCtrl+C",
    "  57637 &Paste\tCtrl+V",
};

// The part of the View menu that both sets share. The embedded set adds two more lines, so this
// list must stay directly before them in Join. The Tabs popup holds its placeholder because no
// panels are set up here.
const Lines kViewMenuStart = {
    "[&View]",
    "  1072 &Startup Wizard",
    "  2990 &Wireframe Editing",
    "  -",
    "  [&Toolbars]",
    "    59392 &Standard",
    "    59393 &HintLine",
    "  [T&abs]",
    "    0 (No tabs)",
    "  -",
    "  [&Object Draw Style]",
    "    3068 &Filled",
    "    3069 W&ireframe",
    "    3070 &Points",
};

const Lines kHelpMenu = {
    "[&Help]", "  57667 &Help Contents", "  3059 &Walkthrough", "  -", "  57664 &About Orvia...",
};

// Plain concatenation is enough because a menu has no closing line: indented lines belong to the
// last unindented "[...]" before them.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The flag is true for a frame whose menus were not yet set up, and for one set up with the wizard
// authoring option.
Lines NormalMenus(bool withCreateWizard) {
    Lines file = {
        "[&File]",
        "  57600 &New\tCtrl+N",
        "  57601 &Open...\tCtrl+O",
        "  57603 &Save\tCtrl+S",
        "  57604 Save &As...",
        "  -",
        "  2839 &Export...",
        "  3200 Export &Model...",
        "  3210 Export Anima&tion...",
        "  -",
        "  57607 &Print...\tCtrl+P",
        "  57609 Print Pre&view",
        "  3057 S&cene Setup...",
        "  -",
        "  57616 Recent File",
        "  -",
        "  57665 E&xit",
    };
    // Added before the join, so the line falls at the end of the File menu, after Exit, and not at
    // the end of the whole list.
    if (withCreateWizard)
        file.push_back("  2985 CreateWizard");
    return Join({file, kEditMenu, kViewMenuStart, kHelpMenu});
}

Lines EmbeddedMenus() {
    const Lines file = {
        "[&File]",
        "  57610 &Update\tCtrl+U",
        "  -",
        "  57611 Save Copy &As...",
        "  -",
        "  57607 &Print...\tCtrl+P",
        "  57609 Print Pre&view",
        "  -",
        "  57665 E&xit",
    };
    // The two-space indent keeps these lines under View, whose start they follow in the join.
    const Lines viewEnd = {"  -", "  3056 OLE Render &Quality..."};
    return Join({file, kEditMenu, kViewMenuStart, viewEnd, kHelpMenu});
}

TEST(MainFrameMenus, EveryEntryOfBothMenuSets) {
    struct CCase {
        const char* name;
        // Filled in the order embedded, wizard authoring, so {false, true} is a normal frame for
        // wizard authoring.
        CMainFrameOptions options;
        bool setUp;
        Lines expected;
    };
    // The first two cases differ just in the SetUpMenus call, which shows that this call, not the
    // constructor, takes CreateWizard away.
    const CCase cases[] = {
        {"normal, as built", {false, false}, false, NormalMenus(true)},
        {"normal, set up", {false, false}, true, NormalMenus(false)},
        {"normal, set up for wizard authoring", {false, true}, true, NormalMenus(true)},
        {"embedded, set up", {true, false}, true, EmbeddedMenus()},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMainFrame frame(c.options, nullptr);
        if (c.setUp)
            frame.SetUpMenus();
        EXPECT_EQ(DescribeMenuBar(frame), c.expected);
    }
}

TEST(MainFrameMenus, TabsPopupIsTheFifthEntryOfTheViewMenu) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    // Top menus count from 0: File, Edit, View. Within View the separator counts as well: Startup
    // Wizard 0, Wireframe Editing 1, separator 2, Toolbars 3, Tabs 4.
    QMenu* view = frame.menuBar()->actions().at(2)->menu();
    EXPECT_EQ(view->actions().at(4)->menu(), frame.GetTabsMenu());
}

struct CAccelerator {
    const char* keys;
    // The command expected to run, or 0 when the key must run nothing.
    int id;
};

// Several keys may give one command: Ctrl+Z and Alt+Backspace both run 57643. Shift+F1 differs
// between the sets, 57667 here and 57670 in the embedded one.
const CAccelerator kNormalAccelerators[] = {
    {"Ctrl+N", 57600},       {"Ctrl+O", 57601},   {"Ctrl+S", 57603},
    {"Ctrl+P", 57607},       {"Ctrl+Z", 57643},   {"Alt+Backspace", 57643},
    {"Ctrl+E", 57644},       {"Ctrl+X", 57635},   {"Shift+Del", 57635},
    {"Ctrl+C", 57634},       {"Ctrl+Ins", 57634}, {"Ctrl+V", 57637},
    {"Shift+Ins", 57637},    {"Ctrl+F1", 57670},  {"Shift+F1", 57667},
    {"F6", 57680},           {"Shift+F6", 57681}, {"F1", 57670},
    {"Ctrl+Shift+Z", 57644}, {"Ctrl+Y", 57644},
};

// Ctrl+S runs Update (57610) here, the same as Ctrl+U. The rows with 0 check that New and Open
// have no key in an embedded frame.
const CAccelerator kEmbeddedAccelerators[] = {
    {"Ctrl+S", 57610}, {"Ctrl+U", 57610},    {"Ctrl+P", 57607},       {"Ctrl+Z", 57643}, {"Alt+Backspace", 57643},
    {"Ctrl+E", 57644}, {"Ctrl+X", 57635},    {"Shift+Del", 57635},    {"Ctrl+C", 57634}, {"Ctrl+Ins", 57634},
    {"Ctrl+V", 57637}, {"Shift+Ins", 57637}, {"Ctrl+F1", 57670},      {"F1", 57670},     {"Shift+F1", 57670},
    {"F6", 57680},     {"Shift+F6", 57681},  {"Ctrl+Shift+Z", 57644}, {"Ctrl+Y", 57644}, {"Ctrl+N", 0},
    {"Ctrl+O", 0},
};

// The parameter is true for the embedded set and false for the normal one.
class AcceleratorTest : public ::testing::TestWithParam<bool> {};

TEST_P(AcceleratorTest, EachKeyRunsItsCommand) {
    const bool embedded = GetParam();
    CMainFrame frame(CMainFrameOptions{embedded, false}, nullptr);
    CRecordingTarget target;
    // Every command the keys can give, so the first target takes them all.
    for (int id : {57600, 57601, 57603, 57607, 57610, 57643, 57644, 57635, 57634, 57637, 57670, 57667, 57680, 57681})
        target.Handle(id);
    frame.GetRouter().SetTarget(ECommandSlot::kStudio, &target);
    frame.show();
    frame.activateWindow();
    // Qt gives shortcuts to the active window, so without this wait the key presses could go
    // nowhere and the checks would fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    const auto check = [&](const CAccelerator& accelerator) {
        SCOPED_TRACE(accelerator.keys);
        // The record grows with each command, so it is emptied per key. A key that ran its command
        // twice would leave two ids and fail.
        target.ran.clear();
        QTest::keySequence(&frame, QKeySequence(QString::fromLatin1(accelerator.keys)));
        const std::vector<int> expected = accelerator.id ? std::vector<int>{accelerator.id} : std::vector<int>{};
        EXPECT_EQ(target.ran, expected);
    };
    // The two tables differ in length and so in type, which is why a single loop over a
    // conditional expression would not do.
    if (embedded)
        for (const CAccelerator& a : kEmbeddedAccelerators)
            check(a);
    else
        for (const CAccelerator& a : kNormalAccelerators)
            check(a);
    // The target is declared after the frame and is destroyed before it, so the router must let go
    // of the pointer first.
    frame.GetRouter().SetTarget(ECommandSlot::kStudio, nullptr);
}

TEST_P(AcceleratorTest, DisabledCommandDoesNotRunFromItsKey) {
    CMainFrame frame(CMainFrameOptions{GetParam(), false}, nullptr);
    CRecordingTarget target;
    // The target knows Undo but reports it as disabled. An empty record afterwards means the key
    // respected that state.
    target.Handle(57643, false);
    frame.GetRouter().SetTarget(ECommandSlot::kMenu, &target);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QTest::keySequence(&frame, QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_TRUE(target.ran.empty());
    frame.GetRouter().SetTarget(ECommandSlot::kMenu, nullptr);
}

// The generator turns the parameter into the last part of the test name, so a failure reads
// Embedded or Normal instead of an index.
INSTANTIATE_TEST_SUITE_P(BothSets, AcceleratorTest, ::testing::Values(false, true),
                         [](const auto& tested) { return tested.param ? "Embedded" : "Normal"; });

TEST(MainFrameToolbar, ButtonsOfBothSets) {
    struct CCase {
        bool embedded;
        std::vector<int> buttons;  // 0 for a separator
    };
    // The embedded toolbar has no New, Open, Save or 130, and no separator follows 122.
    const CCase cases[] = {
        {false, {57600, 0, 57601, 57603, 57607, 0, 57635, 57634, 57637, 0, 57643, 57644, 0, 122, 130}},
        {true, {57607, 0, 57635, 57634, 57637, 0, 57643, 57644, 0, 122}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.embedded ? "embedded" : "normal");
        CMainFrame frame(CMainFrameOptions{c.embedded, false}, nullptr);
        QToolBar* toolbar = frame.GetToolBar();
        EXPECT_EQ(toolbar->objectName(), "59392");
        EXPECT_EQ(toolbar->windowTitle(), "Orvia");
        EXPECT_EQ(toolbar->iconSize(), QSize(16, 15));
        std::vector<int> buttons;
        for (QAction* action : toolbar->actions()) {
            buttons.push_back(action->isSeparator() ? 0 : CCommandActions::IdOf(action));
            if (!action->isSeparator()) {
                // Separators are left out of these two checks as they have no picture or tip. The
                // streamed id tells which button failed.
                EXPECT_FALSE(action->icon().isNull()) << CCommandActions::IdOf(action);
                EXPECT_FALSE(action->toolTip().isEmpty()) << CCommandActions::IdOf(action);
            }
        }
        EXPECT_EQ(buttons, c.buttons);
    }
}

TEST(MainFrameToolbar, TooltipIsThePartAfterTheLineBreak) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    // The other part of this command's text is what the hint line shows while the pointer is on
    // the button.
    EXPECT_EQ(frame.GetActions().Find(122)->toolTip(), "Render Preview");
    EXPECT_EQ(frame.GetActions().Find(130)->toolTip(), "Scale to Frame");
    EXPECT_EQ(frame.GetActions().Find(57600)->toolTip(), "New");
}

}  // namespace
