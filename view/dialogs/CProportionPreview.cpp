/*
 * Keeps a ratio in percent and, at each paint, has SceneLayout fit a box of percent by 100 into
 * the widget less its margin.
 */
#include "view/dialogs/CProportionPreview.h"

#include <QPainter>
#include <algorithm>

#include "viewlogic/SceneLayout.h"

namespace {
constexpr int kInset = 4;
}

CProportionPreview::CProportionPreview(QWidget* parent) : QWidget(parent) {
    setMinimumSize(120, 120);
}

void CProportionPreview::SetRatioPercent(int percent) {
    m_percent = std::max(1, percent);
    update();
}

QRect CProportionPreview::ShapeRect(int percent, const QSize& area) {
    // A 120 by 120 area leaves 112 by 112 here; the inset is added back to the fitted origin
    // below.
    const CViewSize inner{area.width() - 2 * kInset, area.height() - 2 * kInset};
    const CViewRect fit = SceneLayout::ResizeFrameRect({std::max(1, percent), 100}, inner);
    return QRect(fit.x + kInset, fit.y + kInset, fit.width, fit.height);
}

void CProportionPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.setBrush(QColor(128, 128, 128));
    const QRect shape = ShapeRect(m_percent, size());
    // A one-pixel outline extends one pixel past the rectangle's width and height, hence the trim.
    painter.drawRect(shape.adjusted(0, 0, -1, -1));
}
