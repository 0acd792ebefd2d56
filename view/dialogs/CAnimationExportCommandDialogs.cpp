#include "view/dialogs/CAnimationExportCommandDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressDialog>

#include "resources/strings/ExportStringIds.h"
#include "resources/strings/StringTable.h"
#include "view/dialogs/CAnimationExportDialog.h"

namespace {

QString Load(int id) { return QString::fromUtf8(StringTable::Load(id)); }

}  // namespace

CAnimationExportCommandDialogs::CAnimationExportCommandDialogs(QWidget* view) : m_view(view) {}

CAnimationExportCommandDialogs::~CAnimationExportCommandDialogs() = default;

bool CAnimationExportCommandDialogs::AskOptions(CAnimationExportOptions& options) {
    CAnimationExportDialog dialog(options, m_view);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<QFileDialog> CAnimationExportCommandDialogs::MakeFileDialog(const CAnimationExportOptions& options,
                                                                            QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, Load(ExportString::kExportAnimationTitle));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QString::fromStdString(options.FileFilter()));
    dialog->setDefaultSuffix(
        QString::fromUtf8(CAnimationExportOptions::FormatOf(options.GetFormat()).suffix + 1));
    return dialog;
}

bool CAnimationExportCommandDialogs::AskPath(const CAnimationExportOptions& options, std::string& path) {
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(options, m_view);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    path = dialog->selectedFiles().front().toStdString();
    return true;
}

void CAnimationExportCommandDialogs::BeginProgress(int frames) {
    // This constructor gives the window Qt's own Cancel button.
    m_progress = std::make_unique<QProgressDialog>(m_view);
    m_progress->setLabelText(Load(ExportString::kAnimationRendering).arg(0).arg(frames));
    m_progress->setRange(0, frames);
    m_progress->setObjectName(QStringLiteral("AnimationExportProgress"));
    m_progress->setWindowTitle(Load(ExportString::kExportAnimationTitle));
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(false);
    m_progress->setMinimumDuration(0);
    m_progress->setValue(0);
    m_progress->show();
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    QCoreApplication::processEvents();
}

bool CAnimationExportCommandDialogs::ShowProgress(int done, int frames) {
    if (!m_progress)
        return true;
    m_progress->setLabelText(Load(ExportString::kAnimationRendering).arg(done).arg(frames));
    m_progress->setValue(done);
    // The user's clicks too: Cancel is one of them (the window is modal, so it is the only
    // place they can go).
    QCoreApplication::processEvents();
    return !m_progress->wasCanceled();
}

void CAnimationExportCommandDialogs::EndProgress() {
    m_progress.reset();
    QGuiApplication::restoreOverrideCursor();
}

void CAnimationExportCommandDialogs::ShowMessage(int textId, bool warning, const std::string& detail) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, Load(ExportString::kCaption), Load(textId),
                    QMessageBox::Ok, m_view);
    box.setInformativeText(QString::fromStdString(detail));
    box.exec();
}
