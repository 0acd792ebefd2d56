/*
 * Draws a small picture for each tool command from lines, arrows and cubes. Picture looks up the
 * drawing function first, then prepares a transparent pixmap with an antialiased painter and the
 * common ink pen, and calls the function. The drawings use fixed pixel coordinates laid out around
 * (16, 16), so they do not scale with kSize. They paint from back to front, and several change the
 * pen or brush on the way, which makes the order of their steps matter.
 */
#include "panels/ToolPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "view/tools/ToolIds.h"

namespace ToolPictures {

namespace {

const QColor kInk(30, 40, 70);
const QColor kObject(70, 120, 200);
const QColor kLight(250, 210, 60);

// A line from `from` to `to` with a filled head at `to`.
void Arrow(QPainter& painter, QPointF from, QPointF to, qreal head = 4.5) {
    painter.drawLine(from, to);
    // The head's two rear corners lie `head` pixels back from the tip, turned 0.5 radians to
    // either side of the shaft. For an arrow from (16, 16) to (29, 16) the angle is 0 and the
    // corners are about (25.05, 18.16) and (25.05, 13.84).
    const qreal angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const QPointF left = to - QPointF(std::cos(angle - 0.5) * head, std::sin(angle - 0.5) * head);
    const QPointF right = to - QPointF(std::cos(angle + 0.5) * head, std::sin(angle + 0.5) * head);
    // The head is filled in the pen's colour; save and restore give the caller its own brush back.
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(QPolygonF({to, left, right}));
    painter.restore();
}

// `front` is the face towards the viewer, and the top and right faces slant away from it by
// `depth` up and to the right. The brush is left at kObject, so a caller that wants an unfilled
// shape next has to reset it.
void Cube(QPainter& painter, QRectF front, qreal depth) {
    const QPointF d(depth, -depth);
    painter.setBrush(kObject.lighter(130));
    painter.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + d, front.topRight() + d, front.topRight()}));
    painter.setBrush(kObject.darker(120));
    painter.drawPolygon(
        QPolygonF({front.topRight(), front.topRight() + d, front.bottomRight() + d, front.bottomRight()}));
    painter.setBrush(kObject);
    painter.drawRect(front);
}

void Move(QPainter& painter) {
    const QPointF c(16, 16);
    for (const QPointF& to : {QPointF(16, 3), QPointF(16, 29), QPointF(3, 16), QPointF(29, 16)})
        Arrow(painter, c, to);
    // Drawn last, so the ball covers the point where the four shafts meet.
    painter.setBrush(kObject);
    painter.drawEllipse(c, 3.5, 3.5);
}

void SceneMove(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(3, 5, 26, 22));
    Cube(painter, QRectF(7, 14, 7, 7), 3);
    painter.setBrush(kObject);
    painter.drawEllipse(QRectF(18, 15, 7, 7));
    Arrow(painter, QPointF(9, 10), QPointF(24, 10), 3.5);
}

void SceneDistance(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(9, 9, 14, 12));
    // The four lines join the outer corners to those of the inner frame, so the frame looks like
    // the far end of a room and the arrow seems to point into it.
    painter.drawLine(QPointF(3, 3), QPointF(9, 9));
    painter.drawLine(QPointF(29, 3), QPointF(23, 9));
    painter.drawLine(QPointF(3, 27), QPointF(9, 21));
    painter.drawLine(QPointF(29, 27), QPointF(23, 21));
    Arrow(painter, QPointF(16, 31), QPointF(16, 23.5), 3.5);
    Cube(painter, QRectF(12, 13, 6, 6), 2);
}

void Rotate(QPainter& painter) {
    Cube(painter, QRectF(10, 13, 10, 10), 4);
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // starts at 30 degrees and spans 300, which leaves a gap of 60 on the right.
    painter.drawArc(QRectF(3, 3, 26, 26), 30 * 16, 300 * 16);
    // The point on the circle at 30 degrees, about (27.26, 9.5), where the arc starts. The sine is
    // subtracted because y grows downwards.
    const QPointF end(16 + 13 * std::cos(qDegreesToRadians(30.0)), 16 - 13 * std::sin(qDegreesToRadians(30.0)));
    Arrow(painter, end + QPointF(-3, -4), end + QPointF(0.5, 1));
}

void Spin(QPainter& painter) {
    Cube(painter, QRectF(11, 12, 9, 9), 4);
    // Without this the ellipse would be filled with the brush Cube leaves and hide the cube.
    painter.setBrush(Qt::NoBrush);
    painter.save();
    // The ellipse is centred on the origin, so the origin moves to the middle before the tilt. The
    // restore below puts the arrow back in plain picture coordinates.
    painter.translate(16, 16);
    painter.rotate(-30);
    painter.drawEllipse(QRectF(-14, -6, 28, 12));
    painter.restore();
    Arrow(painter, QPointF(22, 26), QPointF(27, 22));
}

void Distance(QPainter& painter) {
    Cube(painter, QRectF(6, 16, 12, 12), 4);
    // Into the picture and out of it, drawn as a slanting line.
    Arrow(painter, QPointF(22, 20), QPointF(29, 4));
    Arrow(painter, QPointF(26, 12), QPointF(20, 27));
}

void Resize(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, 1, Qt::DashLine));
    painter.drawRect(QRectF(4, 4, 24, 24));
    // Back to a solid pen, or the cube and the arrow would be dashed like the outer frame.
    painter.setPen(QPen(kInk, 1.6));
    Cube(painter, QRectF(6, 14, 11, 11), 3);
    Arrow(painter, QPointF(17, 15), QPointF(27, 5));
}

void Extrude(QPainter& painter) {
    // A flat letter-like shape pulled out into depth.
    painter.setBrush(kObject.darker(130));
    // The rear face goes first so that the front one covers their overlap. It is the same 13 x 11
    // rectangle moved by (8, -6).
    painter.drawPolygon(QPolygonF({QPointF(13, 8), QPointF(26, 8), QPointF(26, 19), QPointF(13, 19)}));
    painter.setBrush(kObject);
    painter.drawRect(QRectF(5, 14, 13, 11));
    // Only three corners are joined; the edge from the bottom left one would lie behind the front
    // face.
    painter.drawLine(QPointF(5, 14), QPointF(13, 8));
    painter.drawLine(QPointF(18, 14), QPointF(26, 8));
    painter.drawLine(QPointF(18, 25), QPointF(26, 19));
    Arrow(painter, QPointF(22, 28), QPointF(30, 22), 3.5);
}

void Spotlight(QPainter& painter) {
    painter.setBrush(kLight);
    painter.setPen(QPen(kLight.darker(140), 1));
    painter.drawPolygon(QPolygonF({QPointF(9, 9), QPointF(15, 7), QPointF(28, 28), QPointF(4, 28)}));
    // The beam has a thin yellow outline, so the ink pen is set again for the lamp, which is drawn
    // over the beam's narrow end.
    painter.setPen(QPen(kInk, 1.6));
    painter.setBrush(kInk);
    painter.save();
    painter.translate(12, 7);
    painter.rotate(-15);
    painter.drawRoundedRect(QRectF(-5, -4, 10, 7), 2, 2);
    painter.restore();
    painter.setBrush(kObject);
    painter.drawEllipse(QRectF(13, 21, 7, 5));
}

}  // namespace

QPixmap Picture(int commandId) {
    using Draw = void (*)(QPainter&);
    Draw draw = nullptr;
    switch (commandId) {
    case ToolCommandId::kMove:
        draw = Move;
        break;
    case ToolCommandId::kSceneMove:
        draw = SceneMove;
        break;
    case ToolCommandId::kSceneDistance:
        draw = SceneDistance;
        break;
    case ToolCommandId::kRotate:
        draw = Rotate;
        break;
    case ToolCommandId::kSpin:
        draw = Spin;
        break;
    case ToolCommandId::kDistance:
        draw = Distance;
        break;
    case ToolCommandId::kResize:
        draw = Resize;
        break;
    case ToolCommandId::kExtrude:
        draw = Extrude;
        break;
    case ToolCommandId::kSpotlight:
        draw = Spotlight;
        break;
    default:
        // Leaves before a pixmap is made, so an unknown command gives a null picture and `draw` is
        // set whenever it is called.
        return QPixmap();
    }
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen the drawings start with. The painter is new for each call, so a pen changed by
    // Resize or Spotlight does not carry over to the next picture.
    painter.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(painter);
    return picture;
}

}  // namespace ToolPictures
