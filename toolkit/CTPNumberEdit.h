#pragma once
// A field for a plain whole number within a range, with spin arrows beside it. It acts
// when the user is done with a value: Enter, leaving the field, or a click on an arrow.

#include <QSpinBox>

class CTPNumberEdit : public QSpinBox {
    Q_OBJECT

public:
    CTPNumberEdit(int controlId, int minimum, int maximum, QWidget* parent = nullptr);

signals:
    void ValueChosen(int value);
};
