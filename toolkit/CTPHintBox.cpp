/*
 * Changes the label's text as the pointer enters and leaves the watched controls, whose events it
 * sees as their event filter.
 */
#include "toolkit/CTPHintBox.h"

#include <QEvent>

CTPHintBox::CTPHintBox(const QString& idleText, QWidget* parent) : QLabel(idleText, parent), m_idleText(idleText) {
    setObjectName(QStringLiteral("HintBox"));
    setWordWrap(true);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CTPHintBox::Watch(QWidget* control) {
    if (control)
        control->installEventFilter(this);
}

void CTPHintBox::SetIdleText(const QString& text) {
    // The new idle text shows at once, even in place of a hint.
    m_idleText = text;
    setText(text);
}

bool CTPHintBox::eventFilter(QObject* watched, QEvent* event) {
    if (auto* control = qobject_cast<QWidget*>(watched)) {
        // The status tip is read on each entry, so a later change to it shows the next time.
        if (event->type() == QEvent::Enter)
            setText(control->statusTip());
        else if (event->type() == QEvent::Leave)
            setText(m_idleText);
    }
    return QLabel::eventFilter(watched, event);
}
