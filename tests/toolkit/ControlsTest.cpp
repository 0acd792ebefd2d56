#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "toolkit/CTPBitmapButton.h"
#include "toolkit/CTPColourBar.h"
#include "toolkit/CTPColourGrid.h"
#include "toolkit/CTPHint.h"
#include "toolkit/CTPHintBox.h"
#include "toolkit/CTPNumberEdit.h"
#include "toolkit/CTPRadioGroup.h"
#include "toolkit/CTPSlider.h"

namespace {

QPixmap Picture() {
    QPixmap picture(16, 16);
    picture.fill(Qt::darkBlue);
    return picture;
}

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_window.setGeometry(100, 100, 400, 300);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    QWidget m_window;
};

TEST_F(ControlsTest, BitmapButtonsOfARadioGroupKeepExactlyOneDown) {
    CTPRadioGroup group;
    std::vector<CTPBitmapButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* button = new CTPBitmapButton(200 + i, Picture(), QSize(45, 40), &m_window);
        button->move(i * 45, 0);
        button->show();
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
    group.SetChecked(201);
    EXPECT_TRUE(buttons[1]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());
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

    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 10);

    // Dragging the thumb moves the value without acting on it.
    slider->setSliderDown(true);
    slider->setSliderPosition(40);
    slider->setSliderPosition(55);
    EXPECT_EQ(chosen.count(), 0);
    slider->setSliderDown(false);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 55);

    // Setting the value from the model tells nobody.
    slider->setValue(20);
    EXPECT_EQ(chosen.count(), 0);

    // Arrow keys, Home and End move the thumb without acting.
    for (QAbstractSlider::SliderAction action :
         {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
          QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum})
        slider->triggerAction(action);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(slider->value(), 100);
}

TEST_F(ControlsTest, TheNumberFieldActsWhenTheUserIsDoneWithAValue) {
    auto* field = new CTPNumberEdit(301, 1, 50, &m_window);
    field->setGeometry(10, 100, 80, 24);
    field->show();
    field->setFocus();
    QSignalSpy chosen(field, &CTPNumberEdit::ValueChosen);
    field->selectAll();
    QTest::keyClicks(field, "42");
    EXPECT_EQ(chosen.count(), 0);  // not while typing
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_GE(chosen.count(), 1);
    EXPECT_EQ(chosen.last().at(0).toInt(), 42);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(chosen.last().at(0).toInt(), 43);
    field->stepBy(100);
    EXPECT_EQ(field->value(), 50);
}

TEST_F(ControlsTest, AColourBarIsASliderWithItsValueForAssistiveTechnology) {
    auto* bar = new CTPColourBar(105, CTPColourBar::EComponent::kGreen, QStringLiteral("Green"),
                                 &m_window);
    bar->setGeometry(10, 150, 256, 14);
    bar->show();
    QSignalSpy chosen(bar, &CTPColourBar::ValueChosen);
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
    value->setCurrentValue(128);
    EXPECT_EQ(bar->GetValue(), 128);
    EXPECT_EQ(value->currentValue().toInt(), 128);
    EXPECT_EQ(value->maximumValue().toInt(), 255);
    EXPECT_EQ(face->text(QAccessible::Value), QLatin1String("128"));
    bar->SetValue(400);
    EXPECT_EQ(bar->GetValue(), 255);
}

TEST_F(ControlsTest, TheColourGridsCellsAreNamedAndChosen) {
    auto* grid = new CTPColourGrid(110, 4, 2, &m_window);
    grid->setGeometry(10, 180, 4 * 20 + 1, 2 * 20 + 1);
    grid->show();
    grid->SetColour(5, QColor(255, 128, 0));
    QSignalSpy chosen(grid, &CTPColourGrid::CellChosen);
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->CellRect(5).center());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().at(0).toInt(), 5);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->GetChosen(), 1);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::List);
    ASSERT_EQ(face->childCount(), 8);
    QAccessibleInterface* cell = face->child(5);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::ListItem);
    EXPECT_EQ(cell->text(QAccessible::Name), QLatin1String("Red 255, Green 128, Blue 0"));
    EXPECT_FALSE(cell->state().selected);
    EXPECT_TRUE(face->child(1)->state().selected);
    EXPECT_EQ(face->indexOfChild(cell), 5);
    const QPoint centre = grid->mapToGlobal(grid->CellRect(6).center());
    EXPECT_EQ(face->childAt(centre.x(), centre.y()), face->child(6));
}

TEST_F(ControlsTest, TheHintBoxExplainsTheControlUnderThePointer) {
    auto* box = new CTPHintBox(QStringLiteral("Choose a tool"), &m_window);
    box->setGeometry(10, 240, 300, 40);
    auto* button = new CTPBitmapButton(210, Picture(), QSize(45, 40), &m_window);
    CTPHint::Attach(*button, QStringLiteral("Click to pick"), QStringLiteral("Pick"));
    box->Watch(button);
    box->show();
    button->show();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(box->text(), QLatin1String("Click to pick"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(box->text(), QLatin1String("Choose a tool"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::StaticText);
}

}  // namespace
