/*
 * Runs the wizard as a state machine: EnterPage sets the current page and prepares its selection
 * and buttons, while Next, Back and Finish decide by that page whether and where to move. The
 * start page's pressed button becomes the mode, the mode gives the categories, a category gives
 * the templates, and the selected template is copied into m_textTemplate, where the answers are
 * edited. A refused step returns false and keeps the page. Finish leaves its result in
 * m_textTemplate and the mode, so callers read both after it succeeds.
 */
#include "wizards/CStartupFlow.h"

#include <algorithm>
#include <numeric>

#include "resources/strings/StringTable.h"
#include "resources/strings/WizardStringIds.h"
#include "wizards/CWizardDescriptor.h"

namespace {

constexpr char kDefaultTargets[] = "DUMMY";

// Gives the flow a template with one question from the start, so m_textTemplate is never null and
// QuestionCount can use it without a check before any template is taken.
std::unique_ptr<CWizardDescriptor> DefaultTextTemplate() {
    auto descriptor = std::make_unique<CWizardDescriptor>();
    descriptor->AddQuestion(CWizardQuestion(kDefaultTargets, StringTable::Load(WizardString::kDefaultPrompt),
                                            StringTable::Load(WizardString::kDefaultAnswer)));
    return descriptor;
}

}  // namespace

std::vector<CWizardCategory> CSettingsWizardCatalogue::Categories(EWizardMode mode) {
    return WizardCatalogue::ReadCategories(m_machine, mode);
}

CLoadedTemplates CSettingsWizardCatalogue::LoadTemplates(const CWizardCategory& category) {
    CLoadedTemplates loaded = WizardCatalogue::LoadTemplates(category.directory);
    // User templates join only a folder that was found; for a missing one the result goes back
    // untouched, with its flags for the flow to keep.
    if (!loaded.folderMissing)
        WizardCatalogue::AddUserTemplates(category, loaded);
    return loaded;
}

CStartupFlow::CStartupFlow(IWizardCatalogue& catalogue, std::vector<std::string> recentFiles)
    : m_catalogue(catalogue), m_textTemplate(DefaultTextTemplate()) {
    for (std::string& path : recentFiles)
        if (!path.empty())
            m_recent.push_back(std::move(path));
    // Runs last because it works on the members set above; with the initial kTextEffect pressed,
    // the page opens with kNextOnly.
    EnterPage(kStartPage);
}

CStartupFlow::~CStartupFlow() = default;

// --- navigation

void CStartupFlow::EnterPage(int page) {
    // Set before the switch, because PressStartButton and UpdateListButtons change the buttons
    // only while m_page is their own page.
    m_page = page;
    switch (page) {
    case kStartPage:
        // Pressing the remembered button again recomputes the buttons, so coming Back to the start
        // page keeps the user's earlier choice.
        PressStartButton(m_pressed);
        break;
    case kCategoryPage:
        m_categories = m_catalogue.Categories(m_mode);
        if (m_categories.size() > WizardCatalogue::kMaxOfferedCategories)
            m_categories.resize(WizardCatalogue::kMaxOfferedCategories);
        // Index 0 or -1 always fits the list just read, so a check left over from another mode's
        // categories cannot point outside it.
        m_checkedCategory = m_categories.empty() ? -1 : 0;
        m_buttons = EWizardButtons::kBackNext;
        break;
    case kTemplateListPage:
        EnterListPage();
        break;
    case kTextPage:
        EnterTextPage();
        break;
    case kOpenPage:
        m_buttons = EWizardButtons::kBackFinish;
        SelectRecentFile(m_recent.empty() ? -1 : 0);
        break;
    default:
        break;
    }
}

bool CStartupFlow::Next() {
    switch (m_page) {
    case kStartPage: {
        if (m_pressed == EWizardMode::kEmptyScene)
            return false;
        // The pressed button becomes the mode only here. Pressing another button on the start page
        // changes nothing that the later pages read.
        m_mode = m_pressed;
        if (m_mode == EWizardMode::kExistingScene) {
            EnterPage(kOpenPage);
            return true;
        }
        // This list only decides the route; the category page reads its own when entered. With one
        // category or none that page is skipped, and m_singleCategory makes Back skip it too.
        const std::vector<CWizardCategory> categories = m_catalogue.Categories(m_mode);
        if (categories.size() > 1) {
            m_singleCategory = false;
            EnterPage(kCategoryPage);
            return true;
        }
        m_singleCategory = true;
        // Without this, a run with no categories would show the templates loaded for an earlier
        // choice.
        m_templates.clear();
        if (categories.size() == 1)
            LoadCategory(categories[0]);
        EnterPage(kTemplateListPage);
        return true;
    }
    case kCategoryPage:
        if (m_checkedCategory < 0) {
            EnterPage(kTemplateListPage);
            return true;
        }
        // With no template loaded the category page stays, and the folder flags set by
        // LoadCategory tell whether a missing folder was the cause.
        if (!LoadCategory(m_categories[size_t(m_checkedCategory)]))
            return false;
        EnterPage(kTemplateListPage);
        return true;
    case kTemplateListPage:
        if (!SelectedTemplate()) {
            // These buttons last until the next selection, when UpdateListButtons sets them again.
            m_buttons = EWizardButtons::kBackDisabledFinish;
            return false;
        }
        TakeTemplate(*SelectedTemplate());
        EnterPage(kTextPage);
        return true;
    case kTextPage:
        // Adding 1 to the index avoids subtracting from an unsigned count, which would wrap at
        // zero questions. With three questions, indexes 0 and 1 move on and 2 refuses.
        if (m_question + 1 >= QuestionCount())
            return false;
        ++m_question;
        UpdateTextButtons();
        return true;
    default:
        return false;
    }
}

bool CStartupFlow::Back() {
    switch (m_page) {
    case kCategoryPage:
    case kOpenPage:
        EnterPage(kStartPage);
        return true;
    case kTemplateListPage:
        EnterPage(m_singleCategory ? kStartPage : kCategoryPage);
        return true;
    case kTextPage:
        // Leaving the first question reselects the first template in the list, and the next Next
        // takes a fresh copy, so answers typed so far are dropped.
        if (m_question == 0) {
            EnterPage(kTemplateListPage);
            return true;
        }
        --m_question;
        UpdateTextButtons();
        return true;
    default:
        return false;
    }
}

bool CStartupFlow::Finish() {
    switch (m_page) {
    case kStartPage:
        if (m_pressed != EWizardMode::kEmptyScene)
            return false;
        // The template is left as it was for an empty scene; the mode is what tells this result
        // apart.
        m_mode = EWizardMode::kEmptyScene;
        break;
    case kTemplateListPage:
        if (!SelectedTemplate())
            return false;
        TakeTemplate(*SelectedTemplate());
        break;
    case kTextPage:
        break;
    case kOpenPage: {
        if (m_chosenPath.empty())
            return false;
        // The result carries the chosen path as its scene file name and has no questions. It
        // replaces the template held so far.
        auto descriptor = std::make_unique<CWizardDescriptor>();
        descriptor->SetSceneFileName(m_chosenPath);
        m_textTemplate = std::move(descriptor);
        break;
    }
    default:
        return false;
    }
    m_finished = true;
    return true;
}

// --- start page

void CStartupFlow::PressStartButton(EWizardMode mode) {
    // The choice is recorded on whatever page is showing, but the buttons follow it only on the
    // start page.
    m_pressed = mode;
    if (m_page == kStartPage)
        m_buttons = mode == EWizardMode::kEmptyScene ? EWizardButtons::kFinishOnly : EWizardButtons::kNextOnly;
}

// --- categories

int CStartupFlow::GetCaptionId() const {
    switch (m_page) {
    case kCategoryPage:
        return m_mode == EWizardMode::kInstantScene ? WizardString::kSelectSceneCategory
                                                    : WizardString::kSelectTextCategory;
    case kTemplateListPage:
        return m_mode == EWizardMode::kInstantScene ? WizardString::kSelectInstantScene
                                                    : WizardString::kSelectTextEffect;
    default:
        return 0;
    }
}

std::vector<std::string> CStartupFlow::OfferedCategories() const {
    std::vector<std::string> names;
    for (const CWizardCategory& c : m_categories)
        names.push_back(c.name);
    return names;
}

void CStartupFlow::CheckCategory(int index) {
    // Anything outside the offered list counts as no check: with three categories, 2 is kept while
    // 3 and -5 both become -1. GetCategoryHint relies on this when it indexes the list.
    m_checkedCategory = index >= 0 && size_t(index) < m_categories.size() ? index : -1;
}

std::string CStartupFlow::GetCategoryHint() const {
    if (m_checkedCategory < 0)
        return std::string();
    return StringTable::Format(WizardString::kCategoryHint, {m_categories[size_t(m_checkedCategory)].hint});
}

// Replaces the category, flags and templates even when nothing loads, so the earlier templates are
// gone either way. The selection is not touched here; EnterListPage sets it for the new list.
bool CStartupFlow::LoadCategory(const CWizardCategory& category) {
    m_category = category;
    CLoadedTemplates loaded = m_catalogue.LoadTemplates(category);
    m_folderMissing = loaded.folderMissing;
    m_missingReported = loaded.missingReported;
    m_templates = std::move(loaded.templates);
    return !m_templates.empty();
}

// --- template list

std::vector<size_t> CStartupFlow::SortedOrder() const {
    // Builds the list's row order as indexes into m_templates, which itself stays in load order.
    // Descriptions C, A, B give 1, 2, 0. The comparison is by character code, so "Zoom" comes
    // before "apple", and the stable sort keeps equal descriptions in load order.
    std::vector<size_t> order(m_templates.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        return m_templates[a]->GetDescription() < m_templates[b]->GetDescription();
    });
    return order;
}

std::vector<std::string> CStartupFlow::TemplateList() const {
    std::vector<std::string> list;
    for (size_t i : SortedOrder())
        list.push_back(m_templates[i]->GetDescription());
    return list;
}

void CStartupFlow::EnterListPage() {
    SelectTemplate(m_templates.empty() ? -1 : 0);
}

void CStartupFlow::SelectTemplate(int index) {
    m_selectedTemplate = index >= 0 && size_t(index) < m_templates.size() ? index : -1;
    UpdateListButtons();
}

// Translates the selected row through the same order TemplateList shows, so row 0 of C, A, B is
// the template at index 1. The pointer belongs to m_templates and ends with the next load.
const CWizardDescriptor* CStartupFlow::SelectedTemplate() const {
    if (m_selectedTemplate < 0)
        return nullptr;
    return m_templates[SortedOrder()[size_t(m_selectedTemplate)]].get();
}

void CStartupFlow::UpdateListButtons() {
    if (m_page != kTemplateListPage)
        return;
    const CWizardDescriptor* selected = SelectedTemplate();
    // A template without questions can be finished straight from the list. No selection also gives
    // kBackFinish, but Finish then refuses.
    m_buttons =
        selected && !selected->GetQuestions().empty() ? EWizardButtons::kBackNext : EWizardButtons::kBackFinish;
}

int CStartupFlow::GetListHintId() const {
    return m_mode == EWizardMode::kInstantScene ? WizardString::kInstantSceneListHint
                                                : WizardString::kTextEffectListHint;
}

// --- questions

void CStartupFlow::TakeTemplate(const CWizardDescriptor& descriptor) {
    m_textTemplate = descriptor.Copy();
    m_question = 0;
}

void CStartupFlow::EnterTextPage() {
    m_question = 0;
    UpdateTextButtons();
}

void CStartupFlow::UpdateTextButtons() {
    // With two questions, index 0 gives kBackNext and index 1 kBackFinish; with none, 1 < 0 fails
    // and Finish is offered at once.
    m_buttons = m_question + 1 < QuestionCount() ? EWizardButtons::kBackNext : EWizardButtons::kBackFinish;
}

size_t CStartupFlow::QuestionCount() const {
    return m_textTemplate->GetQuestions().size();
}

std::string CStartupFlow::CurrentPrompt() const {
    // The bound check covers a template without questions, where index 0 is already past the end.
    return m_question < QuestionCount() ? m_textTemplate->GetQuestions()[m_question]->GetPrompt() : std::string();
}

std::string CStartupFlow::CurrentAnswer() const {
    return m_question < QuestionCount() ? m_textTemplate->GetQuestions()[m_question]->GetAnswer() : std::string();
}

void CStartupFlow::SetCurrentAnswer(const std::string& answer) {
    if (m_question < QuestionCount())
        m_textTemplate->GetQuestion(m_question).SetAnswer(answer);
}

// --- existing scenes

void CStartupFlow::SelectRecentFile(int index) {
    // An index outside the list clears the path, which makes Finish refuse on this page.
    m_chosenPath = index >= 0 && size_t(index) < m_recent.size() ? m_recent[size_t(index)] : std::string();
}

void CStartupFlow::ChooseFile(const std::string& path) {
    m_chosenPath = path;
}
