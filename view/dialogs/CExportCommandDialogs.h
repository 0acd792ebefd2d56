#pragma once
// The windows of the Export command on Qt: the save dialog with the picture types, the
// options dialog, the wait cursor and the message boxes, all owned by the view.

#include <QString>
#include <QStringList>
#include <memory>

#include "viewlogic/CExportCommand.h"

class QFileDialog;
class QWidget;

class CExportCommandDialogs : public IExportCommandUi {
public:
    explicit CExportCommandDialogs(QWidget* view);

    bool AskTarget(const CFileRequest& request, CFileChoice& choice) override;
    bool AskOptions(CExportOptions& options) override;
    void BeginWait() override;
    void EndWait() override;
    void ShowMessage(int textId, bool warning, const std::string& detail) override;

    // The save dialog as AskTarget shows it. Its default suffix follows the chosen type, so a
    // name typed without an extension gets the type's.
    static std::unique_ptr<QFileDialog> MakeFileDialog(const CFileRequest& request, QWidget* parent);
    // "description (pattern)" for each pair of a "description|pattern|..." filter.
    static QStringList NameFilters(const std::string& filter);
    // What the dialog returned: the path and the chosen type.
    static CFileChoice ChoiceOf(const QFileDialog& dialog);

private:
    QWidget* m_view;
};
