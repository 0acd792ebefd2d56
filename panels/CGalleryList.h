#pragma once
// The Library panel's picture list: one row of 85 pixels per gallery item, its thumbnail
// centred in the row's upper 69 pixels and its name centred in the bottom 16, the selected
// row filled with the menu highlight colour. Pressing on the selected row and moving starts
// a drag of that item into the scene window; a press elsewhere selects the row.

#include <QAbstractScrollArea>

#include <string>

class CGalleryEntry;
class CGalleryStore;
class QDrag;

class CGalleryList : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kControlId = 109;
    static constexpr int kRowHeight = 85;  // pixels
    static constexpr int kPictureBand = 69;
    static constexpr int kNameBand = 16;
    // The MIME type a dragged item travels under; its data is the item's row.
    static constexpr char kMimeType[] = "application/x-orvia-gallery-item";

    // The catalogues' context of the shipped items' names.
    static constexpr char kNameContext[] = "Gallery";

    explicit CGalleryList(QWidget* parent = nullptr);

    // The name a row shows: a shipped library item's in the user's language (its file keeps
    // the English name, which the translations are keyed by), any other item's as its file
    // names it.
    static QString ShownName(const CGalleryEntry& entry);
    // What the rows are ordered by: the shown name with its accents taken off, as UTF-8, so
    // "Émeraude" stands among the E's (an English name is its own key).
    static std::string OrderName(const CGalleryEntry& entry);

    // The store whose current category the list shows (not owned); call Refill after the
    // store changed.
    void SetStore(CGalleryStore* store);
    void Refill();
    int GetSelection() const { return m_selected; }
    void SetSelection(int row);
    // Scrolls so the row shows, as after Add, Rename and Delete: the top row becomes 0
    // for rows 0 to 2, else row - 2, but never more than count - 4.
    void ScrollToRow(int row);
    int RowAt(int y) const;
    int GetCount() const;
    // A row's item name, and its place in the list's own coordinates (scrolled).
    QString RowName(int row) const;
    QRect RowRect(int row) const;
    // The drag of the selected row (null without one), carrying the row: the program's
    // drop cursor where the item can land, the no-entry cursor elsewhere.
    QDrag* MakeDrag();

signals:
    void SelectionChanged(int row);
    // A drag of the selected row ended over `target` (null outside the program) at the
    // global position.
    void Dropped(int row, QWidget* target, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateScrollBar();

    CGalleryStore* m_store = nullptr;
    int m_selected = -1;
    bool m_pressOnSelection = false;
    QPoint m_pressAt;
};
