#pragma once
// The windows the export commands share: the save dialog for one file type and the report
// captioned with the program's name (string 4001).

#include <QString>

#include <memory>
#include <string>

class QFileDialog;
class QWidget;

// A save dialog (overwrite prompt on) with one filter and the suffix (without its dot) a
// name typed without one gets.
std::unique_ptr<QFileDialog> MakeExportFileDialog(QWidget* parent, const QString& title, const QString& filter,
                                                  const QString& suffix);
// Runs the dialog; false when cancelled, else the chosen file in `path`.
bool AskExportPath(QFileDialog& dialog, std::string& path);
// The report: text `textId`, with `detail` below it when not empty.
void ShowExportMessage(QWidget* parent, int textId, bool warning, const std::string& detail);
