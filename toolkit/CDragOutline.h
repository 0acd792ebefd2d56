#pragma once
// The outline of a tab being dragged: the tab on top of its palette's body, an eight-point
// polygon drawn with a dotted line. It is a window of its own above everything else whose
// shape is the line itself, so it never needs to draw on the screen or see the pointer.

#include <QPolygon>
#include <QWidget>

class CDragOutline : public QWidget {
    Q_OBJECT

public:
    CDragOutline();

    // The eight corners of the tab's rectangle standing on the body's top edge.
    static QPolygon TabOutline(const QRect& tab, const QRect& body);

    // Shows the polygon (in local coordinates) with its origin at the global `origin`.
    void SetOutline(const QPolygon& outline, const QPoint& origin);
    const QPolygon& GetOutline() const { return m_outline; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kLineWidth = 2;

    QPolygon m_outline;  // relative to the window
};
