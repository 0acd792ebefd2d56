#pragma once
// The OK and Cancel row every dialog of the view ends with: the buttons carry the control
// ids IDOK and IDCANCEL as their objectName and answer the dialog's accept and reject.

#include <initializer_list>

class QDialog;
class QDialogButtonBox;
class QWidget;

QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog);

// The two-column body of the export dialogs: `left` beside a column of `right` groups (top
// aligned), the OK and Cancel row below, the dialog at its natural size.
void LayOutTwoColumns(QDialog* dialog, QWidget* left, std::initializer_list<QWidget*> right,
                      QDialogButtonBox* buttons);
