/*
 * Spreads a control's two prompt texts over the Qt properties that tooltips, hint lines and screen
 * readers use.
 */
#include "toolkit/CTPHint.h"

#include <QWidget>

#include "resources/strings/StringTable.h"

namespace CTPHint {

void Attach(QWidget& control, int promptId) {
    Attach(control, QString::fromStdString(StringTable::HintPart(promptId)),
           QString::fromStdString(StringTable::TipPart(promptId)));
}

void Attach(QWidget& control, const QString& hint, const QString& tip) {
    control.setToolTip(tip);
    // Without a tooltip part, the hint serves as the name too.
    control.setAccessibleName(tip.isEmpty() ? hint : tip);
    control.setAccessibleDescription(hint);
    control.setStatusTip(hint);
}

}  // namespace CTPHint
