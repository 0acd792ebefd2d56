/*
 * Drives the startup wizard's page flow without any window: each test fills an in-memory
 * catalogue, hands it to a CStartupFlow and then calls the flow as the buttons would. The flow
 * moves from the start page to the category page, the template list and the question pages, or to
 * the page for opening an existing scene. Next, Back and Finish return whether the step was taken,
 * and a refused step leaves the flow usable where it was. The catalogue must be filled before the
 * first Next, because the pages are built from what it then returns.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "resources/strings/WizardStringIds.h"
#include "wizards/CStartupFlow.h"
#include "wizards/CWizardDescriptor.h"

namespace {

// Categories and templates held in memory: each template is (description, question count).
class CMemoryCatalogue : public IWizardCatalogue {
public:
    // Read with operator[], so a mode the test never filled yields an empty list.
    std::map<EWizardMode, std::vector<CWizardCategory>> categories;
    // The key has to equal the category's directory, which AddCategories makes "/c0", "/c1" and so
    // on. A folder without an entry loads as one without templates.
    std::map<std::string, std::vector<std::pair<std::string, int>>> templates;  // by folder
    int loads = 0;

    std::vector<CWizardCategory> Categories(EWizardMode mode) override { return categories[mode]; }
    // Makes new descriptors on each call and keeps the order the test wrote, so any sorting seen
    // in a test is the flow's own work.
    CLoadedTemplates LoadTemplates(const CWizardCategory& category) override {
        ++loads;
        CLoadedTemplates loaded;
        for (const auto& [description, questions] : templates[category.directory]) {
            auto d = std::make_unique<CWizardDescriptor>();
            d->SetDescription(description);
            // The scene file name follows from the description, which lets a test tell which
            // template the flow returned: "Apple" gives "Apple.orv".
            d->SetSceneFileName(description + ".orv");
            // Targets, prompts and answers count from 0, and a count of 0 makes a template without
            // questions.
            for (int q = 0; q < questions; ++q)
                d->AddQuestion(CWizardQuestion("OBJECT_" + std::to_string(q), "Prompt " + std::to_string(q),
                                               "Answer " + std::to_string(q)));
            loaded.templates.push_back(std::move(d));
        }
        return loaded;
    }

    // Appends categories numbered from 0, so a second call for the same mode would repeat names
    // and folders. The braces fill CWizardCategory in member order, with an empty label before the
    // hint.
    void AddCategories(EWizardMode mode, int n) {
        for (int i = 0; i < n; ++i)
            categories[mode].push_back(
                {"Category " + std::to_string(i), "/c" + std::to_string(i), "", "hint " + std::to_string(i)});
    }
};

}  // namespace

TEST(StartupFlow, StartPageOffersNextAndEmptySceneTurnsItIntoFinish) {
    CMemoryCatalogue catalogue;
    CStartupFlow flow(catalogue, {});
    EXPECT_EQ(flow.GetPage(), CStartupFlow::kStartPage);
    EXPECT_EQ(flow.GetButtons(), EWizardButtons::kNextOnly);
    flow.PressStartButton(EWizardMode::kEmptyScene);
    EXPECT_EQ(flow.GetButtons(), EWizardButtons::kFinishOnly);
    // An empty scene needs no further page, so Next is refused and only Finish is left.
    EXPECT_FALSE(flow.Next());
    flow.PressStartButton(EWizardMode::kInstantScene);
    EXPECT_EQ(flow.GetButtons(), EWizardButtons::kNextOnly);
    // The refused Finish does not end the flow: choosing the empty scene again still lets it
    // finish.
    EXPECT_FALSE(flow.Finish());
    flow.PressStartButton(EWizardMode::kEmptyScene);
    EXPECT_TRUE(flow.Finish());
    EXPECT_EQ(flow.GetMode(), EWizardMode::kEmptyScene);
}

TEST(StartupFlow, CategoryPageOffersAtMostTenCategories) {
    // One count below the limit, one at it and one above: 12 categories are offered as min(12, 10)
    // = 10.
    for (int n : {3, 10, 12}) {
        SCOPED_TRACE(n);
        CMemoryCatalogue catalogue;
        catalogue.AddCategories(EWizardMode::kTextEffect, n);
        CStartupFlow flow(catalogue, {});
        // No start button was pressed, so this also shows that the flow begins in text effect
        // mode, the only mode with categories here.
        ASSERT_TRUE(flow.Next());
        EXPECT_EQ(flow.GetPage(), CStartupFlow::kCategoryPage);
        EXPECT_FALSE(flow.IsSingleCategory());
        EXPECT_EQ(flow.OfferedCategories().size(), size_t(std::min(n, 10)));
        EXPECT_EQ(flow.GetCheckedCategory(), 0);
        // The hint shown is a heading line followed by the hint of the checked category, here the
        // first.
        EXPECT_EQ(flow.GetCategoryHint(), "Hint\nhint 0");
        EXPECT_EQ(flow.GetCaptionId(), int(WizardString::kSelectTextCategory));
        EXPECT_EQ(flow.GetButtons(), EWizardButtons::kBackNext);
    }
}

TEST(StartupFlow, CategoryWithoutTemplatesKeepsTheCategoryPage) {
    CMemoryCatalogue catalogue;
    catalogue.AddCategories(EWizardMode::kInstantScene, 2);
    // Only the second category gets a template; "/c0" has no entry and loads empty.
    catalogue.templates["/c1"] = {{"Beach", 1}};
    CStartupFlow flow(catalogue, {});
    flow.PressStartButton(EWizardMode::kInstantScene);
    ASSERT_TRUE(flow.Next());
    EXPECT_EQ(flow.GetCaptionId(), int(WizardString::kSelectSceneCategory));
    // The templates are loaded on leaving the page, and an empty result refuses the step so that
    // another category can be checked.
    EXPECT_FALSE(flow.Next());  // category 0 is empty
    EXPECT_EQ(flow.GetPage(), CStartupFlow::kCategoryPage);
    flow.CheckCategory(1);
    EXPECT_EQ(flow.GetCategoryHint(), "Hint\nhint 1");
    ASSERT_TRUE(flow.Next());
    EXPECT_EQ(flow.GetPage(), CStartupFlow::kTemplateListPage);
    EXPECT_EQ(flow.GetCategoryFolder(), "/c1");
    // With more than one category Back leads to the category page; with a single one it skips that
    // page, as the next test shows.
    EXPECT_TRUE(flow.Back());
    EXPECT_EQ(flow.GetPage(), CStartupFlow::kCategoryPage);
}

TEST(StartupFlow, SingleCategoryIsSkippedAndBackReturnsToTheStart) {
    CMemoryCatalogue catalogue;
    catalogue.AddCategories(EWizardMode::kTextEffect, 1);
    // Deliberately out of alphabetical order, to show that the list page sorts by description.
    catalogue.templates["/c0"] = {{"Zebra", 1}, {"Apple", 0}, {"Mango", 3}};
    CStartupFlow flow(catalogue, {});
    ASSERT_TRUE(flow.Next());
    EXPECT_EQ(flow.GetPage(), CStartupFlow::kTemplateListPage);
    EXPECT_TRUE(flow.IsSingleCategory());
    EXPECT_EQ(flow.GetCategoryName(), "Category 0");
    EXPECT_EQ(flow.TemplateList(), (std::vector<std::string>{"Apple", "Mango", "Zebra"}));
    EXPECT_EQ(flow.GetCaptionId(), int(WizardString::kSelectTextEffect));
    // The buttons depend on the selected template, which at first is entry 0 of the sorted list.
    // Entry 1 is Mango with three questions, so selecting it turns Finish into Next; in the
    // catalogue's order entry 1 would have been Apple.
    EXPECT_EQ(flow.GetButtons(), EWizardButtons::kBackFinish);  // Apple has no questions
    flow.SelectTemplate(1);
    EXPECT_EQ(flow.GetButtons(), EWizardButtons::kBackNext);
    EXPECT_TRUE(flow.Back());
    EXPECT_EQ(flow.GetPage(), CStartupFlow::kStartPage);
}

TEST(StartupFlow, TemplateWithoutQuestionsFinishesFromTheList) {
    CMemoryCatalogue catalogue;
    catalogue.AddCategories(EWizardMode::kTextEffect, 1);
    catalogue.templates["/c0"] = {{"Apple", 0}};
    CStartupFlow flow(catalogue, {});
    ASSERT_TRUE(flow.Next());
    // Finish is accepted straight from the list because the selected template asks nothing; the
    // result is still that template.
    ASSERT_TRUE(flow.Finish());
    EXPECT_EQ(flow.GetMode(), EWizardMode::kTextEffect);
    EXPECT_EQ(flow.GetResultTemplate()->GetSceneFileName(), "Apple.orv");
}

TEST(StartupFlow, ThreeQuestionsAreAskedInTurnAndFinishComesOnTheThird) {
    CMemoryCatalogue catalogue;
    catalogue.AddCategories(EWizardMode::kTextEffect, 1);
    catalogue.templates["/c0"] = {{"Mango", 3}};
    CStartupFlow flow(catalogue, {});
    ASSERT_TRUE(flow.Next());
    // The first Next skips the single category and opens the list, the second opens the first
    // question.
    ASSERT_TRUE(flow.Next());
    EXPECT_EQ(flow.GetPage(), CStartupFlow::kTextPage);
    const EWizardButtons expected[] = {EWizardButtons::kBackNext, EWizardButtons::kBackNext,
                                       EWizardButtons::kBackFinish};
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(flow.CurrentPrompt(), "Prompt " + std::to_string(q));
        EXPECT_EQ(flow.CurrentAnswer(), "Answer " + std::to_string(q));
        EXPECT_EQ(flow.GetButtons(), expected[q]);
        flow.SetCurrentAnswer("Mine " + std::to_string(q));
        // Next moves on from questions 0 and 1 and is refused on question 2, the last, where
        // Finish takes its place.
        EXPECT_EQ(flow.Next(), q < 2);
    }
    // The refused Next left the flow on question 2, so one Back shows question 1 with the answer
    // typed there.
    ASSERT_TRUE(flow.Back());
    EXPECT_EQ(flow.CurrentAnswer(), "Mine 1");
    ASSERT_TRUE(flow.Finish());
    const CWizardDescriptor* result = flow.GetResultTemplate();
    // "Mine 2" was typed before going back, and finishing from question 1 must not lose it.
    EXPECT_EQ(result->GetQuestions()[2]->GetAnswer(), "Mine 2");
}

TEST(StartupFlow, AnswersNeverReachTheLoadedTemplate) {
    CMemoryCatalogue catalogue;
    catalogue.AddCategories(EWizardMode::kTextEffect, 1);
    catalogue.templates["/c0"] = {{"Mango", 1}};
    CStartupFlow flow(catalogue, {});
    ASSERT_TRUE(flow.Next());
    ASSERT_TRUE(flow.Next());
    // Goes into the flow's working copy of the template, not into the one in the list.
    flow.SetCurrentAnswer("typed");
    ASSERT_TRUE(flow.Back());  // first question: back to the list
    EXPECT_EQ(flow.GetPage(), CStartupFlow::kTemplateListPage);
    EXPECT_EQ(flow.SelectedTemplate()->GetQuestions()[0]->GetAnswer(), "Answer 0");
    ASSERT_TRUE(flow.Next());
    // Entering the questions again starts from a new copy, so the answer typed before Back is gone
    // and the template's default is shown.
    EXPECT_EQ(flow.CurrentAnswer(), "Answer 0");
}

TEST(StartupFlow, EmptyListOffersOnlyADisabledFinish) {
    CMemoryCatalogue catalogue;  // no category at all
    CStartupFlow flow(catalogue, {});
    // With no category at all the flow goes on to an empty template list, not to an empty category
    // page.
    ASSERT_TRUE(flow.Next());
    EXPECT_EQ(flow.GetPage(), CStartupFlow::kTemplateListPage);
    EXPECT_FALSE(flow.Next());
    EXPECT_EQ(flow.GetButtons(), EWizardButtons::kBackDisabledFinish);
    EXPECT_FALSE(flow.Finish());
}

TEST(StartupFlow, ExistingScenePageListsRecentFilesAndFinishesWithTheChosenOne) {
    CMemoryCatalogue catalogue;
    // Empty entries in the recent list are dropped, and the indices count what remains: 1 selects
    // "/b/two.orv", not the empty second entry.
    CStartupFlow flow(catalogue, {"/a/one.orv", "", "/b/two.orv", ""});
    flow.PressStartButton(EWizardMode::kExistingScene);
    ASSERT_TRUE(flow.Next());
    EXPECT_EQ(flow.GetPage(), CStartupFlow::kOpenPage);
    EXPECT_EQ(flow.RecentFiles(), (std::vector<std::string>{"/a/one.orv", "/b/two.orv"}));
    // The first recent file is chosen without any selection, which is why Finish is offered at
    // once.
    EXPECT_EQ(flow.GetChosenPath(), "/a/one.orv");
    EXPECT_EQ(flow.GetButtons(), EWizardButtons::kBackFinish);
    flow.SelectRecentFile(1);
    EXPECT_EQ(flow.GetChosenPath(), "/b/two.orv");
    // A file picked by browsing replaces the choice made in the list.
    flow.ChooseFile("/c/browsed.orv");
    ASSERT_TRUE(flow.Finish());
    EXPECT_EQ(flow.GetMode(), EWizardMode::kExistingScene);
    // An existing scene comes back as a template too, with the full path as its scene file name.
    EXPECT_EQ(flow.GetResultTemplate()->GetSceneFileName(), "/c/browsed.orv");
}

TEST(StartupFlow, ExistingScenePageWithoutAFileCannotFinish) {
    CMemoryCatalogue catalogue;
    CStartupFlow flow(catalogue, {});
    flow.PressStartButton(EWizardMode::kExistingScene);
    ASSERT_TRUE(flow.Next());
    // With no recent file and none browsed there is no path to finish with; Back still works.
    EXPECT_FALSE(flow.Finish());
    EXPECT_TRUE(flow.Back());
    EXPECT_EQ(flow.GetPage(), CStartupFlow::kStartPage);
}
