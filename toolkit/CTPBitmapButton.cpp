/*
 * Draws a checkable picture button of fixed size from the palette's colours. The enter and leave
 * handlers only set the hover flag and ask for a repaint; paintEvent works out the whole look from
 * that flag and the button's down, checked, enabled and focus states.
 */
#include "toolkit/CTPBitmapButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

CTPBitmapButton::CTPBitmapButton(int controlId, const QPixmap& picture, const QSize& size, QWidget* parent)
    : QAbstractButton(parent), m_controlId(controlId), m_picture(picture), m_size(size) {
    setObjectName(QString::number(controlId));
    setCheckable(true);
    setFixedSize(size);
    // Tab reaches the button, but a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void CTPBitmapButton::enterEvent(QEvent* event) {
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CTPBitmapButton::leaveEvent(QEvent* event) {
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void CTPBitmapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const bool down = isDown() || isChecked();
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), down ? colours.color(QPalette::Midlight).darker(108) : colours.color(QPalette::Button));
    // A raised or sunken edge, as the toolkit's buttons have always looked.
    painter.setPen(down ? colours.color(QPalette::Shadow) : colours.color(QPalette::Light));
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(down ? colours.color(QPalette::Light) : colours.color(QPalette::Shadow));
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
    // A button that is down shows no hover outline, so the sunken look stays plain.
    if (m_hover && !down) {
        painter.setPen(colours.color(QPalette::Highlight));
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
    }
    QPixmap picture = m_picture;
    // The greyed picture is made for this paint alone; m_picture stays as it is for when the
    // button is enabled again.
    if (!isEnabled())
        picture = QIcon(m_picture).pixmap(m_picture.size(), QIcon::Disabled);
    // Dividing by the pixel ratio gives the size in widget units: a picture 32 pixels wide at
    // ratio 2 takes 16, so in a button 24 wide it starts at 4, or at 5 while down.
    const QPoint at((width() - picture.width() / int(picture.devicePixelRatio())) / 2 + (down ? 1 : 0),
                    (height() - picture.height() / int(picture.devicePixelRatio())) / 2 + (down ? 1 : 0));
    painter.drawPixmap(at, picture);
    if (hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::Text), 1, Qt::DotLine));
        painter.drawRect(frame.adjusted(3, 3, -3, -3));
    }
}
