// The Startup Wizard in the program: the first start enters the shipped template categories
// into the machine-wide catalogue and opens the wizard once; File New opens it while the
// option is on and makes a blank scene when it is off.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>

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
    const CSettingsKey machine = sandbox.Machine();
    const auto text = WizardCatalogue::ReadCategories(machine, EWizardMode::kTextEffect);
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text[0].directory, sandbox.DataFolder() + "/templates/metal");
    EXPECT_EQ(WizardCatalogue::ReadCategories(machine, EWizardMode::kInstantScene).size(), 2u);

    CCommandActions& actions = t.app.GetMainFrame()->GetActions();
    t.app.SetRunStartupWizard(false);
    EXPECT_TRUE(actions.Execute(CommandId::kFileNew));
    EXPECT_EQ(t.prompts->wizards, 1);
    t.app.SetRunStartupWizard(true);
    EXPECT_TRUE(actions.Execute(CommandId::kFileNew));
    EXPECT_EQ(t.prompts->wizards, 2);
}

}  // namespace
