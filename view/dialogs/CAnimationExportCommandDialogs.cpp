/*
 * Shows the windows of an animation export, all parented to the view: the options dialog, the save
 * dialog, a progress window and a message. BeginProgress opens the progress window and pushes an
 * override cursor, ShowProgress updates the count and reports whether the user cancelled, and
 * EndProgress destroys the window and pops the cursor. Qt stacks override cursors, so each
 * BeginProgress needs exactly one EndProgress.
 */
#include "view/dialogs/CAnimationExportCommandDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QProgressDialog>

#include "resources/strings/ExportStringIds.h"
#include "resources/strings/StringTable.h"
#include "view/dialogs/ExportWindows.h"
#include "view/dialogs/CAnimationExportDialog.h"

namespace {

QString Load(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

}  // namespace

CAnimationExportCommandDialogs::CAnimationExportCommandDialogs(QWidget* view) : m_view(view) {}

CAnimationExportCommandDialogs::~CAnimationExportCommandDialogs() = default;

bool CAnimationExportCommandDialogs::AskOptions(CAnimationExportOptions& options) {
    CAnimationExportDialog dialog(options, m_view);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<QFileDialog> CAnimationExportCommandDialogs::MakeFileDialog(const CAnimationExportOptions& options,
                                                                            QWidget* parent) {
    // `suffix + 1` skips the first character of the format's suffix, so a suffix in that table
    // must not be empty.
    return MakeExportFileDialog(parent, Load(ExportString::kExportAnimationTitle),
                                QString::fromStdString(options.FileFilter()),
                                QString::fromUtf8(CAnimationExportOptions::FormatOf(options.GetFormat()).suffix + 1));
}

bool CAnimationExportCommandDialogs::AskPath(const CAnimationExportOptions& options, std::string& path) {
    return AskExportPath(*MakeFileDialog(options, m_view), path);
}

void CAnimationExportCommandDialogs::BeginProgress(int frames) {
    // This constructor gives the window Qt's own Cancel button.
    m_progress = std::make_unique<QProgressDialog>(m_view);
    // QString::arg fills the lowest-numbered marker first: with 120 frames the string gets 0, then
    // 120.
    m_progress->setLabelText(Load(ExportString::kAnimationRendering).arg(0).arg(frames));
    m_progress->setRange(0, frames);
    m_progress->setObjectName(QStringLiteral("AnimationExportProgress"));
    m_progress->setWindowTitle(Load(ExportString::kExportAnimationTitle));
    m_progress->setWindowModality(Qt::WindowModal);
    // With auto reset on, reaching the maximum (setValue(120) of 120) would reset the window, and
    // auto close would then hide it. Both are off so that it stays until EndProgress.
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(false);
    // By default Qt holds the window back for a few seconds.
    m_progress->setMinimumDuration(0);
    m_progress->setValue(0);
    m_progress->show();
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Lets the window paint before rendering keeps the event loop from running.
    QCoreApplication::processEvents();
}

bool CAnimationExportCommandDialogs::ShowProgress(int done, int frames) {
    // Without a progress window there is nothing to cancel, so the answer is to go on.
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
    ShowExportMessage(m_view, textId, warning, detail);
}
