#include "cli/CliTranslations.h"

#include <optional>
#include <vector>

#include "base/AppFolders.h"
#include "base/CQmCatalogue.h"
#include "resources/strings/StringTable.h"

#ifndef ORVIA_BUILD_DATA_DIR
#define ORVIA_BUILD_DATA_DIR ""
#endif
#ifndef ORVIA_BUILD_TRANSLATIONS_DIR
#define ORVIA_BUILD_TRANSLATIONS_DIR ""
#endif

namespace {

// The string table's context in the catalogues (the window program's too).
constexpr char kStringTableContext[] = "StringTable";

// Loaded once and never changed afterwards, so the texts handed out stay valid.
std::optional<CQmCatalogue>& Catalogue() {
    static std::optional<CQmCatalogue> catalogue;
    return catalogue;
}

const char* Translate(int, const char* text) {
    const std::string* translated = Catalogue()->Find(kStringTableContext, text);
    return translated ? translated->c_str() : nullptr;
}

}  // namespace

namespace CliTranslations {

bool Install(const std::string& executableFolder) {
    std::vector<std::string> folders;
    const std::string installed =
        AppFolders::FindInstalledDataFolder(executableFolder, ORVIA_BUILD_DATA_DIR);
    if (!installed.empty())
        folders.push_back(installed + "/translations");
    if (*ORVIA_BUILD_TRANSLATIONS_DIR)
        folders.push_back(ORVIA_BUILD_TRANSLATIONS_DIR);
    Catalogue() = CQmCatalogue::LoadForLocale(folders, "orvia");
    StringTable::SetTranslator(Catalogue() ? &Translate : nullptr);
    return Catalogue().has_value();
}

}  // namespace CliTranslations
