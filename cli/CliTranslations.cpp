#include "cli/CliTranslations.h"

#include <mutex>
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

// Where the catalogues are looked for; set by Install, before any text is looked up.
std::vector<std::string>& Folders() {
    static std::vector<std::string> folders;
    return folders;
}

// Read at the first text looked up, not at start: most runs (a thumbnail, the version) say
// nothing from the table. Loaded once and never changed afterwards, so the texts handed out
// stay valid.
const std::optional<CQmCatalogue>& Catalogue() {
    static std::once_flag once;
    static std::optional<CQmCatalogue> catalogue;
    std::call_once(once, [] { catalogue = CQmCatalogue::LoadForLocale(Folders(), "orvia"); });
    return catalogue;
}

const char* Find(const char* context, const char* text) {
    const std::optional<CQmCatalogue>& catalogue = Catalogue();
    const std::string* translated = catalogue ? catalogue->Find(context, text) : nullptr;
    return translated ? translated->c_str() : nullptr;
}

const char* Translate(int, const char* text) {
    return Find(kStringTableContext, text);
}

}  // namespace

namespace CliTranslations {

void Install(const std::string& executableFolder) {
    std::vector<std::string>& folders = Folders();
    folders.clear();
    const std::string installed = AppFolders::FindInstalledDataFolder(executableFolder, ORVIA_BUILD_DATA_DIR);
    if (!installed.empty())
        folders.push_back(installed + "/translations");
    if (*ORVIA_BUILD_TRANSLATIONS_DIR)
        folders.push_back(ORVIA_BUILD_TRANSLATIONS_DIR);
    StringTable::SetTranslator(&Translate);
}

const char* Tr(const char* source) {
    const char* translated = Find(kMessageContext, source);
    return translated ? translated : source;
}

std::string Tr(const char* source, const std::vector<std::string>& args) {
    return Substitute(Tr(source), args);
}

const char* TrHelp(const char* page) {
    const char* translated = Find(kHelpContext, page);
    return translated ? translated : page;
}

std::string Substitute(const std::string& text, const std::vector<std::string>& args) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next == '%') {
            result += '%';
            ++i;
        } else if (text[i] == '%' && next >= '1' && next <= '9' && size_t(next - '1') < args.size()) {
            result += args[size_t(next - '1')];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace CliTranslations
