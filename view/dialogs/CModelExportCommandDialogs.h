#pragma once
// The windows of the Export Model command (CModelExportCommand): the Export Model dialog,
// the save dialog, a progress window and the report.

#include <memory>

#include "viewlogic/CModelExportCommand.h"

class QFileDialog;
class QProgressDialog;
class QWidget;

class CModelExportCommandDialogs : public IModelExportUi {
public:
    explicit CModelExportCommandDialogs(QWidget* view);
    ~CModelExportCommandDialogs() override;

    bool AskOptions(CModelExportOptions& options) override;
    bool AskPath(const CModelExportOptions& options, std::string& path) override;
    void BeginProgress() override;
    void ShowProgress(int percent) override;
    void EndProgress() override;
    void ShowMessage(int textId, bool warning, const std::string& detail) override;

    // The save dialog AskPath shows, for the tests.
    static std::unique_ptr<QFileDialog> MakeFileDialog(const CModelExportOptions& options, QWidget* parent);

private:
    QWidget* m_view;
    std::unique_ptr<QProgressDialog> m_progress;
};
