/*
 * Keeps one colour per cell, numbered row by row from the top left, and maps between cell numbers
 * and rectangles for painting and clicks. Clicks and arrow keys go through Choose, which drops
 * numbers outside the grid, moves the choice with SetChosen and emits CellChosen. SetChosen called
 * directly moves the choice without that signal.
 */
#include "toolkit/CTPColourGrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "resources/strings/StringTable.h"
#include "resources/strings/ToolkitStringIds.h"
#include "toolkit/ToolkitAccessibility.h"

// Keeps at least one column and one row, since CellRect divides by both.
CTPColourGrid::CTPColourGrid(int controlId, int columns, int rows, QWidget* parent)
    : QWidget(parent),
      m_columns(std::max(1, columns)),
      m_rows(std::max(1, rows)),
      m_colours(size_t(m_columns * m_rows), Qt::white) {
    ToolkitAccessibility::Install();
    setObjectName(QString::number(controlId));
    setFocusPolicy(Qt::StrongFocus);
}

QSize CTPColourGrid::sizeHint() const {
    // The extra pixel is the one CellRect takes off: 16 columns ask for 225 pixels, and 224 / 16
    // gives back 14.
    return QSize(m_columns * kCellSize + 1, m_rows * kCellSize + 1);
}

QColor CTPColourGrid::GetColour(int cell) const {
    return cell >= 0 && cell < GetCellCount() ? m_colours[size_t(cell)] : QColor();
}

void CTPColourGrid::SetColour(int cell, const QColor& colour) {
    if (cell < 0 || cell >= GetCellCount())
        return;
    m_colours[size_t(cell)] = colour;
    update(CellRect(cell));
}

void CTPColourGrid::SetChosen(int cell) {
    // -1 is accepted and clears the choice; the cell already chosen is ignored, so no second
    // selection event goes out.
    if (cell < -1 || cell >= GetCellCount() || cell == m_chosen)
        return;
    m_chosen = cell;
    update();
    if (cell >= 0) {
        QAccessibleEvent selected(this, QAccessible::Selection);
        selected.setChild(cell);
        QAccessible::updateAccessibility(&selected);
    }
}

// The division can leave a strip at the right and bottom that belongs to no cell, where CellAt
// returns -1. With 16 columns and cells of 14 by 14, cell 18 is column 2 of row 1, at (28, 14).
QRect CTPColourGrid::CellRect(int cell) const {
    if (cell < 0 || cell >= GetCellCount())
        return QRect();
    const int w = std::max(1, (width() - 1) / m_columns);
    const int h = std::max(1, (height() - 1) / m_rows);
    return QRect((cell % m_columns) * w, (cell / m_columns) * h, w, h);
}

int CTPColourGrid::CellAt(const QPoint& position) const {
    for (int cell = 0; cell < GetCellCount(); ++cell)
        if (CellRect(cell).contains(position))
            return cell;
    return -1;
}

QString CTPColourGrid::CellName(int cell) const {
    const QColor colour = GetColour(cell);
    return QString::fromStdString(StringTable::Format(
        ToolkitString::kColourCellName, {std::to_string(colour.red()),
                                         std::to_string(colour.green()),
                                         std::to_string(colour.blue())}));
}

void CTPColourGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    for (int cell = 0; cell < GetCellCount(); ++cell) {
        const QRect r = CellRect(cell);
        painter.fillRect(r.adjusted(1, 1, -1, -1), m_colours[size_t(cell)]);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(r.adjusted(1, 1, -1, -1));
    }
    // Drawn after the cells so that no neighbour paints over its thicker frame.
    if (m_chosen >= 0) {
        const QRect r = CellRect(m_chosen);
        painter.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight) : Qt::black, 2));
        painter.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

void CTPColourGrid::Choose(int cell) {
    if (cell < 0 || cell >= GetCellCount())
        return;
    SetChosen(cell);
    // Sent even if the cell was already chosen, so clicking it again reports it again.
    emit CellChosen(cell);
}

void CTPColourGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Choose(CellAt(event->pos()));
}

void CTPColourGrid::keyPressEvent(QKeyEvent* event) {
    // With nothing chosen, Right and Down start at cell 0, while Left and Up give a negative
    // number that Choose drops. Left from the start of a lower row goes to the end of the row
    // above.
    const int cell = std::max(0, m_chosen);
    switch (event->key()) {
    case Qt::Key_Left:
        Choose(cell - 1);
        return;
    case Qt::Key_Right:
        Choose(m_chosen < 0 ? 0 : cell + 1);
        return;
    case Qt::Key_Up:
        Choose(cell - m_columns);
        return;
    case Qt::Key_Down:
        Choose(m_chosen < 0 ? 0 : cell + m_columns);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
