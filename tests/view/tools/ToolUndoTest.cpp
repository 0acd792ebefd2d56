// Every tool's drag is one undo step under the tool's name, and undoing it puts back the
// state from before the drag.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "tests/view/tools/ToolsTestSupport.h"
#include "document/CUndoStack.h"
#include "scene/C3DCone.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DSpotLightManipulator.h"
#include "scene/C3DText.h"
#include "view/tools/CToolCT.h"
#include "view/tools/ToolIds.h"

namespace ToolsTestSupport {
namespace {

// Everything a tool can change.
struct CSnapshot {
    C3DTransform object;
    // Kept beside the transform because Extrude on text changes the depth and not the scale;
    // without it that drag would look like no change.
    int depth = 0;
    C3DVec cameraPosition;
    C3DRotation cameraOrientation;
    std::vector<C3DVec> lights;
    // Filled only while the scene has a spotlight handle, so snapshots taken inside and outside
    // spotlight mode differ in length and do not compare as equal.
    std::vector<C3DVec> cones;
};

bool Near(const C3DVec& a, const C3DVec& b) {
    constexpr float kTolerance = 1e-4f;
    return std::fabs(a.x - b.x) <= kTolerance && std::fabs(a.y - b.y) <= kTolerance &&
           std::fabs(a.z - b.z) <= kTolerance;
}

bool Near(const std::vector<C3DVec>& a, const std::vector<C3DVec>& b) {
    // Comes first so that the loop can index both vectors by the length of one.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!Near(a[i], b[i]))
            return false;
    return true;
}

// Equal up to float noise: cones put back from their lights land within rounding of where
// they stood.
bool Near(const CSnapshot& a, const CSnapshot& b) {
    // The object's rotation is compared as axis times angle, so that equal turns match however
    // they are written: an angle of 0 gives (0, 0, 0) about any axis.
    return Near(a.object.translation, b.object.translation) && Near(a.object.scale, b.object.scale) &&
           Near(a.object.rotation.axis * a.object.rotation.angle, b.object.rotation.axis * b.object.rotation.angle) &&
           a.depth == b.depth && Near(a.cameraPosition, b.cameraPosition) &&
           a.cameraOrientation == b.cameraOrientation && Near(a.lights, b.lights) && Near(a.cones, b.cones);
}

struct CToolCase {
    // Becomes part of the test's name, where GoogleTest allows no spaces. The undo name is held
    // apart because it can differ: Spin records "Rotate".
    const char* name;
    int command;  // the Tools panel's command that chooses the tool
    const char* undoName;
    // An offset in pixels from the pressed point, not a window position: {40, -30} from (200, 200)
    // ends at (240, 170).
    QPoint to;  // where the drag from the object ends
};

// GoogleTest prints the parameter of a failed test with this; without it the message would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const CToolCase& c) {
    return out << c.name;
}

// Also serves the plain TEST_F tests below, which must not call GetParam because they have no
// parameter.
class ToolUndo : public CToolsTest, public ::testing::WithParamInterface<CToolCase> {
protected:
    void SetUp() override {
        // Has to run first: it creates the view that the tool controller is built on and that
        // Place draws in.
        CToolsTest::SetUp();
        tools = std::make_unique<CToolCT>(document, *view);
        text = Place(C3DText::CreateForInsert("Orvia", "Arial"), 200, 200);
        Scene().SelectObject(text);
        Scene().Redraw();
    }

    CSnapshot Snapshot() const {
        CSnapshot s;
        s.object = text->GetTransform();
        s.depth = text->GetDepth();
        s.cameraPosition = Scene().GetCamera()->GetPosition();
        s.cameraOrientation = Scene().GetCamera()->GetOrientation();
        for (const auto& light : Scene().GetLights())
            s.lights.push_back(light->GetLocation());
        // The cast gives null when there is no handle or it is of another kind, and the cone list
        // then stays empty.
        if (auto* handle = dynamic_cast<C3DSpotLightManipulator*>(Scene().GetSpotlightHandle()))
            for (int i = 0; i < handle->GetHandleCount(); ++i)
                s.cones.push_back(handle->GetCone(i)->GetTransform().translation);
        return s;
    }

    // A pixel on the selection (in spotlight mode a cone, which its own camera places).
    QPoint OnSelection() {
        C3DBase* selection = Scene().GetSelection();
        if (!selection)
            return QPoint(-1, -1);
        // Tries every third pixel, row by row from the top, and takes the first hit. A selection
        // thinner than the grid can be missed, and (-1, -1) then tells the caller that there is
        // nothing to drag.
        for (int y = 2; y < Drawing()->height(); y += 3)
            for (int x = 2; x < Drawing()->width(); x += 3)
                if (document.GetRenderer().HitTest(x, y, *selection))
                    return QPoint(x, y);
        return QPoint(-1, -1);
    }

    std::unique_ptr<CToolCT> tools;
    C3DText* text = nullptr;
};

TEST_P(ToolUndo, ADragIsOneStepUnderTheToolsNameAndUndoRestoresTheStateBeforeIt) {
    const CToolCase& c = GetParam();
    // The tool is chosen before a pixel is looked for, because spotlight mode replaces the
    // selected text with a cone.
    ASSERT_TRUE(tools->OnCommand(c.command));
    Scene().Redraw();
    const QPoint from = OnSelection();
    ASSERT_GE(from.x(), 0) << "nothing selected to drag";
    const CSnapshot before = Snapshot();
    const size_t groups = document.GetUndoStack().GetUndoCount();
    // Clears what the setup may have marked, so that the modified flag checked below comes from
    // the drag.
    document.ClearModified();

    Drag(from, from + c.to, 5);

    const CSnapshot after = Snapshot();
    // Without this check a drag that did nothing would pass the undo comparison as well.
    EXPECT_FALSE(Near(after, before)) << "the drag changed nothing";
    ASSERT_EQ(document.GetUndoStack().GetUndoCount(), groups + 1);
    EXPECT_EQ(document.GetUndoStack().GetUndoName(0), c.undoName);
    EXPECT_TRUE(document.IsModified());
    // The release has to close the edit and let go of the rendering hold, or the document would
    // stay in the middle of a change.
    EXPECT_FALSE(document.IsEditing());
    EXPECT_FALSE(document.GetRenderer().IsRenderingHeld());

    ASSERT_TRUE(document.Undo());
    EXPECT_TRUE(Near(Snapshot(), before));
    ASSERT_TRUE(document.Redo());
    EXPECT_TRUE(Near(Snapshot(), after));
}

// The offsets suit each tool's direction: Extrude goes 30 pixels up, which deepens the text by 30,
// while Distance moves only vertically because sideways movement has no effect there.
INSTANTIATE_TEST_SUITE_P(
    EveryTool, ToolUndo,
    ::testing::Values(CToolCase{"Move", ToolCommandId::kMove, "Move", {40, -30}},
                      CToolCase{"Distance", ToolCommandId::kDistance, "Distance Move", {0, 30}},
                      CToolCase{"Rotate", ToolCommandId::kRotate, "Rotate", {40, 20}},
                      CToolCase{"Spin", ToolCommandId::kSpin, "Rotate", {-30, 40}},
                      CToolCase{"Resize", ToolCommandId::kResize, "Resize", {0, -30}},
                      CToolCase{"Extrude", ToolCommandId::kExtrude, "Extrude", {0, -30}},
                      CToolCase{"SceneMove", ToolCommandId::kSceneMove, "Scene Move", {50, 30}},
                      CToolCase{"SceneDistance", ToolCommandId::kSceneDistance, "Camera Distance", {0, 40}},
                      CToolCase{"Spotlight", ToolCommandId::kSpotlight, "Spotlight Change", {60, 20}}),
    [](const ::testing::TestParamInfo<CToolCase>& tested) { return std::string(tested.param.name); });

TEST_F(ToolUndo, AClickWithoutMovementRecordsNothing) {
    for (int command :
         {ToolCommandId::kMove, ToolCommandId::kResize, ToolCommandId::kSceneMove, ToolCommandId::kSceneDistance}) {
        tools->OnCommand(command);
        // Selected again in each round, since a press in Scene Move clears the selection and the
        // next tool needs one.
        Scene().SelectObject(text);
        Drag(QPoint(200, 200), QPoint(200, 200), 0);
    }
    // One count after the loop covers all four tools, as they share the same undo stack.
    EXPECT_EQ(document.GetUndoStack().GetUndoCount(), 0u);
}

TEST_F(ToolUndo, EscapeDuringASpotlightDragPutsTheConeAndItsLightBack) {
    tools->OnCommand(ToolCommandId::kSpotlight);
    Scene().Redraw();
    const QPoint from = OnSelection();
    ASSERT_GE(from.x(), 0);
    const CSnapshot before = Snapshot();
    Press(from);
    Move(from + QPoint(30, 0));
    Move(from + QPoint(60, 10));
    // Makes sure there is something for Escape to take back.
    EXPECT_FALSE(Near(Snapshot(), before));
    Key(Qt::Key_Escape);
    const CSnapshot after = Snapshot();
    ASSERT_EQ(after.cones.size(), before.cones.size());
    for (size_t i = 0; i < before.cones.size(); ++i) {
        EXPECT_NEAR(after.cones[i].x, before.cones[i].x, 1e-4f);
        EXPECT_NEAR(after.cones[i].z, before.cones[i].z, 1e-4f);
        // The light has to return exactly, while its cone is allowed rounding because it is placed
        // from the light.
        EXPECT_EQ(after.lights[i], before.lights[i]);
    }
    Release(from + QPoint(60, 10));
}

}  // namespace
}  // namespace ToolsTestSupport
