#pragma once
// Runs the Startup Wizard once: shows the sheet modally and, on Finish, builds the scene the
// user chose with the progress window up (dialog 285, "Orvia is creating your work..." above
// a progress bar): a template's scene with the answers put in, a blank document, or an
// existing scene opened. Cancel changes nothing.

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "wizards/WizardApply.h"

class C3DBitmap;
class COrviaDoc;
class CSettingsKey;
class CStartupFlow;
class CStartupSheet;
class IWizardCatalogue;
class QProgressBar;

// What the wizard needs of the application.
class IStartupWizardHost {
public:
    virtual ~IStartupWizardHost() = default;
    virtual COrviaDoc& GetWizardDocument() = 0;
    // The categories and their templates (the machine-wide catalogue).
    virtual IWizardCatalogue& GetCatalogue() = 0;
    virtual std::vector<std::string> GetRecentFiles() const = 0;
    // The framework's new blank document (not for an embedded one).
    virtual void NewBlankDocument() = 0;
    virtual void OpenExistingDocument(const std::string& path) = 0;
    // After a template was built into the document: title, view and panels follow it.
    virtual void DocumentRebuilt() = 0;
    // A message box with the exclamation icon.
    virtual void ShowExclamation(const std::string& text) = 0;
    // The open dialog with previews for Browse; empty when cancelled.
    virtual std::string BrowseForScene(QWidget* owner) = 0;
    // The preview of a document (the open one's own when `path` is its path).
    virtual std::unique_ptr<C3DBitmap> ReadPreview(const std::string& path) = 0;
};

// The progress window (dialog 285) while the scene is built.
class CWizardProgressWindow : public QDialog, public IWizardProgress {
public:
    static constexpr int kDialogId = 285;
    static constexpr int kBarId = 1021;
    explicit CWizardProgressWindow(QWidget* parent = nullptr);
    void SetRange(int maximum) override;
    void SetPosition(int position) override;
    QProgressBar* Bar() const { return m_bar; }

private:
    QProgressBar* m_bar;
};

class CStartupWizard {
public:
    CStartupWizard(IStartupWizardHost& host, QWidget* owner);
    ~CStartupWizard();

    // False when the user cancelled.
    bool Run();
    // Called with the sheet once it is on the screen (tests drive it from here).
    void SetShownHook(std::function<void(CStartupSheet&)> hook) { m_shown = std::move(hook); }

    // Builds what a finished flow asks for.
    void Build(const CStartupFlow& flow);

private:
    IStartupWizardHost& m_host;
    QWidget* m_owner;
    std::function<void(CStartupSheet&)> m_shown;
};
