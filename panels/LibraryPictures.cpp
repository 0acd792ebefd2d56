/*
 * Paints the category button pictures in code, one drawing helper for each category.
 * CategoryPicture makes a transparent pixmap, turns on antialiasing and hands the painter with the
 * size to the helper that its switch picks. The helpers place everything as fractions of that
 * width and height, so a picture follows the size asked for. Each sets its own pen and brush
 * before it draws and relies on nothing left by another.
 */
#include "panels/LibraryPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>

#include "panels/CLibraryTabWindow.h"

namespace {

const QColor kInk(32, 32, 32);
const QColor kBlue(70, 110, 200);

// A cube seen from above and to the right: front, top and side faces in three shades.
void DrawCube(QPainter& p, qreal w, qreal h) {
    // The front face has side s and the depth shifts by d up and to the right, so the whole cube
    // spans s + d both ways. o is the front face's top left corner, moved down by d to leave room
    // for the top face. At 32 x 32, s = 17.6, d = 6.16 and o = (4.12, 10.28), which leaves a
    // margin of 4.12 on all four sides.
    const qreal s = std::min(w, h) * 0.55, d = s * 0.35;
    const QPointF o((w - s - d) / 2, (h - s - d) / 2 + d);
    const QPolygonF front({o, o + QPointF(s, 0), o + QPointF(s, s), o + QPointF(0, s)});
    const QPolygonF top({o, o + QPointF(d, -d), o + QPointF(s + d, -d), o + QPointF(s, 0)});
    const QPolygonF side({o + QPointF(s, 0), o + QPointF(s + d, -d), o + QPointF(s + d, s - d), o + QPointF(s, s)});
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBlue);
    p.drawPolygon(front);
    p.setBrush(kBlue.lighter(140));
    p.drawPolygon(top);
    p.setBrush(kBlue.darker(140));
    p.drawPolygon(side);
}

// A ball lit from the upper left, with its highlight.
void DrawBall(QPainter& p, qreal w, qreal h) {
    const qreal r = std::min(w, h) * 0.38;
    const QPointF c(w / 2, h / 2);
    // The gradient's centre is moved up and left by 0.4 r on each axis to put the highlight there.
    // The lower right rim lies about 1.57 r from that centre, past the gradient's 1.4 r, and so
    // takes the darkest colour.
    QRadialGradient shade(c - QPointF(r * 0.4, r * 0.4), r * 1.4);
    shade.setColorAt(0, QColor(255, 250, 235));
    shade.setColorAt(0.3, QColor(220, 150, 40));
    shade.setColorAt(1, QColor(90, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(c, r, r);
}

// Sky over hills in a frame.
void DrawLandscape(QPainter& p, qreal w, qreal h) {
    const QRectF frame(w * 0.1, h * 0.15, w * 0.8, h * 0.7);
    QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
    sky.setColorAt(0, QColor(60, 120, 220));
    sky.setColorAt(1, QColor(190, 220, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(frame);
    p.setBrush(QColor(60, 150, 60));
    // The outline starts and ends at the frame's bottom corners, so the hills fill the full width
    // below their ridge.
    p.drawPolygon(QPolygonF({frame.bottomLeft(), QPointF(frame.left(), frame.top() + frame.height() * 0.6),
                             QPointF(frame.left() + frame.width() * 0.35, frame.top() + frame.height() * 0.4),
                             QPointF(frame.left() + frame.width() * 0.7, frame.top() + frame.height() * 0.65),
                             QPointF(frame.right(), frame.top() + frame.height() * 0.5), frame.bottomRight()}));
    p.setBrush(Qt::NoBrush);
    // The border comes last, since the sky and hills reach the frame's edge and would cover it.
    p.setPen(QPen(kInk, 1));
    p.drawRect(frame);
}

// A lamp at the top left throwing a yellow beam down to the right.
void DrawSpotlight(QPainter& p, qreal w, qreal h) {
    QLinearGradient beam(QPointF(w * 0.25, h * 0.25), QPointF(w * 0.8, h * 0.85));
    beam.setColorAt(0, QColor(255, 230, 80, 230));
    beam.setColorAt(1, QColor(255, 230, 80, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawPolygon(QPolygonF({QPointF(w * 0.3, h * 0.3), QPointF(w * 0.95, h * 0.7), QPointF(w * 0.6, h * 0.95)}));
    // The lamp is painted after the beam because the beam's tip at (0.3 w, 0.3 h) lies inside the
    // lamp's outline and has to be hidden by it.
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(60, 60, 70));
    p.drawPolygon(QPolygonF({QPointF(w * 0.08, h * 0.2), QPointF(w * 0.28, h * 0.06), QPointF(w * 0.42, h * 0.3),
                             QPointF(w * 0.25, h * 0.42)}));
}

// A wire model: a cube's edges with a diagonal through it, in the model colour.
void DrawWireModel(QPainter& p, qreal w, qreal h) {
    const qreal s = std::min(w, h) * 0.5, d = s * 0.4;
    const QPointF o((w - s - d) / 2, (h - s - d) / 2 + d);
    const QPointF back = QPointF(d, -d);
    const QPointF corners[] = {o, o + QPointF(s, 0), o + QPointF(s, s), o + QPointF(0, s)};
    p.setPen(QPen(QColor(0, 120, 90), std::max(1.0, w / 14)));
    p.setBrush(Qt::NoBrush);
    // Each pass draws one front edge, the matching back edge and the edge joining them, so four
    // passes give the cube's twelve edges. The % 4 leads the last corner back to the first.
    for (int i = 0; i < 4; ++i) {
        const QPointF& a = corners[i];
        const QPointF& b = corners[(i + 1) % 4];
        p.drawLine(a, b);
        p.drawLine(a + back, b + back);
        p.drawLine(a, a + back);
    }
    // Runs from the front's bottom left corner to the back's top right corner, through the middle
    // of the cube.
    p.drawLine(corners[3], corners[1] + back);
}

}  // namespace

namespace LibraryPictures {

QPixmap CategoryPicture(int buttonId, const QSize& size) {
    QPixmap picture(size);
    // A new pixmap's contents are undefined, so it has to be cleared before anything is painted.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    switch (buttonId) {
    case CLibraryTabWindow::kObjectsButton:
        DrawCube(painter, w, h);
        break;
    case CLibraryTabWindow::kMaterialsButton:
        DrawBall(painter, w, h);
        break;
    case CLibraryTabWindow::kBackgroundsButton:
        DrawLandscape(painter, w, h);
        break;
    case CLibraryTabWindow::kLightsButton:
        DrawSpotlight(painter, w, h);
        break;
    case CLibraryTabWindow::kModelsButton:
        DrawWireModel(painter, w, h);
        break;
    default:
        painter.end();
        // An unknown id gives a null pixmap, which a caller can tell from a blank one with
        // isNull().
        return QPixmap();
    }
    return picture;
}

}  // namespace LibraryPictures
