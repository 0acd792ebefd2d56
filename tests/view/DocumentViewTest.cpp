// The view on a real document: its edits are undo steps of the document, and the document's
// changes reach the view.
#include <gtest/gtest.h>

#include <QTest>

#include "tests/view/ViewTestSupport.h"
#include "document/COrviaDoc.h"
#include "document/IDocumentSettings.h"
#include "scene/SolidFactory.h"
#include "view/COrviaView.h"
#include "view/CRenderArea.h"
#include "view/tools/CToolCT.h"
#include "view/tools/ToolIds.h"
#include "commands/CCommandMap.h"
#include "commands/CCommandRouter.h"

namespace {

// Every setting at its default; nothing written anywhere.
class CDefaultSettings : public IDocumentSettings {
public:
    int32_t ReadNumberOrWriteDefault(const std::string&, const std::string&, int32_t value) override { return value; }
};

class DocumentViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        view = std::make_unique<COrviaView>(document, nullptr, nullptr);
        view->resize(600, 300);
        view->LayoutSceneWindow();
    }
    void TearDown() override { view.reset(); }

    COrviaDoc document{std::make_unique<CDefaultSettings>()};
    std::unique_ptr<COrviaView> view;
};

TEST_F(DocumentViewTest, TheViewLinksItselfToTheDocument) {
    EXPECT_EQ(document.GetView(), view.get());
    EXPECT_EQ(document.GetRenderer().GetRenderArea(), static_cast<IRenderArea*>(&view->GetRenderArea()));
    view.reset();
    EXPECT_EQ(document.GetView(), nullptr);
    EXPECT_EQ(document.GetRenderer().GetRenderArea(), nullptr);
}

TEST_F(DocumentViewTest, ScaleToFrameIsAnAspectRatioStepThatUndoPutsBack) {
    const CSceneExtent before = document.GetExtent();
    ASSERT_EQ(before.width, before.height);
    EXPECT_EQ(view->GetSceneWindow().geometry(), QRect(150, 0, 300, 300));

    view->ScaleToFrame(false);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetUndoStack().GetUndoName(0), "Aspect Ratio");
    EXPECT_NEAR(double(document.GetExtent().width) / document.GetExtent().height, 2.0, 0.01);
    EXPECT_EQ(view->GetSceneWindow().geometry(), QRect(0, 0, 600, 300));

    // Undoing lays the view out again at the old shape.
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.GetExtent(), before);
    EXPECT_EQ(view->GetSceneWindow().geometry(), QRect(150, 0, 300, 300));
}

TEST_F(DocumentViewTest, DeleteRemovesTheSelectedObjectAsAnUndoStep) {
    C3DScene& scene = document.GetScene();
    C3DSceneObject* cube = scene.AddObject(CreateSolid(kTypeCube));
    scene.SelectObject(cube);
    QTest::keyPress(view->GetRenderArea().GetWidget(), Qt::Key_Delete);
    EXPECT_TRUE(scene.GetObjects().empty());
    ASSERT_TRUE(document.Undo());
    ASSERT_EQ(scene.GetObjects().size(), 1u);
    EXPECT_EQ(scene.GetObjects()[0].get(), cube);
}

// The view wires its own collaborators: it answers in the view slot, its tools' commands in
// the tool slot, a panel's target handed to it in that panel's slot, and it empties exactly
// those slots when it goes.
TEST_F(DocumentViewTest, TheViewRegistersItsCommandTargetsAndTakesThemBack) {
    CCommandRouter router;
    CCommandMap application;
    router.SetTarget(ECommandSlot::kApplication, &application);
    auto routed = std::make_unique<COrviaView>(document, nullptr, nullptr, &router);
    EXPECT_EQ(router.GetTarget(ECommandSlot::kView), &routed->GetCommands());
    EXPECT_EQ(router.GetTarget(ECommandSlot::kTool), &routed->GetToolCommands());
    EXPECT_EQ(router.FindHandler(ToolCommandId::kRotate), ECommandSlot::kTool);

    auto panel = std::make_unique<CCommandMap>();
    panel->Map(4242, [](int) {});
    CCommandMap* panelTarget = panel.get();
    routed->SetCommandTarget(ECommandSlot::kText, std::move(panel));
    EXPECT_EQ(router.GetTarget(ECommandSlot::kText), panelTarget);
    EXPECT_EQ(router.FindHandler(4242), ECommandSlot::kText);

    routed.reset();
    for (ECommandSlot slot : {ECommandSlot::kView, ECommandSlot::kTool, ECommandSlot::kText})
        EXPECT_EQ(router.GetTarget(slot), nullptr);
    EXPECT_EQ(router.GetTarget(ECommandSlot::kApplication), &application);
}

}  // namespace
