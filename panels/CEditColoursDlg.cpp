/*
 * Edits a colour table in a dialog where the user picks a cell, mixes red, green and blue, and
 * adds, replaces or deletes entries. Grid, bars and well meet in the static current colour of
 * CTPComponentBar: a cell click sets it, the well paints it and the buttons read it. The table is
 * edited in place, so the constructor keeps a copy that reject puts back. Accepting sorts the
 * table and stores the new index of the chosen colour for the caller.
 */
#include "panels/CEditColoursDlg.h"

#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "document/IEditDocument.h"
#include "panels/LookPanelIds.h"
#include "panels/PaletteColour.h"
#include "resources/strings/LookPanelStringIds.h"
#include "resources/strings/StringTable.h"
#include "resources/strings/ToolkitStringIds.h"
#include "settings/CAppColourTable.h"
#include "toolkit/CColourPaletteWnd.h"
#include "toolkit/CTPComponentBar.h"
#include "toolkit/CTPHint.h"

namespace {

QString Text(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

// Dialog units to pixels by the dialog's font, as dialog templates are laid out.
struct CDialogUnits {
    int x;
    int y;
    QRect Rect(int left, int top, int width, int height) const {
        // Multiplying before dividing keeps the precision of integer units: with x = 7, a width of
        // 150 gives 1050 / 4 = 262, while dividing first would give 37 * 7 = 259.
        return QRect(left * x / 4, top * y / 8, width * x / 4, height * y / 8);
    }
};

}  // namespace

CColourWell::CColourWell(QWidget* parent) : QWidget(parent) {
    setObjectName(QString::number(EditColoursControl::kWell));
    setAccessibleName(Text(LookPanelString::kWell));
    ShowCurrent();
}

void CColourWell::ShowCurrent() {
    // Red sits in the lowest byte, then green, then blue: 0x00336699 reads as 153, 102, 51. The
    // text gives assistive tools what the well otherwise only paints.
    const uint32_t c = CTPComponentBar::GetCurrentColour();
    setAccessibleDescription(QString::fromStdString(StringTable::Format(
        ToolkitString::kColourCellName,
        {std::to_string(c & 0xFF), std::to_string(c >> 8 & 0xFF), std::to_string(c >> 16 & 0xFF)})));
    update();
}

void CColourWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    // Dark lines at the top and left with light ones at the bottom and right make the well look
    // sunken. The fill below starts 2 pixels in, so it leaves this edge alone.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const uint32_t c = CTPComponentBar::GetCurrentColour();
    painter.fillRect(rect().adjusted(2, 2, -2, -2), QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)));
}

// The table is copied into m_saved before any control can change it. The document may be null, in
// which case Apply does nothing.
CEditColoursDlg::CEditColoursDlg(CAppColourTable& table, int index, IEditDocument* document, QWidget* parent)
    : QDialog(parent), m_table(table), m_saved(table.Colours()), m_document(document) {
    using namespace EditColoursControl;
    setObjectName(QString::number(kDialog));
    setWindowTitle(Text(LookPanelString::kEditColours));
    const QFontMetrics metrics = fontMetrics();
    const CDialogUnits du{metrics.averageCharWidth(), metrics.height()};
    setFixedSize(du.Rect(0, 0, 217, 186).size());

    auto* colours = new QGroupBox(Text(LookPanelString::kColours), this);
    colours->setGeometry(du.Rect(5, 5, 150, 115));
    m_grid = new CColourPaletteWnd(ColourControl::kPalette, &m_table, 12, 14, false, this);
    m_grid->setAccessibleName(colours->title());
    // 20, 25 pixels from the client origin, or below the group's title where the font is
    // larger than the one the layout was drawn for.
    m_grid->move(std::max(20, colours->x() + 12), std::max(25, colours->y() + metrics.height() + 6));
    m_grid->resize(m_grid->sizeHint());
    m_grid->SelectIndex(index, false);

    auto* group = new QGroupBox(this);
    const QRect bars = du.Rect(5, 120, 150, 60);
    group->setGeometry(bars);
    const struct {
        int id;
        CTPColourBar::EComponent component;
        int name;
    } kBars[] = {
        {kRed, CTPColourBar::EComponent::kRed, LookPanelString::kRed},
        {kGreen, CTPColourBar::EComponent::kGreen, LookPanelString::kGreen},
        {kBlue, CTPColourBar::EComponent::kBlue, LookPanelString::kBlue},
    };
    const QRect well = du.Rect(120, 130, 30, 45);
    int y = bars.top() + 14;
    for (const auto& entry : kBars) {
        auto* bar = new CTPComponentBar(entry.id, entry.component, Text(entry.name), this);
        CTPHint::Attach(*bar, entry.id);
        bar->setAccessibleName(Text(entry.name));
        // Leaves 8 pixels at either end: with the group at 10 and the well at 210, the width is
        // 184 and a bar runs from 18 to 202.
        bar->setGeometry(bars.left() + 8, y, well.left() - bars.left() - 16, 18);
        y += 25;
        m_bars.push_back(bar);
    }
    // Must come before the well is made, because the well's constructor already reads the current
    // colour.
    CTPComponentBar::SetCurrentColour(m_grid->GetSelectedColour());
    m_well = new CColourWell(this);
    m_well->setGeometry(well);
    for (CTPComponentBar* bar : m_bars)
        connect(bar, &CTPComponentBar::ComponentChanged, m_well, &CColourWell::ShowCurrent);

    // These rectangles serve only to convert single measures, so one edge or side of each is used
    // and the zeros do not matter.
    const int right = du.Rect(160, 0, 50, 0).left();
    const int width = du.Rect(0, 0, 50, 0).width();
    const int height = du.Rect(0, 0, 0, 14).height();
    QPushButton* ok = AddButton(kOk, LookPanelString::kOk, QRect(right, du.Rect(0, 7, 0, 0).top(), width, height));
    ok->setDefault(true);
    AddButton(kCancel, LookPanelString::kCancel, QRect(right, du.Rect(0, 24, 0, 0).top(), width, height));
    AddButton(kApply, LookPanelString::kApply, QRect(right, du.Rect(0, 41, 0, 0).top(), width, height));
    AddButton(kAdd, LookPanelString::kAdd, QRect(right, du.Rect(0, 128, 0, 0).top(), width, height));
    AddButton(kUpdate, LookPanelString::kUpdate, QRect(right, du.Rect(0, 145, 0, 0).top(), width, height));
    AddButton(kDelete, LookPanelString::kDelete, QRect(right, du.Rect(0, 162, 0, 0).top(), width, height));

    // A click on a cell replaces whatever colour was mixed with the bars.
    connect(m_grid, &CColourPaletteWnd::CellClicked, this, [this] {
        CTPComponentBar::SetCurrentColour(m_grid->GetSelectedColour());
        m_well->ShowCurrent();
        UpdateButtons();
    });
    connect(ok, &QPushButton::clicked, this, &CEditColoursDlg::accept);
    connect(GetButton(kCancel), &QPushButton::clicked, this, &CEditColoursDlg::reject);
    // Changes the document at once and leaves the dialog open. Cancelling later restores only the
    // table, not the colour applied here.
    connect(GetButton(kApply), &QPushButton::clicked, this, [this] {
        if (m_document)
            m_document->ChangeColour(PaletteToModelColour(CTPComponentBar::GetCurrentColour()));
    });
    connect(GetButton(kAdd), &QPushButton::clicked, this, [this] {
        m_grid->AddColour(CTPComponentBar::GetCurrentColour());
        UpdateButtons();
    });
    connect(GetButton(kUpdate), &QPushButton::clicked, this,
            [this] { m_grid->ReplaceSelected(CTPComponentBar::GetCurrentColour()); });
    connect(GetButton(kDelete), &QPushButton::clicked, this, [this] {
        m_grid->RemoveSelected();
        UpdateButtons();
    });
    // Kept in a member so that the question can be answered in another way without a message box.
    m_question = [](QWidget* owner) {
        return QMessageBox::question(owner, Text(LookPanelString::kEditColours), Text(LookPanelString::kNotInPalette),
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    };
    // Has to follow the AddButton calls, as UpdateButtons uses the Update and Delete buttons
    // without a null test.
    UpdateButtons();
}

QPushButton* CEditColoursDlg::AddButton(int id, int textId, const QRect& where) {
    auto* button = new QPushButton(Text(textId), this);
    button->setObjectName(QString::number(id));
    button->setGeometry(where);
    // Qt makes push buttons in a dialog auto-default, so one with the focus would take the Enter
    // key from OK.
    button->setAutoDefault(false);
    m_buttons.push_back(button);
    return button;
}

// Finds a button by the object name AddButton gave it, which is the id in decimal; an unknown id
// gives null.
QPushButton* CEditColoursDlg::GetButton(int id) const {
    for (QPushButton* button : m_buttons)
        if (button->objectName() == QString::number(id))
            return button;
    return nullptr;
}

CTPComponentBar* CEditColoursDlg::GetBar(int id) const {
    for (CTPComponentBar* bar : m_bars)
        if (bar->objectName() == QString::number(id))
            return bar;
    return nullptr;
}

void CEditColoursDlg::UpdateButtons() {
    // The selection can be below 0 or past the last colour. With 10 colours, only 0 to 9 enable
    // Update and Delete.
    const bool selected = m_grid->GetSelected() >= 0 && m_grid->GetSelected() < m_grid->GetCount();
    GetButton(EditColoursControl::kUpdate)->setEnabled(selected);
    GetButton(EditColoursControl::kDelete)->setEnabled(selected);
}

void CEditColoursDlg::accept() {
    const uint32_t current = CTPComponentBar::GetCurrentColour();
    // A reference and not a copy, so the search after sorting sees the added colour and the new
    // order.
    const auto& colours = m_table.Colours();
    // Asks only when the mixed colour is not in the table. Cancel returns before QDialog::accept,
    // so the dialog stays open; No goes on without adding the colour.
    if (std::find(colours.begin(), colours.end(), current) == colours.end()) {
        const QMessageBox::StandardButton answer = m_question(this);
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes)
            m_grid->AddColour(current);
    }
    // Remembered by value, because sorting moves the entries: a colour chosen at index 5 may end
    // up at 1, and 1 is then what the caller needs. If the colour is not in the table, the index
    // stays 0.
    const uint32_t chosen = m_grid->GetSelectedColour();
    m_chosen = 0;
    m_table.SortColours();
    const auto found = std::find(colours.begin(), colours.end(), chosen);
    if (found != colours.end())
        m_chosen = int(found - colours.begin());
    QDialog::accept();
}

// Escape and closing the window come through here as well as Cancel, so they too undo the edits.
// The copy goes back before the grid is told, so that it shows the restored colours.
void CEditColoursDlg::reject() {
    m_table.Colours() = m_saved;
    m_grid->TableChanged();
    QDialog::reject();
}
