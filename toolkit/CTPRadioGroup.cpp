/*
 * Builds on Qt's exclusive button group: AddButton prepares a button and registers it under an id,
 * and SetChecked moves the choice from code, lifting exclusivity for a moment when no button has
 * the id.
 */
#include "toolkit/CTPRadioGroup.h"

#include <QAbstractButton>
#include <QSignalBlocker>

CTPRadioGroup::CTPRadioGroup(QObject* parent) : QButtonGroup(parent) {
    setExclusive(true);
}

void CTPRadioGroup::AddButton(QAbstractButton* button, int id) {
    button->setCheckable(true);
    button->setAutoExclusive(true);
    addButton(button, id);
}

void CTPRadioGroup::SetChecked(int id) {
    QAbstractButton* chosen = button(id);
    if (!chosen) {
        // An exclusive group keeps one button down; let go of it for "none".
        setExclusive(false);
        for (QAbstractButton* other : buttons()) {
            const QSignalBlocker quiet(other);
            other->setAutoExclusive(false);
            other->setChecked(false);
            other->setAutoExclusive(true);
        }
        setExclusive(true);
        return;
    }
    // The group reports a check as well as the button itself, so both are blocked.
    const QSignalBlocker quiet(this);
    const QSignalBlocker quietButton(chosen);
    chosen->setChecked(true);
}
