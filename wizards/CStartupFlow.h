#pragma once
// The Startup Wizard's pages and their navigation, without windows: which page shows, what
// each page offers, which wizard buttons are on, and what Finish builds. The wizard's sheet
// shows this state and forwards the user's clicks; tests walk it directly.
//
// Pages, by their dialog ids: start (107), categories (286), template list (264), the
// questions (230), existing scenes (422). The question page works on a copy of the chosen
// template, so answers typed in one run never change the loaded templates.

#include <memory>
#include <string>
#include <vector>

#include "wizards/WizardCatalogue.h"

class CWizardDescriptor;

// Where the categories and their templates come from (the machine-wide settings and the
// template folders; tests give their own).
class IWizardCatalogue {
public:
    virtual ~IWizardCatalogue() = default;
    virtual std::vector<CWizardCategory> Categories(EWizardMode mode) = 0;
    virtual CLoadedTemplates LoadTemplates(const CWizardCategory& category) = 0;
};

// The catalogue of the machine-wide settings.
class CSettingsWizardCatalogue : public IWizardCatalogue {
public:
    explicit CSettingsWizardCatalogue(const CSettingsKey& machine) : m_machine(machine) {}
    std::vector<CWizardCategory> Categories(EWizardMode mode) override;
    CLoadedTemplates LoadTemplates(const CWizardCategory& category) override;

private:
    const CSettingsKey& m_machine;
};

enum class EWizardButtons { kBackNext, kBackFinish, kNextOnly, kFinishOnly, kBackDisabledFinish };

class CStartupFlow {
public:
    static constexpr int kStartPage = 107;
    static constexpr int kTextPage = 230;
    static constexpr int kTemplateListPage = 264;
    static constexpr int kCategoryPage = 286;
    static constexpr int kOpenPage = 422;

    // `recentFiles` is the application's recent-file list (empty slots are left out).
    CStartupFlow(IWizardCatalogue& catalogue, std::vector<std::string> recentFiles);
    ~CStartupFlow();
    CStartupFlow(const CStartupFlow&) = delete;
    CStartupFlow& operator=(const CStartupFlow&) = delete;

    int GetPage() const { return m_page; }
    EWizardButtons GetButtons() const { return m_buttons; }
    EWizardMode GetMode() const { return m_mode; }
    bool IsSingleCategory() const { return m_singleCategory; }
    bool IsFinished() const { return m_finished; }

    // Back and Next; false when the page stays (nothing to go to, or nothing loaded).
    bool Next();
    bool Back();
    // Ends the wizard with the current choice; false when the current page cannot finish.
    bool Finish();

    // --- start page: the pressed one of the four buttons
    void PressStartButton(EWizardMode mode);
    EWizardMode GetPressedButton() const { return m_pressed; }

    // --- category page (at most ten categories offered; the first checked)
    int GetCaptionId() const;
    std::vector<std::string> OfferedCategories() const;
    void CheckCategory(int index);
    int GetCheckedCategory() const { return m_checkedCategory; }
    // "Hint\n" and the checked category's hint.
    std::string GetCategoryHint() const;
    const std::string& GetCategoryName() const { return m_category.name; }
    const std::string& GetCategoryFolder() const { return m_category.directory; }
    const std::string& GetCategoryLabel() const { return m_category.label; }
    // The last template loading's result (a missing folder keeps the category page).
    bool WasFolderMissing() const { return m_folderMissing; }
    bool WasMissingFolderReported() const { return m_missingReported; }

    // --- template list (descriptions sorted alphabetically, the first selected)
    std::vector<std::string> TemplateList() const;
    // -1 clears the selection.
    void SelectTemplate(int index);
    int GetSelectedTemplate() const { return m_selectedTemplate; }
    const CWizardDescriptor* SelectedTemplate() const;
    int GetListHintId() const;

    // --- question page
    size_t QuestionCount() const;
    size_t GetQuestionIndex() const { return m_question; }
    std::string CurrentPrompt() const;
    std::string CurrentAnswer() const;
    // What the answer box holds now (stored into the question at once).
    void SetCurrentAnswer(const std::string& answer);

    // --- existing-scene page
    const std::vector<std::string>& RecentFiles() const { return m_recent; }
    void SelectRecentFile(int index);
    // Browse's chosen file: it becomes the chosen path, and the sheet then presses Finish.
    void ChooseFile(const std::string& path);
    const std::string& GetChosenPath() const { return m_chosenPath; }

    // --- what Finish builds: the question page's template (a copy; for an existing scene
    // one whose scene file name is the chosen path)
    const CWizardDescriptor* GetResultTemplate() const { return m_textTemplate.get(); }

private:
    void EnterPage(int page);
    void EnterListPage();
    void EnterTextPage();
    void UpdateListButtons();
    void UpdateTextButtons();
    bool LoadCategory(const CWizardCategory& category);
    void TakeTemplate(const CWizardDescriptor& descriptor);
    std::vector<size_t> SortedOrder() const;

    IWizardCatalogue& m_catalogue;
    std::vector<std::string> m_recent;
    int m_page = kStartPage;
    EWizardButtons m_buttons = EWizardButtons::kNextOnly;
    EWizardMode m_mode = EWizardMode::kTextEffect;
    EWizardMode m_pressed = EWizardMode::kTextEffect;
    bool m_singleCategory = false;
    bool m_finished = false;
    bool m_folderMissing = false;
    bool m_missingReported = false;
    std::vector<CWizardCategory> m_categories;
    int m_checkedCategory = -1;
    CWizardCategory m_category;
    std::vector<std::unique_ptr<CWizardDescriptor>> m_templates;
    int m_selectedTemplate = -1;  // index in the sorted list
    std::unique_ptr<CWizardDescriptor> m_textTemplate;
    size_t m_question = 0;
    std::string m_chosenPath;
};
