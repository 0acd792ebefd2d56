/*
 * Builds the depth slider and two rows of four type buttons, and translates between button ids and
 * bevel types through one table. A user's action goes out as a command through Send, and the
 * command's handler reads the panel back with GetDepth or TypeOfButton. In the other direction
 * SetDepth and SetCurrentType show a text's bevel, and RefreshControls asks the commands which
 * controls are enabled.
 */
#include "panels/CProfileTabWindow.h"

#include <QLabel>
#include <QSignalBlocker>

#include "commands/CCmdUI.h"
#include "panels/PanelIds.h"
#include "panels/TextPanelIds.h"
#include "panels/TextPanelPictures.h"
#include "resources/strings/StringTable.h"
#include "toolkit/CTPBitmapButton.h"
#include "toolkit/CTPHint.h"
#include "toolkit/CTPSlider.h"

namespace {

constexpr int kPanelWidth = 142;
constexpr int kPanelHeight = 150;
constexpr int kButtonsLeft = 7;
constexpr int kFirstRowTop = 70;
constexpr int kSecondRowTop = 102;
constexpr int kTypesPerRow = 4;

// The bevel types in the order of their buttons.
constexpr int kTypeOfButton[] = {0, 2, 3, 4, 1, 5, 6, 7};

}  // namespace

CProfileTabWindow::CProfileTabWindow(QWidget* parent)
    : CCommandTabWindow(PanelId::kProfile, QString::fromUtf8(StringTable::Load(PanelString::kProfileName)), parent) {
    MakeLabel(ProfilePanelId::kDepthLabel, TextPanelString::kDepthLabel, QRect(7, 5, 93, 20));
    m_slider = new CTPSlider(ProfilePanelId::kDepthSlider, this);
    m_slider->setRange(0, 100);
    m_slider->setPageStep(10);
    m_slider->setValue(kInitialDepth);
    m_slider->setGeometry(7, 25, 125, 15);
    CTPHint::Attach(*m_slider, ProfilePanelId::kDepthSlider);
    m_slider->setAccessibleName(QString::fromUtf8(StringTable::Load(TextPanelString::kDepthLabel)));
    connect(m_slider, &CTPSlider::ValueChosen, this, [this] { Send(ProfilePanelId::kDepthSlider); });

    MakeLabel(ProfilePanelId::kTypeLabel, TextPanelString::kTypeLabel, QRect(7, 50, 93, 20));
    for (int i = 0; i < 8; ++i) {
        const int id = ProfilePanelId::kFirstType + i;
        const QSize size(kButtonWidth, kButtonHeight);
        auto* button = new CTPBitmapButton(
            id, TextPanelPictures::ProfilePicture(kTypeOfButton[i], size - QSize(6, 6)), size, this);
        // Button 5 falls in column 5 % 4 = 1 of the second row, so it stands at x = 7 + 33 = 40, y
        // = 102.
        button->move(kButtonsLeft + (i % kTypesPerRow) * kButtonWidth,
                     i < kTypesPerRow ? kFirstRowTop : kSecondRowTop);
        CTPHint::Attach(*button, id);
        m_types.AddButton(button, id);
    }
    // The first button stands for type 0, the value m_currentType starts with.
    m_types.SetChecked(ProfilePanelId::kFirstType);
    // idClicked comes from clicks and not from checking a button in code, so SetCurrentType sends
    // no command.
    connect(&m_types, &QButtonGroup::idClicked, this, &CProfileTabWindow::Send);

    SetNeededSize(QSize(kPanelWidth, kPanelHeight));
}

// Id 3030 has index 4 and gives type 1; an id outside the eight buttons gives -1, which callers
// must test for.
int CProfileTabWindow::TypeOfButton(int buttonId) {
    const int index = buttonId - ProfilePanelId::kFirstType;
    return index >= 0 && index < 8 ? kTypeOfButton[index] : -1;
}

// Searches the same table backwards: type 1 is found at index 4 and gives id 3030; a type without
// a button gives -1.
int CProfileTabWindow::ButtonOfType(int bevelType) {
    for (int i = 0; i < 8; ++i)
        if (kTypeOfButton[i] == bevelType)
            return ProfilePanelId::kFirstType + i;
    return -1;
}

void CProfileTabWindow::SetCurrentType(int bevelType) {
    m_currentType = bevelType;
    m_types.SetChecked(ButtonOfType(bevelType));
}

// The position the thumb is going to: a page step reports itself before the value follows.
int CProfileTabWindow::GetDepth() const {
    return m_slider->sliderPosition();
}

void CProfileTabWindow::SetDepth(int depth) {
    // Without the blocker, showing another text's depth could send the slider's command and so
    // edit that text.
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(depth);
}

void CProfileTabWindow::RefreshControls() {
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        bool numbered = false;
        const int id = control->objectName().toInt(&numbered);
        // A control's object name is its command id in digits; children named otherwise have no
        // command to ask.
        if (!numbered)
            continue;
        CCmdUI ui(id);
        // A query that fails ends the whole pass: this control and those after it keep their
        // enabling.
        if (!Query(ui))
            return;
        control->setEnabled(ui.IsEnabled());
    }
}
