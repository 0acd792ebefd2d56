#pragma once
// The Startup Wizard's view of the application: the program's document, the machine-wide
// catalogue, the recent files, the open dialog with previews, and the application's own
// new, open and message services.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CStartupWizard.h"

class CAppDocument;
class COrviaApp;

class CAppWizardHost : public IStartupWizardHost {
public:
    // `browse` is the application's open dialog with previews (empty when cancelled).
    CAppWizardHost(COrviaApp& app, CAppDocument& document, std::function<std::string(QWidget*)> browse);

    COrviaDoc& GetWizardDocument() override;
    const CSettingsKey& GetMachineSettings() const override;
    std::vector<std::string> GetRecentFiles() const override;
    void NewBlankDocument() override;
    void OpenExistingDocument(const std::string& path) override;
    void DocumentRebuilt() override;
    void ShowExclamation(const std::string& text) override;
    std::string BrowseForScene(QWidget* owner) override;
    std::unique_ptr<C3DBitmap> ReadPreview(const std::string& path) override;

private:
    COrviaApp& m_app;
    CAppDocument& m_document;
    std::function<std::string(QWidget*)> m_browse;
};
