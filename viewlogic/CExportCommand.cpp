/*
 * Runs an export as a fixed sequence: ask for a file, ask for options, store the choices, render,
 * report. Either dialog can end the run with kCancelled before anything is rendered, and the file
 * type picked in the first decides what the options object offers in the second. The render's
 * status then settles both the message shown and the result returned.
 */
#include "viewlogic/CExportCommand.h"

#include "settings/CSettingsKey.h"
#include "settings/CSettingsWriteGroup.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsNames.h"
#include "viewlogic/ExportFileTypes.h"
#include "resources/strings/ExportStringIds.h"

namespace {

// Ends the wait cursor however the render leaves.
class CWaitScope {
public:
    explicit CWaitScope(IExportCommandUi& ui) : m_ui(ui) { m_ui.BeginWait(); }
    ~CWaitScope() { m_ui.EndWait(); }
    CWaitScope(const CWaitScope&) = delete;
    CWaitScope& operator=(const CWaitScope&) = delete;

private:
    IExportCommandUi& m_ui;
};

}  // namespace

CExportCommand::CExportCommand(CSettingsKey& settings, IExportCommandUi& ui, IExportPictureTarget& target)
    : m_settings(settings), m_ui(ui), m_target(target) {}

CExportCommand::EResult CExportCommand::Run(const CExportScene& scene) {
    IExportCommandUi::CFileChoice choice;
    if (!AskTarget(scene, choice))
        return EResult::kCancelled;
    // An accepted dialog without a path counts as a cancel, so no choices are stored and nothing
    // is rendered.
    if (choice.path.empty())
        return EResult::kCancelled;

    CExportOptions options(choice.format, scene.aspectRatio, scene.backdropPresent, scene.windowWidth,
                           scene.windowHeight);
    options.Open(&m_settings);
    if (!m_ui.AskOptions(options))
        return EResult::kCancelled;

    // Has to come before RememberChoices, which takes the export folder from m_path and not from
    // the path the user typed.
    m_path = ExportFileTypes::TargetPath(choice.path, choice.format);
    RememberChoices(choice, options);
    {
        // The inner block ends the wait as soon as the render returns, so the message box below
        // opens with the normal cursor.
        const CWaitScope wait(m_ui);
        m_status = m_target.ExportPicture(options.Request(), m_path);
    }
    // Only a written file is reported as exported: a render stopped before saving wrote none.
    const bool exported = m_status == EExportResult::kSaved;
    if (exported)
        m_ui.ShowMessage(ExportString::kExportedCorrectly, false, std::string());
    else
        m_ui.ShowMessage(ExportString::kCannotExport, true,
                         m_status == EExportResult::kFailed ? m_target.GetFailureReason() : "");
    return exported ? EResult::kExported : EResult::kFailed;
}

bool CExportCommand::AskTarget(const CExportScene& scene, IExportCommandUi::CFileChoice& choice) {
    IExportCommandUi::CFileRequest request;
    request.filter = ExportFileTypes::FilterString();
    m_settings.ReadString(kSectionDirectories, kValueExportDir, request.folder);
    // The settings hold a number; it becomes the format enum here and goes back through
    // IndexOfFormat in RememberChoices.
    request.format = ExportFileTypes::StoredFormat(
        m_settings.ReadNumberOrWriteDefault(kSectionImportExport, kValueLastExportFormat, kDefaultLastExportFormat));
    request.titleId = ExportString::kExportFileTitle;
    request.fileName = ExportFileTypes::InitialFileName(scene.documentPath);
    // Preset to the type shown first, so a dialog that leaves the format alone still hands back a
    // matching one.
    choice.format = request.format;
    return m_ui.AskTarget(request, choice);
}

void CExportCommand::RememberChoices(const IExportCommandUi::CFileChoice& choice, const CExportOptions& options) {
    const CSettingsWriteGroup group(m_settings);
    m_settings.WriteNumber(kSectionImportExport, kValueLastExportFormat,
                           ExportFileTypes::IndexOfFormat(choice.format));
    m_settings.WriteString(kSectionDirectories, kValueExportDir, ExportFileTypes::ExportFolder(m_path));
    options.SaveSettings(m_settings);
}
