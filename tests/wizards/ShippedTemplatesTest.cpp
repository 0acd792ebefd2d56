// The templates shipped in the data folder: every category's folder holds templates that
// read, each with a preview and questions, and every question reaches its text objects in
// the template's own scene document.
#include <gtest/gtest.h>

#include <map>

#include "settings/CSettingsKey.h"
#include "wizards/CWizardDescriptor.h"
#include "wizards/WizardApply.h"
#include "wizards/WizardCatalogue.h"
#include "WizardTestSupport.h"

using namespace WizardTestSupport;

// The machine settings start as an empty file in a temporary folder, so the categories read back
// below are exactly those registered from the shipped data.
TEST(ShippedTemplates, EveryCategoryHoldsTemplatesThatBuildCompletely) {
    CTempFolder folder;
    CSettingsKey machine = CSettingsKey::OnFile(ESettingsScope::kMachine, folder.File("machine.conf"));
    // Fatal, because without registered categories the loops below would run over nothing.
    ASSERT_GE(WizardCatalogue::RegisterShippedCategories(machine, ORVIA_SHIPPED_TEMPLATES), 8);
    std::map<EWizardMode, size_t> categories;
    size_t templates = 0;
    for (EWizardMode mode : {EWizardMode::kTextEffect, EWizardMode::kInstantScene}) {
        for (const CWizardCategory& category : WizardCatalogue::ReadCategories(machine, mode)) {
            SCOPED_TRACE(category.name);
            ++categories[mode];
            EXPECT_FALSE(category.hint.empty());
            const CLoadedTemplates loaded = WizardCatalogue::LoadTemplates(category.directory);
            EXPECT_TRUE(loaded.skipped.empty());
            EXPECT_GE(loaded.templates.size(), 2u);
            for (const auto& descriptor : loaded.templates) {
                SCOPED_TRACE(descriptor->GetDescription());
                ++templates;
                EXPECT_FALSE(descriptor->GetDescription().empty());
                EXPECT_EQ(descriptor->GetPreview().Width(), 150);
                EXPECT_FALSE(descriptor->GetQuestions().empty());
                // A new document for each template, so that no text replaced for one template can
                // be counted for the next.
                auto doc = NewDocument();
                const CWizardOutcome outcome = ApplyTemplate(*descriptor, category.directory, *doc);
                EXPECT_TRUE(outcome.complete) << outcome.detail;
                EXPECT_EQ(outcome.replaced, outcome.expected);
                // Without this floor a template whose questions expect no text object would pass
                // the check above as 0 equal to 0.
                EXPECT_GE(outcome.expected, 1);
            }
        }
    }
    // These are floors, so shipping more categories or templates needs no change here. A mode that
    // had no category reads as 0, since operator[] creates the missing entry.
    EXPECT_GE(categories[EWizardMode::kTextEffect], 5u);
    EXPECT_GE(categories[EWizardMode::kInstantScene], 7u);
    EXPECT_GE(templates, 30u);
}
