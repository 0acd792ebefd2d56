/*
 * Turns font names into faces through fontconfig and picks, for each character, the face that
 * draws it. The public members take the one mutex and hand the work to the state object, which
 * takes no lock itself. A name first becomes a numbered font entry holding its request and its
 * matched face; a character is then looked for in that face and, failing that, in a sorted
 * candidate list made on first need. Opened faces are shared between font entries, and each
 * answer, including a failed one, is remembered.
 */
#include "text/CFontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/CFontFace.h"

namespace {

constexpr char kStyleSeparator = ':';
constexpr const char* kBoldWord = "Bold";
constexpr const char* kItalicWord = "Italic";

struct CStyle {
    bool bold = false;
    bool italic = false;
};

// The style after a font name's colon as the text object writes it: "Bold", "Italic",
// "Bold Italic".
CStyle StyleOf(const std::string& fontName) {
    // The first colon splits the name, and the words are then found anywhere after it with case
    // respected: "Arial:Bold Italic" sets both flags, "Arial:bold" neither.
    const size_t colon = fontName.find(kStyleSeparator);
    if (colon == std::string::npos)
        return {};
    const std::string_view style = std::string_view(fontName).substr(colon + 1);
    return {style.find(kBoldWord) != std::string_view::npos, style.find(kItalicWord) != std::string_view::npos};
}

bool SameFamily(const std::string& a, const FcChar8* b) {
    return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(a.c_str()), b) == 0;
}

// Whether `family` is the one asked for or bound to it strongly by the configuration (its
// metric-compatible stand-ins); the weakly bound ones are the generic fall-backs.
bool IsAskedOrStandIn(FcPattern* asked, const std::string& family) {
    FcValue value;
    FcValueBinding binding;
    for (int i = 0; FcPatternGetWithBinding(asked, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
        if (value.type != FcTypeString)
            continue;
        // Entry 0 counts whatever its binding; a later one counts only when it is not weakly
        // bound. Reading the binding is why the plain string getter is not enough here.
        if ((i == 0 || binding != FcValueBindingWeak) && SameFamily(family, value.u.s))
            return true;
    }
    return false;
}

std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value)
        return {};
    // The string belongs to the pattern, so it is copied here and outlives a later
    // FcPatternDestroy.
    return reinterpret_cast<const char*>(value);
}

// The result is borrowed from the pattern; a caller that outlives the pattern must take its own
// reference, as Open does.
FcCharSet* CharSetOf(FcPattern* pattern) {
    FcCharSet* charset = nullptr;
    return FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) == FcResultMatch ? charset : nullptr;
}

// The request fontconfig answers for a family and style, with its configuration applied.
FcPattern* MakeRequest(const std::string& family, CStyle style) {
    // The caller owns the returned pattern. Weight and slant are added only for the styles asked
    // for, otherwise they are left to the substitutions below.
    FcPattern* asked = FcPatternCreate();
    if (!asked)
        return nullptr;
    FcPatternAddString(asked, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (style.bold)
        FcPatternAddInteger(asked, FC_WEIGHT, FC_WEIGHT_BOLD);
    if (style.italic)
        FcPatternAddInteger(asked, FC_SLANT, FC_SLANT_ITALIC);
    // The configuration's rules run before the defaults, so that they see only what was asked for
    // and the defaults fill what is still unset. Matching and sorting both expect a pattern that
    // has been through the two steps.
    FcConfigSubstitute(nullptr, asked, FcMatchPattern);
    FcDefaultSubstitute(asked);
    return asked;
}

}  // namespace

// Everything fontconfig answered and every face opened for it. Nothing in here is ever
// freed: the faces and the fontconfig objects they came from live as long as the process.
class CFontLibrary::CState {
public:
    struct CFace {
        std::unique_ptr<CFontFace> face;
        FcCharSet* charset = nullptr;  // a reference of our own
    };
    struct CCandidate {
        FcPattern* font = nullptr;  // belongs to the sorted set
        FcCharSet* charset = nullptr;
        const CFace* opened = nullptr;
        // Tells a candidate not opened yet from one whose opening gave nothing, since `opened` is
        // nullptr in both cases.
        bool tried = false;
    };
    struct CFont {
        CResolvedFont resolved;
        FcPattern* asked = nullptr;
        // Borrowed from the CFace of the match, whose own reference keeps it alive.
        FcCharSet* primaryCharset = nullptr;
        FcFontSet* sorted = nullptr;
        bool sortedYet = false;
        std::vector<CCandidate> candidates;
        // The face chosen for each character already asked about; a nullptr value means that none
        // was found, which is an answer too.
        std::unordered_map<uint32_t, const CFontFace*> decisions;
    };

    bool fontconfigReady = false;
    std::map<std::string, size_t> ids;  // by style and family
    // Indexed by CResolvedFont::id, so entries are only ever appended. Each sits behind a pointer,
    // which keeps references to it valid when the vector grows.
    std::vector<std::unique_ptr<CFont>> fonts;

    CFont& FontFor(const std::string& fontName);
    const CFontFace* FaceFor(CFont& font, uint32_t c);
    bool Has(const CFontFace& face, uint32_t c) const;

private:
    std::unique_ptr<CFont> MakeFont(const std::string& fontName, size_t id);
    const CFace* Open(FcPattern* font);
    void Sort(CFont& font);
    const CFontFace* SearchSorted(CFont& font, uint32_t c);

    std::map<std::pair<std::string, int>, std::unique_ptr<CFace>> m_faces;  // by file and index
    std::unordered_map<const CFontFace*, const CFace*> m_byFace;
    // Counts up with each face made, so no two share a number, and 0 is never given out.
    uint64_t m_nextFaceId = 1;
};

CFontLibrary::CState::CFont& CFontLibrary::CState::FontFor(const std::string& fontName) {
    const CStyle style = StyleOf(fontName);
    // One digit for the style, then the family: "Arial" gives "0Arial", "Arial:Bold" "1Arial" and
    // "Arial:Bold Italic" "3Arial". As the digit is a single character, a family that itself
    // starts with a digit cannot be confused with another key.
    const std::string key =
        std::string(1, char('0' + (style.bold ? 1 : 0) + (style.italic ? 2 : 0))) + FamilyOf(fontName);
    const auto known = ids.find(key);
    if (known != ids.end())
        return *fonts[known->second];
    const size_t id = fonts.size();
    fonts.push_back(MakeFont(fontName, id));
    ids.emplace(key, id);
    return *fonts.back();
}

std::unique_ptr<CFontLibrary::CState::CFont> CFontLibrary::CState::MakeFont(const std::string& fontName, size_t id) {
    auto font = std::make_unique<CFont>();
    font->resolved.family = FamilyOf(fontName);
    font->resolved.id = id;
    // Each early return still yields an entry with its family and id, so the caller can cache it
    // and later lookups find no primary face. Without fontconfig `asked` stays nullptr, which also
    // keeps Sort from calling it.
    if (!fontconfigReady)
        return font;
    font->asked = MakeRequest(font->resolved.family, StyleOf(fontName));
    if (!font->asked)
        return font;
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, font->asked, &result);
    if (!match)
        return font;
    font->resolved.usedFamily = StringOf(match, FC_FAMILY);
    if (!font->resolved.usedFamily.empty()) {
        font->resolved.replaced = !IsAskedOrStandIn(font->asked, font->resolved.usedFamily);
        if (const CFace* face = Open(match)) {
            font->primaryCharset = face->charset;
            // An unusable face leaves `primary` empty while usedFamily still names the match;
            // FaceFor then goes straight to the sorted list.
            if (face->face->IsUsable())
                font->resolved.primary = face->face.get();
        }
    }
    // The match can go now: its strings were copied and Open took a reference to its character
    // set. `asked` is kept, because Sort needs the same request later.
    FcPatternDestroy(match);
    return font;
}

const CFontLibrary::CState::CFace* CFontLibrary::CState::Open(FcPattern* font) {
    const std::string file = StringOf(font, FC_FILE);
    if (file.empty())
        return nullptr;
    int index = 0;  // stays 0 when the pattern gives none
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // File and index together name a face, since one file can hold several. Font entries that lead
    // to the same pair share one CFace, and the slot is empty only the first time.
    auto& slot = m_faces[{file, index}];
    if (!slot) {
        slot = std::make_unique<CFace>();
        slot->face = std::make_unique<CFontFace>(file, index, StringOf(font, FC_FAMILY), m_nextFaceId++);
        // The extra reference lets the set outlive `font`, which MakeFont destroys after this
        // call. A pattern without a character set leaves nullptr, and Has then answers false for
        // that face.
        if (FcCharSet* charset = CharSetOf(font))
            slot->charset = FcCharSetCopy(charset);
        m_byFace.emplace(slot->face.get(), slot.get());
    }
    return slot.get();
}

void CFontLibrary::CState::Sort(CFont& font) {
    // Set before anything can fail, so a request that cannot be sorted is not sorted again for
    // every further character.
    font.sortedYet = true;
    if (!font.asked)
        return;
    FcResult result = FcResultNoMatch;
    // Trimmed: a face that adds no character to those before it could never be chosen.
    font.sorted = FcFontSort(nullptr, font.asked, FcTrue, nullptr, &result);
    if (!font.sorted)
        return;
    // Candidates keep fontconfig's order, best match first. Their patterns and character sets are
    // borrowed from `sorted`, which therefore has to stay alive with them.
    for (int i = 0; i < font.sorted->nfont; ++i)
        font.candidates.push_back({font.sorted->fonts[i], CharSetOf(font.sorted->fonts[i])});
}

const CFontFace* CFontLibrary::CState::SearchSorted(CFont& font, uint32_t c) {
    if (!font.sortedYet)
        Sort(font);
    for (CCandidate& candidate : font.candidates) {
        // Coverage is read from the pattern, so a font file is opened only when it claims the
        // character.
        if (!candidate.charset || !FcCharSetHasChar(candidate.charset, c))
            continue;
        if (!candidate.tried) {
            candidate.tried = true;
            candidate.opened = Open(candidate.font);
        }
        // A face that did not open or is unusable is passed over, and the search goes on to the
        // next candidate that has the character.
        if (candidate.opened && candidate.opened->face->IsUsable())
            return candidate.opened->face.get();
    }
    return nullptr;
}

const CFontFace* CFontLibrary::CState::FaceFor(CFont& font, uint32_t c) {
    const auto known = font.decisions.find(c);
    if (known != font.decisions.end())
        return known->second;
    const CFontFace* chosen = nullptr;
    if (font.resolved.primary && font.primaryCharset && FcCharSetHasChar(font.primaryCharset, c))
        chosen = font.resolved.primary;
    else
        chosen = SearchSorted(font, c);
    font.decisions.emplace(c, chosen);
    return chosen;
}

bool CFontLibrary::CState::Has(const CFontFace& face, uint32_t c) const {
    const auto entry = m_byFace.find(&face);
    return entry != m_byFace.end() && entry->second->charset && FcCharSetHasChar(entry->second->charset, c);
}

CFontLibrary::CFontLibrary() : m_state(std::make_unique<CState>()) {
    // When this fails the library still works: every name resolves to an entry without a face, and
    // every character to nullptr.
    m_state->fontconfigReady = FcInit() == FcTrue;
}

CFontLibrary::~CFontLibrary() = default;

CFontLibrary& CFontLibrary::Instance() {
    // Never destroyed: glyphs laid out hold pointers to its faces, and a thread may still
    // be drawing while the process ends.
    static CFontLibrary* const library = new CFontLibrary();
    return *library;
}

std::string CFontLibrary::FamilyOf(const std::string& fontName) {
    // Without a colon find gives npos, so the length limit decides; substr stops at the end of a
    // shorter name.
    return fontName.substr(0, std::min(fontName.find(kStyleSeparator), kMaxFamilyLength));
}

const CResolvedFont& CFontLibrary::Resolve(const std::string& fontName) {
    const std::lock_guard<std::mutex> hold(m_lock);
    // The reference is used after the lock is released, which holds because a resolved entry is
    // not changed once MakeFont has filled it.
    return m_state->FontFor(fontName).resolved;
}

const CFontFace* CFontLibrary::FaceFor(const CResolvedFont& font, uint32_t c) {
    const std::lock_guard<std::mutex> hold(m_lock);
    if (font.id >= m_state->fonts.size())
        return nullptr;
    return m_state->FaceFor(*m_state->fonts[font.id], c);
}

bool CFontLibrary::Has(const CFontFace& face, uint32_t c) {
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_state->Has(face, c);
}
