/*
 * Sets up a ranged spin box that passes its value changes on as ValueChosen.
 */
#include "toolkit/CTPNumberEdit.h"

CTPNumberEdit::CTPNumberEdit(int controlId, int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
    setObjectName(QString::number(controlId));
    setRange(minimum, maximum);
    setKeyboardTracking(false);
    setAccelerated(true);
    // A setValue call that changes the value emits ValueChosen too.
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) { emit ValueChosen(value); });
}
