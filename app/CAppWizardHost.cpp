/*
 * Connects the Startup Wizard to the running program by passing its requests on to the application
 * or the document wrapper. Loading templates takes more steps: the category's folder is located
 * first, and when that succeeds its templates are loaded and the user's own are added. The
 * application and the document are held by reference and must outlive the host.
 */
#include "app/CAppWizardHost.h"

#include <QMessageBox>

#include "app/CAppDocument.h"
#include "app/CMainFrame.h"
#include "app/COrviaApp.h"
#include "document/COrviaDoc.h"
#include "resources/strings/WizardStringIds.h"
#include "picture/C3DBitmap.h"
#include "settings/CSettingsKey.h"

CAppWizardCatalogue::CAppWizardCatalogue(COrviaApp& app)
    : CSettingsWizardCatalogue(app.GetMachineSettings()), m_app(app) {}

CLoadedTemplates CAppWizardCatalogue::LoadTemplates(const CWizardCategory& category) {
    std::string pattern = category.directory + "/*" + WizardCatalogue::kTemplateSuffix;
    const int messageId =
        category.label.empty() ? WizardString::kTemplatesMissing : WizardString::kCannotLoadWizardFile;
    if (m_app.LocateFile(pattern, ELocateEntry::kNone, std::string(), messageId, category.label) !=
        FileLocator::kFound) {
        // LocateFile has already told the user, and missingReported passes that on so that the
        // caller need not report it again. The user's own templates are not added in this case.
        CLoadedTemplates missing;
        missing.folderMissing = true;
        missing.missingReported = true;
        return missing;
    }
    CLoadedTemplates loaded = WizardCatalogue::LoadTemplates(category.directory);
    WizardCatalogue::AddUserTemplates(category, loaded);
    return loaded;
}

CAppWizardHost::CAppWizardHost(COrviaApp& app, CAppDocument& document, std::function<std::string(QWidget*)> browse)
    : m_app(app), m_document(document), m_browse(std::move(browse)), m_catalogue(app) {}

COrviaDoc& CAppWizardHost::GetWizardDocument() {
    return m_document.GetDocument();
}

std::vector<std::string> CAppWizardHost::GetRecentFiles() const {
    return m_app.GetRecentFiles().GetEntries();
}

void CAppWizardHost::NewBlankDocument() {
    m_document.NewFile();
}

void CAppWizardHost::OpenExistingDocument(const std::string& path) {
    m_app.OpenDocumentFile(path);
}

void CAppWizardHost::DocumentRebuilt() {
    // The document redrew itself when the answers went in; the window's title follows
    // the new, untitled scene, as Save's proposed name does.
    m_document.UpdateTitle();
}

void CAppWizardHost::ShowExclamation(const std::string& text) {
    QMessageBox::warning(m_app.GetMainFrame(), QStringLiteral("Orvia"),
                         QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

std::string CAppWizardHost::BrowseForScene(QWidget* owner) {
    // Without a browse function the answer is the same as for a cancelled dialog.
    return m_browse ? m_browse(owner) : std::string();
}

std::unique_ptr<C3DBitmap> CAppWizardHost::ReadPreview(const std::string& path) {
    return m_app.ReadDocumentPreview(path);
}
