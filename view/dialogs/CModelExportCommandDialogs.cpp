#include "view/dialogs/CModelExportCommandDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressDialog>

#include "resources/strings/ExportStringIds.h"
#include "resources/strings/StringTable.h"
#include "view/dialogs/CModelExportDialog.h"

namespace {

QString Load(int id) { return QString::fromUtf8(StringTable::Load(id)); }

}  // namespace

CModelExportCommandDialogs::CModelExportCommandDialogs(QWidget* view) : m_view(view) {}

CModelExportCommandDialogs::~CModelExportCommandDialogs() = default;

bool CModelExportCommandDialogs::AskOptions(CModelExportOptions& options) {
    CModelExportDialog dialog(options, m_view);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<QFileDialog> CModelExportCommandDialogs::MakeFileDialog(const CModelExportOptions& options,
                                                                        QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, Load(ExportString::kExportModelTitle));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QString::fromStdString(options.FileFilter()));
    dialog->setDefaultSuffix(QString::fromUtf8(CModelExportOptions::TypeOf(options.GetType()).suffix + 1));
    return dialog;
}

bool CModelExportCommandDialogs::AskPath(const CModelExportOptions& options, std::string& path) {
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(options, m_view);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    path = dialog->selectedFiles().front().toStdString();
    return true;
}

void CModelExportCommandDialogs::BeginProgress() {
    m_progress = std::make_unique<QProgressDialog>(Load(ExportString::kModelExporting), QString(), 0, 100, m_view);
    m_progress->setObjectName(QStringLiteral("ModelExportProgress"));
    m_progress->setWindowTitle(Load(ExportString::kExportModelTitle));
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setMinimumDuration(0);
    m_progress->setValue(0);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void CModelExportCommandDialogs::ShowProgress(int percent) {
    if (!m_progress)
        return;
    m_progress->setValue(percent);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CModelExportCommandDialogs::EndProgress() {
    m_progress.reset();
    QGuiApplication::restoreOverrideCursor();
}

void CModelExportCommandDialogs::ShowMessage(int textId, bool warning, const std::string& detail) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, Load(ExportString::kCaption), Load(textId),
                    QMessageBox::Ok, m_view);
    box.setInformativeText(QString::fromStdString(detail));
    box.exec();
}
