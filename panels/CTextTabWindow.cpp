/*
 * Builds the panel for typing and styling a text, and keeps its controls in step with the command
 * target. Clicks and font choices go out as command ids; RefreshControls asks for each control's
 * enabled and checked state and applies the answers. It runs after every edit in the box as well,
 * since some answers depend on what is typed. Text passes in and out through BoxLines and
 * TextLines, because the box separates lines with "\n" while GetText gives "\r\n".
 */
#include "panels/CTextTabWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "commands/CCmdUI.h"
#include "panels/CFontComboBox.h"
#include "panels/PanelIds.h"
#include "panels/TextPanelIds.h"
#include "panels/TextPanelPictures.h"
#include "resources/strings/StringTable.h"
#include "scene/C3DText.h"
#include "toolkit/CTPBitmapButton.h"
#include "toolkit/CTPHint.h"

namespace {

constexpr int kPanelWidth = 142;
constexpr int kPanelHeight = 150;

// The ids whose enabling queries the panel asks, in the order of the controls.
const int kControls[] = {
    TextPanelId::kTextLabel, TextPanelId::kEditBox,  TextPanelId::kAccept, TextPanelId::kCancel,
    TextPanelId::kFontLabel, TextPanelId::kFontList, TextPanelId::kLeft,   TextPanelId::kCentre,
    TextPanelId::kRight,     TextPanelId::kBold,     TextPanelId::kItalic,
};

// The picture is 4 pixels smaller than the button in both directions, so a 16 by 16 button gets a
// 12 by 12 picture. The id also selects the hint.
CTPBitmapButton* MakeButton(int id, const QRect& rect, bool checkable, QWidget* parent) {
    auto* button =
        new CTPBitmapButton(id, TextPanelPictures::Picture(id, rect.size() - QSize(4, 4)), rect.size(), parent);
    button->setCheckable(checkable);
    button->move(rect.topLeft());
    CTPHint::Attach(*button, id);
    return button;
}

// Left, top, right, bottom as the panel's layout gives them.
QRect Box(int left, int top, int right, int bottom) {
    // QRect counts the bottom right corner as inside, so one is taken off: Box(7, 23, 106, 55) is
    // 99 wide and 32 high.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace

// Turns "\r\n" and a lone "\r" into a single "\n" and keeps an existing "\n": "a\r\nb\rc" becomes
// "a\nb\nc".
std::string BoxLines(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // The bounds test comes first, so a "\r" at the very end does not read past the text.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Goes through BoxLines first, so text that already has "\r\n" does not end up with a doubled
// "\r".
std::string TextLines(const std::string& boxText) {
    std::string out;
    for (char c : BoxLines(boxText)) {
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

CTextTabWindow::CTextTabWindow(QWidget* parent)
    : CCommandTabWindow(PanelId::kText, QString::fromUtf8(StringTable::Load(PanelString::kTextName)), parent) {
    MakeLabel(TextPanelId::kTextLabel, TextPanelString::kTextLabel, Box(7, 5, 60, 20));

    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(QString::number(TextPanelId::kEditBox));
    m_edit->setGeometry(Box(7, 23, 106, 55));
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of putting a tab character into the text.
    m_edit->setTabChangesFocus(true);
    CTPHint::Attach(*m_edit, TextPanelId::kEditBox);
    m_edit->setAccessibleName(QString::fromUtf8(StringTable::Load(TextPanelString::kTextLabel)));
    connect(m_edit, &QPlainTextEdit::textChanged, this, [this] {
        // At most 100 characters: what goes beyond is cut off where it was typed or pasted.
        const QString text = m_edit->toPlainText();
        if (text.size() > kMaxTextLength) {
            QTextCursor cursor = m_edit->textCursor();
            const int position = cursor.position();
            const int excess = text.size() - kMaxTextLength;
            // Removes the excess just before the cursor, where the new characters are. With 98
            // characters and 5 pasted at position 10, the size is 103 and the cursor at 15, so 12
            // to 15 goes and 100 remain. The removal fires textChanged again, and that nested call
            // finds nothing left to cut.
            cursor.setPosition(std::max(0, position - excess));
            cursor.setPosition(position, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        // Whether Accept and Cancel are enabled depends on the typed text, so each change asks
        // again.
        RefreshControls();
    });

    auto* accept = MakeButton(TextPanelId::kAccept, Box(116, 23, 132, 39), false, this);
    auto* cancel = MakeButton(TextPanelId::kCancel, Box(116, 39, 132, 55), false, this);
    connect(accept, &QAbstractButton::clicked, this, [this] { Send(TextPanelId::kAccept); });
    connect(cancel, &QAbstractButton::clicked, this, [this] { Send(TextPanelId::kCancel); });

    MakeLabel(TextPanelId::kFontLabel, TextPanelString::kFontLabel, Box(7, 65, 60, 80));
    m_fonts = new CFontComboBox(TextPanelId::kFontList, this);
    m_fonts->setGeometry(7, 85, 125, 20);
    CTPHint::Attach(*m_fonts, TextPanelId::kFontList);
    m_fonts->setAccessibleName(QString::fromUtf8(StringTable::Load(TextPanelString::kFontLabel)));
    m_fonts->SelectFace(StringTable::Load(TextPanelString::kDefaultFace));
    // activated comes only from the user's choice, so SelectFace in code sends no command. It also
    // comes when the same face is picked again.
    connect(m_fonts, QOverload<int>::of(&QComboBox::activated), this, [this] { Send(TextPanelId::kFontList); });

    const struct {
        int id;
        QRect rect;
    } justifications[] = {
        {TextPanelId::kLeft, Box(7, 115, 30, 135)},
        {TextPanelId::kCentre, Box(30, 115, 53, 135)},
        {TextPanelId::kRight, Box(53, 115, 76, 135)},
    };
    for (const auto& j : justifications)
        m_justification.AddButton(MakeButton(j.id, j.rect, true, this), j.id);
    m_justification.SetChecked(TextPanelId::kCentre);
    connect(&m_justification, &QButtonGroup::idClicked, this, &CTextTabWindow::Send);

    // Bold and italic stay outside the justification group, so both can be down at once.
    m_bold = MakeButton(TextPanelId::kBold, Box(90, 115, 113, 135), true, this);
    m_italic = MakeButton(TextPanelId::kItalic, Box(113, 115, 136, 135), true, this);
    connect(m_bold, &QAbstractButton::clicked, this, [this] { Send(TextPanelId::kBold); });
    connect(m_italic, &QAbstractButton::clicked, this, [this] { Send(TextPanelId::kItalic); });

    SetNeededSize(QSize(kPanelWidth, kPanelHeight));
}

// Finds a control by the id in its object name; null when no direct child has it.
QWidget* CTextTabWindow::Control(int id) const {
    return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void CTextTabWindow::RefreshControls() {
    // Stops a nested call from starting a second pass while the controls are being set.
    if (m_refreshing)
        return;
    m_refreshing = true;
    for (int id : kControls) {
        CCmdUI ui(id);
        // An unanswered query ends the whole pass and leaves the remaining controls as they are.
        // It breaks rather than returns, so that m_refreshing is cleared below.
        if (!Query(ui))
            break;
        QWidget* control = Control(id);
        if (!control)
            continue;
        control->setEnabled(ui.IsEnabled());
        // No check state in the answer means the button keeps the one it has.
        if (!ui.GetCheck())
            continue;
        if (id == TextPanelId::kLeft || id == TextPanelId::kCentre || id == TextPanelId::kRight) {
            // Only a true answer is passed on: checking one button of the group releases the
            // others, so a false one needs no action.
            if (*ui.GetCheck())
                m_justification.SetChecked(id);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            const QSignalBlocker quiet(button);
            button->setChecked(*ui.GetCheck());
        }
    }
    m_refreshing = false;
}

std::string CTextTabWindow::GetText() const {
    return TextLines(m_edit->toPlainText().toStdString());
}

// Setting the text fires textChanged, so the controls are refreshed before this returns.
void CTextTabWindow::SetText(const std::string& text) {
    m_edit->setPlainText(QString::fromStdString(BoxLines(text)));
}

// Compares in the box's own form, so a difference in line ends alone does not count as a change: a
// stored "a\rb" matches "a\nb" in the box.
bool CTextTabWindow::ShowsText(const std::string& text) const {
    return m_edit->toPlainText().toStdString() == BoxLines(text);
}

bool CTextTabWindow::IsBoldDown() const {
    return m_bold->isChecked();
}
bool CTextTabWindow::IsItalicDown() const {
    return m_italic->isChecked();
}

void CTextTabWindow::SetStyle(bool bold, bool italic) {
    // Both buttons are silenced, so setting them from the text emits no toggled signal.
    const QSignalBlocker quietBold(m_bold);
    const QSignalBlocker quietItalic(m_italic);
    m_bold->setChecked(bold);
    m_italic->setChecked(italic);
}

void CTextTabWindow::SetJustification(int justification) {
    switch (justification) {
    case kJustifyLeft:
        m_justification.SetChecked(TextPanelId::kLeft);
        break;
    case kJustifyRight:
        m_justification.SetChecked(TextPanelId::kRight);
        break;
    // A value other than left or right shows as centred.
    default:
        m_justification.SetChecked(TextPanelId::kCentre);
        break;
    }
}
