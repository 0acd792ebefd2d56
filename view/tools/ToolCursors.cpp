#include "view/tools/ToolCursors.h"

#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>

#include "view/tools/ToolIds.h"

namespace {

constexpr int kSide = 32;
constexpr qreal kShaft = 1.5;      // half the width of an arrow's shaft
constexpr qreal kHeadWidth = 4.5;  // half the width of an arrow's head
constexpr qreal kHeadLength = 6;

// An arrow from `from` to `to` as a closed outline, with a head at `to` and, when
// `bothEnds`, one at `from` too.
QPolygonF Arrow(QPointF from, QPointF to, bool bothEnds) {
    const QLineF line(from, to);
    const qreal length = line.length();
    QPolygonF shape;
    const qreal tail = bothEnds ? kHeadLength : 0;
    shape << QPointF(0, 0);
    if (bothEnds)
        shape << QPointF(kHeadLength, -kHeadWidth) << QPointF(tail, -kShaft);
    else
        shape << QPointF(0, -kShaft);
    shape << QPointF(length - kHeadLength, -kShaft) << QPointF(length - kHeadLength, -kHeadWidth)
          << QPointF(length, 0) << QPointF(length - kHeadLength, kHeadWidth) << QPointF(length - kHeadLength, kShaft);
    if (bothEnds)
        shape << QPointF(tail, kShaft) << QPointF(kHeadLength, kHeadWidth);
    else
        shape << QPointF(0, kShaft);
    shape << QPointF(0, 0);
    QTransform place;
    place.translate(from.x(), from.y());
    place.rotate(-line.angle());
    return place.map(shape);
}

// An arc of the ellipse in `box` from `start` through `sweep` degrees, as a band with an
// arrow head at its end.
QPainterPath ArcArrow(const QRectF& box, qreal start, qreal sweep) {
    QPainterPath band;
    const QRectF outer = box.adjusted(-kShaft, -kShaft, kShaft, kShaft);
    const QRectF inner = box.adjusted(kShaft, kShaft, -kShaft, -kShaft);
    band.arcMoveTo(outer, start);
    band.arcTo(outer, start, sweep);
    QPainterPath back;
    back.arcMoveTo(inner, start + sweep);
    back.arcTo(inner, start + sweep, -sweep);
    band.connectPath(back);
    band.closeSubpath();
    // The head sits at the arc's end, pointing along the direction of travel.
    QPainterPath probe;
    probe.arcMoveTo(box, start + sweep);
    const QPointF end = probe.currentPosition();
    probe.arcMoveTo(box, start + sweep - (sweep > 0 ? 8 : -8));
    const QPointF before = probe.currentPosition();
    const QLineF direction(before, end);
    QLineF ahead = direction;
    ahead.setLength(kHeadLength);
    QPainterPath head;
    head.addPolygon(Arrow(end - (ahead.p2() - ahead.p1()) * 0.5, end + (ahead.p2() - ahead.p1()), false));
    return band.united(head);
}

QPainterPath Outline(const QPolygonF& polygon) {
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath FourWay(QPointF centre, qreal reach) {
    const QPainterPath across = Outline(Arrow(centre - QPointF(reach, 0), centre + QPointF(reach, 0), true));
    return across.united(Outline(Arrow(centre - QPointF(0, reach), centre + QPointF(0, reach), true)));
}

struct CCursorArt {
    QPainterPath shape;
    QPoint hotSpot;
};

CCursorArt CursorArt(int id) {
    const QPointF centre(15.5, 15.5);
    switch (id) {
    case ToolCursorId::kMove:
        return {FourWay(centre, 14), {16, 16}};
    case ToolCursorId::kSceneMove: {
        QPainterPath outer;
        outer.addRect(QRectF(2.5, 2.5, 27, 27));
        QPainterPath inner;
        inner.addRect(QRectF(5.5, 5.5, 21, 21));
        return {outer.subtracted(inner).united(FourWay(centre, 11)), {16, 16}};
    }
    case ToolCursorId::kDistance: {
        QPainterPath path = Outline(Arrow(QPointF(15.5, 3), QPointF(15.5, 28), true));
        path.addRect(QRectF(21.5, 5.5, 5, 5));   // far: small
        path.addRect(QRectF(19.5, 19.5, 9, 9));  // near: large
        return {path, {16, 16}};
    }
    case ToolCursorId::kSceneDistance: {
        QPainterPath path = Outline(Arrow(QPointF(8.5, 3), QPointF(8.5, 28), true));
        path.addRect(QRectF(14.5, 11.5, 12, 9));  // the camera's body
        path.addPolygon(
            QPolygonF({QPointF(26.5, 13.5), QPointF(30.5, 10.5), QPointF(30.5, 21.5), QPointF(26.5, 18.5)}));
        return {path.simplified(), {9, 16}};
    }
    case ToolCursorId::kRotate:
        return {ArcArrow(QRectF(5.5, 5.5, 21, 21), 110, 290), {16, 16}};
    case ToolCursorId::kSpin:
        return {ArcArrow(QRectF(2.5, 9.5, 27, 13), 160, 300), {16, 16}};
    case ToolCursorId::kRotateOther:
        return {ArcArrow(QRectF(9.5, 2.5, 13, 27), 250, 300), {16, 16}};
    case ToolCursorId::kResize: {
        QPainterPath box;
        box.addRect(QRectF(3.5, 3.5, 10, 10));
        return {box.united(Outline(Arrow(QPointF(4, 28), QPointF(28, 4), true))), {16, 16}};
    }
    case ToolCursorId::kExtrude: {
        QPainterPath face;
        face.addRect(QRectF(3.5, 12.5, 16, 16));
        return {face.united(Outline(Arrow(QPointF(11.5, 20.5), QPointF(29, 3), false))), {12, 21}};
    }
    case ToolCursorId::kSpotlight: {
        QPainterPath path = Outline(QPolygonF(
            {QPointF(4.5, 4.5), QPointF(13.5, 4.5), QPointF(27.5, 22.5), QPointF(20.5, 29.5), QPointF(4.5, 13.5)}));
        path.addEllipse(QRectF(18.5, 20.5, 10, 10));  // the lit spot
        return {path.simplified(), {24, 25}};
    }
    case ToolCursorId::kGalleryDrop: {
        // An arrow whose tip is the centre, and below it the item being carried: a card
        // with a plus.
        QPainterPath path;
        path.addPolygon(
            QPolygonF({QPointF(15.5, 15.5), QPointF(15.5, 29.5), QPointF(19, 26), QPointF(22, 31),
                       QPointF(24.5, 29.5), QPointF(21.5, 24.5), QPointF(26.5, 24.5), QPointF(15.5, 15.5)}));
        QPainterPath card;
        card.addRect(QRectF(2.5, 2.5, 12, 9));
        QPainterPath plus;
        plus.addPolygon(QPolygonF({QPointF(7.5, 4), QPointF(9.5, 4), QPointF(9.5, 6), QPointF(11.5, 6),
                                   QPointF(11.5, 8), QPointF(9.5, 8), QPointF(9.5, 10), QPointF(7.5, 10),
                                   QPointF(7.5, 8), QPointF(5.5, 8), QPointF(5.5, 6), QPointF(7.5, 6)}));
        plus.closeSubpath();
        return {path.united(card.subtracted(plus)), {16, 16}};
    }
    default:
        return {};
    }
}

}  // namespace

namespace ToolCursors {

QPixmap Picture(int cursorId) {
    const CCursorArt art = CursorArt(cursorId);
    if (art.shape.isEmpty())
        return QPixmap();
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(art.shape);
    return picture;
}

QCursor Cursor(int cursorId) {
    // Drawn once per id; the tools ask for their cursor every time they are chosen. Kept
    // for the life of the process: pictures must not outlive the application object, and
    // this one is never destroyed.
    static auto* made = new QHash<int, QCursor>;
    if (const auto found = made->constFind(cursorId); found != made->constEnd())
        return *found;
    const QPixmap picture = Picture(cursorId);
    const QPoint hotSpot = CursorArt(cursorId).hotSpot;
    const QCursor cursor = picture.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(picture, hotSpot.x(), hotSpot.y());
    made->insert(cursorId, cursor);
    return cursor;
}

}  // namespace ToolCursors
