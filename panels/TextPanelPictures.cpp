/*
 * Paints the pictures for two sets of buttons, both starting from a transparent pixmap made by
 * Blank. Picture chooses by control id and draws strokes, ruled lines or a letter in proportion to
 * the size. ProfilePicture takes the points of a bevel template, pulls the front and back halves
 * apart and maps them to pixels as one filled outline.
 */
#include "panels/TextPanelPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

#include "panels/TextPanelIds.h"
#include "scene/C3DBevelProfile.h"
#include "scene/C3DText.h"

namespace {

const QColor kInk(32, 32, 32);
const QColor kAcceptGreen(0, 128, 0);
const QColor kCancelRed(176, 0, 0);
const QColor kBody(70, 90, 150);

QPixmap Blank(const QSize& size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    return picture;
}

// A justification other than right or centre is drawn as left. For a width of 20 the margin is 3
// and the full length 14, so the second line is 7 long and starts at 3 for left, 10 for right and
// 6.5 for centre.
void DrawLines(QPainter& painter, const QSize& size, int justification) {
    // Four lines of different lengths, aligned as the button's justification.
    const qreal lengths[] = {0.8, 0.5, 0.7, 0.4};
    const qreal margin = size.width() * 0.15;
    const qreal full = size.width() - 2 * margin;
    painter.setPen(QPen(kInk, std::max(1.0, size.height() / 10.0)));
    for (int i = 0; i < 4; ++i) {
        const qreal y = size.height() * (0.25 + i * 0.17);
        const qreal length = full * lengths[i];
        qreal left = margin;
        if (justification == kJustifyRight)
            left = margin + full - length;
        else if (justification == kJustifyCentre)
            left = margin + (full - length) / 2;
        painter.drawLine(QPointF(left, y), QPointF(left + length, y));
    }
}

void DrawLetter(QPainter& painter, const QSize& size, bool bold, bool italic) {
    QFont font(QStringLiteral("Liberation Serif"));
    // Three quarters of the height in whole pixels, but at least 8 so that the letter stays
    // readable on a small button: a height of 20 gives 15.
    font.setPixelSize(std::max(8, size.height() * 3 / 4));
    font.setBold(bold);
    font.setItalic(italic);
    painter.setFont(font);
    painter.setPen(kInk);
    // The bold flag alone picks the letter; italic only slants it.
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, bold ? QStringLiteral("B") : QStringLiteral("I"));
}

}  // namespace

namespace TextPanelPictures {

QPixmap Picture(int controlId, const QSize& size) {
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    switch (controlId) {
    case TextPanelId::kAccept:
        // The stroke is a seventh of the width and never thinner than 1.5 pixels.
        painter.setPen(QPen(kAcceptGreen, std::max(1.5, w / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(
            QPolygonF({QPointF(w * 0.2, h * 0.55), QPointF(w * 0.42, h * 0.78), QPointF(w * 0.82, h * 0.25)}));
        break;
    case TextPanelId::kCancel:
        painter.setPen(QPen(kCancelRed, std::max(1.5, w / 7), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(w * 0.25, h * 0.25), QPointF(w * 0.75, h * 0.75));
        painter.drawLine(QPointF(w * 0.75, h * 0.25), QPointF(w * 0.25, h * 0.75));
        break;
    case TextPanelId::kLeft:
        DrawLines(painter, size, kJustifyLeft);
        break;
    case TextPanelId::kCentre:
        DrawLines(painter, size, kJustifyCentre);
        break;
    case TextPanelId::kRight:
        DrawLines(painter, size, kJustifyRight);
        break;
    case TextPanelId::kBold:
        DrawLetter(painter, size, true, false);
        break;
    case TextPanelId::kItalic:
        DrawLetter(painter, size, false, true);
        break;
    // Other ids get a pixmap of the full size that is transparent throughout, not a null one.
    default:
        break;
    }
    return picture;
}

QPixmap ProfilePicture(int bevelType, const QSize& size) {
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The profile's x runs from the letter's front to its back (drawn left to right) and
    // its y grows the outline (drawn upwards from the letter's body).
    constexpr float kScale = 1.0f;
    constexpr float kHalfDepth = 0.2f;   // straight extrusion on either side of the bevels
    constexpr float kBodyDepth = 0.35f;  // the letter's body below the profile
    // A local copy, so the shifts below leave the template's own points alone. It needs at least
    // one point, because front() and back() are read further down.
    std::vector<C3DBevelProfile::Coord> points = C3DBevelProfile::TemplateFor(bevelType);
    const size_t n = points.size();
    for (size_t j = 0; j < n; ++j) {
        const EProfileHalf half = ProfileHalfOf(int(j), int(n));
        // Front points move 0.2 left and back points 0.2 right, which opens a gap of 0.4 between
        // the halves for the straight part of the letter's side. A point in neither half keeps its
        // x.
        points[j].x = points[j].x * kScale + (half == EProfileHalf::kFront  ? -kHalfDepth
                                              : half == EProfileHalf::kBack ? kHalfDepth
                                                                            : 0.0f);
        points[j].y *= kScale;
    }
    // Side view: x across, y up; the body fills from the profile down to a fixed base.
    const float left = -0.75f, right = 0.75f, top = 0.6f, bottom = -kBodyDepth;
    // The two axes are scaled separately, so the 1.5 by 0.95 range fills the button whatever its
    // proportions.
    const qreal sx = size.width() / (right - left);
    const qreal sy = size.height() / (top - bottom);
    // Turns y over, as pixels count downwards. At 30 x 19 both scales are 20, and the profile's
    // origin lands at (15, 12).
    auto at = [&](float x, float y) { return QPointF((x - left) * sx, (top - y) * sy); };
    QPolygonF shape;
    // The outline goes up from the base under the first point, along the profile and down under
    // the last one; drawPolygon closes it along the base.
    shape << at(points.front().x, bottom);
    for (const C3DBevelProfile::Coord& p : points)
        shape << at(p.x, p.y);
    shape << at(points.back().x, bottom);
    painter.setPen(QPen(kInk, 1.0));
    painter.setBrush(kBody);
    painter.drawPolygon(shape);
    return picture;
}

}  // namespace TextPanelPictures
