// The Tools panel's command target: each command chooses its tool in the view, the
// button shown pressed follows the view, the colour panel's strength slider follows the
// Spotlight tool, and the commands reach the target through the router's tool slot.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "tests/view/tools/ToolsTestSupport.h"
#include "commands/CCmdUI.h"
#include "commands/CCommandRouter.h"
#include "commands/CommandIds.h"
#include "view/tools/CToolCT.h"
#include "view/tools/ToolIds.h"

namespace ToolsTestSupport {
namespace {

// Sends tool commands through a CCommandRouter to a CToolCT and checks what changes in the view,
// the scene, the document and the panel's buttons. SetUp puts the tool target and the view's own
// commands into their router slots and installs two hooks that append to vectors, which the tests
// read as logs of the calls. Checked asks for a button's state by sending a CCmdUI through the
// router, so updates are routed as well as commands. TearDown empties the slots before the base
// class takes down the rest.
class ToolCT : public CToolsTest {
protected:
    void SetUp() override {
        CToolsTest::SetUp();
        tools = std::make_unique<CToolCT>(document, *view);
        // The hooks only record, so a test can check how often they were called and in what order,
        // not just the last value.
        tools->SetStrengthHook([this](bool on) { strength.push_back(on); });
        tools->SetButtonHook([this](int id) { buttons.push_back(id); });
        router.SetTarget(ECommandSlot::kTool, tools.get());
        router.SetTarget(ECommandSlot::kView, &view->GetCommands());
    }
    // The slots are cleared while both targets still exist, so the router never holds a pointer to
    // a destroyed one.
    void TearDown() override {
        router.SetTarget(ECommandSlot::kTool, nullptr);
        router.SetTarget(ECommandSlot::kView, nullptr);
        CToolsTest::TearDown();
    }

    bool Checked(int id) const {
        CCmdUI ui(id);
        router.Update(ui);
        // A command for which no handler sets a check counts as not pressed.
        return ui.GetCheck().value_or(false);
    }

    std::unique_ptr<CToolCT> tools;
    CCommandRouter router;
    std::vector<bool> strength;
    std::vector<int> buttons;
};

// What one command is expected to set. Modes can share a family: Distance goes with Move, Extrude
// with Resize, and Spin with Rotate.
struct CChoice {
    int command;
    EToolMode mode;
    EToolFamily family;
};

TEST_F(ToolCT, EachToolCommandPutsItsToolInChargeAndShowsItsButtonPressed) {
    // Move comes last because it is pressed at the start; in this order every command, Move
    // included, has to change the pressed button.
    const CChoice choices[] = {
        {ToolCommandId::kDistance, EToolMode::kDistance, EToolFamily::kMove},
        {ToolCommandId::kResize, EToolMode::kResize, EToolFamily::kResize},
        {ToolCommandId::kExtrude, EToolMode::kExtrude, EToolFamily::kResize},
        {ToolCommandId::kRotate, EToolMode::kRotate, EToolFamily::kRotate},
        {ToolCommandId::kSpin, EToolMode::kSpin, EToolFamily::kRotate},
        {ToolCommandId::kSceneMove, EToolMode::kSceneMove, EToolFamily::kSceneMove},
        {ToolCommandId::kSceneDistance, EToolMode::kSceneDistance, EToolFamily::kSceneDistance},
        {ToolCommandId::kMove, EToolMode::kMove, EToolFamily::kMove},
    };
    EXPECT_TRUE(Checked(ToolCommandId::kMove)) << "Move is pressed at the start";
    for (const CChoice& c : choices) {
        ASSERT_TRUE(router.Execute(c.command));
        EXPECT_EQ(view->GetToolMode(), int32_t(c.mode));
        // The pointers are compared, so modes of one family must be served by the same tool
        // object.
        EXPECT_EQ(view->GetActiveTool(), view->GetTool(c.family));
        // Asking every panel button also catches an earlier one that stayed pressed.
        for (int id : CToolCT::PanelCommands())
            EXPECT_EQ(Checked(id), id == c.command) << "after " << c.command << ", button " << id;
    }
    // One call per command, each with false, since Spotlight is not among the choices.
    EXPECT_EQ(strength, std::vector<bool>(std::size(choices), false));
}

TEST_F(ToolCT, RotateAndSpinAreRememberedWithTheDocument) {
    // Checked first, so that the modified flag below can be put down to the Spin command.
    ASSERT_FALSE(document.IsModified());
    router.Execute(ToolCommandId::kSpin);
    EXPECT_EQ(document.GetRotationMode(), 0);
    EXPECT_TRUE(document.IsModified());
    router.Execute(ToolCommandId::kRotate);
    EXPECT_EQ(document.GetRotationMode(), 1);
}

TEST_F(ToolCT, SpotlightEntersSpotlightModeAndAnyOtherToolLeavesIt) {
    router.Execute(ToolCommandId::kResize);
    router.Execute(ToolCommandId::kSpotlight);
    EXPECT_TRUE(view->IsSpotlightMode());
    EXPECT_TRUE(Scene().IsSpotlightMode());
    EXPECT_EQ(view->GetActiveTool(), view->GetTool(EToolFamily::kSpotlight));
    EXPECT_TRUE(Checked(ToolCommandId::kSpotlight));
    EXPECT_FALSE(Checked(ToolCommandId::kResize));
    router.Execute(ToolCommandId::kSpin);
    EXPECT_FALSE(view->IsSpotlightMode());
    EXPECT_FALSE(Scene().IsSpotlightMode());
    EXPECT_EQ(view->GetActiveTool(), view->GetTool(EToolFamily::kRotate));
    // One entry per command: false for Resize, true for Spotlight, false again for Spin.
    EXPECT_EQ(strength, (std::vector<bool>{false, true, false}));
}

TEST_F(ToolCT, ScaleOnlyStoresTheModeAndLeavesTheButtonAsItWas) {
    router.Execute(ToolCommandId::kExtrude);
    // Extrude gives the view a definite tool to keep. Scale then changes the mode number but
    // neither this pointer nor the pressed button, so the mode alone doesn't tell which tool is in
    // charge.
    IMouseTool* active = view->GetActiveTool();
    router.Execute(ToolCommandId::kScale);
    EXPECT_EQ(view->GetToolMode(), int32_t(EToolMode::kScale));
    EXPECT_EQ(view->GetActiveTool(), active);
    EXPECT_TRUE(Checked(ToolCommandId::kExtrude));
}

TEST_F(ToolCT, RenderPreviewIsTheToolTargetsAndReturnsToMove) {
    // Starting from another tool makes the return to Move visible.
    router.Execute(ToolCommandId::kSceneMove);
    EXPECT_EQ(router.FindHandler(ToolCommandId::kRenderPreview), ECommandSlot::kTool);
    ASSERT_TRUE(router.Execute(ToolCommandId::kRenderPreview));
    EXPECT_EQ(view->GetToolMode(), int32_t(EToolMode::kMove));
    // The single entry comes from the preview; choosing Scene Move did not call the button hook.
    EXPECT_EQ(buttons, std::vector<int>{ToolCommandId::kMove});
    EXPECT_TRUE(Checked(ToolCommandId::kMove));
    // The one false was recorded by Scene Move, and the preview adds nothing to it.
    EXPECT_TRUE(strength.size() == 1 && !strength[0]) << "the preview leaves the strength slider";
}

TEST_F(ToolCT, OtherCommandsAreNotTheToolTargets) {
    // Returning false marks the command as not handled here; the router finds the view for Scale
    // to Frame.
    EXPECT_FALSE(tools->OnCommand(CommandId::kEditUndo));
    CCmdUI ui(CommandId::kScaleToFrame);
    EXPECT_FALSE(tools->OnUpdate(CommandId::kScaleToFrame, ui));
    EXPECT_EQ(router.FindHandler(CommandId::kScaleToFrame), ECommandSlot::kView);
}

}  // namespace
}  // namespace ToolsTestSupport
