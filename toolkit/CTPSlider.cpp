#include "toolkit/CTPSlider.h"

CTPSlider::CTPSlider(int controlId, QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setObjectName(QString::number(controlId));
    setTracking(true);
    connect(this, &QSlider::actionTriggered, this, &CTPSlider::OnAction);
    connect(this, &QSlider::sliderReleased, this, [this] { emit ValueChosen(value()); });
}

void CTPSlider::OnAction(int action) {
    // Only page steps count: arrow keys, Home and End move the thumb without acting.
    if (action != SliderPageStepAdd && action != SliderPageStepSub)
        return;
    // The action is reported before the value follows the thumb: tell where it goes.
    emit ValueChosen(sliderPosition());
}
