#pragma once
// The process's faces, and fontconfig's choices between them. A font name gets the face
// fontconfig matches for its family and style; a character that face lacks is drawn by the
// first face of fontconfig's sorted list for the same request that has it. Both choices
// are made once and kept, so the layout and the font check (what is drawn and what the
// program says about it) always agree.
//
// Faces are made on first use and never destroyed while the process runs, so a face
// pointer handed out stays valid. Every member is safe to call from several threads: one
// lock guards fontconfig and the caches.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class CFontFace;

// What a font name resolves to; made once for each family and style and kept.
struct CResolvedFont {
    std::string family;      // the family asked for ("Arial")
    std::string usedFamily;  // fontconfig's match; empty when fontconfig knows no font
    // The match is neither the family asked for nor one of the families fontconfig's
    // configuration binds to it strongly (its metric-compatible stand-ins).
    bool replaced = false;
    const CFontFace* primary = nullptr;  // the match's face; nullptr when it cannot be opened
    size_t id = 0;                       // the library's number for this family and style
};

class CFontLibrary {
public:
    static constexpr size_t kMaxFamilyLength = 255;  // bytes of the family a font name gives

    static CFontLibrary& Instance();

    // The family a font name gives: everything before its first colon, at most
    // kMaxFamilyLength bytes ("Times New Roman:Bold Italic" -> "Times New Roman").
    static std::string FamilyOf(const std::string& fontName);

    // The face fontconfig gives the font name's family, in bold when the style after the
    // colon says "Bold" and italic when it says "Italic". The reference stays valid.
    const CResolvedFont& Resolve(const std::string& fontName);

    // The face that draws `c` in this font: its primary face when that has the character,
    // otherwise the first face of fontconfig's sorted list for the same request that has
    // it and can be opened; nullptr when no installed face has it.
    const CFontFace* FaceFor(const CResolvedFont& font, uint32_t c);

    // Whether a face this library made has a glyph for `c`.
    bool Has(const CFontFace& face, uint32_t c);

private:
    class CState;  // fontconfig's answers and the faces made for them

    CFontLibrary();
    ~CFontLibrary();
    CFontLibrary(const CFontLibrary&) = delete;
    CFontLibrary& operator=(const CFontLibrary&) = delete;

    std::mutex m_lock;
    std::unique_ptr<CState> m_state;
};
