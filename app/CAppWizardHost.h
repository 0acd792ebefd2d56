#pragma once
// The Startup Wizard's view of the application: the program's document, the machine-wide
// catalogue, the recent files, the open dialog with previews, and the application's own
// new, open and message services.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CStartupWizard.h"
#include "wizards/CStartupFlow.h"

class CAppDocument;
class COrviaApp;

// The machine-wide catalogue, with a category's folder looked for as the program looks for
// its files: on a labelled disc the user is asked to insert it, and a folder that stays
// missing is reported (message 63007 for a disc, else 26).
class CAppWizardCatalogue : public CSettingsWizardCatalogue {
public:
    explicit CAppWizardCatalogue(COrviaApp& app);
    CLoadedTemplates LoadTemplates(const CWizardCategory& category) override;

private:
    COrviaApp& m_app;
};

class CAppWizardHost : public IStartupWizardHost {
public:
    // `browse` is the application's open dialog with previews (empty when cancelled).
    CAppWizardHost(COrviaApp& app, CAppDocument& document, std::function<std::string(QWidget*)> browse);

    COrviaDoc& GetWizardDocument() override;
    IWizardCatalogue& GetCatalogue() override { return m_catalogue; }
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
    CAppWizardCatalogue m_catalogue;
};
