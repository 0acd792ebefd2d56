#pragma once
// Toggle buttons of which exactly one is down, such as the Tools panel's: choosing one
// releases the others. Its buttons are radio buttons for assistive technology.

#include <QButtonGroup>

class QAbstractButton;

class CTPRadioGroup : public QButtonGroup {
    Q_OBJECT

public:
    explicit CTPRadioGroup(QObject* parent = nullptr);

    void AddButton(QAbstractButton* button, int id);
    // Puts that button down (and every other up) without telling anybody; none for an id
    // without a button.
    void SetChecked(int id);
};
