/*
 * Paints a tip with a bold title over a plain body, both cut from one string at its first line
 * break. SetText stores the string and schedules a repaint; paintEvent measures the title as it
 * draws it and starts the body below.
 */
#include "app/CHintBox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

CHintBox::CHintBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QString::number(kControlId));
    // Qt does not clear the background under this attribute, so paintEvent has to fill the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(64);
}

void CHintBox::SetText(const QString& text) {
    m_text = text;
    setAccessibleName(GetTitle());
    setAccessibleDescription(GetBody());
    update();
}

QString CHintBox::GetTitle() const {
    const int br = m_text.indexOf(QLatin1Char('\n'));
    // Text without a line break is all title and has no body.
    return br < 0 ? m_text : m_text.left(br);
}

QString CHintBox::GetBody() const {
    const int br = m_text.indexOf(QLatin1Char('\n'));
    // The old texts separate paragraphs with carriage returns.
    return br < 0 ? QString() : m_text.mid(br + 1).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QSize CHintBox::sizeHint() const {
    return QSize(260, 80);
}

void CHintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette tips = palette();
    painter.fillRect(rect(), tips.color(QPalette::ToolTipBase));
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);

    QRect area = rect().adjusted(kInset, kInset, -kInset, -kInset);
    painter.setPen(tips.color(QPalette::ToolTipText));
    QFont titleFont = font();
    titleFont.setBold(true);
    // A font sized in pixels reports a point size of -1; 9 is used then, which gives a title of 11
    // points.
    titleFont.setPointSizeF((titleFont.pointSizeF() > 0 ? titleFont.pointSizeF() : 9) + kTitleGrowth);
    painter.setFont(titleFont);
    QRect used;
    painter.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, GetTitle(), &used);
    // bottom() is the last row of the title: with 20 the body starts at 23, leaving rows 21 and 22
    // free.
    area.setTop(used.bottom() + 1 + kBodyGap);
    painter.setFont(font());
    painter.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, GetBody());
}
