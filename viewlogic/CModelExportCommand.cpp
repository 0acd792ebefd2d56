/*
 * Asks for the options and a path, runs the exporter while showing progress, and reports the
 * outcome. The object names listed in the exporter's result are gathered by Detail and shown under
 * the message on success as well as on failure.
 */
#include "viewlogic/CModelExportCommand.h"

#include "resources/strings/ExportStringIds.h"
#include "resources/strings/StringTable.h"

namespace {

// An empty list adds no heading, so Detail returns an empty string exactly when both lists are
// empty; Run relies on this.
void AppendList(std::string& detail, int headingId, const std::vector<std::string>& names) {
    if (names.empty())
        return;
    if (!detail.empty())
        detail += "\n";
    detail += StringTable::Load(headingId);
    for (const std::string& name : names)
        detail += "\n  " + name;
}

}  // namespace

std::string CModelExportCommand::Detail(const CModelExportResult& result) {
    std::string detail;
    AppendList(detail, ExportString::kModelLeftOut, result.unsupported);
    AppendList(detail, ExportString::kModelNotClosed, result.openObjects);
    return detail;
}

CModelExportCommand::EResult CModelExportCommand::Run(bool hasSelection) {
    CModelExportOptions options(hasSelection);
    if (!m_ui.AskOptions(options))
        return EResult::kCancelled;
    std::string path;
    if (!m_ui.AskPath(options, path) || path.empty())
        return EResult::kCancelled;
    CModelExportRequest request = options.Request(path);
    request.progress = [this](int percent) { m_ui.ShowProgress(percent); };
    m_ui.BeginProgress();
    const CModelExportResult result = m_exporter(request);
    m_ui.EndProgress();
    if (!result.written) {
        // The exporter's own error comes first, with the lists on the lines below it.
        std::string detail = result.error;
        const std::string more = Detail(result);
        if (!more.empty())
            detail += "\n" + more;
        m_ui.ShowMessage(ExportString::kCannotExport, true, detail);
        return EResult::kFailed;
    }
    // A written file counts as exported even when names were listed; they only turn the message
    // into a warning.
    const std::string detail = Detail(result);
    m_ui.ShowMessage(ExportString::kExportedCorrectly, !detail.empty(), detail);
    return EResult::kExported;
}
