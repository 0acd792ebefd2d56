// The Startup Wizard in the program: where the machine-wide catalogue lists no categories the
// shipped ones hold for the run (the machine-wide file is never written) and the first start
// opens the wizard once; File New opens it while the
// option is on and makes a blank scene when it is off.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>

#include "app/CAppWizardHost.h"
#include "app/CCommandActions.h"
#include "app/CMainFrame.h"
#include "commands/CommandIds.h"
#include "tests/app/widgets/AppTestSupport.h"
#include "wizards/WizardCatalogue.h"

namespace {

TEST(AppWizard, TheFirstStartEntersTheShippedCategoriesAndOpensTheWizardOnce) {
    CAppSandbox sandbox;
    std::filesystem::copy(ORVIA_SHIPPED_TEMPLATES, sandbox.DataFolder() + "/templates",
                          std::filesystem::copy_options::recursive);
    CTestApp t(sandbox, {}, CTestApp::EDocument::kReal);
    ASSERT_TRUE(t.Start());
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(t.prompts->wizards, 1);
    const CSettingsKey& machine = t.app.GetMachineSettings();
    const auto text = WizardCatalogue::ReadCategories(machine, EWizardMode::kTextEffect);
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[0].directory, sandbox.DataFolder() + "/templates/metal");
    EXPECT_EQ(WizardCatalogue::ReadCategories(machine, EWizardMode::kInstantScene).size(), 7u);
    EXPECT_FALSE(std::filesystem::exists(sandbox.MachineFile()));

    CCommandActions& actions = t.app.GetMainFrame()->GetActions();
    t.app.SetRunStartupWizard(false);
    EXPECT_TRUE(actions.Execute(CommandId::kFileNew));
    EXPECT_EQ(t.prompts->wizards, 1);
    t.app.SetRunStartupWizard(true);
    EXPECT_TRUE(actions.Execute(CommandId::kFileNew));
    EXPECT_EQ(t.prompts->wizards, 2);
}

}  // namespace

namespace {

TEST(AppWizard, ACategoryOnAMissingDiscAsksForItThenReportsTheFolder) {
    CAppSandbox sandbox;
    CTestApp t(sandbox, {}, CTestApp::EDocument::kReal);
    t.app.SetRunStartupWizard(false);
    ASSERT_TRUE(t.Start());
    t.prompts->okAnswers = 1;  // the disc is "inserted" once, and still the folder is not there
    CAppWizardCatalogue catalogue(t.app);
    const CLoadedTemplates loaded = catalogue.LoadTemplates({"Chrome", sandbox / "cd/Chrome", "ORVIA_CD", "hint"});
    EXPECT_TRUE(loaded.folderMissing);
    EXPECT_TRUE(loaded.missingReported);
    EXPECT_EQ(t.prompts->questions.size(), 2u);  // asked twice; the second answer gives up
    ASSERT_EQ(t.prompts->stops.size(), 1u);
    EXPECT_TRUE(t.prompts->stops[0].text.startsWith("Unable to load wizard file."));
}

}  // namespace
