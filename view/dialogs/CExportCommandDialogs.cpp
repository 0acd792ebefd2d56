/*
 * Asks where and how to export a picture, and shows the wait cursor and messages around the work.
 * AskTarget builds the save dialog with MakeFileDialog, runs it and reads the answer with
 * ChoiceOf. Picture types travel as filter indexes that start at 1, while Qt's filter lists start
 * at 0, so the code adds or subtracts 1 wherever the two meet. BeginWait and EndWait must be
 * paired, since override cursors stack.
 */
#include "view/dialogs/CExportCommandDialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include "resources/strings/StringTable.h"
#include "view/dialogs/CExportDialog.h"
#include "viewlogic/ExportFileTypes.h"
#include "resources/strings/ExportStringIds.h"

namespace {

QString Suffix(int filterIndex) {
    const std::optional<EPictureFormat> format = ExportFileTypes::FormatOfIndex(filterIndex);
    // An index without a format gives an empty suffix, and Qt then adds no extension to a typed
    // name.
    return format ? QString::fromUtf8(PictureFormats::Extension(*format)) : QString();
}

}  // namespace

CExportCommandDialogs::CExportCommandDialogs(QWidget* view) : m_view(view) {}

QStringList CExportCommandDialogs::NameFilters(const std::string& filter) {
    QStringList filters;
    // Keeps the order of the pairs and drops none, because a filter's position in this list is
    // later turned back into its type.
    for (const ExportFileTypes::CFilter& f : ExportFileTypes::ParseFilterString(filter))
        filters << QStringLiteral("%1 (%2)").arg(QString::fromStdString(f.description),
                                                 QString::fromStdString(f.pattern));
    return filters;
}

std::unique_ptr<QFileDialog> CExportCommandDialogs::MakeFileDialog(const CFileRequest& request, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, QString::fromUtf8(StringTable::Load(request.titleId)));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const QStringList filters = NameFilters(request.filter);
    dialog->setNameFilters(filters);
    const int shown = ExportFileTypes::IndexOfFormat(request.format);
    // With three filters, index 3 selects filters[2], while index 4 is past the end and leaves the
    // dialog's own selection.
    if (shown - 1 < filters.size())
        dialog->selectNameFilter(filters[shown - 1]);
    dialog->setDefaultSuffix(Suffix(shown));
    if (!request.folder.empty())
        dialog->setDirectory(QString::fromStdString(request.folder));
    // Comes after setDirectory so that a bare file name is taken relative to the requested folder.
    dialog->selectFile(QString::fromStdString(request.fileName));
    QFileDialog* raw = dialog.get();
    // The lambda holds the plain pointer because the unique_ptr is moved out to the caller. The
    // dialog is also the connection's context, so the connection ends with it.
    QObject::connect(raw, &QFileDialog::filterSelected, raw, [raw, filters](const QString& chosen) {
        // Choosing the second filter gives position 1, hence index 2.
        raw->setDefaultSuffix(Suffix(int(filters.indexOf(chosen)) + 1));
    });
    return dialog;
}

CExportCommandDialogs::CFileChoice CExportCommandDialogs::ChoiceOf(const QFileDialog& dialog) {
    CFileChoice choice;
    const QStringList files = dialog.selectedFiles();
    if (!files.isEmpty())
        choice.path = files.front().toStdString();
    // The list's position is the type's filter index; a name ending in a type's extension
    // is that type.
    choice.format = ExportFileTypes::ChosenFormat(
        choice.path,
        ExportFileTypes::StoredFormat(int(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1));
    return choice;
}

bool CExportCommandDialogs::AskTarget(const CFileRequest& request, CFileChoice& choice) {
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(request, m_view);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    // `choice` is written only after the user accepts; a cancelled dialog leaves the caller's
    // value as it was.
    choice = ChoiceOf(*dialog);
    // An accepted dialog that yields no path counts as no target.
    return !choice.path.empty();
}

// The dialog works on `options` directly, by reference.
bool CExportCommandDialogs::AskOptions(CExportOptions& options) {
    CExportDialog dialog(options, m_view);
    return dialog.exec() == QDialog::Accepted;
}

void CExportCommandDialogs::BeginWait() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void CExportCommandDialogs::EndWait() {
    QGuiApplication::restoreOverrideCursor();
}

void CExportCommandDialogs::ShowMessage(int textId, bool warning, const std::string& detail) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QString::fromUtf8(StringTable::Load(ExportString::kCaption)),
                    QString::fromUtf8(StringTable::Load(textId)), QMessageBox::Ok, m_view);
    // The detail appears as secondary text below the main message.
    box.setInformativeText(QString::fromStdString(detail));
    box.exec();
}
