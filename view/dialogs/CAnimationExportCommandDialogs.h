#pragma once
// The windows of the Export Animation command (CAnimationExportCommand): the Export
// Animation dialog, the save dialog, a progress window with a Cancel button that counts the
// frames, and the report.

#include <memory>

#include "viewlogic/CAnimationExportCommand.h"

class QFileDialog;
class QProgressDialog;
class QWidget;

class CAnimationExportCommandDialogs : public IAnimationExportUi {
public:
    explicit CAnimationExportCommandDialogs(QWidget* view);
    ~CAnimationExportCommandDialogs() override;

    bool AskOptions(CAnimationExportOptions& options) override;
    bool AskPath(const CAnimationExportOptions& options, std::string& path) override;
    void BeginProgress(int frames) override;
    bool ShowProgress(int done, int frames) override;
    void EndProgress() override;
    void ShowMessage(int textId, bool warning, const std::string& detail) override;

    // The save dialog AskPath shows, for the tests.
    static std::unique_ptr<QFileDialog> MakeFileDialog(const CAnimationExportOptions& options, QWidget* parent);

private:
    QWidget* m_view;
    std::unique_ptr<QProgressDialog> m_progress;
};
