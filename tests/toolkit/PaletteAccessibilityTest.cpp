/*
 * Puts two tabs in one real palette and then examines it through the tree of Qt accessibility
 * interfaces. Two helpers search that tree depth first by role and name. The test compares what
 * they find with the palette's own widgets, from the tab list and selection to the press action
 * and the caption buttons.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QToolButton>
#include <functional>

#include "tests/toolkit/PaletteTestSupport.h"

namespace {

// Every interface below `root`, depth first.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    // child() may return null, which ends this branch of the walk.
    if (!root)
        return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i)
        Walk(root->child(i), visit);
}

// The walk has no early exit, so the `!found` check is what keeps a later match from replacing the
// first. Null means that nothing matched.
QAccessibleInterface* FindByRoleAndName(QAccessibleInterface* root, QAccessible::Role role, const QString& name) {
    QAccessibleInterface* found = nullptr;
    Walk(root, [&](QAccessibleInterface* face) {
        if (!found && face->role() == role && face->text(QAccessible::Name) == name)
            found = face;
    });
    return found;
}

TEST_F(PaletteTest, EveryTabAndCaptionButtonIsFoundThroughTheAccessibleTree) {
    CTabWindow* text = MakeTab(131, "Text");
    CTabWindow* bevel = MakeTab(2831, "Bevel");
    CPalette* palette = MakePalette({text, bevel}, QPoint(600, 300));

    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(palette);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(QAccessible::Name), QLatin1String("Text, Bevel"));
    QAccessibleInterface* list = FindByRoleAndName(root, QAccessible::PageTabList, QString());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->parent()->object(), palette);

    QAccessibleInterface* textTab = FindByRoleAndName(root, QAccessible::PageTab, "Text");
    QAccessibleInterface* bevelTab = FindByRoleAndName(root, QAccessible::PageTab, "Bevel");
    ASSERT_NE(textTab, nullptr);
    ASSERT_NE(bevelTab, nullptr);
    EXPECT_TRUE(textTab->state().selected);
    EXPECT_FALSE(bevelTab->state().selected);
    EXPECT_EQ(textTab->parent(), list);
    EXPECT_EQ(list->indexOfChild(bevelTab), 1);
    const QRect rect = bevelTab->rect();
    // rect() and childAt() both work in screen coordinates, so the centre needs no mapping.
    EXPECT_EQ(list->childAt(rect.center().x(), rect.center().y()), bevelTab);

    // The tab's press action switches tabs as a click does.
    ASSERT_NE(bevelTab->actionInterface(), nullptr);
    bevelTab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(palette->GetStrip().GetCurrent(), bevel);
    EXPECT_TRUE(bevelTab->state().selected);

    for (QToolButton* button : {palette->GetRollUpButton(), palette->GetCloseButton()}) {
        // Looking the button up by its tool tip also requires its accessible name to equal that
        // tip.
        QAccessibleInterface* face = FindByRoleAndName(root, QAccessible::Button, button->toolTip());
        ASSERT_NE(face, nullptr) << button->objectName().toStdString();
        EXPECT_EQ(face->object(), button);
        EXPECT_FALSE(button->toolTip().isEmpty());
    }
}

}  // namespace
