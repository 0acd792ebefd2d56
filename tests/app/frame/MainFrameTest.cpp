// The main frame's behaviour: state of menu entries and buttons, hints, progress, the Tabs
// menu, File New, closing and the remembered window placement.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/CCommandActions.h"
#include "commands/CommandIds.h"
#include "app/CHintLine.h"
#include "app/CMainFrame.h"
#include "tests/app/frame/UiTestSupport.h"

namespace {

// Index 0 is File, 1 is Edit and 2 is View, as the menu bar is built.
QMenu* TopMenu(CMainFrame& frame, int index) {
    return frame.menuBar()->actions().at(index)->menu();
}

// Opens the menu and closes it again, as the user would to look at it.
void OpenMenu(QMenu* menu) {
    // popup() returns at once, unlike exec(), yet it still announces that the menu is about to
    // show, which is when entries take their current state.
    menu->popup(QPoint(0, 0));
    menu->hide();
}

QString HintText(CMainFrame& frame) {
    return frame.GetHintLine()->GetMessageText();
}

TEST(MainFrameCommands, UndoEntryTakesTheTextAndStateOfItsTarget) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    // The same action object is kept through both halves of the test, so the changes must be made
    // to it in place.
    QAction* undo = frame.GetActions().Find(57643);
    auto target = std::make_unique<CRecordingTarget>();
    target->Handle(57643, true, "&Undo Move\tCtrl+Z");
    frame.GetRouter().SetTarget(ECommandSlot::kMenu, target.get());
    OpenMenu(TopMenu(frame, 1));
    EXPECT_EQ(undo->text(), "&Undo Move\tCtrl+Z");
    EXPECT_TRUE(undo->isEnabled());

    auto empty = std::make_unique<CRecordingTarget>();
    empty->Handle(57643, false, "&Undo\tCtrl+Z");
    // The new target takes over the slot. Opening the menu again must replace both the text and
    // the state left by the first one, not just grey the entry out.
    frame.GetRouter().SetTarget(ECommandSlot::kMenu, empty.get());
    OpenMenu(TopMenu(frame, 1));
    EXPECT_EQ(undo->text(), "&Undo\tCtrl+Z");
    EXPECT_FALSE(undo->isEnabled());
    // Both targets are destroyed before the frame, so the slot is emptied while they still exist.
    frame.GetRouter().SetTarget(ECommandSlot::kMenu, nullptr);
}

TEST(MainFrameCommands, EntriesNobodyHandlesAreDisabled) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    // Opening the menus brings the entries up to date. File and Edit hold all the ids checked
    // below.
    OpenMenu(TopMenu(frame, 0));
    OpenMenu(TopMenu(frame, 1));
    // Even New (57600) is disabled, because the frame has neither a target nor a document seam
    // here.
    for (int id : {57600, 57601, 57603, 2839, 57643, 57635})
        EXPECT_FALSE(frame.GetActions().Find(id)->isEnabled()) << id;
    // The frame's own: Exit and the toolbar switches.
    EXPECT_TRUE(frame.GetActions().Find(57665)->isEnabled());
}

TEST(MainFrameCommands, CheckedEntryFollowsItsTarget) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    CRecordingTarget target;
    // The missing text leaves the entry's own wording alone; the last argument sets the check
    // mark.
    target.Handle(2990, true, std::nullopt, true);
    frame.GetRouter().SetTarget(ECommandSlot::kMenu, &target);
    OpenMenu(TopMenu(frame, 2));
    QAction* wireframe = frame.GetActions().Find(2990);
    EXPECT_TRUE(wireframe->isCheckable());
    EXPECT_TRUE(wireframe->isChecked());
    // Triggering a checkable action also flips its mark in Qt, so the test looks at what reached
    // the target: one run of 2990.
    wireframe->trigger();
    EXPECT_EQ(target.ran, std::vector<int>{2990});
    frame.GetRouter().SetTarget(ECommandSlot::kMenu, nullptr);
}

TEST(MainFrameCommands, ToolbarButtonsFollowAfterEveryCommandAndWhenIdle) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    CRecordingTarget target;
    bool canPaste = false;
    // The update handler reads canPaste by reference, so each refresh sees the value of that
    // moment and the test can change it without mapping again.
    target.Map(
        57637, [](int) {}, [&](int, CCmdUI& ui) { ui.Enable(canPaste); });
    target.Handle(57634);
    frame.GetRouter().SetTarget(ECommandSlot::kView, &target);
    QAction* paste = frame.GetActions().Find(57637);

    // Paste is never run itself. Running Copy is what makes the frame refresh its buttons, and
    // Paste must come out disabled while canPaste is false.
    frame.GetActions().Execute(57634);
    EXPECT_FALSE(paste->isEnabled());
    canPaste = true;
    frame.GetActions().Execute(57634);  // Copy makes Paste possible
    EXPECT_TRUE(paste->isEnabled());

    // No command runs after this change, so just the refresh at idle can disable the button again.
    canPaste = false;
    // Run the event loop until it has nothing left to do and waits for the timer.
    QEventLoop loop;
    // The 20 ms leave the loop time to run dry and wait once before it is ended.
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(paste->isEnabled());
    frame.GetRouter().SetTarget(ECommandSlot::kView, nullptr);
}

TEST(MainFrameCommands, ToolbarAndHintLineSwitches) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    frame.show();
    struct CCase {
        int id;
        QWidget* bar;
    };
    // Both bars start out shown. The first Execute hides the bar and the second brings it back,
    // with the check mark following.
    for (const CCase& c : {CCase{59392, frame.GetToolBar()}, CCase{59393, frame.GetHintLine()}}) {
        SCOPED_TRACE(c.id);
        QAction* action = frame.GetActions().Find(c.id);
        // No menu is opened in this test, so the action has to be brought up to date by hand
        // before its mark is read.
        frame.GetActions().UpdateAction(action);
        EXPECT_TRUE(action->isChecked());
        EXPECT_TRUE(frame.GetActions().Execute(c.id));
        // isHidden() reports an explicit hide, so the result does not depend on whether the window
        // has reached the screen yet.
        EXPECT_TRUE(c.bar->isHidden());
        frame.GetActions().UpdateAction(action);
        EXPECT_FALSE(action->isChecked());
        EXPECT_TRUE(frame.GetActions().Execute(c.id));
        EXPECT_FALSE(c.bar->isHidden());
    }
}

// Moves the pointer onto a menu entry.
void Hover(QMenu* menu, QAction* action) {
    // The position is in the menu's own coordinates and comes from its layout, so the menu should
    // be open before this is called. Sending the event directly leaves the real pointer out of it.
    QMouseEvent move(QEvent::MouseMove, menu->actionGeometry(action).center(), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(menu, &move);
}

TEST(MainFrameHints, HighlightedMenuEntryShowsItsHint) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    QMenu* file = TopMenu(frame, 0);
    // Making the entry active on the bar opens its popup without a nested event loop, so the test
    // can go on with hovering.
    frame.menuBar()->setActiveAction(file->menuAction());
    ASSERT_TRUE(file->isVisible());
    // Export is disabled here (no document); its hint shows all the same.
    Hover(file, frame.GetActions().Find(2839));
    EXPECT_EQ(HintText(frame), "Export the current document to a graphic format");
    Hover(file, frame.GetActions().Find(57665));
    EXPECT_EQ(HintText(frame), "Quit Orvia; asks whether to save changes");

    QMenu* view = TopMenu(frame, 2);
    frame.menuBar()->setActiveAction(view->menuAction());
    ASSERT_TRUE(view->isVisible());
    // A popup entry has no command id of its own to find it by, so it is reached through its
    // menu's action.
    Hover(view, frame.GetTabsMenu()->menuAction());
    EXPECT_EQ(HintText(frame), "Display/Hide the various tabs.");
    // Index 3 is the Toolbars popup and index 2 the separator before it, counted as in the View
    // menu's own order.
    Hover(view, view->actions().at(3));
    EXPECT_EQ(HintText(frame), "Display/Hide the various toolbars.");
    Hover(view, view->actions().at(2));  // a separator
    // A separator has no hint, so the previous entry's text must give way to the idle text and not
    // linger.
    EXPECT_EQ(HintText(frame), "Ready");
    Hover(view, frame.GetActions().Find(1072));
    EXPECT_EQ(HintText(frame), "Check to run the Startup Wizard when creating new scenes");

    // The Startup Wizard entry is still highlighted at this point, so closing the menu alone has
    // to bring back the idle text.
    view->hide();
    EXPECT_EQ(HintText(frame), "Ready");
}

TEST(MainFrameHints, PointerOnToolbarButtonShowsItsHint) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // The toolbar makes a widget for each action; that widget, not the action, receives the
    // pointer events.
    QWidget* button = frame.GetToolBar()->widgetForAction(frame.GetActions().Find(122));
    ASSERT_NE(button, nullptr);
    const QPointF inside(4, 4);
    // The event wants the local, the window and the global position. The first two are given the
    // same point, which lies inside the button.
    QEnterEvent enter(inside, inside, button->mapToGlobal(inside.toPoint()));
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(HintText(frame), "Temporarily display the current scene at full quality (anti-aliased render)");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(HintText(frame), "Ready");
}

TEST(MainFrameProgress, ShowsPercentOnTheHintLine) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    frame.show();
    // Progress is reported through the interface, as code that knows nothing of the main frame
    // would do it.
    IProgressSink& sink = frame;
    // The bar is found by its object name, the control id written as text.
    QProgressBar* bar = frame.GetHintLine()->findChild<QProgressBar*>("129");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isHidden());
    // 248 x 15 pixels, from 82 pixels in or after the widest progress text if that is wider.
    EXPECT_EQ(bar->size(), QSize(248, 15));
    EXPECT_EQ(bar->y(), 2);
    const QLabel* pane = frame.GetHintLine()->findChild<QLabel*>("MessagePane");
    ASSERT_NE(pane, nullptr);
    EXPECT_GE(bar->x(), 82);
    // The pane's left edge plus the width of the longest count must end before the bar begins,
    // whatever font is in use, or the bar would cover the text.
    EXPECT_GT(bar->x(), pane->x() + pane->fontMetrics().horizontalAdvance("100% Complete"));

    sink.BeginProgress();
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->value(), 0);
    // Beginning alone must show 0, before any percentage has been reported.
    EXPECT_EQ(HintText(frame), "0% Complete");
    for (int percent : {25, 50, 75, 100}) {
        sink.SetProgress(percent);
        EXPECT_EQ(bar->value(), percent);
        EXPECT_EQ(HintText(frame), QString("%1% Complete").arg(percent));
    }
    // Values above 100 are capped: 250 must appear as 100 in the bar and in the text alike.
    sink.SetProgress(250);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(HintText(frame), "100% Complete");
    sink.EndProgress();
    EXPECT_TRUE(bar->isHidden());
    // The count stays for a moment after the work, then the idle text returns.
    EXPECT_EQ(HintText(frame), "100% Complete");
    // The 3000 ms are the limit of the wait, not the expected delay; the wait ends as soon as the
    // idle text is back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return HintText(frame) == "Ready"; }, 3000));

    // Percentages reported without an end (printing) go back to the idle text too, unless
    // another text came meanwhile.
    sink.SetProgress(25);
    EXPECT_TRUE(QTest::qWaitFor([&] { return HintText(frame) == "Ready"; }, 3000));
    // The hint replaces the count while the return to the idle text is still pending. Waiting 200
    // ms past the linger time shows that the pending return does not wipe out the newer text.
    sink.SetProgress(50);
    sink.SetHintText("Drag to move the object");
    QTest::qWait(CHintLine::kProgressLingerMs + 200);
    EXPECT_EQ(HintText(frame), "Drag to move the object");

    // Setting the text that is already there must leave it standing.
    sink.SetHintText("Drag to move the object");
    EXPECT_EQ(HintText(frame), "Drag to move the object");
}

// Texts on the hint line never make the main window wider (a render's "100% Complete"
// once widened it by the text's width).
TEST(MainFrameProgress, HintTextsLeaveTheWindowsWidthAlone) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    // Narrow on purpose: 300 letters W need far more than 300 pixels, so a pane that asked for its
    // text's width would push the window wider.
    frame.resize(300, 200);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // Read after the window is exposed, so the comparison uses the width it really got, which need
    // not be the one asked for.
    const int width = frame.width();
    IProgressSink& sink = frame;
    sink.BeginProgress();
    sink.SetProgress(100);
    sink.EndProgress();
    sink.SetHintText(std::string(300, 'W'));
    // Layout changes are handled through posted events, so a widening would show up only after the
    // event loop has run.
    QTest::qWait(50);
    EXPECT_EQ(frame.width(), width);
}

// F6 and Shift+F6 move the keyboard focus between the view and the shown palettes, in
// turn and around.
TEST(MainFramePanes, F6MovesTheFocusBetweenTheViewAndThePalettes) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    auto* view = new QLineEdit;
    view->setObjectName("view");
    frame.SetCentralView(view);
    const auto palette = [&](const char* name) {
        // Palettes are tool windows with the frame as parent, which also deletes them along with
        // it.
        auto* window = new QWidget(&frame, Qt::Tool);
        auto* field = new QLineEdit(window);
        field->setObjectName(name);
        window->show();
        return field;
    };
    QLineEdit* first = palette("first");
    QLineEdit* second = palette("second");
    // This palette is never shown, though its field could take the focus. The steps below must
    // pass over it.
    auto* hidden = new QWidget(&frame, Qt::Tool);
    new QLineEdit(hidden);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    view->setFocus();
    const auto focusAfter = [&](int id) {
        // ASSERT_TRUE returns from the lambda alone, not from the test, and needs the lambda to
        // return nothing.
        ASSERT_TRUE(frame.GetRouter().Execute(id));
        QTest::qWait(20);
    };
    struct CStep {
        int id;
        QWidget* expected;
    };
    // From the view, F6 goes to first, second and round to the view. Shift+F6 then wraps the other
    // way, from the view to second, and on to first.
    for (const CStep step :
         {CStep{CommandId::kNextPane, first}, CStep{CommandId::kNextPane, second}, CStep{CommandId::kNextPane, view},
          CStep{CommandId::kPrevPane, second}, CStep{CommandId::kPrevPane, first}}) {
        focusAfter(step.id);
        // The focus moves to another window when the window system activates it, which can take a
        // while, so the result is polled.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == step.expected; }, 2000))
            << step.expected->objectName().toStdString();
    }
}

TEST(MainFrameTabs, WithoutPanelsTheTabsMenuHoldsOnlyADisabledPlaceholder) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    // No panel creator was given, so setting up must cope without a host and leave the placeholder
    // in place.
    frame.SetUpPanels();
    const QList<QAction*> entries = frame.GetTabsMenu()->actions();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_FALSE(entries[0]->isEnabled());
    EXPECT_EQ(CCommandActions::IdOf(entries[0]), 0);
    // The ids set aside for tabs do nothing.
    EXPECT_FALSE(frame.GetActions().Execute(2000));
}

class MainFrameTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The creator must be in place before SetUpPanels, which calls it. It hands out a pointer
        // to the fixture's own host.
        frame.SetPanelCreator([this](CMainFrame&) { return &panels; });
        frame.SetUpPanels();
    }
    std::vector<std::string> EntryTexts() {
        std::vector<std::string> texts;
        for (QAction* action : frame.GetTabsMenu()->actions())
            texts.push_back(std::to_string(CCommandActions::IdOf(action)) + " " + action->text().toStdString());
        return texts;
    }

    // Declared before the frame so that it outlives it, since the frame works with a pointer to
    // this host.
    CFakePanelHost panels;
    CMainFrame frame{CMainFrameOptions{}, nullptr};
};

TEST_F(MainFrameTabsTest, ListsTheTabsByName) {
    // Ids are given after sorting by name. The host lists Library first and Bevel third, yet Bevel
    // gets 2000 and Library 2002.
    EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"2000 Bevel", "2001 Color", "2002 Library", "2003 Material",
                                                      "2004 Studio", "2005 Text", "2006 Tools"}));
    EXPECT_TRUE(frame.ArePanelsSetUp());
}

TEST_F(MainFrameTabsTest, ChoosingAnEntryHidesOrShowsItsTab) {
    // Command 2006 is the seventh name in order, Tools, which the host knows as tab 2855. The test
    // checks that this translation is right.
    QAction* tools = frame.GetActions().Find(2006);
    OpenMenu(frame.GetTabsMenu());
    EXPECT_TRUE(tools->isChecked());
    EXPECT_TRUE(frame.GetActions().Execute(2006));
    EXPECT_FALSE(panels.IsTabShown(2855));
    // The check mark is renewed on opening, so the menu is opened again after the change.
    OpenMenu(frame.GetTabsMenu());
    EXPECT_FALSE(tools->isChecked());
    EXPECT_TRUE(frame.GetActions().Execute(2006));
    EXPECT_TRUE(panels.IsTabShown(2855));
    // With seven tabs the last command is 2006, so the next id must be refused and not reach past
    // the list.
    EXPECT_FALSE(frame.GetActions().Execute(2007));
}

TEST_F(MainFrameTabsTest, EntryHintNamesTheTab) {
    // Command 2001 is Color, second by name. The hint is asked for both through the frame and
    // through the action's status tip, and both must name the tab.
    EXPECT_EQ(frame.GetMessageString(2001), "Show or hide the Color tab");
    EXPECT_EQ(frame.GetActions().Find(2004)->statusTip(), "Show or hide the Studio tab");
}

TEST_F(MainFrameTabsTest, SettingUpAgainListsEachTabOnce) {
    // SetUp has already done this once, so a list that was added to and not rebuilt would hold 14
    // entries.
    frame.SetUpPanels();
    EXPECT_EQ(frame.GetTabsMenu()->actions().size(), 7);
}

TEST(MainFrameTabsLimit, AtMostTenEntries) {
    CFakePanelHost panels;
    panels.tabs.clear();
    // Names run from Tab10 to Tab21. Two digits throughout keep their order by text the same as by
    // number.
    for (int i = 0; i < 12; ++i)
        panels.tabs.push_back({100 + i, "Tab" + std::to_string(10 + i), true});
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    frame.SetPanelCreator([&](CMainFrame&) { return &panels; });
    frame.SetUpPanels();
    EXPECT_EQ(frame.GetTabsMenu()->actions().size(), 10);
}

TEST(MainFrameFileNew, FollowsTheDocumentSeam) {
    struct CCase {
        const char* name;
        bool saveAll;
        bool wizard;
        bool spotlight;
        std::vector<std::string> calls;
    };
    // Saving is asked first, and a refusal skips clearing the modified flag and making the
    // document. The wizard setting picks between RunStartupWizard and NewDocument. If spotlight
    // mode was on, it is set again at the end, even after a cancel.
    const CCase cases[] = {
        {"blank document", true, false, false, {"SaveAllModified", "SetModified(0)", "NewDocument"}},
        {"startup wizard", true, true, false, {"SaveAllModified", "SetModified(0)", "RunStartupWizard"}},
        {"cancelled", false, true, false, {"SaveAllModified"}},
        {"spotlight mode kept",
         true,
         false,
         true,
         {"SaveAllModified", "SetModified(0)", "NewDocument", "SetSpotlightMode(1)"}},
        {"cancelled in spotlight mode", false, false, true, {"SaveAllModified", "SetSpotlightMode(1)"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMainFrame frame(CMainFrameOptions{}, nullptr);
        CFakeDocumentSeam document;
        document.saveAllResult = c.saveAll;
        document.runWizard = c.wizard;
        document.spotlight = c.spotlight;
        frame.SetDocumentSeam(&document);
        // A cancelled New still returns true: the command was handled, and the outcome shows in
        // the calls alone.
        EXPECT_TRUE(frame.GetActions().Execute(57600));
        EXPECT_EQ(document.calls, c.calls);
    }
}

// A frame whose question to an embedded document is answered by the test.
class CAnsweringFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    using CMainFrame::EAnswer;

    EAnswer answer = EAnswer::kCancel;
    // Stays empty as long as no question was put, which is how a test can tell that none was.
    QString asked;

protected:
    EAnswer AskUpdate(const QString& question) override {
        asked = question;
        return answer;
    }
};

TEST(MainFrameClose, DocumentThatRefusesKeepsTheFrameOpen) {
    CUserSettingsFile file;
    const std::unique_ptr<CSettingsKey> user = file.Open();
    CMainFrame frame(CMainFrameOptions{}, user.get());
    CFakeDocumentSeam document;
    document.modified = true;
    // The document's refusal decides before anything else happens: the modified flag is not
    // cleared, as the single recorded call shows.
    document.canClose = false;
    frame.SetDocumentSeam(&document);
    frame.show();
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(document.calls, std::vector<std::string>{"CanCloseFrame"});
    // The style is stored on a close that goes through, so here the value must be missing
    // altogether, not merely 0.
    EXPECT_FALSE(SettingsNumber(*user, "Style"));
}

TEST(MainFrameClose, ClosingClearsModifiedSavesLayoutAndPlacement) {
    CUserSettingsFile file;
    const std::unique_ptr<CSettingsKey> user = file.Open();
    CFakePanelHost panels;
    CMainFrame frame(CMainFrameOptions{}, user.get());
    CFakeDocumentSeam document;
    document.modified = true;
    frame.SetDocumentSeam(&document);
    frame.SetPanelCreator([&](CMainFrame&) { return &panels; });
    frame.show();
    frame.SetUpPanels();
    EXPECT_TRUE(frame.close());
    // The flag is cleared after the document has agreed, never before, or a refusal would lose the
    // unsaved state.
    EXPECT_EQ(document.calls, (std::vector<std::string>{"CanCloseFrame", "SetModified(0)"}));
    EXPECT_EQ(panels.layoutSaves, 1);
    // The comparison holds only for a stored 0. A missing value would be an empty optional and
    // fail.
    EXPECT_EQ(SettingsNumber(*user, "Style"), 0);
}

TEST(MainFrameClose, EmbeddedModifiedDocumentAsksWhetherToUpdate) {
    struct CCase {
        CAnsweringFrame::EAnswer answer;
        bool closes;
        std::vector<std::string> calls;
    };
    // Cancel touches nothing. Yes updates the container and then closes as usual. No clears the
    // flag first, so the document is already unmodified when CanCloseFrame is reached; the usual
    // close then clears it a second time.
    const CCase cases[] = {
        {CAnsweringFrame::EAnswer::kCancel, false, {}},
        {CAnsweringFrame::EAnswer::kYes, true, {"NotifyItemsChanged", "CanCloseFrame", "SetModified(0)"}},
        {CAnsweringFrame::EAnswer::kNo,
         true,
         {"SetModified(0)", "NotifyItemsClosed", "CanCloseFrame", "SetModified(0)"}},
    };
    for (const CCase& c : cases) {
        CAnsweringFrame frame(CMainFrameOptions{true, false}, nullptr);
        CFakeDocumentSeam document;
        // The question depends on this flag; without it the frame closes unasked, as the next test
        // shows.
        document.modified = true;
        document.title = "Logo";
        frame.SetDocumentSeam(&document);
        frame.answer = c.answer;
        frame.show();
        EXPECT_EQ(frame.close(), c.closes);
        EXPECT_EQ(frame.asked, "Update Logo?");
        EXPECT_EQ(document.calls, c.calls);
    }
}

TEST(MainFrameClose, UnmodifiedEmbeddedDocumentClosesWithoutAsking) {
    CAnsweringFrame frame(CMainFrameOptions{true, false}, nullptr);
    CFakeDocumentSeam document;
    frame.SetDocumentSeam(&document);
    frame.show();
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(frame.asked.isEmpty());
}

class MainFramePlacement : public ::testing::Test {
protected:
    CUserSettingsFile file;
    // Must follow the file member: members are initialised in order, and the key is found through
    // the environment variable that the file object sets.
    std::unique_ptr<CSettingsKey> user = file.Open();
};

TEST_F(MainFramePlacement, EmptySettingsOpenAtTheDefaultAndWriteIt) {
    CMainFrame frame(CMainFrameOptions{}, user.get());
    EXPECT_EQ(frame.pos(), QPoint(6, 6));
    EXPECT_EQ(frame.size(), QSize(478, 542));
    // The frame is never shown or closed here, so these values must have been written while it was
    // being constructed.
    EXPECT_EQ(SettingsNumber(*user, "x"), 6);
    EXPECT_EQ(SettingsNumber(*user, "y"), 6);
    EXPECT_EQ(SettingsNumber(*user, "width"), 478);
    EXPECT_EQ(SettingsNumber(*user, "height"), 542);
}

TEST_F(MainFramePlacement, SurvivesARestart) {
    {
        // The inner scope ends the first frame before its settings key is released below; the
        // frame uses that key through a plain pointer.
        CMainFrame frame(CMainFrameOptions{}, user.get());
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.move(120, 80);
        frame.resize(520, 410);
        // The rectangle holds edges, not a size: 120 + 520 = 640 and 80 + 410 = 490. It is polled
        // because move and resize events may arrive late.
        QTRY_COMPARE(frame.GetRememberedRect(), (CWindowRect{120, 80, 640, 490}));
        EXPECT_TRUE(frame.close());
    }
    // The next run reads the file afresh.
    user.reset();
    user = file.Open();
    // The stored 0 is the ordinary state, neither maximised nor minimised.
    EXPECT_EQ(SettingsNumber(*user, "Style"), 0);
    CMainFrame again(CMainFrameOptions{}, user.get());
    EXPECT_EQ(again.pos(), QPoint(120, 80));
    EXPECT_EQ(again.size(), QSize(520, 410));
}

TEST_F(MainFramePlacement, OffScreenRectangleIsReplacedByTheDefault) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Only x is out of range, 50 pixels past the right edge, while y would fit. The whole
    // rectangle is replaced all the same, the size included.
    SetSettingsNumbers(*user, {{"x", screen.width() + 50}, {"y", 40}, {"width", 300}, {"height", 300}});
    CMainFrame frame(CMainFrameOptions{}, user.get());
    EXPECT_EQ(frame.pos(), QPoint(6, 6));
    EXPECT_EQ(frame.size(), QSize(478, 542));
}

TEST_F(MainFramePlacement, ClosedMaximisedKeepsTheNormalRectangle) {
    SetSettingsNumbers(*user, {{"x", 30}, {"y", 40}, {"width", 400}, {"height", 300}});
    CMainFrame frame(CMainFrameOptions{}, user.get());
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.showMaximized();
    // The state changes when the window system answers, so closing at once could still store the
    // normal style.
    QTRY_VERIFY(frame.isMaximized());
    EXPECT_TRUE(frame.close());
    // The style says maximised while the four numbers below keep the rectangle from before, so the
    // next run has a normal size to go back to.
    EXPECT_EQ(SettingsNumber(*user, "Style"), 0x1000000);
    EXPECT_EQ(SettingsNumber(*user, "x"), 30);
    EXPECT_EQ(SettingsNumber(*user, "y"), 40);
    EXPECT_EQ(SettingsNumber(*user, "width"), 400);
    EXPECT_EQ(SettingsNumber(*user, "height"), 300);
}

TEST_F(MainFramePlacement, StoredStyleChoosesHowTheWindowOpens) {
    CMainFrame maximised(CMainFrameOptions{}, user.get());
    maximised.ShowInitialState(0x1000000);
    EXPECT_TRUE(maximised.isMaximized());
    CMainFrame minimised(CMainFrameOptions{}, user.get());
    // The value for minimised does not open the window minimised: it comes up visible at its
    // normal size.
    minimised.ShowInitialState(0x20000000);
    EXPECT_FALSE(minimised.isMinimized());
    EXPECT_FALSE(minimised.isMaximized());
    EXPECT_TRUE(minimised.isVisible());
}

TEST(MainFrameLayout, ControlsCarryTheirIds) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    EXPECT_NE(frame.findChild<QToolBar*>("59392"), nullptr);
    EXPECT_NE(frame.findChild<CHintLine*>("59393"), nullptr);
    EXPECT_NE(frame.findChild<QProgressBar*>("129"), nullptr);
    // Until a view is set, the frame fills its centre with a placeholder.
    QWidget* placeholder = frame.centralWidget();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->objectName(), "SceneWindowPlaceholder");
    EXPECT_EQ(frame.windowTitle(), "Quillon Orvia");

    auto* view = new QWidget;
    frame.SetCentralView(view);
    EXPECT_EQ(frame.centralWidget(), view);
    // No event loop runs in between, so the placeholder must have left the frame by the time
    // SetCentralView returns.
    EXPECT_EQ(frame.findChild<QWidget*>("SceneWindowPlaceholder"), nullptr);
}

TEST(MainFrameRecentFiles, EntriesShowTheNewestFilesNumbered) {
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    frame.SetRecentFiles({"/home/a/ship.orv", "/tmp/R&D.orv"});
    EXPECT_EQ(frame.GetActions().Find(57616)->text(), "&1 /home/a/ship.orv");
    // The ampersand of a file name is doubled, or the menu would take it for a mnemonic and show
    // "RD.orv". The single one before the number is meant as a mnemonic.
    EXPECT_EQ(frame.GetActions().Find(57617)->text(), "&2 /tmp/R&&D.orv");
    // Two files use 57616 and 57617, and the next entry stays hidden.
    EXPECT_FALSE(frame.GetActions().Find(57618)->isVisible());
    frame.SetRecentFiles({});
    // With no files the first entry gets its original text back, while the second is hidden.
    EXPECT_EQ(frame.GetActions().Find(57616)->text(), "Recent File");
    EXPECT_FALSE(frame.GetActions().Find(57617)->isVisible());
}

}  // namespace
