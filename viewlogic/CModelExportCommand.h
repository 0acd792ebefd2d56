#pragma once
// The File menu's Export Model command, step by step and without a window: ask for the
// options (type, height, which objects), ask for the file, export with progress, report how
// it went with what was left out. The windows come in through IModelExportUi and the export
// itself as a function, so the order of the steps is tested headless and the Qt side
// (CModelExportCommandDialogs) only shows what it is asked to.

#include <functional>
#include <string>

#include "viewlogic/CModelExportOptions.h"

class IModelExportUi {
public:
    virtual ~IModelExportUi() = default;
    // The Export Model dialog on `options`; false when cancelled.
    virtual bool AskOptions(CModelExportOptions& options) = 0;
    // The save dialog for the chosen type (overwrite prompt on); false when cancelled.
    virtual bool AskPath(const CModelExportOptions& options, std::string& path) = 0;
    // Shown from the first step to the last; percent 0..100.
    virtual void BeginProgress() = 0;
    virtual void ShowProgress(int percent) = 0;
    virtual void EndProgress() = 0;
    // A message box captioned with string 4001; `detail` below the text when not empty.
    virtual void ShowMessage(int textId, bool warning, const std::string& detail) = 0;
};

class CModelExportCommand {
public:
    enum class EResult { kCancelled, kExported, kFailed };
    using Exporter = std::function<CModelExportResult(const CModelExportRequest&)>;

    CModelExportCommand(IModelExportUi& ui, Exporter exporter) : m_ui(ui), m_exporter(std::move(exporter)) {}

    EResult Run(bool hasSelection);

    // The report's detail: what was left out and what is not closed, one per line.
    static std::string Detail(const CModelExportResult& result);

private:
    IModelExportUi& m_ui;
    Exporter m_exporter;
};
