/*
 * Supplies the windows an Export Model command needs, all parented to one view. Options and path
 * are asked for through modal dialogs whose bool result tells whether to go on. Progress is a
 * window kept between BeginProgress and EndProgress, together with a wait cursor, so the two calls
 * have to be paired.
 */
#include "view/dialogs/CModelExportCommandDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QProgressDialog>

#include "resources/strings/ExportStringIds.h"
#include "resources/strings/StringTable.h"
#include "view/dialogs/ExportWindows.h"
#include "view/dialogs/CModelExportDialog.h"

namespace {

QString Load(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

}  // namespace

CModelExportCommandDialogs::CModelExportCommandDialogs(QWidget* view) : m_view(view) {}

// Defined here because the header only forward-declares QProgressDialog, and the unique_ptr needs
// the complete type to delete it.
CModelExportCommandDialogs::~CModelExportCommandDialogs() = default;

bool CModelExportCommandDialogs::AskOptions(CModelExportOptions& options) {
    CModelExportDialog dialog(options, m_view);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<QFileDialog> CModelExportCommandDialogs::MakeFileDialog(const CModelExportOptions& options,
                                                                        QWidget* parent) {
    // The + 1 drops the first character of the type's suffix, so a suffix must hold at least one
    // character.
    return MakeExportFileDialog(parent, Load(ExportString::kExportModelTitle),
                                QString::fromStdString(options.FileFilter()),
                                QString::fromUtf8(CModelExportOptions::TypeOf(options.GetType()).suffix + 1));
}

bool CModelExportCommandDialogs::AskPath(const CModelExportOptions& options, std::string& path) {
    // The temporary dialog lives until the end of this full expression, so it is still there while
    // AskExportPath uses it.
    return AskExportPath(*MakeFileDialog(options, m_view), path);
}

void CModelExportCommandDialogs::BeginProgress() {
    // The null QString for the button text leaves the window without a cancel button.
    m_progress = std::make_unique<QProgressDialog>(Load(ExportString::kModelExporting), QString(), 0, 100, m_view);
    m_progress->setObjectName(QStringLiteral("ModelExportProgress"));
    m_progress->setWindowTitle(Load(ExportString::kExportModelTitle));
    m_progress->setWindowModality(Qt::WindowModal);
    // With no minimum duration the window appears at once instead of after Qt's usual delay.
    m_progress->setMinimumDuration(0);
    m_progress->setValue(0);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void CModelExportCommandDialogs::ShowProgress(int percent) {
    // A percentage that arrives outside BeginProgress and EndProgress is ignored.
    if (!m_progress)
        return;
    m_progress->setValue(percent);
    // Lets the window repaint while the export keeps this thread busy; mouse and keyboard events
    // stay queued during this call.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CModelExportCommandDialogs::EndProgress() {
    m_progress.reset();
    // Override cursors form a stack and this pops one entry, so a BeginProgress without its
    // EndProgress would leave the wait cursor on.
    QGuiApplication::restoreOverrideCursor();
}

void CModelExportCommandDialogs::ShowMessage(int textId, bool warning, const std::string& detail) {
    ShowExportMessage(m_view, textId, warning, detail);
}
