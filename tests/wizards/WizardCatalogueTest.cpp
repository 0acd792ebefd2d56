/*
 * Checks how wizard categories and their templates are found. Categories live in the machine
 * settings, one subsection each, and are entered there from a shipped list; ReadCategories turns
 * the subsections of a mode into CWizardCategory values. Templates are then read from a category's
 * directory, and CSettingsWizardCatalogue adds the user's own after them. A template file that
 * cannot be read is reported as skipped and does not stop the others from loading.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"
#include "wizards/CWizardDescriptor.h"
#include "wizards/CStartupFlow.h"
#include "wizards/WizardCatalogue.h"
#include "tests/support/CScopedEnv.h"
#include "WizardTestSupport.h"

using WizardTestSupport::CTempFolder;

TEST(WizardCatalogue, ReadsCategoriesWithDirectoryHintAndDiscLabel) {
    CTempFolder folder;
    CSettingsKey machine = CSettingsKey::OnFile(ESettingsScope::kMachine, folder.File("machine.conf"));
    // The last part of the section name is the category's name, and the part before it belongs to
    // the mode.
    machine.WriteString("TextWizards\\Chrome", kValueWizardDirectory, "/t/chrome");
    machine.WriteString("TextWizards\\Chrome", kValueWizardHint, "Shiny");
    machine.WriteString("TextWizards\\Stone", kValueWizardDirectory, "/t/stone");
    // The label value is a key into the disc label section: "Disc2" is looked up there and yields
    // "ORVIA_2". A category without a label, such as Chrome, reads as an empty one.
    machine.WriteString("TextWizards\\Stone", kValueWizardLabel, "Disc2");
    machine.WriteString(kSectionCDLabels, "Disc2", "ORVIA_2");
    const auto categories = WizardCatalogue::ReadCategories(machine, EWizardMode::kTextEffect);
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].name, "Chrome");
    EXPECT_EQ(categories[0].directory, "/t/chrome");
    EXPECT_EQ(categories[0].hint, "Shiny");
    EXPECT_EQ(categories[0].label, "");
    EXPECT_EQ(categories[1].label, "ORVIA_2");
    EXPECT_TRUE(WizardCatalogue::ReadCategories(machine, EWizardMode::kInstantScene).empty());
}

TEST(WizardCatalogue, LoadsTheFolderTemplatesAndSkipsDamagedOnes) {
    CTempFolder folder;
    // Saved in reverse order and with both spellings of the extension: the result is sorted and
    // the extension's case does not matter.
    for (const char* name : {"b.3DW", "a.3dw"}) {
        CWizardDescriptor d;
        d.SetDescription(name);
        ASSERT_TRUE(d.SaveToFile(folder.File(name)));
    }
    // Has the right extension but not the content, so it is listed as skipped; the text file below
    // is not a candidate and appears in neither list.
    std::ofstream(folder.File("c.3DW")) << "not a template";
    std::ofstream(folder.File("readme.txt")) << "x";
    const CLoadedTemplates loaded = WizardCatalogue::LoadTemplates(folder.Path().string());
    EXPECT_FALSE(loaded.folderMissing);
    ASSERT_EQ(loaded.templates.size(), 2u);
    EXPECT_EQ(loaded.templates[0]->GetDescription(), "a.3dw");
    ASSERT_EQ(loaded.skipped.size(), 1u);
    EXPECT_NE(loaded.skipped[0].find("c.3DW"), std::string::npos);
    // A missing folder is reported apart from one that merely holds no templates.
    EXPECT_TRUE(WizardCatalogue::LoadTemplates(folder.File("none")).folderMissing);
}

// A user's own templates of a category (in the user's data folder, under the category
// folder's name) follow the installed ones, each knowing the folder of its scene file.
TEST(WizardCatalogue, TheUsersTemplatesFollowTheCategorysOwn) {
    CTempFolder folder;
    // Moves the user's data folder into the temporary one. It has to be in place before the
    // catalogue looks for user templates, or the real user's folder would be read.
    CScopedEnv data("XDG_DATA_HOME", folder.File("data"));
    const std::string shipped = folder.File("share/templates/metal");
    // Only the last part of the category's directory, "metal", is carried over to the user's
    // folder; the display name "Metal" plays no part.
    const std::string user = folder.File("data/orvia/templates/metal");
    const auto save = [](const std::string& where, const char* name) {
        std::filesystem::create_directories(where);
        CWizardDescriptor d;
        d.SetDescription(name);
        ASSERT_TRUE(d.SaveToFile(where + "/" + name));
    };
    // "A mine" would sort before "Chrome", so the order checked below shows that the user's
    // templates are appended, not merged in.
    save(shipped, "Chrome.3DW");
    save(user, "A mine.3DW");
    std::ofstream(user + "/broken.3DW") << "not a template";
    const CWizardCategory category{"Metal", shipped, "", "hint"};
    EXPECT_EQ(WizardCatalogue::UserTemplatesFolder(category), user);

    CSettingsKey machine = CSettingsKey::OnFile(ESettingsScope::kMachine, folder.File("machine.conf"));
    CSettingsWizardCatalogue catalogue(machine);
    const CLoadedTemplates loaded = catalogue.LoadTemplates(category);
    ASSERT_EQ(loaded.templates.size(), 2u);
    EXPECT_EQ(loaded.templates[0]->GetDescription(), "Chrome.3DW");
    EXPECT_EQ(loaded.templates[0]->GetFolder(), shipped);
    EXPECT_EQ(loaded.templates[1]->GetDescription(), "A mine.3DW");
    EXPECT_EQ(loaded.templates[1]->GetFolder(), user);
    // The copy must know its folder too, since the scene file is named without one.
    EXPECT_EQ(loaded.templates[1]->Copy()->GetFolder(), user);
    // Damaged files in the user's folder are reported together with those of the category's own.
    ASSERT_EQ(loaded.skipped.size(), 1u);
    EXPECT_NE(loaded.skipped[0].find("broken.3DW"), std::string::npos);

    // Without a folder of the user's, the category's own templates alone.
    const CWizardCategory other{"Stone", folder.File("share/templates/stone"), "", ""};
    save(other.directory, "Granite.3DW");
    EXPECT_EQ(catalogue.LoadTemplates(other).templates.size(), 1u);
}

TEST(WizardCatalogue, ShippedCategoriesAreEnteredOnlyIntoEmptySections) {
    CTempFolder folder;
    ASSERT_EQ(::mkdir(folder.File("chrome").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(folder.File("beach").c_str(), 0755), 0);
    // One category a line, its fields separated by tabs, with # starting a comment line. The
    // folder "missing" is never created.
    std::ofstream(folder.File("categories.txt")) << "# kind, folder, name, hint\n"
                                                    "text\tchrome\tChrome Titles\tShiny metal letters\n"
                                                    "scene\tbeach\tBeaches\tSand and sun\r\n"
                                                    "scene\tmissing\tGone\tNo folder\n";
    CSettingsKey machine = CSettingsKey::OnFile(ESettingsScope::kMachine, folder.File("machine.conf"));
    // The scene section already holds a category, so neither scene line is entered and the call
    // below counts only the text one.
    machine.WriteString("SceneWizards\\Own", kValueWizardDirectory, "/own");
    EXPECT_EQ(WizardCatalogue::RegisterShippedCategories(machine, folder.Path().string()), 1);
    const auto text = WizardCatalogue::ReadCategories(machine, EWizardMode::kTextEffect);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].name, "Chrome Titles");
    EXPECT_EQ(text[0].directory, folder.File("chrome"));
    EXPECT_EQ(text[0].hint, "Shiny metal letters");
    // The one scene category is the "Own" entry from before.
    EXPECT_EQ(WizardCatalogue::ReadCategories(machine, EWizardMode::kInstantScene).size(), 1u);
    // Both sections now have entries, so nothing is added again.
    EXPECT_EQ(WizardCatalogue::RegisterShippedCategories(machine, folder.Path().string()), 0);  // second start
}
