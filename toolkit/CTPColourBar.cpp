/*
 * Turns mouse positions and keys into a component value and paints the bar with its marker. Every
 * change of the value passes through SetValue, which clamps, repaints and informs assistive
 * technology but emits no signal. ValueChosen comes only from Choose, for the keys, and from the
 * mouse release, so a drag moves the marker silently until the button comes up.
 */
#include "toolkit/CTPColourBar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "toolkit/ToolkitAccessibility.h"

CTPColourBar::CTPColourBar(int controlId, EComponent component, const QString& name, QWidget* parent)
    : QWidget(parent), m_component(component) {
    ToolkitAccessibility::Install();
    setObjectName(QString::number(controlId));
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(40, 10);
}

void CTPColourBar::SetValue(int value) {
    value = std::clamp(value, 0, kMaximum);
    // The test follows the clamping, so asking for 300 when the value is 255 causes neither a
    // repaint nor an accessibility event.
    if (value == m_value)
        return;
    m_value = value;
    update();
    QAccessibleValueChangeEvent changed(this, m_value);
    QAccessible::updateAccessibility(&changed);
}

void CTPColourBar::SetBaseColour(const QColor& colour) {
    m_base = colour;
    update();
}

int CTPColourBar::ValueAt(int x) const {
    // Pixels 0 to width - 1 cover the whole range; the minimum of 1 avoids a division by zero in a
    // very narrow bar. Adding half the span rounds to nearest: at width 121, x = 60 gives (15300 +
    // 60) / 120 = 128. A drag beyond either end is clamped.
    const int span = std::max(1, width() - 1);
    return std::clamp((x * kMaximum + span / 2) / span, 0, kMaximum);
}

QColor CTPColourBar::WithComponent(int value) const {
    QColor colour = m_base;
    switch (m_component) {
    case EComponent::kRed:
        colour.setRed(value);
        break;
    case EComponent::kGreen:
        colour.setGreen(value);
        break;
    case EComponent::kBlue:
        colour.setBlue(value);
        break;
    }
    return colour;
}

void CTPColourBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient shade(rect().topLeft(), rect().topRight());
    shade.setColorAt(0, WithComponent(0));
    shade.setColorAt(1, WithComponent(kMaximum));
    painter.fillRect(rect(), shade);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The reverse of ValueAt, rounded down: 128 at width 121 gives 15360 / 255 = 60.
    const int x = m_value * std::max(1, width() - 1) / kMaximum;
    // The wide white line under the thin black one keeps the marker visible on dark and light
    // shades alike.
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(x, 0, x, height());
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(x, 0, x, height());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void CTPColourBar::Choose(int value) {
    const int before = m_value;
    SetValue(value);
    // Compares the clamped result, so a step past either end emits nothing.
    if (m_value != before)
        emit ValueChosen(m_value);
}

void CTPColourBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    SetValue(ValueAt(event->pos().x()));
}

void CTPColourBar::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging)
        SetValue(ValueAt(event->pos().x()));
}

void CTPColourBar::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only if the press began a drag on this bar.
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    // Like the toolkit's slider, the bar acts once, where the button comes up.
    SetValue(ValueAt(event->pos().x()));
    // Unlike Choose, this emits even when the value is back where the drag began.
    emit ValueChosen(m_value);
}

void CTPColourBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        Choose(m_value - 1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Up:
        Choose(m_value + 1);
        return;
    case Qt::Key_PageDown:
        Choose(m_value - 16);
        return;
    case Qt::Key_PageUp:
        Choose(m_value + 16);
        return;
    case Qt::Key_Home:
        Choose(0);
        return;
    case Qt::Key_End:
        Choose(kMaximum);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
