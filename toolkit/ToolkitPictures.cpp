/*
 * Draws small white icons on a transparent 10 x 10 pixmap: each icon function hands a drawing
 * callback to Drawn, which prepares the painter and wraps the result.
 */
#include "toolkit/ToolkitPictures.h"

#include <QPainter>
#include <QPixmap>
#include <functional>

namespace ToolkitPictures {

namespace {

constexpr int kSize = 10;

// Coordinates run from 0 to kSize. A QPixmap needs a QGuiApplication, so call this only once one
// exists.
QIcon Drawn(const std::function<void(QPainter&)>& draw) {
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(painter);
    return QIcon(picture);
}

}  // namespace

QIcon RollUpIcon() {
    return Drawn([](QPainter& painter) {
        painter.drawLine(QPointF(1.5, 2), QPointF(8.5, 2));
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(8, 8), QPointF(5, 4.5)}));
    });
}

QIcon CloseIcon() {
    return Drawn([](QPainter& painter) {
        painter.drawLine(QPointF(2, 2), QPointF(8, 8));
        painter.drawLine(QPointF(8, 2), QPointF(2, 8));
    });
}

}  // namespace ToolkitPictures
