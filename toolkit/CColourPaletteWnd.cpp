/*
 * Shows a colour table as a scrolling grid of cells and lets the user pick one by mouse or
 * keyboard. The table belongs to the caller; the widget keeps an index into it (m_selected, -1 for
 * none) and the first visible row (m_topRow). Edits that change the number of colours must go on
 * to SetScrollRange, which recomputes the row count and sets the bar without signalling. User
 * scrolling comes back through OnScroll instead. A click, Space or Enter emits CellClicked, while
 * arrow keys just move the selection.
 */
#include "toolkit/CColourPaletteWnd.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "resources/strings/LookPanelStringIds.h"
#include "resources/strings/StringTable.h"
#include "settings/CAppColourTable.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"
#include "toolkit/ToolkitAccessibility.h"

namespace {

// Red is in the lowest byte: 0x00204080 gives red 128, green 64, blue 32.
QColor ToQColor(uint32_t c) {
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

// The sunken edge of a used cell.
void DrawSunken(QPainter& painter, const QRect& r, const QPalette& colours) {
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(colours.color(QPalette::Light));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

// Rows and columns are raised to at least 1, since the column count is a divisor throughout. The
// scroll bar is a child widget, so Qt deletes it.
CColourPaletteWnd::CColourPaletteWnd(int controlId, CAppColourTable* table, int rows, int columns, bool hints,
                                     QWidget* parent)
    : QWidget(parent),
      m_table(table),
      m_rows(std::max(1, rows)),
      m_columns(std::max(1, columns)),
      m_hints(hints),
      m_scroll(new QScrollBar(Qt::Vertical, this)) {
    ToolkitAccessibility::Install();
    setObjectName(QString::number(controlId));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(hints);
    // Sorting moves colours to other indices, so it happens before any index is held.
    m_table->SortColours();
    m_scroll->setPageStep(1);
    m_scroll->setSingleStep(1);
    // Keeps keyboard focus on the grid, where keyPressEvent handles the arrows.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    connect(m_scroll, &QScrollBar::valueChanged, this, &CColourPaletteWnd::OnScroll);
    SetScrollRange(0);
    const QSize hint = sizeHint();
    resize(hint);
    m_scroll->setGeometry(m_columns * kCellSize + 2, 1, m_scroll->sizeHint().width(), m_rows * kCellSize);
}

CColourPaletteWnd::~CColourPaletteWnd() {
    // The table is saved here, so it must outlive this widget.
    CSettingsKey user(ESettingsScope::kUser, kSettingsProduct, kSettingsVersion);
    m_table->Save(user);
}

QSize CColourPaletteWnd::sizeHint() const {
    // A client edge of one pixel around the cells and the scroll bar.
    return QSize(m_columns * kCellSize + m_scroll->sizeHint().width() + 3, m_rows * kCellSize + 2);
}

int CColourPaletteWnd::GetCount() const {
    return int(m_table->Colours().size());
}

// An index out of range gives 0, which is also the value of black.
uint32_t CColourPaletteWnd::GetColour(int index) const {
    return index >= 0 && index < GetCount() ? m_table->Colours()[size_t(index)] : 0;
}

// Rows are rounded up: 20 colours in 8 columns make (20 + 7) / 8 = 3 rows, and with 2 visible the
// last top row is 1. Because the bar's signal is blocked, a clamped position does not reach
// m_topRow; a caller whose m_topRow may be out of range has to read the bar back, as TableChanged
// does.
void CColourPaletteWnd::SetScrollRange(int position) {
    m_totalRows = (GetCount() + m_columns - 1) / m_columns;
    const int last = std::max(0, m_totalRows - m_rows);
    const QSignalBlocker quiet(m_scroll);
    m_scroll->setRange(0, last);
    m_scroll->setEnabled(last > 0);
    m_scroll->setValue(std::clamp(position, 0, last));
}

void CColourPaletteWnd::OnScroll(int value) {
    if (value == m_topRow)
        return;
    m_topRow = value;
    update();
}

void CColourPaletteWnd::SelectIndex(int index, bool force) {
    if (!force && index == m_selected)
        return;
    // Scrolls no further than needed to show the row. With 8 columns, 2 visible rows and the top
    // at 0, index 20 lies in row 2, so the top becomes 1. A negative index clears the selection
    // and leaves the view where it is.
    if (index >= 0) {
        const int row = index / m_columns;
        if (row < m_topRow)
            m_topRow = row;
        else if (row > m_topRow + m_rows - 1)
            m_topRow = row - m_rows + 1;
    }
    m_selected = index;
    SetScrollRange(m_topRow);
    update();
    AnnounceSelection();
}

// Takes the first match; a colour not in the table leaves the selection alone. Forcing makes a
// cell that is already selected scroll back into view and be announced again.
void CColourPaletteWnd::SelectColour(uint32_t colour) {
    const auto& colours = m_table->Colours();
    const auto found = std::find(colours.begin(), colours.end(), colour);
    if (found != colours.end())
        SelectIndex(int(found - colours.begin()), true);
}

// The colour goes to the end without sorting or a check for duplicates, so its index is the new
// count less one and the last row is the one to show.
void CColourPaletteWnd::AddColour(uint32_t colour) {
    m_table->Colours().push_back(colour);
    m_totalRows = (GetCount() + m_columns - 1) / m_columns;
    m_topRow = std::max(0, m_totalRows - m_rows);
    SetScrollRange(m_topRow);
    m_selected = GetCount() - 1;
    update();
    AnnounceSelection();
}

void CColourPaletteWnd::RemoveSelected() {
    auto& colours = m_table->Colours();
    if (colours.empty() || m_selected < 0 || m_selected >= GetCount())
        return;
    colours.erase(colours.begin() + m_selected);
    // The index stays, so the following colour moves into the selection; after removing the last
    // colour, the one before it is selected.
    if (m_selected > 0 && m_selected >= GetCount())
        --m_selected;
    m_totalRows = (GetCount() + m_columns - 1) / m_columns;
    // One removal drops at most one row, so one step is enough. With 8 columns and 2 visible rows,
    // going from 17 to 16 colours leaves 2 rows, and a top of 1 becomes 0.
    if (m_topRow > 0 && m_topRow > m_totalRows - m_rows)
        --m_topRow;
    SetScrollRange(m_topRow);
    update();
    if (colours.empty())
        m_selected = std::min(m_selected, 0);
    AnnounceSelection();
}

void CColourPaletteWnd::ReplaceSelected(uint32_t colour) {
    if (m_table->Colours().empty() || m_selected < 0 || m_selected >= GetCount())
        return;
    // Count and order are unchanged, so the scroll range needs no update.
    m_table->Colours()[size_t(m_selected)] = colour;
    update();
}

uint32_t CColourPaletteWnd::GetSelectedColour() const {
    return m_selected >= 0 && m_selected < GetCount() ? GetColour(m_selected) : 0;
}

// To be called after the table was changed from outside. The selection keeps its index, not its
// colour, and is pulled back to the last cell, or to -1 when the table is empty.
void CColourPaletteWnd::TableChanged() {
    if (m_selected >= GetCount())
        m_selected = GetCount() - 1;
    SetScrollRange(m_topRow);
    // Takes over the position as clamped to the new range, since the bar's signal was blocked.
    m_topRow = m_scroll->value();
    update();
}

// Coordinates count from the first cell's corner, so callers subtract the one-pixel edge. With 8
// columns and m_topRow 1, the third cell of the second visible row is (1 + 1) * 8 + 2 = 18.
// Negatives are refused before dividing, because -1 / kCellSize truncates to 0 and would hit the
// first cell.
int CColourPaletteWnd::CellAt(int x, int y) const {
    if (x < 0 || y < 0 || x / kCellSize >= m_columns)
        return -1;
    const int index = (y / kCellSize + m_topRow) * m_columns + x / kCellSize;
    return index < GetCount() ? index : -1;
}

// The result is in widget coordinates, edge included, and is empty for a cell scrolled out of
// view.
QRect CColourPaletteWnd::CellRect(int index) const {
    if (index < 0)
        return QRect();
    const int row = index / m_columns - m_topRow;
    if (row < 0 || row >= m_rows)
        return QRect();
    return QRect(1 + (index % m_columns) * kCellSize, 1 + row * kCellSize, kCellSize, kCellSize);
}

QString CColourPaletteWnd::CellHint(int index) const {
    const uint32_t c = GetColour(index);
    return QString::fromStdString(StringTable::Format(LookPanelString::kCellHint,
                                                      {std::to_string(c & 0xFF), std::to_string(c >> 8 & 0xFF),
                                                       std::to_string(c >> 16 & 0xFF)}))
        .section('\n', 0, 0);
}

void CColourPaletteWnd::ClickCell(int index) {
    // A click beside the colours clears the selection without emitting CellClicked.
    if (index < 0) {
        m_selected = -1;
        update();
        return;
    }
    if (index != m_selected) {
        m_selected = index;
        update();
        AnnounceSelection();
    }
    // Emitted even when the cell was already selected, and last, so that a handler asking for the
    // selected colour gets the new one.
    emit CellClicked(index);
}

void CColourPaletteWnd::AnnounceSelection() {
    if (m_selected < 0 || m_selected >= GetCount())
        return;
    QAccessibleEvent selected(this, QAccessible::Selection);
    // The accessible child number is the colour's table index, not its place on screen.
    selected.setChild(m_selected);
    QAccessible::updateAccessibility(&selected);
}

void CColourPaletteWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    // The client edge.
    DrawSunken(painter, rect().adjusted(0, 0, -1, -1), colours);
    for (int r = 0; r < m_rows; ++r)
        for (int k = 0; k < m_columns; ++k) {
            const int index = (m_topRow + r) * m_columns + k;
            const QRect cell(1 + k * kCellSize, 1 + r * kCellSize, kCellSize, kCellSize);
            if (index >= GetCount()) {
                painter.fillRect(cell, QColor(192, 192, 192));
                continue;
            }
            DrawSunken(painter, cell.adjusted(0, 0, -1, -1), colours);
            // The selected cell is filled white first and its colour is inset one pixel more,
            // which leaves a white ring.
            if (index == m_selected) {
                painter.fillRect(cell.adjusted(2, 2, -2, -2), Qt::white);
                painter.fillRect(cell.adjusted(3, 3, -3, -3), ToQColor(GetColour(index)));
            } else {
                painter.fillRect(cell.adjusted(2, 2, -2, -2), ToQColor(GetColour(index)));
            }
        }
    // Drawn after the cells so that none of them paints over the focus frame.
    if (hasFocus() && m_selected >= 0) {
        const QRect r = CellRect(m_selected);
        if (!r.isEmpty()) {
            painter.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DotLine));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
}

void CColourPaletteWnd::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void CColourPaletteWnd::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // The cell under the release counts, not the one under the press.
    ClickCell(CellAt(event->pos().x() - 1, event->pos().y() - 1));
}

void CColourPaletteWnd::mouseMoveEvent(QMouseEvent* event) {
    if (!m_hints)
        return;
    const int index = CellAt(event->pos().x() - 1, event->pos().y() - 1);
    if (index >= 0)
        emit HintChanged(CellHint(index));
}

void CColourPaletteWnd::wheelEvent(QWheelEvent* event) {
    // Going through the bar clamps the value, and its signal updates m_topRow.
    m_scroll->setValue(m_scroll->value() + (event->angleDelta().y() > 0 ? -1 : 1));
}

void CColourPaletteWnd::keyPressEvent(QKeyEvent* event) {
    // Without a selection, Right and Down pick the first cell, while Left and Up give a negative
    // index that the check at the end drops. Left and Right run on across row ends: with 8
    // columns, Left from 8 goes to 7.
    const int current = std::max(0, m_selected);
    int next = -2;
    switch (event->key()) {
    case Qt::Key_Left:
        next = current - 1;
        break;
    case Qt::Key_Right:
        next = m_selected < 0 ? 0 : current + 1;
        break;
    case Qt::Key_Up:
        next = current - m_columns;
        break;
    case Qt::Key_Down:
        next = m_selected < 0 ? 0 : current + m_columns;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_selected >= 0 && m_selected < GetCount())
            ClickCell(m_selected);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // A move past either end is ignored: with 8 columns, Up from 3 gives -5 and the selection
    // stays.
    if (next >= 0 && next < GetCount())
        SelectIndex(next, false);
}
