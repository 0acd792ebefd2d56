/*
 * Supplies the windows around an export: MakeExportFileDialog builds the save dialog,
 * AskExportPath runs it modally and takes the path from it, and ShowExportMessage reports with
 * texts from the string table.
 */
#include "view/dialogs/ExportWindows.h"

#include <QFileDialog>
#include <QMessageBox>

#include "resources/strings/ExportStringIds.h"
#include "resources/strings/StringTable.h"

std::unique_ptr<QFileDialog> MakeExportFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                                  const QString& suffix) {
    auto dialog = std::make_unique<QFileDialog>(parent, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(filter);
    dialog->setDefaultSuffix(suffix);
    return dialog;
}

bool AskExportPath(QFileDialog& dialog, std::string& path) {
    // Both failures return before `path` is written, so the caller's string keeps its old value.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // toStdString gives UTF-8, whatever the platform's own file name encoding.
    path = dialog.selectedFiles().front().toStdString();
    return true;
}

void ShowExportMessage(QWidget* parent, int textId, bool warning, const std::string& detail) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QString::fromUtf8(StringTable::Load(ExportString::kCaption)),
                    QString::fromUtf8(StringTable::Load(textId)), QMessageBox::Ok, parent);
    box.setInformativeText(QString::fromStdString(detail));
    box.exec();
}
