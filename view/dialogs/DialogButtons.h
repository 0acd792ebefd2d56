#pragma once
// The OK and Cancel row every dialog of the view ends with: the buttons carry the control
// ids IDOK and IDCANCEL as their objectName and answer the dialog's accept and reject.

class QDialog;
class QDialogButtonBox;

QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog);
