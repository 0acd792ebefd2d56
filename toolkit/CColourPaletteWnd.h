#pragma once
// The colour palette grid of the Color panel and the Edit Colors dialog: rows x columns
// cells of 13 x 13 pixels over a table of colours that it does not own, with a vertical
// scroll bar over the rows. A release of the left button over a used cell selects it and
// reports the click (also when the cell was selected already); over a grey cell beyond the
// table it clears the selection and reports nothing. With hints on, hovering over a cell
// offers its hint text ("Click to use the color shown - [R.. G.. B..]").
//
// Making a grid sorts the table; destroying it saves the table to the per-user settings.
// Keyboard: the arrow keys move the selection, Space or Enter reports it as a click.
// Assistive technology sees a list whose items are the table's colours, named by their
// hint text, selected when chosen; a cell's press action chooses it as a click does.

#include <QWidget>
#include <cstdint>

class CAppColourTable;
class QScrollBar;

class CColourPaletteWnd : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCellSize = 13;

    CColourPaletteWnd(int controlId, CAppColourTable* table, int rows, int columns, bool hints,
                      QWidget* parent = nullptr);
    ~CColourPaletteWnd() override;

    CAppColourTable* GetTable() const { return m_table; }
    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    int GetTotalRows() const { return m_totalRows; }
    int GetTopRow() const { return m_topRow; }
    int GetSelected() const { return m_selected; }
    int GetCount() const;
    uint32_t GetColour(int index) const;
    QScrollBar* GetScrollBar() const { return m_scroll; }

    void SelectIndex(int index, bool force);
    void SelectColour(uint32_t colour);
    void AddColour(uint32_t colour);
    void RemoveSelected();
    void ReplaceSelected(uint32_t colour);
    uint32_t GetSelectedColour() const;
    // The index under a point of the cell area, -1 beyond the table.
    int CellAt(int x, int y) const;
    // Where a colour's cell is now (empty when its row is scrolled out of sight).
    QRect CellRect(int index) const;
    QString CellHint(int index) const;
    // What a click on the cell does: select it and report it.
    void ClickCell(int index);
    // The table changed behind the grid's back (the dialog's Cancel).
    void TableChanged();

    QSize sizeHint() const override;

signals:
    void CellClicked(int index);
    void HintChanged(const QString& hint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void SetScrollRange(int position);
    void OnScroll(int value);
    void AnnounceSelection();

    CAppColourTable* m_table;
    int m_rows;
    int m_columns;
    bool m_hints;
    int m_totalRows = 0;
    int m_topRow = 0;
    int m_selected = 0;
    bool m_pressed = false;
    QScrollBar* m_scroll;
};
