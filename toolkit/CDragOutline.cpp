/*
 * Turns a tab-and-body polygon into a masked window: SetOutline sizes the window around the
 * polygon and cuts the mask, and paintEvent strokes the same stored polygon in window coordinates.
 */
#include "toolkit/CDragOutline.h"

#include <QBitmap>
#include <QPainter>

CDragOutline::CDragOutline()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("DragOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

QPolygon CDragOutline::TabOutline(const QRect& tab, const QRect& body) {
    QPolygon outline;
    // QRect's right() is the last column inside, so the +1 offsets reach the outer edge: a tab at
    // x 10, 50 wide, has right() 59 and its corner at 60.
    outline << tab.topLeft() << tab.topRight() + QPoint(1, 0) << QPoint(tab.right() + 1, body.top())
            << body.topRight() + QPoint(1, 0) << body.bottomRight() + QPoint(1, 1) << body.bottomLeft() + QPoint(0, 1)
            << body.topLeft() << QPoint(tab.left(), body.top());
    return outline;
}

void CDragOutline::SetOutline(const QPolygon& outline, const QPoint& origin) {
    const QRect bounds = outline.boundingRect().adjusted(-kLineWidth, -kLineWidth, kLineWidth, kLineWidth);
    m_outline = outline.translated(-bounds.topLeft());
    setGeometry(QRect(origin + bounds.topLeft(), bounds.size()));
    // The window is only as wide as its line.
    QBitmap shape(bounds.size());
    shape.fill(Qt::color0);
    {
        QPainter painter(&shape);
        // One pixel wider than the painted pen, so white from paintEvent's fill stays visible
        // around the black dots.
        painter.setPen(QPen(Qt::color1, kLineWidth + 1));
        painter.drawPolygon(m_outline);
    }
    setMask(shape);
    if (!isVisible())
        show();
    update();
}

void CDragOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, kLineWidth, Qt::DotLine));
    painter.drawPolygon(m_outline);
}
