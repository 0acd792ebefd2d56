#pragma once
// A control's prompt (the string whose id the control carries: the hint-line text, a line
// break, the tooltip): the tooltip part becomes its tooltip and its accessible name, the
// hint part its status tip, which the hint box and the main frame's hint line show while
// the pointer rests on it.

#include <QString>

class QWidget;

namespace CTPHint {

void Attach(QWidget& control, int promptId);
// The same with texts already looked up.
void Attach(QWidget& control, const QString& hint, const QString& tip);

}  // namespace CTPHint
