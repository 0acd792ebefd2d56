/*
 * Builds the standard OK and Cancel row and the two-column dialog body, handing everything to the
 * dialog so that Qt deletes it with its parent.
 */
#include "view/dialogs/DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("IDOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("IDCANCEL"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void LayOutTwoColumns(QDialog* dialog, QWidget* left, std::initializer_list<QWidget*> right,
                      QDialogButtonBox* buttons) {
    auto* column = new QVBoxLayout;
    for (QWidget* group : right)
        column->addWidget(group);
    // The stretch absorbs spare height when `left` is the taller side, keeping the groups at the
    // top.
    column->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(left);
    top->addLayout(column);
    // Passing the dialog installs this as its layout, so the dialog must not have one yet.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(top);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
