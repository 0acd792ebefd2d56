// The tools driven by real mouse input on the scene window: what a drag does to the model,
// presses beside the selection, Escape, the Resize limits, Extrude on text, the Shift
// constraint, hints and coalescing.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/view/tools/ToolsTestSupport.h"
#include "document/CUndoStack.h"
#include "scene/C3DText.h"

namespace ToolsTestSupport {
namespace {

void ExpectNear(const C3DVec& actual, const C3DVec& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ToolDrag : public CToolsTest {
protected:
    // Returns a reference into the object, so a test that needs the value from before a drag
    // copies it into a C3DVec of its own.
    const C3DVec& Translation(const C3DSceneObject* object) const { return object->GetTransform().translation; }
    const C3DVec& ScaleOf(const C3DSceneObject* object) const { return object->GetTransform().scale; }
    C3DVec PlanePoint(int x, int y) const { return document.GetRenderer().WindowToWorld(x, y, 0); }
};

TEST_F(ToolDrag, MoveKeepsTheGrabbedPointUnderThePointer) {
    CBox* box = PlaceBox(100, 120);
    Scene().SelectObject(box);
    // The offset from the box's origin to the pressed point. The press is 10 and 5 pixels off the
    // centre on purpose: a tool that snapped the box's centre to the pointer would fail the
    // comparison below.
    const C3DVec grabbed = PlanePoint(110, 125) - Translation(box);
    Drag(QPoint(110, 125), QPoint(250, 60), 5);
    ExpectNear(Translation(box) + grabbed, PlanePoint(250, 60));
    EXPECT_EQ(Translation(box).z, 0.0f);
    EXPECT_EQ(Scene().GetSelection(), box);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ToolDrag, APressBesideTheSelectionMovesNothingAndTheReleasePicks) {
    CBox* selected = PlaceBox(100, 100);
    CBox* other = PlaceBox(300, 300);
    Scene().SelectObject(selected);
    const C3DVec selectedAt = Translation(selected);
    const C3DVec otherAt = Translation(other);
    // This press lands on the other box, not on the selected one, so no drag may start.
    Press(QPoint(300, 300));
    // The miss clears the selection at once.
    EXPECT_FALSE(Scene().HasSelection());
    Move(QPoint(310, 305));
    Move(QPoint(305, 310));
    Release(QPoint(305, 310));
    EXPECT_EQ(Translation(selected), selectedAt);
    EXPECT_EQ(Translation(other), otherAt);
    // Picking waits for the release, which is still over the other box. A change of selection
    // alone is neither an undo step nor a modification, as the next two checks require.
    EXPECT_EQ(Scene().GetSelection(), other);
    EXPECT_EQ(document.GetUndoStack().GetUndoCount(), 0u);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ToolDrag, AClickOnEmptySpaceClearsTheSelection) {
    CBox* box = PlaceBox(100, 100);
    Scene().SelectObject(box);
    // Zero steps make this a plain click: a press and a release with no movement between them.
    Drag(QPoint(350, 350), QPoint(350, 350), 0);
    EXPECT_FALSE(Scene().HasSelection());
}

TEST_F(ToolDrag, EscapeDuringResizePutsTheScaleBackAndEndsTheDrag) {
    ChooseMode(EToolMode::kResize);
    CBox* box = PlaceBox(200, 200);
    Scene().SelectObject(box);
    const C3DVec before = ScaleOf(box);
    Press(QPoint(200, 200));
    Move(QPoint(200, 190));
    Move(QPoint(200, 170));
    // From 200 up to 170 is 30 pixels at 0.01 each, so 0.3 on all three axes, measured from the
    // press and not from the last movement.
    ExpectNear(ScaleOf(box), before + C3DVec(0.3f, 0.3f, 0.3f));
    Key(Qt::Key_Escape);
    EXPECT_EQ(ScaleOf(box), before);
    // The rest of the gesture changes nothing and picks nothing.
    Move(QPoint(200, 100));
    Release(QPoint(200, 100));
    EXPECT_EQ(ScaleOf(box), before);
    EXPECT_EQ(Scene().GetSelection(), box);
}

TEST_F(ToolDrag, EscapeWithoutADragChangesNothing) {
    ChooseMode(EToolMode::kResize);
    CBox* box = PlaceBox(200, 200);
    Scene().SelectObject(box);
    const C3DTransform before = box->GetTransform();
    Key(Qt::Key_Escape);
    // The second case: the button is down but nothing has moved yet, so Escape has no change to
    // take back and no undo step may appear.
    Press(QPoint(200, 200));
    Key(Qt::Key_Escape);
    EXPECT_EQ(box->GetTransform(), before);
    EXPECT_EQ(document.GetUndoStack().GetUndoCount(), 0u);
}

TEST_F(ToolDrag, ResizeAtTheMinimumDraggingDownChangesNothingAndUpGrowsEvenly) {
    ChooseMode(EToolMode::kResize);
    // Large enough to be hit at a hundredth of its size.
    CBox* box = PlaceBox(200, 200, 500.0f);
    // 500 units at a scale of 0.01 are 5 units, as wide as a default box at full size, so the
    // press at its centre still hits.
    box->SetScale(C3DVec(0.01f, 0.01f, 0.01f));
    Scene().SelectObject(box);
    Scene().Redraw();
    Drag(QPoint(200, 200), QPoint(200, 260), 6);
    // 60 pixels down would take 0.6 off the scale; it is held at 0.01 instead of reaching zero or
    // turning negative.
    EXPECT_EQ(ScaleOf(box), C3DVec(0.01f, 0.01f, 0.01f));
    Drag(QPoint(200, 200), QPoint(200, 180), 2);
    // 20 pixels up add 0.2 to 0.01. The downward drag before it leaves no debt to work off first.
    ExpectNear(ScaleOf(box), C3DVec(0.21f, 0.21f, 0.21f));
}

TEST_F(ToolDrag, ExtrudeOnTextChangesTheDepthByOneStepPerPixelAndLeavesTheScale) {
    ChooseMode(EToolMode::kExtrude);
    C3DText* text = Place(C3DText::CreateForInsert("Orvia", "Arial"), 200, 200);
    Scene().SelectObject(text);
    const C3DVec scale = ScaleOf(text);
    const int depth = text->GetDepth();
    Drag(QPoint(200, 200), QPoint(200, 175), 5);
    // 25 pixels up add 25 to the depth. Text keeps its depth as a number of its own, so the scale
    // has to stay exactly as it was.
    EXPECT_EQ(text->GetDepth(), depth + 25);
    EXPECT_EQ(ScaleOf(text), scale);
    // Down again; Escape puts the depth of the press back.
    Press(QPoint(200, 200));
    Move(QPoint(200, 204));
    Move(QPoint(200, 210));
    // 10 pixels down from the second press: 25 - 10 = 15 above the first depth.
    EXPECT_EQ(text->GetDepth(), depth + 15);
    Key(Qt::Key_Escape);
    // Escape goes back to the depth at the second press, not to the one before the first drag,
    // which is already finished.
    EXPECT_EQ(text->GetDepth(), depth + 25);
    Release(QPoint(200, 210));
}

TEST_F(ToolDrag, ExtrudeOnASolidDeepensItsScale) {
    ChooseMode(EToolMode::kExtrude);
    CBox* box = PlaceBox(200, 200);
    Scene().SelectObject(box);
    const C3DVec before = ScaleOf(box);
    Drag(QPoint(200, 200), QPoint(180, 150), 5);
    // 50 pixels up at 0.01 each give 0.5 on z alone; the 20 pixels to the left have no effect.
    ExpectNear(ScaleOf(box), before + C3DVec(0, 0, 0.5f));
}

TEST_F(ToolDrag, ShiftHoldsAMoveToOneDirectionAfterTwentyPixels) {
    CBox* box = PlaceBox(150, 150);
    Scene().SelectObject(box);
    const C3DVec start = Translation(box);
    const C3DVec grabbed = PlanePoint(150, 150) - start;
    Press(QPoint(150, 150), Qt::ShiftModifier);
    Move(QPoint(150, 150), Qt::ShiftModifier);  // anchors
    Move(QPoint(165, 152), Qt::ShiftModifier);
    EXPECT_EQ(Translation(box), start) << "15 pixels move nothing";
    // 21 pixels right of the anchor at (150, 150) pass the threshold, so the box catches up with
    // the pointer in x, while the 3 pixels down are dropped. The anchor then moves to (171, 153).
    Move(QPoint(171, 153), Qt::ShiftModifier);
    EXPECT_NEAR(Translation(box).x + grabbed.x, PlanePoint(171, 153).x, 1e-3f);
    EXPECT_EQ(Translation(box).y, start.y) << "horizontally only";
    const float x = Translation(box).x;
    // 174 - 153 = 21 pixels down from the new anchor switch the direction to vertical; the one
    // pixel to the right is dropped.
    Move(QPoint(172, 174), Qt::ShiftModifier);
    EXPECT_EQ(Translation(box).x, x) << "21 down from the new anchor: vertically only";
    EXPECT_NEAR(Translation(box).y + grabbed.y, PlanePoint(172, 174).y, 1e-3f);
    Release(QPoint(172, 174), Qt::ShiftModifier);
}

TEST_F(ToolDrag, DistanceBringsTheObjectNearerAsThePointerGoesDown) {
    ChooseMode(EToolMode::kDistance);
    CBox* box = PlaceBox(200, 200);
    Scene().SelectObject(box);
    const C3DVec start = Translation(box);
    Drag(QPoint(200, 200), QPoint(230, 240), 4);
    // Forty pixels down: four units nearer; sideways movement does nothing.
    ExpectNear(Translation(box), C3DVec(start.x, start.y, start.z + 4.0f), 1e-4f);
}

TEST_F(ToolDrag, SceneMoveMovesTheCameraSoTheSceneFollowsThePointer) {
    ChooseMode(EToolMode::kSceneMove);
    CBox* box = PlaceBox(200, 200);
    Scene().SelectObject(box);
    const C3DVec camera = Scene().GetCamera()->GetPosition();
    Drag(QPoint(100, 100), QPoint(140, 80), 4);
    // The camera goes against the pointer at 0.05 units per pixel: 40 right gives -2 in x, 20 up
    // gives -1 in y.
    ExpectNear(Scene().GetCamera()->GetPosition(), camera + C3DVec(-2, -1, 0));
    // The box was selected after the mode was chosen, so it is the gesture itself that clears the
    // selection.
    EXPECT_FALSE(Scene().HasSelection());
    EXPECT_EQ(document.GetUndoStack().GetUndoName(0), "Scene Move");
}

TEST_F(ToolDrag, SceneDistanceTakesOneZoomStepPerEvent) {
    ChooseMode(EToolMode::kSceneDistance);
    const float z = Scene().GetCamera()->GetPosition().z;
    const float step = 1.0f / Scene().GetCamera()->GetHeightAngle();
    Press(QPoint(200, 100));
    for (int y : {101, 140, 141})  // three events down, whatever their size
        Move(QPoint(200, y));
    Move(QPoint(230, 141));  // sideways counts as up
    Release(QPoint(230, 141));
    // Three steps nearer and one back leave two. The movements of 1, 39 and 1 pixels count the
    // same, since the tool looks at direction and not at distance.
    EXPECT_NEAR(Scene().GetCamera()->GetPosition().z, z - 2 * step, 1e-4f);
}

TEST_F(ToolDrag, HintsFollowTheDrag) {
    ChooseMode(EToolMode::kResize);
    CBox* box = PlaceBox(200, 200);
    Scene().SelectObject(box);
    QMouseEvent idle(QEvent::MouseMove, QPointF(50, 50), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Drawing(), &idle);
    // Stops the test here if no hint came, because back() on an empty vector is undefined.
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints.back(), "Select object, then drag up or down to change object's size");
    Press(QPoint(200, 200));
    Move(QPoint(200, 190));
    EXPECT_EQ(hints.back(), "Hold down Shift key to resize object's height and width independently");
    // Shift is pressed in the middle of the drag, so the hint has to follow the keys of the latest
    // movement and not those of the press.
    Move(QPoint(200, 180), Qt::ShiftModifier);
    EXPECT_EQ(hints.back(), "Drag to change object's height and width independently");
    Release(QPoint(200, 180));
}

// Move, Rotate, Resize and Scene Move process only the latest of the movements queued
// while they were busy; Spotlight and Scene Distance process each one.
TEST_F(ToolDrag, QueuedMovementsAreCoalescedByTheMoveTool) {
    CBox* box = PlaceBox(200, 200);
    Scene().SelectObject(box);
    const C3DVec grabbed = PlanePoint(200, 200) - Translation(box);
    Press(QPoint(200, 200));
    // Drops the hints shown so far, so that the count below tells how many movements were
    // processed.
    hints.clear();
    for (int x : {210, 220, 230, 240})
        Move(QPoint(x, 200), Qt::NoModifier, false);
    EXPECT_TRUE(hints.empty()) << "nothing is processed before the event loop runs";
    QCoreApplication::processEvents();
    // One hint for four movements means one was processed, and the position below shows that it
    // was the last, at x = 240.
    EXPECT_EQ(hints.size(), 1u);
    ExpectNear(Translation(box) + grabbed, PlanePoint(240, 200));
    // The release delivers what is still queued before it ends the drag.
    Move(QPoint(260, 200), Qt::NoModifier, false);
    Release(QPoint(260, 200));
    ExpectNear(Translation(box) + grabbed, PlanePoint(260, 200));
}

TEST_F(ToolDrag, SceneDistanceProcessesEveryQueuedMovement) {
    ChooseMode(EToolMode::kSceneDistance);
    const float z = Scene().GetCamera()->GetPosition().z;
    const float step = 1.0f / Scene().GetCamera()->GetHeightAngle();
    Press(QPoint(200, 100));
    for (int y : {110, 120, 130})
        Move(QPoint(200, y), Qt::NoModifier, false);
    // Checked before the event loop has run: this tool handles each movement as it arrives, so
    // three movements are already three steps.
    EXPECT_NEAR(Scene().GetCamera()->GetPosition().z, z - 3 * step, 1e-4f);
    Release(QPoint(200, 130));
}

TEST_F(ToolDrag, EscapeDuringSceneDistanceGivesBackTheZoomSteps) {
    ChooseMode(EToolMode::kSceneDistance);
    const C3DVec camera = Scene().GetCamera()->GetPosition();
    const int steps = Scene().GetZoomSteps();
    Press(QPoint(200, 100));
    // 59 movements, one for each pixel from 101 to 159, each able to take a zoom step.
    for (int y = 101; y < 160; ++y)
        Move(QPoint(200, y));
    EXPECT_LT(Scene().GetZoomSteps(), steps);
    Key(Qt::Key_Escape);
    // The position and the step count both have to return, or later zooming would start from a
    // count that does not match the camera.
    EXPECT_EQ(Scene().GetCamera()->GetPosition(), camera);
    EXPECT_EQ(Scene().GetZoomSteps(), steps);
}

TEST_F(ToolDrag, RotateTurnsHalfADegreePerPixel) {
    ChooseMode(EToolMode::kRotate);
    CBox* box = PlaceBox(200, 200);
    // Starts from no rotation at all, so the angle and axis read afterwards come from the drag
    // alone.
    box->SetRotation(C3DRotation(C3DVec(0, 0, 1), 0));
    Scene().SelectObject(box);
    Drag(QPoint(200, 200), QPoint(380, 200), 6);  // 180 pixels right
    const C3DRotation r = box->GetTransform().rotation;
    // 180 pixels times 0.0087294448 are about 1.571 radians, a quarter turn. The axis is compared
    // without its sign, which leaves the direction of the turn open.
    EXPECT_NEAR(r.angle, 180 * 0.0087294448f, 1e-3f);
    EXPECT_NEAR(std::fabs(r.axis.y), 1.0f, 1e-3f);
}

TEST_F(ToolDrag, ShiftAtARotatePressStraightensTheObjectAsAnUndoableStep) {
    ChooseMode(EToolMode::kRotate);
    CBox* box = PlaceBox(200, 200);
    const C3DRotation turned(C3DVec(1, 0, 0), 0.7f);
    box->SetRotation(turned);
    Scene().SelectObject(box);
    // A Shift press and release without movement. Unlike other clicks, this one has to record a
    // step, because it changes the object.
    Drag(QPoint(200, 200), QPoint(200, 200), 0, Qt::ShiftModifier);
    EXPECT_EQ(box->GetTransform().rotation.angle, 0.0f);
    ASSERT_EQ(document.GetUndoStack().GetUndoCount(), 1u);
    EXPECT_EQ(document.GetUndoStack().GetUndoName(0), "Rotate");
    document.Undo();
    // The rotation was set directly on the box and is not an undo step itself, so undoing the
    // single step has to bring back exactly this value.
    EXPECT_EQ(box->GetTransform().rotation, turned);
}

TEST_F(ToolDrag, TheActiveToolShowsItsOwnCursor) {
    for (EToolMode mode : {EToolMode::kMove, EToolMode::kDistance, EToolMode::kResize, EToolMode::kExtrude,
                           EToolMode::kRotate, EToolMode::kSpin, EToolMode::kSceneMove, EToolMode::kSceneDistance}) {
        ChooseMode(mode);
        ASSERT_NE(view->GetActiveTool(), nullptr);
        // The tools use pictures as cursors, so a system shape here would mean that none was set.
        // The mode number in the message tells which round of the loop failed.
        EXPECT_EQ(Drawing()->cursor().shape(), Qt::BitmapCursor) << int(mode);
        EXPECT_FALSE(Drawing()->cursor().pixmap().isNull()) << int(mode);
    }
}

}  // namespace
}  // namespace ToolsTestSupport
