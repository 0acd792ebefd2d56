#pragma once
// Which face draws each character of a text, and what that came to: the layout draws
// with these choices and the font check reports them, so what the program says about a
// text is what it draws.
//
// A character goes to the font's primary face when that has it, else to the fallback face
// fontconfig picks for it (CFontLibrary); a character no face has is left out. Blanks need
// no glyph and take the primary face's advance. A combining mark stays with its base's face
// when that face has it, and default-ignorable characters (joiners, variation selectors,
// bidirectional controls) go with the character before them, so they never split a run.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "text/CFontReport.h"

class CFontFace;
class CFontLibrary;
struct CResolvedFont;

class CFaceChooser {
public:
    explicit CFaceChooser(const std::string& fontName);

    const CResolvedFont& Font() const { return m_font; }

    // The face of each character of one line (decoded, control characters dropped);
    // nullptr leaves the character out.
    std::vector<const CFontFace*> Choose(const std::vector<uint32_t>& line);

    // The faces used and the characters left out over every line chosen so far.
    CFontReport Report() const;

private:
    const CFontFace* FaceOf(uint32_t c, const CFontFace* base);
    void Drawn(uint32_t c, const CFontFace& face);
    void Missing(uint32_t c);

    CFontLibrary& m_library;
    std::string m_fontName;
    const CResolvedFont& m_font;
    std::unordered_set<uint32_t> m_missingSeen;
    std::unordered_set<uint32_t> m_fallbackSeen;
    std::string m_missing;
    std::string m_fallbackCharacters;
    std::vector<std::string> m_fallbackFamilies;
    bool m_anyToDraw = false;
    bool m_anyDrawn = false;
};
