// A new user's first title, made in the program's own palettes: type it, accept it, pick the
// font and its bold face, and bevel it; each step is one undo step with its name, and the
// hint line reports a face the system does not have.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <typeinfo>
#include <utility>
#include <vector>

#include "tests/app/widgets/AppTestSupport.h"
#include "app/CHintLine.h"
#include "app/CCommandActions.h"
#include "document/COrviaDoc.h"
#include "commands/CCommandRouter.h"
#include "panels/CBaseCT.h"
#include "panels/CFontComboBox.h"
#include "panels/PanelIds.h"
#include "panels/TextPanelIds.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DText.h"
#include "toolkit/CPaletteManager.h"
#include "toolkit/CTabWindow.h"
#include "view/COrviaView.h"

namespace {

template <class T>
T* Find(int tabId, int controlId) {
    CPaletteManager* manager = CPaletteManager::Find(CPaletteManager::kProgramManagerId);
    CTabWindow* tab = manager ? manager->FindTabWindow(tabId) : nullptr;
    T* control = tab ? tab->findChild<T*>(QString::number(controlId)) : nullptr;
    EXPECT_NE(control, nullptr) << tabId << " " << controlId;
    return control;
}

TEST(AppTextPanels, ANewUsersFirstTitleIsTypedFontedAndBevelledInThePalettes) {
    CAppSandbox sandbox;
    CTestApp t(sandbox, {}, CTestApp::EDocument::kReal);
    ASSERT_TRUE(t.Start());
    ASSERT_NE(t.app.GetView(), nullptr);
    auto& document = dynamic_cast<COrviaDoc&>(t.app.GetView()->GetDocument());
    auto* box = Find<QPlainTextEdit>(PanelId::kText, TextPanelId::kEditBox);
    auto* accept = Find<QAbstractButton>(PanelId::kText, TextPanelId::kAccept);
    auto* fonts = Find<CFontComboBox>(PanelId::kText, TextPanelId::kFontList);
    auto* bold = Find<QAbstractButton>(PanelId::kText, TextPanelId::kBold);
    ASSERT_TRUE(box && accept && fonts && bold);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box->window()));

    // The panel's controls take their enabled state when the program falls idle.
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->isEnabled(); }, 3000));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Hello"));
    ASSERT_TRUE(QTest::qWaitFor([accept] { return accept->isEnabled(); }, 3000)) << box->toPlainText().toStdString();
    QTest::mouseClick(accept, Qt::LeftButton);
    auto* text = dynamic_cast<C3DText*>(document.GetScene().GetSelectedObject());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Hello");
    EXPECT_EQ(document.GetUndoStack().GetUndoName(0), "Insert Text");

    // Picking fonts in the list: typed and confirmed with Return. The text starts in the
    // list's face, so another one comes first.
    for (const char* face : {"Liberation Sans", "Times New Roman"}) {
        fonts->lineEdit()->selectAll();
        QTest::keyClicks(fonts->lineEdit(), QString::fromLatin1(face));
        QTest::keyClick(fonts->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(text->GetFaceName(), face);
        EXPECT_EQ(document.GetUndoStack().GetUndoName(0), "Edit Text");
    }

    QTest::mouseClick(bold, Qt::LeftButton);
    EXPECT_EQ(text->GetFontName(), "Times New Roman:Bold");
    EXPECT_TRUE(bold->isChecked());
    EXPECT_EQ(document.GetUndoStack().GetUndoName(0), "Bold");

    // The bevel type's button works from the Bevel tab, hidden behind the Text tab.
    auto* type = Find<QAbstractButton>(PanelId::kProfile, ProfilePanelId::kFirstType + 2);
    ASSERT_NE(type, nullptr);
    t.app.GetMainFrame()->GetActions().Execute(ProfilePanelId::kFirstType + 2);
    EXPECT_EQ(text->GetBevelType(), 3);
    EXPECT_EQ(text->GetBevelDepth(), 50);
    EXPECT_EQ(document.GetUndoStack().GetUndoName(0), "Bevel Type");
    EXPECT_EQ(document.GetUndoStack().GetUndoCount(), 5u);

    // Undo through the Edit menu's command shows the panels the text as it was.
    t.app.GetMainFrame()->GetActions().Execute(CommandId::kEditUndo);
    EXPECT_EQ(text->GetBevelType(), 0);
    EXPECT_FALSE(type->isChecked());

    // A face the system lacks is named on the hint line.
    fonts->lineEdit()->selectAll();
    QTest::keyClicks(fonts->lineEdit(), QStringLiteral("No Such Face"));
    t.app.GetMainFrame()->GetActions().Execute(TextPanelId::kFontList);
    EXPECT_EQ(text->GetFaceName(), "No Such Face");
    EXPECT_TRUE(t.app.GetMainFrame()->GetHintLine()->GetMessageText().contains(QStringLiteral("No Such Face")))
        << t.app.GetMainFrame()->GetHintLine()->GetMessageText().toStdString();
}

}  // namespace

namespace {

// Every panel's command target the view holds, with how often it has refreshed so far.
std::vector<std::pair<CBaseCT*, int>> PanelRefreshes(const COrviaView& view) {
    std::vector<std::pair<CBaseCT*, int>> counts;
    for (size_t slot = 0; slot < kCommandSlotCount; ++slot)
        if (auto* target = dynamic_cast<CBaseCT*>(view.GetCommandTarget(ECommandSlot(slot))))
            counts.emplace_back(target, target->GetRefreshCount());
    return counts;
}

}  // namespace

// The Text tool's real path: the panel's Accept with nothing selected inserts a text,
// gives it the panel's style and selects it. All of that is one edit, so the scene is
// rendered once and every panel follows the new selection once.
TEST(AppTextPanels, OneAcceptOfANewTextRendersOnceAndRefreshesEachPanelOnce) {
    CAppSandbox sandbox;
    CTestApp t(sandbox, {}, CTestApp::EDocument::kReal);
    ASSERT_TRUE(t.Start());
    COrviaView& view = *t.app.GetView();
    auto& document = dynamic_cast<COrviaDoc&>(view.GetDocument());
    auto* box = Find<QPlainTextEdit>(PanelId::kText, TextPanelId::kEditBox);
    auto* accept = Find<QAbstractButton>(PanelId::kText, TextPanelId::kAccept);
    ASSERT_TRUE(box && accept);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box->window()));
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->isEnabled(); }, 3000));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Counted"));
    ASSERT_TRUE(QTest::qWaitFor([accept] { return accept->isEnabled(); }, 3000));
    document.ClearModified();

    const std::vector<std::pair<CBaseCT*, int>> before = PanelRefreshes(view);
    // The Text and Material panels are among them.
    ASSERT_NE(dynamic_cast<CBaseCT*>(view.GetCommandTarget(ECommandSlot::kText)), nullptr);
    ASSERT_NE(dynamic_cast<CBaseCT*>(view.GetCommandTarget(ECommandSlot::kProperty)), nullptr);
    const uint64_t renders = document.GetRenderer().GetRenderCount();
    const size_t steps = document.GetUndoStack().GetUndoCount();
    QTest::mouseClick(accept, Qt::LeftButton);

    ASSERT_NE(dynamic_cast<C3DText*>(document.GetScene().GetSelectedObject()), nullptr);
    EXPECT_EQ(document.GetRenderer().GetRenderCount() - renders, 1u);
    for (const auto& [target, count] : before)
        EXPECT_EQ(target->GetRefreshCount() - count, 1) << typeid(*target).name();
    EXPECT_EQ(document.GetUndoStack().GetUndoCount(), steps + 1);
    EXPECT_EQ(document.GetUndoStack().GetUndoName(0), "Insert Text");
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(document.GetRenderer().IsRenderingHeld());
    document.ClearModified();
}
