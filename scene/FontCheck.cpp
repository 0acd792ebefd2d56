/*
 * Rebuilds the fontconfig query for a font name, lets fontconfig pick its best match, and compares
 * the result with the request and with the text. The asked pattern is used twice: it drives the
 * match, and its substituted family list then decides whether the matched family counts as a
 * replacement. The matched face's character set is then tested against each decoded character.
 * Each fontconfig step that fails ends the check early, with the fields filled so far.
 */
#include "scene/FontCheck.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string_view>
#include <vector>

#include "scene/C3DText.h"

namespace {

struct CPatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using CPattern = std::unique_ptr<FcPattern, CPatternFree>;

// The style part of a font name as the text node takes it: "Bold", "Italic", "Bold Italic".
void AddStyle(FcPattern* pattern, const std::string& fontName) {
    const size_t colon = fontName.find(':');
    // Without a colon the pattern gets no weight or slant here, so FcDefaultSubstitute fills them
    // in later.
    if (colon == std::string::npos)
        return;
    const std::string style = fontName.substr(colon + 1);
    if (style.find("Bold") != std::string::npos)
        FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    if (style.find("Italic") != std::string::npos)
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ITALIC);
}

bool SameFamily(const std::string& a, const char* b) {
    return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(a.c_str()), reinterpret_cast<const FcChar8*>(b)) == 0;
}

// Whether `family` is the one asked for or bound to it strongly by the configuration (its
// metric-compatible stand-ins); the weakly bound ones are the generic fall-backs.
bool IsAskedOrStandIn(FcPattern* asked, const std::string& family) {
    FcValue value;
    FcValueBinding binding;
    // Relies on FcConfigSubstitute having run on the pattern, since that adds the bound families
    // and their bindings. The first entry counts whatever its binding, later ones only if not
    // weak.
    for (int i = 0; FcPatternGetWithBinding(asked, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
        if (value.type != FcTypeString)
            continue;
        if (i == 0 || binding != FcValueBindingWeak)
            if (SameFamily(family, reinterpret_cast<const char*>(value.u.s)))
                return true;
    }
    return false;
}

// Decodes UTF-8; a byte that starts no valid sequence counts as one character U+FFFD.
std::vector<std::pair<FcChar32, std::string_view>> Characters(std::string_view text) {
    // The views point into the caller's text, which must outlive the result. A bad byte advances
    // by one, so the loop always ends: 41 FF C3 A9 gives A, U+FFFD (one byte) and é (two bytes).
    std::vector<std::pair<FcChar32, std::string_view>> out;
    for (size_t i = 0; i < text.size();) {
        FcChar32 c = 0;
        const int n = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data() + i), &c, int(text.size() - i));
        const size_t length = n > 0 ? size_t(n) : 1;
        out.emplace_back(n > 0 ? c : 0xFFFD, text.substr(i, length));
        i += length;
    }
    return out;
}

bool NeedsNoGlyph(FcChar32 c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0; }

}  // namespace

namespace FontCheck {

CFontCheck Check(const std::string& fontName, const std::string& text) {
    CFontCheck check;
    check.fontName = fontName;
    check.family = FaceOfFontName(fontName);
    if (!FcInit())
        return check;
    CPattern asked(FcPatternCreate());
    if (!asked)
        return check;
    FcPatternAddString(asked.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(check.family.c_str()));
    AddStyle(asked.get(), fontName);
    // Configuration rules must be applied before the defaults, and both before FcFontMatch.
    FcConfigSubstitute(nullptr, asked.get(), FcMatchPattern);
    FcDefaultSubstitute(asked.get());
    FcResult result = FcResultNoMatch;
    CPattern match(FcFontMatch(nullptr, asked.get(), &result));
    FcChar8* family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return check;
    // The family string belongs to the match pattern, so it is copied; the character set below is
    // likewise borrowed and needs the match alive.
    check.usedFamily = reinterpret_cast<const char*>(family);
    check.replaced = !IsAskedOrStandIn(asked.get(), check.usedFamily);

    FcCharSet* glyphs = nullptr;
    if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &glyphs) != FcResultMatch)
        return check;
    bool anyDrawn = false;
    bool anyToDraw = false;
    std::vector<FcChar32> reported;
    for (const auto& [c, bytes] : Characters(text)) {
        if (NeedsNoGlyph(c))
            continue;
        anyToDraw = true;
        // U+FFFD counts as missing even if the face has a glyph for it, because it also stands for
        // undecodable bytes.
        if (c != 0xFFFD && FcCharSetHasChar(glyphs, c)) {
            anyDrawn = true;
            continue;
        }
        bool seen = false;
        for (FcChar32 r : reported)
            seen = seen || r == c;
        if (!seen) {
            reported.push_back(c);
            check.missing += bytes;
        }
    }
    // Text made only of blanks leaves this false.
    check.nothingDrawn = anyToDraw && !anyDrawn;
    return check;
}

}  // namespace FontCheck
