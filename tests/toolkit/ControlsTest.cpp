/*
 * Drives the toolkit's controls with mouse clicks, keys, direct calls and accessibility actions,
 * and checks the state and the signals that follow. Each test places its controls in a shown
 * window, which owns them as their parent, and counts their signals with a QSignalSpy. A theme
 * through the tests is that a user's finished choice is reported, while a change made by the
 * program, or one still in progress, is not. Several tests also read the control through Qt's
 * accessibility interface, so roles, names and values are part of what must be kept. The palette
 * tests depend on the order in which their local objects are destroyed.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "toolkit/CTPBitmapButton.h"
#include "toolkit/CTPColourBar.h"
#include "toolkit/CColourPaletteWnd.h"
#include "toolkit/CTPHint.h"
#include "toolkit/CTPHintBox.h"
#include "toolkit/CTPNumberEdit.h"
#include "toolkit/CTPRadioGroup.h"
#include "toolkit/CTPSlider.h"
#include "settings/CAppColourTable.h"
#include "tests/support/CScopedEnv.h"
#include "tests/support/CTempDir.h"

#include <QScrollBar>
#include <memory>

namespace {

// A plain picture for buttons, as no test looks at its pixels. It is made on demand because a
// QPixmap needs the application object, which does not exist yet when global constants are
// initialized.
QPixmap Picture() {
    QPixmap picture(16, 16);
    picture.fill(Qt::darkBlue);
    return picture;
}

class ControlsTest : public ::testing::Test {
protected:
    // Waits until the window is really on screen, since focus and mouse input depend on it. If
    // that fails, the assertion keeps the test's body from running.
    void SetUp() override {
        m_window.setGeometry(100, 100, 400, 300);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    // Parent of the controls the tests create with new, which it deletes along with itself after
    // each test.
    QWidget m_window;
};

TEST_F(ControlsTest, BitmapButtonsOfARadioGroupKeepExactlyOneDown) {
    CTPRadioGroup group;
    std::vector<CTPBitmapButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* button = new CTPBitmapButton(200 + i, Picture(), QSize(45, 40), &m_window);
        button->move(i * 45, 0);
        button->show();
        // The first text ends up as the status tip, the second as the tool tip and the accessible
        // name, as checked further down.
        CTPHint::Attach(*button, QStringLiteral("Hint %1").arg(i), QStringLiteral("Tip %1").arg(i));
        group.AddButton(button, 200 + i);
        buttons.push_back(button);
    }
    buttons[0]->setChecked(true);
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    QTest::mouseClick(buttons[2], Qt::LeftButton);  // a second click keeps it down
    EXPECT_FALSE(buttons[0]->isChecked());
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_EQ(group.checkedId(), 202);
    EXPECT_EQ(buttons[1]->objectName(), QLatin1String("201"));

    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(buttons[size_t(i)]);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::RadioButton);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Tip %1").arg(i));
        EXPECT_TRUE(face->state().checkable);
        EXPECT_EQ(bool(face->state().checked), i == 2);
    }
    EXPECT_EQ(buttons[1]->toolTip(), QLatin1String("Tip 1"));
    // The panel puts a button down when the tool was chosen elsewhere, quietly.
    QSignalSpy clicked(&group, &QButtonGroup::idClicked);
    // Must change the buttons without idClicked; the count is checked after both SetChecked calls.
    group.SetChecked(201);
    EXPECT_TRUE(buttons[1]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());
    // An id no button has lifts them all, a state that clicking in an exclusive group cannot
    // reach.
    group.SetChecked(999);
    for (CTPBitmapButton* button : buttons)
        EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(buttons[1]->statusTip(), QLatin1String("Hint 1"));
}

TEST_F(ControlsTest, TheSliderActsOnPageStepsAndOnTheThumbsReleaseOnly) {
    auto* slider = new CTPSlider(103, &m_window);
    slider->setRange(0, 100);
    slider->setPageStep(10);
    slider->setGeometry(10, 50, 300, 24);
    slider->show();
    QSignalSpy chosen(slider, &CTPSlider::ValueChosen);

    // The page step goes from 0 to 10. Taking the signal out of the spy empties it, so that the
    // next count starts from zero again.
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 10);

    // Dragging the thumb moves the value without acting on it.
    slider->setSliderDown(true);
    slider->setSliderPosition(40);
    slider->setSliderPosition(55);
    EXPECT_EQ(chosen.count(), 0);
    // Letting go reports once, with the last position, 55; the 40 passed on the way is not
    // reported.
    slider->setSliderDown(false);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 55);

    // Setting the value from the model tells nobody.
    slider->setValue(20);
    EXPECT_EQ(chosen.count(), 0);

    // Arrow keys, Home and End move the thumb without settling on a value.
    slider->setFocus();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(slider, key);
    // From 20 the keys lead to 21, 20, 0 and finally 100, so the thumb did move although nothing
    // was reported.
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(chosen.count(), 0);
    QTest::keyClick(slider, Qt::Key_PageDown);
    ASSERT_EQ(chosen.count(), 1);
}

TEST_F(ControlsTest, TheNumberFieldActsWhenTheUserIsDoneWithAValue) {
    // The field takes 1 to 50, which the last step of this test runs into.
    auto* field = new CTPNumberEdit(301, 1, 50, &m_window);
    field->setGeometry(10, 100, 80, 24);
    field->show();
    field->setFocus();
    QSignalSpy chosen(field, &CTPNumberEdit::ValueChosen);
    // With everything selected, the typed digits replace the old value instead of being added to
    // it.
    field->selectAll();
    QTest::keyClicks(field, "42");
    EXPECT_EQ(chosen.count(), 0);  // not while typing
    QTest::keyClick(field, Qt::Key_Return);
    // Return may report more than once, so at least one signal is asked for and the last one is
    // read.
    ASSERT_GE(chosen.count(), 1);
    EXPECT_EQ(chosen.last().at(0).toInt(), 42);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(chosen.last().at(0).toInt(), 43);
    // 43 + 100 is beyond the range, so the value stops at 50.
    field->stepBy(100);
    EXPECT_EQ(field->value(), 50);
}

TEST_F(ControlsTest, AColourBarIsASliderWithItsValueForAssistiveTechnology) {
    auto* bar = new CTPColourBar(105, CTPColourBar::EComponent::kGreen, QStringLiteral("Green"), &m_window);
    bar->setGeometry(10, 150, 256, 14);
    bar->show();
    QSignalSpy chosen(bar, &CTPColourBar::ValueChosen);
    // At 256 pixels wide the bar has one pixel per value: the last pixel, 255, gives 255 and the
    // first gives 0.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 1, 7));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(bar->GetValue(), 255);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(0, 7));
    EXPECT_EQ(bar->GetValue(), 0);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Slider);
    EXPECT_EQ(face->text(QAccessible::Name), QLatin1String("Green"));
    QAccessibleValueInterface* value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    // Sets the value the way a screen reader would, through the interface, and expects the bar
    // itself to follow.
    value->setCurrentValue(128);
    EXPECT_EQ(bar->GetValue(), 128);
    EXPECT_EQ(value->currentValue().toInt(), 128);
    EXPECT_EQ(value->maximumValue().toInt(), 255);
    EXPECT_EQ(face->text(QAccessible::Value), QLatin1String("128"));
    // Values above the range are cut to 255.
    bar->SetValue(400);
    EXPECT_EQ(bar->GetValue(), 255);
}

TEST_F(ControlsTest, ThePaletteGridScrollsItsRowsAndReportsReleasesOverUsedCells) {
    // The directory, the variable and the table are declared before the grid and so outlive it.
    // The grid stores the table when it is destroyed, and that must still go to the file in the
    // temporary directory.
    CTempDir dir;
    CScopedEnv user("ORVIA_USER_SETTINGS", dir / "user.conf");
    CAppColourTable table;
    // Sixteen basic colours and four more: 20 cells over 5 rows of 4, 2 rows visible.
    table.Colours() = CAppColourTable::DefaultColours();
    table.Colours().resize(20);
    // Goes before the table it shows (it stores the table when it goes).
    auto owned = std::make_unique<CColourPaletteWnd>(110, &table, 2, 4, true, &m_window);
    CColourPaletteWnd* grid = owned.get();
    grid->move(10, 180);
    grid->show();
    const int cell = CColourPaletteWnd::kCellSize;
    EXPECT_EQ(grid->GetTotalRows(), 5);
    // 5 rows less the 2 visible leave 3 as the last top row.
    EXPECT_EQ(grid->GetScrollBar()->maximum(), 3);
    EXPECT_EQ(grid->GetSelected(), 0);
    QSignalSpy clicked(grid, &CColourPaletteWnd::CellClicked);
    QSignalSpy hints(grid, &CColourPaletteWnd::HintChanged);
    // Press and release over cell 5 (row 1, column 1).
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(1 + cell + 6, 1 + cell + 6));
    // The point lies past a 1 pixel edge and one cell, then 6 pixels into the next, both across
    // and down: row 1 * 4 columns + column 1 = cell 5.
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.first().at(0).toInt(), 5);
    EXPECT_EQ(grid->GetSelectedColour(), table.Colours()[5]);
    // The same cell again reports again.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(1 + cell + 6, 1 + cell + 6));
    EXPECT_EQ(clicked.count(), 2);
    // Selecting a cell out of sight scrolls it into sight.
    grid->SelectIndex(18, false);
    // Cell 18 is in row 18 / 4 = 4, and with two rows visible a top row of 3 just brings it into
    // sight.
    EXPECT_EQ(grid->GetTopRow(), 3);
    EXPECT_EQ(grid->GetScrollBar()->value(), 3);
    // The pointer is moved on the X server; its motion comes back as an event in its time.
    QTest::mouseMove(grid, QPoint(1 + 6, 1 + 6));
    // The signal may have come already, and wait() only notices later ones, so the count is looked
    // at first.
    ASSERT_TRUE(hints.count() >= 1 || hints.wait(2000));
    // With row 3 on top, the upper left cell is 3 * 4 = 12. The colour has red in its lowest byte,
    // then green, then blue: 0x030201 reads as R1 G2 B3.
    const uint32_t c12 = table.Colours()[12];
    EXPECT_EQ(hints.last().at(0).toString(), QStringLiteral("Click to use the color shown - [R%1 G%2 B%3]")
                                                 .arg(c12 & 0xFF)
                                                 .arg(c12 >> 8 & 0xFF)
                                                 .arg(c12 >> 16 & 0xFF));
    // Adding goes to the end, selected; removing the last selects the one before.
    grid->AddColour(CAppColourTable::Rgb(1, 2, 3));
    // The 21st colour has index 20 and opens row 5, the sixth row, so the top row moves to 4 to
    // show it.
    EXPECT_EQ(grid->GetSelected(), 20);
    EXPECT_EQ(grid->GetTotalRows(), 6);
    EXPECT_EQ(grid->GetTopRow(), 4);
    grid->RemoveSelected();
    EXPECT_EQ(grid->GetSelected(), 19);
    EXPECT_EQ(table.Colours().size(), 20u);
    // Keys move the selection; Space reports it.
    grid->setFocus();
    // Up goes back by a row of four, from 19 to 15.
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->GetSelected(), 15);
    clicked.clear();
    QTest::keyClick(grid, Qt::Key_Space);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.first().at(0).toInt(), 15);
    // A release over a grey cell beyond the table clears the selection, reporting nothing.
    table.Colours().resize(18);
    // The table was shortened behind the grid's back, so the grid has to be told before it is used
    // again.
    grid->TableChanged();
    grid->GetScrollBar()->setValue(3);
    clicked.clear();
    // Column 3 in the second visible row, which is row 4, is cell 4 * 4 + 3 = 19, past the 18
    // colours left.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(1 + 3 * cell + 6, 1 + cell + 6));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(grid->GetSelected(), -1);
    EXPECT_EQ(grid->GetSelectedColour(), 0u);
}

TEST_F(ControlsTest, ThePaletteGridsCellsAreNamedByTheirHintsAndPressedAsClicks) {
    CTempDir dir;
    CScopedEnv user("ORVIA_USER_SETTINGS", dir / "user.conf");
    CAppColourTable table;
    table.Colours() = {CAppColourTable::Rgb(0, 0, 0), CAppColourTable::Rgb(255, 128, 0),
                       CAppColourTable::Rgb(0, 0, 255)};
    auto owned = std::make_unique<CColourPaletteWnd>(110, &table, 2, 4, false, &m_window);
    CColourPaletteWnd* grid = owned.get();
    grid->move(10, 180);
    grid->show();
    QSignalSpy clicked(grid, &CColourPaletteWnd::CellClicked);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::List);
    // Only cells with a colour count as children: 3, although the grid has room for 2 * 4 = 8.
    ASSERT_EQ(face->childCount(), 3);
    QAccessibleInterface* orange = face->child(1);
    ASSERT_NE(orange, nullptr);
    EXPECT_EQ(orange->role(), QAccessible::ListItem);
    EXPECT_EQ(orange->text(QAccessible::Name), QLatin1String("Click to use the color shown - [R255 G128 B0]"));
    EXPECT_FALSE(orange->state().selected);
    EXPECT_TRUE(face->child(0)->state().selected);
    EXPECT_EQ(face->indexOfChild(orange), 1);
    // CellRect is relative to the grid while childAt takes screen coordinates, hence the mapping.
    const QPoint centre = grid->mapToGlobal(grid->CellRect(2).center());
    EXPECT_EQ(face->childAt(centre.x(), centre.y()), face->child(2));
    ASSERT_NE(orange->actionInterface(), nullptr);
    // Pressing through the interface has to do what a click does, both report the cell and select
    // it.
    orange->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.first().at(0).toInt(), 1);
    EXPECT_TRUE(orange->state().selected);
}

TEST_F(ControlsTest, TheHintBoxExplainsTheControlUnderThePointer) {
    auto* box = new CTPHintBox(QStringLiteral("Choose a tool"), &m_window);
    box->setGeometry(10, 240, 300, 40);
    auto* button = new CTPBitmapButton(210, Picture(), QSize(45, 40), &m_window);
    CTPHint::Attach(*button, QStringLiteral("Click to pick"), QStringLiteral("Pick"));
    box->Watch(button);
    box->show();
    button->show();
    // The events are sent straight to the button and handled before sendEvent returns, so the real
    // pointer plays no part and no waiting is needed.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(box->text(), QLatin1String("Click to pick"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    // Once the pointer has left, the box goes back to the text it was created with.
    EXPECT_EQ(box->text(), QLatin1String("Choose a tool"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::StaticText);
}

}  // namespace
