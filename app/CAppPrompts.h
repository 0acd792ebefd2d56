#pragma once
// The application's dialogs as the user sees them: Qt message boxes, the open dialog with
// previews, the About box, and the desktop's browser for help.

#include "app/IAppPrompts.h"

class CAppPrompts : public IAppPrompts {
public:
    void ShowStop(QWidget* owner, const QString& caption, const QString& text) override;
    bool AskStopOkCancel(QWidget* owner, const QString& caption, const QString& text) override;
    QString ChooseDocument(QWidget* owner, const QString& folder, const PreviewReader& reader) override;
    void ShowAbout(QWidget* owner) override;
    bool RunStartupWizard(QWidget* owner, IStartupWizardHost& host) override;
    bool OpenUrl(const QUrl& url) override;
};
