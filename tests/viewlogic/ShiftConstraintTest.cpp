// The Shift constraint of Move, Spin and Scene Move: a direction is chosen once the
// pointer has travelled more than 20 pixels from the anchor, and switched when the other
// direction dominates by more than 20 pixels from the new anchor.
#include <gtest/gtest.h>

#include <vector>

#include "viewlogic/ToolMath.h"

namespace {

using namespace ToolMath;

struct Step {
    int x;
    int y;
    bool shift;
    int axis;  // expected after the step
};

// Runs the steps through one constraint, as the tools do on each drag movement.
void RunSteps(const std::vector<Step>& steps) {
    CShiftConstraint constraint;
    int axis = kAxisFree;
    for (size_t i = 0; i < steps.size(); ++i) {
        axis = ConstrainAxis(constraint, axis, steps[i].shift, steps[i].x, steps[i].y);
        EXPECT_EQ(axis, steps[i].axis) << "step " << i << " at (" << steps[i].x << ", " << steps[i].y << ")";
    }
}

TEST(ShiftConstraint, FifteenPixelsChooseNothingAndTwentyOneChooseHorizontal) {
    RunSteps({{100, 100, true, kAxisUndecided},
              {115, 100, true, kAxisUndecided},
              {120, 100, true, kAxisUndecided},  // exactly 20 is not yet more than 20
              {121, 100, true, kAxisHorizontal}});
}

TEST(ShiftConstraint, ALaterDownwardDragFromTheNewAnchorSwitchesToVertical) {
    RunSteps({{100, 100, true, kAxisUndecided},
              {121, 100, true, kAxisHorizontal},  // the anchor moves to (121, 100)
              {121, 115, true, kAxisHorizontal},
              {121, 120, true, kAxisHorizontal},
              {121, 121, true, kAxisVertical},  // 21 down from the new anchor
              // Back sideways: measured from (121, 121), horizontal must dominate again.
              {135, 121, true, kAxisVertical},
              {142, 121, true, kAxisHorizontal}});
}

TEST(ShiftConstraint, ADirectionOnceChosenIsKeptWhileItDominates) {
    // The anchor stays where the direction was chosen: more movement the same way does
    // not re-anchor, so a small sideways wobble far along cannot switch.
    RunSteps({{0, 0, true, kAxisUndecided},
              {0, -30, true, kAxisVertical},
              {0, -90, true, kAxisVertical},
              {10, -90, true, kAxisVertical}});
}

TEST(ShiftConstraint, ReleasingShiftFreesTheAxisAndForgetsTheAnchor) {
    RunSteps({{0, 0, true, kAxisUndecided},
              {30, 0, true, kAxisHorizontal},
              {31, 5, false, kAxisFree},
              // Held again: a new anchor at the pointer, undecided until 20 pixels from it.
              {60, 5, true, kAxisUndecided},
              {70, 5, true, kAxisUndecided}});
}

TEST(ShiftConstraint, ADiagonalTieCountsAsVertical) {
    RunSteps({{0, 0, true, kAxisUndecided}, {25, 25, true, kAxisVertical}});
}

TEST(ShiftConstraint, AnUnchangedAxisIsHandedBack) {
    // Distance mode sets its own axis before the constraint; with Shift anchored and no
    // direction dominating, that axis must come back untouched.
    CShiftConstraint constraint{true, 0, 0};
    EXPECT_EQ(ConstrainAxis(constraint, kAxisSpecial, true, 5, 5), kAxisSpecial);
    EXPECT_EQ(constraint.anchorX, 0);
}

}  // namespace
