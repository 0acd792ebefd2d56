// The scene view on a real window: layout, deferred relayout, input reaching the active
// tool, tool modes, what the scene window shows.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMainWindow>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <cstdlib>

#include "tests/view/ViewTestSupport.h"
#include "view/COrviaView.h"
#include "commands/CommandIds.h"
#include "commands/CCmdUI.h"
#include "scene/C3DBase.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DScene.h"
#include "scene/CPictureExport.h"
#include "scene/CPictureRequest.h"
#include "scene/C3DSceneObject.h"
#include "scene/SolidFactory.h"
#include "view/CRenderArea.h"

namespace {

// Each test gets a shown 400 x 200 view on a fake document and frame, whose records stand in for
// the real program's reactions. Tests change the size, the tool or the scene, wait for the
// deferred layout or for the pixels to arrive, then compare.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is constructed, so this call has
        // to stay ahead of the view.
        EnsureTestApplication();
        view = std::make_unique<COrviaView>(document, &frame, nullptr);
        view->resize(400, 200);
        view->show();
        // Screen grabs and drawing need a window that is really on the screen. Without this wait
        // the first grab could come before the window appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        WaitForLayout();
    }
    void TearDown() override { view.reset(); }

    // Waits for the deferred layout the last size change started.
    void WaitForLayout() {
        // The layout runs from the event loop, so the state has to be polled. A failed ASSERT
        // leaves only this helper; the calling test carries on with the failure recorded.
        ASSERT_TRUE(WaitUntil([this] { return !view->IsRelayoutPending(); }));
        // Runs whatever events the layout itself queued, so that sizes read next are the settled
        // ones.
        QCoreApplication::processEvents();
    }

    CFakeTool* InstallTool(EToolFamily family) {
        auto tool = std::make_unique<CFakeTool>();
        // The pointer is taken before the move, which empties the unique_ptr but leaves the tool
        // where it is. The view owns the tool from then on, so the pointer is good only while the
        // view keeps that tool.
        CFakeTool* raw = tool.get();
        view->SetTool(family, std::move(tool));
        return raw;
    }

    // Input goes to this inner widget and not to the view, so mouse positions in the tests count
    // from the drawing's own corner.
    QWidget* Drawing() const { return view->GetRenderArea().GetWidget(); }

    // Declared ahead of the view, which is handed both of them: members are destroyed in reverse
    // order, so these two outlive it.
    CTestDocument document;
    CTestFrame frame;
    std::unique_ptr<COrviaView> view;
};

TEST_F(ViewTest, TheSceneWindowKeepsTheSceneShapeWithMarginsOnOneSide) {
    // The scene is square, so its side is the smaller view dimension, 200. The rest of the width
    // is split evenly: (400 - 200) / 2 = 100 on the left.
    EXPECT_EQ(view->GetSceneWindow().geometry(), QRect(100, 0, 200, 200));
    EXPECT_TRUE(view->GetSceneWindow().isVisible());
    // The drawing is the window less its border, and the scene is told that size.
    EXPECT_TRUE(WaitUntil([this] { return Drawing()->size() == QSize(198, 198); })) << Drawing()->width();
    // 200 less a one-pixel border on both sides gives 198.
    EXPECT_EQ(document.GetScene().GetViewportWidth(), 198);
    EXPECT_FLOAT_EQ(document.GetScene().GetAspectRatio(), 1.0f);

    // Now the width is the limit. A 4:3 scene 400 wide is 300 high, and (600 - 300) / 2 = 150 is
    // left above it. The extent is set before the resize because the layout which follows reads
    // it.
    document.extent = {4000, 3000};
    view->resize(400, 600);
    WaitForLayout();
    EXPECT_EQ(view->GetSceneWindow().geometry(), QRect(0, 150, 400, 300));
}

TEST_F(ViewTest, ResizingLaysOutOnceAfterTheSizeSettles) {
    // The spy counts layouts from here on; the one done during SetUp is not included.
    QSignalSpy laidOut(view.get(), &COrviaView::SceneWindowLaidOut);
    for (int width : {420, 460, 500}) {
        view->resize(width, 200);
        // This pause has to be shorter than kRelayoutDelayMs. A longer one would let the layout
        // run between two steps, and the checks below would fail.
        QTest::qWait(40);
        // While the size changes the scene window is hidden and nothing is laid out.
        EXPECT_FALSE(view->GetSceneWindow().isVisible());
        EXPECT_EQ(laidOut.count(), 0);
    }
    // The window system delivers the last size change after this point, so the layout
    // follows it by at least the delay.
    QElapsedTimer sinceLast;
    // Started before the resize, so the measured time includes the delivery of the size change and
    // cannot come out shorter than the delay itself.
    sinceLast.start();
    view->resize(540, 200);
    ASSERT_TRUE(laidOut.wait(5000));
    EXPECT_GE(sinceLast.elapsed(), COrviaView::kRelayoutDelayMs);
    EXPECT_TRUE(view->GetSceneWindow().isVisible());
    // The height did not change, so the side is still 200 and the left margin is (540 - 200) / 2 =
    // 170.
    EXPECT_EQ(view->GetSceneWindow().geometry(), QRect(170, 0, 200, 200));
    // Twice the delay gives a surplus layout time to show up. Four resizes must end in a single
    // signal.
    QTest::qWait(COrviaView::kRelayoutDelayMs * 2);
    EXPECT_EQ(laidOut.count(), 1);
}

TEST_F(ViewTest, InputReachesTheActiveToolWithFlagsAndDrawingCoordinates) {
    CFakeTool* tool = InstallTool(EToolFamily::kMove);
    // No mode has been set: the move family is active in a new view, and a tool installed for it
    // takes over at once.
    ASSERT_EQ(view->GetActiveTool(), tool);
    QWidget* drawing = Drawing();
    QTest::mousePress(drawing, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    // A move sent to the window directly: moving the X pointer would race with the server.
    QMouseEvent move(QEvent::MouseMove, QPointF(15, 25), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the move falls between the press and the release,
    // and the event can live on the stack.
    QApplication::sendEvent(drawing, &move);
    QTest::mouseRelease(drawing, Qt::LeftButton, Qt::ShiftModifier, QPoint(15, 26));
    QTest::mousePress(drawing, Qt::RightButton, Qt::ControlModifier, QPoint(30, 40));
    QTest::mouseRelease(drawing, Qt::RightButton, Qt::NoModifier, QPoint(31, 41));
    // The middle button has no entry in the expected list: neither its press nor its release may
    // reach the tool.
    QTest::mousePress(drawing, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(drawing, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));

    // Moves are taken out here and checked on their own below, so that an extra move cannot upset
    // the exact comparison of presses and releases.
    std::vector<CToolCall> presses;
    for (const CToolCall& call : tool->calls)
        if (call.what != "MouseMove")
            presses.push_back(call);
    // The flags hold the buttons still down plus the modifier keys. A release no longer counts its
    // own button, so the left one with Shift gives kShift alone and the plain right one gives 0.
    const std::vector<CToolCall> expected = {
        {"LeftDown", MouseFlags::kLeftButton, 10, 20},
        {"LeftUp", MouseFlags::kShift, 15, 26},
        {"RightDown", MouseFlags::kRightButton | MouseFlags::kControl, 30, 40},
        {"RightUp", 0, 31, 41},
    };
    EXPECT_EQ(presses, expected);
    bool moved = false;
    // One move with the right flag and position is enough, whatever other moves were recorded.
    for (const CToolCall& call : tool->calls)
        moved = moved || call == CToolCall{"MouseMove", MouseFlags::kLeftButton, 15, 25};
    EXPECT_TRUE(moved);
}

TEST_F(ViewTest, InputQueuedDuringALongOperationIsDropped) {
    CFakeTool* tool = InstallTool(EToolFamily::kMove);
    QWidget* drawing = Drawing();
    // Posted events wait in the queue until the event loop runs, as input does while the program
    // is busy. Qt takes ownership of them, hence the plain new.
    QCoreApplication::postEvent(drawing, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(drawing, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    view->FlushInput();
    EXPECT_TRUE(tool->calls.empty());
    // Input after that reaches the tool again.
    QTest::mousePress(drawing, Qt::LeftButton, Qt::NoModifier, QPoint(6, 7));
    // Exactly one call, the new press: neither the queued press nor the queued Escape turns up
    // late.
    ASSERT_EQ(tool->calls.size(), 1u);
    EXPECT_EQ(tool->calls[0], (CToolCall{"LeftDown", MouseFlags::kLeftButton, 6, 7}));
}

TEST_F(ViewTest, KeysGoToTheToolAndDeleteToTheDocument) {
    CFakeTool* move = InstallTool(EToolFamily::kMove);
    QWidget* drawing = Drawing();
    QTest::keyPress(drawing, Qt::Key_Shift);
    QTest::keyPress(drawing, Qt::Key_Escape);
    QTest::keyPress(drawing, Qt::Key_A);
    QTest::keyPress(drawing, Qt::Key_Delete);
    // The letter A means nothing to the tool and leaves no call. Delete is missing here too,
    // because it is counted by the document instead.
    const std::vector<CToolCall> expected = {{"ShiftDown"}, {"Cancel"}};
    EXPECT_EQ(move->calls, expected);
    EXPECT_EQ(document.deletions, 1);
}

TEST_F(ViewTest, EachToolModeMakesItsToolActive) {
    CFakeTool* move = InstallTool(EToolFamily::kMove);
    CFakeTool* rotate = InstallTool(EToolFamily::kRotate);
    CFakeTool* resize = InstallTool(EToolFamily::kResize);
    CFakeTool* sceneMove = InstallTool(EToolFamily::kSceneMove);

    // One tool can serve several modes of its family. Spin is the rotate tool in its mode 1, as
    // Extrude is for the resize tool and Distance for the move tool.
    view->SetToolMode(int32_t(EToolMode::kSpin));
    EXPECT_EQ(view->GetActiveTool(), rotate);
    EXPECT_EQ(rotate->mode, 1);
    EXPECT_EQ(rotate->cursor, 403);
    view->SetToolMode(int32_t(EToolMode::kExtrude));
    EXPECT_EQ(view->GetActiveTool(), resize);
    EXPECT_EQ(resize->mode, 1);
    view->SetToolMode(int32_t(EToolMode::kDistance));
    EXPECT_EQ(view->GetActiveTool(), move);
    EXPECT_EQ(move->mode, 1);
    view->SetToolMode(int32_t(EToolMode::kSceneMove));
    EXPECT_EQ(view->GetActiveTool(), sceneMove);

    // The Scale mode keeps the tool in charge and changes only the mode.
    view->SetToolMode(int32_t(EToolMode::kScale));
    // The scene-move tool was the last one chosen, so a switch to some other tool would show here.
    EXPECT_EQ(view->GetActiveTool(), sceneMove);
    EXPECT_EQ(view->GetToolMode(), int32_t(EToolMode::kScale));
    EXPECT_EQ(Drawing()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(ViewTest, ChoosingAToolLeavesSpotlightModeFirst) {
    CFakeTool* rotate = InstallTool(EToolFamily::kRotate);
    CFakeTool* spotlight = InstallTool(EToolFamily::kSpotlight);
    CFakeTool* move = InstallTool(EToolFamily::kMove);
    // This gives the view a mode to return to: leaving spotlight mode below must bring back both
    // the rotate tool and its mode.
    view->SetToolMode(int32_t(EToolMode::kRotate));

    view->SetSpotlightMode(1);
    EXPECT_TRUE(view->IsSpotlightMode());
    EXPECT_EQ(view->GetActiveTool(), spotlight);
    EXPECT_EQ(view->GetToolMode(), int32_t(EToolMode::kSpotlight));

    view->SetSpotlightMode(0);
    EXPECT_EQ(view->GetActiveTool(), rotate);
    EXPECT_EQ(view->GetToolMode(), int32_t(EToolMode::kRotate));

    // Entered again, but now left by choosing a tool. The order inside SetToolMode matters:
    // leaving the spotlight brings back rotate, so if that came after the switch it would undo the
    // choice of move.
    view->SetSpotlightMode(1);
    view->SetToolMode(int32_t(EToolMode::kMove));
    EXPECT_FALSE(view->IsSpotlightMode());
    EXPECT_EQ(view->GetActiveTool(), move);
}

TEST_F(ViewTest, ScaleToFrameTakesTheViewsShape) {
    view->resize(600, 300);
    WaitForLayout();
    // The square scene sat in the middle 300 pixels of a 600 x 300 view. Its extent now takes the
    // view's ratio, 600 / 300 = 2, and the margins disappear. The new layout is checked without a
    // wait, so it must be done when the call returns.
    view->ScaleToFrame(false);
    ASSERT_EQ(document.extents.size(), 1u);
    const CViewSize extent = document.extents[0];
    EXPECT_NEAR(double(extent.width) / extent.height, 2.0, 0.01);
    EXPECT_EQ(view->GetSceneWindow().geometry(), QRect(0, 0, 600, 300));
}

// The real pixels on the screen: the backdrop colour inside the grey margins.
TEST_F(ViewTest, TheSceneWindowShowsTheBackdropColourInsideGreyMargins) {
    document.GetScene().SetBackgroundColour(C3DColour(0.0f, 0.0f, 1.0f));
    document.Refresh();
    QCoreApplication::processEvents();
    QImage shot;
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb blue = qRgb(0, 0, 255);
    // The X server shows the frame once the GL buffers are swapped; give it a moment.
    EXPECT_TRUE(WaitUntil([&] {
        shot = view->screen()->grabWindow(view->winId()).toImage();
        return shot.pixel(200, 100) == blue;
    }));
    // The picture is kept for a person to look at only when the variable is set; the checks do not
    // depend on it.
    if (const char* dir = std::getenv("ORVIA_SCREENSHOT_DIR"))
        shot.save(QString::fromUtf8(dir) + QStringLiteral("/view-backdrop.png"));
    // An ASSERT, because the fixed pixel positions below mean something only in a grab of exactly
    // this size.
    ASSERT_EQ(shot.size(), QSize(400, 200));
    // Margins left and right, none above or below; the drawing is the scene window
    // (100 to 299) less its one-pixel border.
    for (int x : {0, 50, 99, 300, 350, 399})
        EXPECT_EQ(shot.pixel(x, 100), grey) << x;
    // These are the drawing's outermost pixels: the border takes 100 and 299 across and 0 and 199
    // down, which leaves 101 to 298 and 1 to 198.
    for (const QPoint p : {QPoint(101, 1), QPoint(298, 1), QPoint(101, 198), QPoint(298, 198), QPoint(200, 100)})
        EXPECT_EQ(shot.pixel(p), blue) << p.x() << "," << p.y();
}

TEST_F(ViewTest, TheSceneIsDrawnOverTheBackdropColour) {
    document.GetScene().SetBackgroundColour(C3DColour(0.0f, 0.0f, 1.0f));
    document.GetScene().AddObject(CreateSolid(kTypeCube));
    document.Refresh();
    QImage shot;
    // The cube covers the middle of the drawing; the corners still show the backdrop.
    EXPECT_TRUE(WaitUntil([&] {
        // The drawing starts at (101, 1), so (103, 3) lies two pixels inside its top left corner.
        shot = view->screen()->grabWindow(view->winId()).toImage();
        return shot.pixel(103, 3) == qRgb(0, 0, 255) && shot.pixel(200, 100) != qRgb(0, 0, 255);
    }));
    if (const char* dir = std::getenv("ORVIA_SCREENSHOT_DIR"))
        shot.save(QString::fromUtf8(dir) + QStringLiteral("/view-cube.png"));
    const QColor centre = shot.pixelColor(200, 100);
    // The backdrop has no red or green, and an unlit black cube would already differ from blue.
    // Only light on the cube can make this sum positive.
    EXPECT_GT(centre.red() + centre.green(), 0) << "the cube is lit";
}

// View > Wireframe Editing toggles the scene's option and shows its check.
TEST_F(ViewTest, WireframeEditingTogglesTheScenesOptionWithItsCheck) {
    ICommandTarget& commands = view->GetCommands();
    // Asks as a menu would, with a fresh CCmdUI each time. A handler that sets no check counts as
    // unchecked.
    const auto checked = [&] {
        CCmdUI ui(CommandId::kWireframeEditing);
        ui.Enable();
        EXPECT_TRUE(commands.OnUpdate(CommandId::kWireframeEditing, ui));
        return ui.GetCheck().value_or(false);
    };
    ASSERT_FALSE(document.GetScene().IsWireframeEditing());
    EXPECT_FALSE(checked());
    // Only growth is required below, not an exact number, so the command may refresh more than
    // once.
    const int refreshes = document.refreshes;
    ASSERT_TRUE(commands.OnCommand(CommandId::kWireframeEditing));
    EXPECT_TRUE(document.GetScene().IsWireframeEditing());
    EXPECT_TRUE(checked());
    EXPECT_GT(document.refreshes, refreshes);
    commands.OnCommand(CommandId::kWireframeEditing);
    EXPECT_FALSE(document.GetScene().IsWireframeEditing());
}

// View > Object Draw Style: enabled only with a selection, the selected object's style
// checked; choosing one sets the style and its tessellation, records nothing and leaves the
// document unmodified.
TEST_F(ViewTest, ObjectDrawStyleSetsTheSelectedObjectsStyleAndComplexity) {
    struct CCase {
        int command;
        int style;
        int complexity;
    };
    // The qualified names are menu commands, the plain ones the object's draw styles. Filled comes
    // last because a new cube is already filled: placed first, it would pass without changing
    // anything.
    const CCase cases[] = {{CommandId::kDrawWireframe, kDrawLines, 50},
                           {CommandId::kDrawPoints, kDrawPoints, 70},
                           {CommandId::kDrawFilled, kDrawFilled, 100}};
    ICommandTarget& commands = view->GetCommands();
    const auto query = [&](int id) {
        CCmdUI ui(id);
        // Enabled beforehand, so a disabled result can only come from the view's own update
        // handler.
        ui.Enable();
        EXPECT_TRUE(commands.OnUpdate(id, ui));
        return ui;
    };
    C3DScene& scene = document.GetScene();
    C3DSceneObject* cube = scene.AddObject(CreateSolid(kTypeCube));
    EXPECT_FALSE(query(CommandId::kDrawFilled).IsEnabled()) << "nothing selected";
    scene.SelectObject(cube);
    EXPECT_TRUE(query(CommandId::kDrawFilled).GetCheck().value_or(false));
    for (const CCase& c : cases) {
        EXPECT_TRUE(query(c.command).IsEnabled());
        ASSERT_TRUE(commands.OnCommand(c.command));
        EXPECT_EQ(cube->GetDrawStyle(), c.style) << c.command;
        EXPECT_EQ(cube->GetComplexity(), c.complexity) << c.command;
        // All three are asked after each choice, so a check left behind on the previous style is
        // caught as well.
        for (int other : {CommandId::kDrawFilled, CommandId::kDrawWireframe, CommandId::kDrawPoints})
            EXPECT_EQ(query(other).GetCheck().value_or(false), other == c.command) << other;
    }
    EXPECT_FALSE(document.IsModified());
}

// The selected object has a box around it on the screen: pixels of the box's colour appear
// on selection, stay while the scene is drawn in its draft look during a drag and after it,
// and go on deselection.
TEST_F(ViewTest, TheSelectedObjectIsShownWithABoxOnTheScreen) {
    C3DScene& scene = document.GetScene();
    scene.SetBackgroundColour(C3DColour(0.0f, 0.0f, 1.0f));
    C3DSceneObject* cube = scene.AddObject(CreateSolid(kTypeCube));
    const QRgb boxColour = qRgb(255, 0, 0);
    // Counts pixels of exactly the box's colour over the whole view, so the box may lie anywhere.
    const auto boxPixels = [&] {
        const QImage shot = view->screen()->grabWindow(view->winId()).toImage();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                count += shot.pixel(x, y) == boxColour;
        return count;
    };
    const auto showsBox = [&](bool expected) {
        document.Refresh();
        // More than 200 such pixels count as a box, which keeps a few stray ones from passing for
        // it. The wait ends as soon as the screen agrees with the expected state.
        return WaitUntil([&] { return (boxPixels() > 200) == expected; });
    };
    // The baseline: the cube by itself must not bring enough red to be taken for a box.
    EXPECT_TRUE(showsBox(false)) << "nothing selected yet";
    scene.SelectObject(cube);
    EXPECT_TRUE(showsBox(true)) << "selected";
    if (const char* dir = std::getenv("ORVIA_SCREENSHOT_DIR"))
        view->screen()->grabWindow(view->winId()).save(QString::fromUtf8(dir) + QStringLiteral("/view-selected.png"));
    scene.BeginInteraction();
    EXPECT_TRUE(showsBox(true)) << "during a drag";
    scene.EndInteraction();
    EXPECT_TRUE(showsBox(true)) << "after the drag";
    scene.ClearSelection();
    EXPECT_TRUE(showsBox(false)) << "deselected";
}

// The window leaves its GL context current after it draws, and only one context can be
// current on a thread: an offscreen render right after a draw releases it by itself, and
// the window still draws afterwards.
TEST_F(ViewTest, AnOffscreenRenderRightAfterTheWindowDrewNeedsNoRelease) {
    C3DScene& scene = document.GetScene();
    scene.SetBackgroundColour(C3DColour(0.0f, 0.0f, 1.0f));
    // Two rounds, so that the second export follows a window draw that itself came after an
    // offscreen render. The two colours differ from each other and from blue, so an old frame
    // cannot pass for a new one.
    for (const C3DColour& backdrop : {C3DColour(0.0f, 1.0f, 0.0f), C3DColour(1.0f, 0.0f, 0.0f)}) {
        view->GetRenderArea().Redraw();
        // Makes sure the situation under test exists. With no context current, the export would
        // have nothing to release and the test would prove nothing.
        ASSERT_NE(QOpenGLContext::currentContext(), nullptr) << "the window drew in its own context";
        C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
        ASSERT_EQ(scene.ExportPicture(CPictureRequest::Picture(16, 16, false, 1), CPictureTarget::Bitmap(picture)),
                  CPictureExport::kSaved);
        EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
        // The byte positions below rest on three bytes per pixel: pixel 8 of a row starts at byte
        // 24, with blue there and red two bytes later.
        ASSERT_EQ(picture.Picture().bitsPerPixel, 24);
        EXPECT_EQ(picture.Picture().Row(8)[3 * 8], 255) << "the backdrop, blue in BGR order";
        EXPECT_EQ(picture.Picture().Row(8)[3 * 8 + 2], 0);

        scene.SetBackgroundColour(backdrop);
        document.Refresh();
        // Blue is 0 in both backdrops, so the rounds expect (0, 255, 0) and then (255, 0, 0).
        const QRgb expected = qRgb(int(backdrop.r * 255), int(backdrop.g * 255), 0);
        EXPECT_TRUE(WaitUntil(
            [&] { return view->screen()->grabWindow(view->winId()).toImage().pixel(200, 100) == expected; }));
        // The next round's export expects a blue backdrop again.
        scene.SetBackgroundColour(C3DColour(0.0f, 0.0f, 1.0f));
    }
}

}  // namespace

namespace {

// The view as the main window's central widget, as the program shows it.
TEST(ViewInWindowTest, TheSceneWindowIsLaidOutInsideAMainWindow) {
    EnsureTestApplication();
    // Declared before the window, so it is destroyed after it. The window owns its central widget
    // and deletes the view, which still refers to this document.
    CTestDocument document;
    QMainWindow window;
    auto* view = new COrviaView(document, nullptr, nullptr);
    window.setCentralWidget(view);
    window.resize(500, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(WaitUntil([&] { return !view->IsRelayoutPending() && view->GetSceneWindow().isVisible(); }));
    QCoreApplication::processEvents();
    // Worked out from the size the view really gets inside the window. The view must be wider than
    // high: at 500 x 400 the square has side 400 and starts at (500 - 400) / 2 = 50.
    const QRect expected = QRect(QPoint(0, 0), QSize(view->height(), view->height()))
                               .translated((view->width() - view->height()) / 2, 0);
    EXPECT_EQ(view->GetSceneWindow().geometry(), expected);
    EXPECT_TRUE(WaitUntil([&] { return view->GetRenderArea().GetWidget()->size() == expected.size() - QSize(2, 2); }))
        << view->GetRenderArea().GetWidget()->width() << "x" << view->GetRenderArea().GetWidget()->height();
    document.GetScene().SetBackgroundColour(C3DColour(1.0f, 0.0f, 0.0f));
    document.Refresh();
    // The grab covers the whole window, so positions in the view have to be mapped to the window
    // first.
    const QPoint centre = view->mapTo(&window, QPoint(view->width() / 2, view->height() / 2));
    QImage shot;
    EXPECT_TRUE(WaitUntil([&] {
        shot = window.screen()->grabWindow(window.winId()).toImage();
        return shot.pixel(centre) == qRgb(255, 0, 0);
    }));
    if (const char* dir = std::getenv("ORVIA_SCREENSHOT_DIR"))
        shot.save(QString::fromUtf8(dir) + QStringLiteral("/view-in-window.png"));
    // Five pixels from the view's left edge is inside the margin, which is 50 wide for a 500 x 400
    // view.
    const QPoint margin = view->mapTo(&window, QPoint(5, view->height() / 2));
    EXPECT_EQ(shot.pixel(margin), qRgb(128, 128, 128));
}

}  // namespace
