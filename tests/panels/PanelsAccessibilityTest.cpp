#include <QTest>
#include <map>

#include "tests/panels/PanelsTestSupport.h"
#include "view/tools/CToolCT.h"
#include "resources/strings/StringTable.h"
#include "view/tools/ToolIds.h"

namespace {

// What assistive technology finds in the shown palettes: page tabs by name, and buttons by
// name with whether they are checked.
struct CFound {
    std::map<QString, int> tabs;  // name -> how often
    std::map<QString, bool> buttons;
};

CFound WalkPalettes(const CPaletteManager& manager) {
    CFound found;
    for (int i = 0; i < manager.GetPaletteCount(); ++i)
        WalkAccessible(QAccessible::queryAccessibleInterface(manager.GetPalette(i)), [&](QAccessibleInterface* face) {
            const QString name = face->text(QAccessible::Name);
            if (face->role() == QAccessible::PageTab)
                ++found.tabs[name];
            else if (face->role() == QAccessible::RadioButton || face->role() == QAccessible::Button)
                found.buttons[name] = face->state().checked;
        });
    return found;
}

TEST_F(PanelsTest, TheAccessibleTreeOfThePalettesNamesEveryTabAndToolsButton) {
    CPaletteManager& manager = MakePalettes();
    QApplication::processEvents();
    CFound found = WalkPalettes(manager);
    for (const char* name : {"Library", "Text", "Bevel", "Material", "Color", "Tools", "Studio"})
        EXPECT_EQ(found.tabs[QString::fromLatin1(name)], 1) << name;
    EXPECT_EQ(found.tabs.size(), 7u);

    const int(&commands)[9] = CToolCT::PanelCommands();
    for (int id : commands) {
        const QString tip = QString::fromStdString(StringTable::TipPart(id));
        ASSERT_EQ(found.buttons.count(tip), 1u) << tip.toStdString();
        EXPECT_EQ(found.buttons[tip], id == ToolCommandId::kMove) << tip.toStdString();
    }
    // The caption buttons are there too, by their tooltips.
    EXPECT_EQ(found.buttons.count(QStringLiteral("Roll up")), 1u);
    EXPECT_EQ(found.buttons.count(QStringLiteral("Close")), 1u);

    // Choosing another tool shows in the tree as well.
    m_router.Execute(ToolCommandId::kSpin);
    ASSERT_TRUE(IdleUntil([&] { return WalkPalettes(manager).buttons[QStringLiteral("Spin tool")]; }));
    found = WalkPalettes(manager);
    EXPECT_FALSE(found.buttons[QStringLiteral("Move tool")]);
}

}  // namespace
