#pragma once
// The wizard categories the installation records in the machine-wide settings, and loading
// a category's templates from its folder.
//
// "TextWizards" (text effects) and "SceneWizards" (instant scenes) hold one sub-key per
// category, named as the user sees it, with the strings "Directory" (the folder of the
// templates and their scene documents), "Label" (optional: a key of "CDLabels" naming the
// disc the folder is on) and "Hint" (the category page's hint).
//
// The templates the program ships lie in its data folder, listed in "categories.txt" there
// (one category a line: "text" or "scene", a tab, the sub-folder, a tab, the name, a tab,
// the hint). They are entered into the catalogue when a section has no category yet.

#include <memory>
#include <string>
#include <vector>

#include "wizards/CWizardDescriptor.h"

class CSettingsKey;

enum class EWizardMode : int { kTextEffect = 0, kInstantScene = 1, kEmptyScene = 2, kExistingScene = 3 };

struct CWizardCategory {
    std::string name;
    std::string directory;
    std::string label;  // the disc's printed label (through "CDLabels"); empty when none
    std::string hint;
};

struct CLoadedTemplates {
    std::vector<std::unique_ptr<CWizardDescriptor>> templates;
    bool folderMissing = false;
    // The user was already told the folder is missing (the disc prompt and its message).
    bool missingReported = false;
    // The files that are not templates, each with the reason (skipped, never fatal).
    std::vector<std::string> skipped;
};

namespace WizardCatalogue {

inline constexpr size_t kMaxOfferedCategories = 10;
inline constexpr char kTemplateSuffix[] = ".3dw";  // compared without regard to case
inline constexpr char kShippedListName[] = "categories.txt";

// "TextWizards" or "SceneWizards"; null for the modes without templates.
const char* SectionFor(EWizardMode mode);

// Every category of the mode, in the order the settings hold them.
std::vector<CWizardCategory> ReadCategories(const CSettingsKey& machine, EWizardMode mode);

// The template files of the folder, sorted by name (the file system's own order differs
// from one file system to the next). Files that do not read are skipped.
CLoadedTemplates LoadTemplates(const std::string& folder);

// The folder of the user's own templates of a category: the category folder's name below
// the templates folder of the user's data (AppFolders::UserDataFolder).
std::string UserTemplatesFolder(const CWizardCategory& category);
// Adds the user's own templates of the category (when that folder exists) after the
// category's own, which stay read-only where they are installed.
void AddUserTemplates(const CWizardCategory& category, CLoadedTemplates& loaded);

// Enters the shipped categories below `templatesRoot` into each section that has none.
// Returns the number of categories written.
int RegisterShippedCategories(CSettingsKey& machine, const std::string& templatesRoot);

}  // namespace WizardCatalogue
