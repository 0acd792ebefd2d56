/*
 * Merges the per-area text arrays into one hash map and serves every lookup from it. Areas lists
 * the arrays; the map, Entries and DuplicateIds all walk that list, so they cover the same
 * entries. Load finds an id in the map and passes its text through the installed translator, if
 * there is one. Format, HintPart and TipPart call Load first and then work on a copy, so they see
 * the translated text. The map and the translator pointer are the only state that lasts between
 * calls.
 */
#include "resources/strings/StringTable.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <unordered_map>
#include <vector>

// Each area's table; see Strings<Area>.cpp.
extern const CStringEntry kStringsScene[];
// The array declarations carry no bound, so sizeof cannot measure them here; each count comes from
// the file that defines the array.
extern const size_t kStringsSceneCount;
extern const CStringEntry kStringsFrame[];
extern const size_t kStringsFrameCount;
extern const CStringEntry kStringsExport[];
extern const size_t kStringsExportCount;
extern const CStringEntry kStringsDocument[];
extern const size_t kStringsDocumentCount;
extern const CStringEntry kStringsView[];
extern const size_t kStringsViewCount;
extern const CStringEntry kStringsApp[];
extern const size_t kStringsAppCount;
extern const CStringEntry kStringsTools[];
extern const size_t kStringsToolsCount;
extern const CStringEntry kStringsLookPanels[];
extern const size_t kStringsLookPanelsCount;
extern const CStringEntry kStringsToolkit[];
extern const size_t kStringsToolkitCount;
extern const CStringEntry kStringsPanels[];
extern const size_t kStringsPanelsCount;
extern const CStringEntry kStringsWizards[];
extern const size_t kStringsWizardsCount;
extern const CStringEntry kStringsGallery[];
extern const size_t kStringsGalleryCount;
extern const CStringEntry kStringsTextPanels[];
extern const size_t kStringsTextPanelsCount;

namespace {

using Area = std::pair<const CStringEntry*, size_t>;

// An area left out of this list has no texts as far as Load is concerned. The order also matters:
// it is the order of Entries, and for a clashing id the earlier area wins.
std::vector<Area> Areas() {
    return {
        {kStringsScene, kStringsSceneCount},
        {kStringsFrame, kStringsFrameCount},
        {kStringsExport, kStringsExportCount},
        {kStringsDocument, kStringsDocumentCount},
        {kStringsView, kStringsViewCount},
        {kStringsApp, kStringsAppCount},
        {kStringsTools, kStringsToolsCount},
        {kStringsLookPanels, kStringsLookPanelsCount},
        {kStringsToolkit, kStringsToolkitCount},
        {kStringsPanels, kStringsPanelsCount},
        {kStringsWizards, kStringsWizardsCount},
        {kStringsGallery, kStringsGalleryCount},
        {kStringsTextPanels, kStringsTextPanelsCount},
    };
}

// Built on the first call and unchanged afterwards. It stores the arrays' own text pointers, not
// copies.
const std::unordered_map<int, const char*>& Table() {
    static const std::unordered_map<int, const char*> table = [] {
        std::unordered_map<int, const char*> t;
        for (const auto& [entries, count] : Areas())
            for (size_t i = 0; i < count; ++i)
                t.emplace(entries[i].id, entries[i].text);
        return t;
    }();
    return table;
}

std::atomic<StringTable::Translator> g_translator{nullptr};

// Gallery category folders, font family names and the wizard's scene keyword.
constexpr int kProgramNames[] = {1, 2, 3, 20, 21, 4000, 6104, 2976};

}  // namespace

namespace StringTable {

std::vector<CStringEntry> Entries() {
    std::vector<CStringEntry> entries;
    for (const auto& [area, count] : Areas())
        entries.insert(entries.end(), area, area + count);
    return entries;
}

bool IsTranslatable(int id) {
    return std::find(std::begin(kProgramNames), std::end(kProgramNames), id) == std::end(kProgramNames);
}

// Load keeps no translated texts, so a change applies from the next call; null brings back the
// table's own texts.
void SetTranslator(Translator translator) {
    g_translator = translator;
}

std::vector<int> DuplicateIds() {
    std::unordered_map<int, int> seen;
    std::vector<int> duplicates;
    for (const auto& [entries, count] : Areas())
        for (size_t i = 0; i < count; ++i)
            if (++seen[entries[i].id] == 2)
                duplicates.push_back(entries[i].id);
    std::sort(duplicates.begin(), duplicates.end());
    return duplicates;
}

const char* Load(int id) {
    auto it = Table().find(id);
    if (it == Table().end())
        return "";
    // The pointer is read once into a local, so the one tested is the one called even if
    // SetTranslator runs meanwhile.
    if (const Translator translate = g_translator.load(); translate && IsTranslatable(id))
        if (const char* translated = translate(id, it->second))
            return translated;
    return it->second;
}

std::string Format(int id, std::initializer_list<std::string> args) {
    const std::vector<std::string> a(args);
    const std::string text = Load(id);
    std::string out;
    size_t sequential = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            const char c = text[i + 1];
            // Only one digit is read, so "%10" is argument 1 followed by "0". A number beyond the
            // arguments yields nothing.
            if (c >= '1' && c <= '9') {
                const size_t n = size_t(c - '1');
                out += n < a.size() ? a[n] : std::string();
                ++i;
                continue;
            }
            // This counter moves only here; "%1" does not advance it. "%d%% Complete" with "40"
            // gives "40% Complete".
            if (c == 's' || c == 'd') {
                out += sequential < a.size() ? a[sequential] : std::string();
                ++sequential;
                ++i;
                continue;
            }
            if (c == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        // Any other "%", including one at the very end, is copied as it stands.
        out += text[i];
    }
    return out;
}

std::string HintPart(int id) {
    const std::string s = Load(id);
    return s.substr(0, s.find('\n'));
}

std::string TipPart(int id) {
    const std::string s = Load(id);
    const size_t nl = s.find('\n');
    // Without this test, npos + 1 would wrap to 0 and the whole text would come back as the
    // tooltip.
    return nl == std::string::npos ? std::string() : s.substr(nl + 1);
}

}  // namespace StringTable
