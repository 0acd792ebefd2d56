/*
 * Finds the templates a wizard can offer. RegisterShippedCategories fills empty settings sections
 * from the shipped list, ReadCategories turns a section into category records, and LoadTemplates
 * reads the descriptors in a category's folder. AddUserTemplates then appends the user's own to
 * the same result, so it has to run after LoadTemplates.
 */
#include "wizards/WizardCatalogue.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "base/AppFolders.h"
#include "base/CFilePath.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"
#include "wizards/CWizardDescriptor.h"

namespace WizardCatalogue {
namespace {

bool EndsWithNoCase(const std::string& s, const std::string& suffix) {
    // Without this test, a name shorter than the suffix would make the iterator below point before
    // the start of the string.
    if (s.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), s.end() - std::ptrdiff_t(suffix.size()), [](char a, char b) {
        // The casts keep bytes above 127 from reaching tolower as negative values, for which its
        // behavior is undefined.
        return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
    });
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Joined(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

}  // namespace

const char* SectionFor(EWizardMode mode) {
    switch (mode) {
    case EWizardMode::kTextEffect:
        return kSectionTextWizards;
    case EWizardMode::kInstantScene:
        return kSectionSceneWizards;
    default:
        return nullptr;
    }
}

// A mode without a section gives an empty list, the same result as a section with no categories.
std::vector<CWizardCategory> ReadCategories(const CSettingsKey& machine, EWizardMode mode) {
    std::vector<CWizardCategory> categories;
    const char* section = SectionFor(mode);
    if (!section)
        return categories;
    for (const std::string& name : machine.ListSubKeys(section)) {
        CWizardCategory category;
        category.name = name;
        const std::string key = std::string(section) + "\\" + name;
        machine.ReadString(key, kValueWizardDirectory, category.directory);
        machine.ReadString(key, kValueWizardHint, category.hint);
        std::string labelKey;
        // The label takes two lookups: the category holds a key, and kSectionCDLabels holds the
        // text under that key. Without a key the label stays empty.
        if (machine.ReadString(key, kValueWizardLabel, labelKey) && !labelKey.empty())
            machine.ReadString(kSectionCDLabels, labelKey, category.label);
        categories.push_back(std::move(category));
    }
    return categories;
}

CLoadedTemplates LoadTemplates(const std::string& folder) {
    CLoadedTemplates loaded;
    // An empty path and a folder that cannot be opened both set folderMissing. A folder that opens
    // but holds no templates leaves it false, with both lists empty.
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir) {
        loaded.folderMissing = true;
        return loaded;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && EndsWithNoCase(name, kTemplateSuffix))
            names.push_back(name);
    }
    ::closedir(dir);
    // The order is by byte value, so "Zoo.3dw" comes before "apple.3dw".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        auto descriptor = std::make_unique<CWizardDescriptor>();
        std::string why;
        if (descriptor->LoadFromFile(Joined(folder, name), &why))
            loaded.templates.push_back(std::move(descriptor));
        else
            loaded.skipped.push_back(why);
    }
    return loaded;
}

std::string UserTemplatesFolder(const CWizardCategory& category) {
    const std::string name = CFilePath(category.directory).GetFileName();
    // These names would make the joined path mean the templates folder itself or its parent
    // instead of a category's own folder.
    if (name.empty() || name == "." || name == "..")
        return {};
    return Joined(Joined(AppFolders::UserDataFolder(), AppFolders::kTemplatesFolder), name);
}

void AddUserTemplates(const CWizardCategory& category, CLoadedTemplates& loaded) {
    const std::string folder = UserTemplatesFolder(category);
    // The comparison with the category's directory keeps the same files from being listed twice.
    // Having no user folder is normal, so it leaves loaded untouched and does not set
    // folderMissing.
    if (folder.empty() || folder == category.directory || !IsFolder(folder))
        return;
    CLoadedTemplates user = LoadTemplates(folder);
    for (auto& descriptor : user.templates)
        loaded.templates.push_back(std::move(descriptor));
    for (std::string& why : user.skipped)
        loaded.skipped.push_back(std::move(why));
}

int RegisterShippedCategories(CSettingsKey& machine, const std::string& templatesRoot) {
    std::ifstream list(Joined(templatesRoot, kShippedListName));
    if (!list)
        return 0;
    // Both sections are tested before anything is written. Tested inside the loop, a section would
    // stop being empty after its first category, and the rest of its lines would be refused.
    const bool textEmpty = machine.ListSubKeys(kSectionTextWizards).empty();
    const bool sceneEmpty = machine.ListSubKeys(kSectionSceneWizards).empty();
    int written = 0;
    std::string line;
    while (std::getline(list, line)) {
        // A list with CRLF line ends leaves a carriage return here, which would otherwise become
        // part of the hint.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> f = Fields(line);
        // Skips comments, blank lines and short lines. A line ending right after its third tab
        // counts as short, since getline yields no field after a final tab.
        if (f.size() < 4 || f[0].empty() || f[0][0] == '#')
            continue;
        const bool text = f[0] == "text";
        if (!text && f[0] != "scene")
            continue;
        if (!(text ? textEmpty : sceneEmpty))
            continue;
        const std::string folder = Joined(templatesRoot, f[1]);
        // A listed category whose sub-folder is absent is neither entered nor counted.
        if (!IsFolder(folder))
            continue;
        // With the root "/opt/t", the fields "text", "cards", "Cards" and "Pick one" write the
        // directory "/opt/t/cards" and the hint "Pick one" under the sub-key "Cards". A later line
        // with the same kind and name writes to the same key and is counted again.
        const std::string key = std::string(text ? kSectionTextWizards : kSectionSceneWizards) + "\\" + f[2];
        machine.WriteString(key, kValueWizardDirectory, folder);
        machine.WriteString(key, kValueWizardHint, f[3]);
        ++written;
    }
    return written;
}

}  // namespace WizardCatalogue
