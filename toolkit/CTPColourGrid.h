#pragma once
// A grid of colour cells (the colour palette): a click chooses a cell, the arrow keys move
// the choice. Assistive technology sees a list whose items are the cells, each named by its
// red, green and blue components and selected when chosen.

#include <QColor>
#include <QWidget>
#include <vector>

class CTPColourGrid : public QWidget {
    Q_OBJECT

public:
    CTPColourGrid(int controlId, int columns, int rows, QWidget* parent = nullptr);

    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    int GetCellCount() const { return m_columns * m_rows; }
    QColor GetColour(int cell) const;
    void SetColour(int cell, const QColor& colour);
    // The chosen cell, -1 for none.
    int GetChosen() const { return m_chosen; }
    void SetChosen(int cell);

    QRect CellRect(int cell) const;
    int CellAt(const QPoint& position) const;
    // The name assistive technology gives the cell.
    QString CellName(int cell) const;
    QSize sizeHint() const override;

signals:
    void CellChosen(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(int cell);

    static constexpr int kCellSize = 14;

    int m_columns;
    int m_rows;
    std::vector<QColor> m_colours;
    int m_chosen = -1;
};
