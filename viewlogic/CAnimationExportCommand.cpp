/*
 * Runs one animation export from the dialogs to the closing message, returning early at the first
 * step that is cancelled or fails. The dialog's options become a fixed request, which the exporter
 * takes with the path.
 */
#include "viewlogic/CAnimationExportCommand.h"

#include "resources/strings/ExportStringIds.h"

CAnimationExportCommand::EResult CAnimationExportCommand::Run(bool hasSelection, float aspect) {
    CAnimationExportOptions options(hasSelection, aspect);
    if (!m_ui.AskOptions(options))
        return EResult::kCancelled;
    std::string path;
    if (!m_ui.AskPath(options, path) || path.empty())
        return EResult::kCancelled;
    path = options.PathWithSuffix(path);
    const CAnimationRequest request = options.Request();
    std::string why;
    m_ui.BeginProgress(request.frames);
    const EExportResult status = m_exporter(
        request, path, [this](int done, int frames) { return m_ui.ShowProgress(done, frames); }, why);
    // Ends the progress display before the status is examined, so saved, stopped and failed runs
    // all close it.
    m_ui.EndProgress();
    if (status == SceneAnimation::kStopped)
        return EResult::kCancelled;
    if (status != SceneAnimation::kSaved) {
        m_ui.ShowMessage(ExportString::kCannotExport, true, why);
        return EResult::kFailed;
    }
    m_ui.ShowMessage(ExportString::kExportedCorrectly, false, std::string());
    return EResult::kExported;
}
