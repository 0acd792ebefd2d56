#pragma once
// The application's dialogs and its one call out of the program (the help page in the
// desktop's browser), behind one interface so the application's commands run in tests
// without a person in front of them. CAppPrompts is the real one.

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

class C3DBitmap;
class IStartupWizardHost;
class QWidget;

class IAppPrompts {
public:
    using PreviewReader = std::function<std::unique_ptr<C3DBitmap>(const std::string& path)>;

    virtual ~IAppPrompts() = default;

    // A message box with the stop icon and an OK button.
    virtual void ShowStop(QWidget* owner, const QString& caption, const QString& text) = 0;
    // A message box with the stop icon, OK and Cancel; true for OK.
    virtual bool AskStopOkCancel(QWidget* owner, const QString& caption, const QString& text) = 0;
    // The open dialog with previews, starting in `folder`; the chosen file, or empty.
    virtual QString ChooseDocument(QWidget* owner, const QString& folder, const PreviewReader& reader) = 0;
    virtual void ShowAbout(QWidget* owner) = 0;
    // The Startup Wizard, building what the user finished it with through `host`; false
    // when cancelled.
    virtual bool RunStartupWizard(QWidget* owner, IStartupWizardHost& host) = 0;
    // Opens the page in the desktop's browser; false when nothing could show it.
    virtual bool OpenUrl(const QUrl& url) = 0;
};
