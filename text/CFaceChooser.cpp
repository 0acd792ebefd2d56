/*
 * Picks faces for a line in two passes and keeps a running record of the outcome. Choose sends
 * characters that are neither blank nor ignorable through FaceOf, which files them under Drawn or
 * Missing. What those two collect persists between calls, so Report covers the lines chosen before
 * it.
 */
#include "text/CFaceChooser.h"

#include <algorithm>

#include "text/CFontFace.h"
#include "text/CFontLibrary.h"
#include "text/TextCharacters.h"

CFaceChooser::CFaceChooser(const std::string& fontName)
    : m_library(CFontLibrary::Instance()), m_fontName(fontName), m_font(m_library.Resolve(fontName)) {}

std::vector<const CFontFace*> CFaceChooser::Choose(const std::vector<uint32_t>& line) {
    std::vector<const CFontFace*> faces(line.size(), nullptr);
    const CFontFace* base = nullptr;  // the face of the character a mark would sit on
    for (size_t i = 0; i < line.size(); ++i) {
        const uint32_t c = line[i];
        if (TextCharacters::IsDefaultIgnorable(c)) {
            faces[i] = base;
        } else if (TextCharacters::IsBlank(c)) {
            faces[i] = base = m_font.primary;
        } else {
            // A character without a face resets base to null, so a mark after it goes through the
            // library's choice.
            faces[i] = base = FaceOf(c, base);
        }
    }
    // Default-ignorables with nothing drawn before them go with what follows them.
    const CFontFace* next = m_font.primary;
    // Runs backwards so an ignorable can take the face to its right: a joiner before "A" gets A's
    // face. Characters left out don't change next, and with nothing drawn after it the primary
    // face remains.
    for (size_t i = line.size(); i-- > 0;) {
        if (!TextCharacters::IsDefaultIgnorable(line[i]))
            next = faces[i] ? faces[i] : next;
        else if (!faces[i])
            faces[i] = next;
    }
    return faces;
}

const CFontFace* CFaceChooser::FaceOf(uint32_t c, const CFontFace* base) {
    // U+FFFD stands for bytes that were no text: no face is asked to draw it.
    const CFontFace* face = nullptr;
    if (c != TextCharacters::kReplacement) {
        const bool staysOnBase = base && TextCharacters::IsMark(c) && m_library.Has(*base, c);
        face = staysOnBase ? base : m_library.FaceFor(m_font, c);
    }
    if (face)
        Drawn(c, *face);
    else
        Missing(c);
    return face;
}

void CFaceChooser::Drawn(uint32_t c, const CFontFace& face) {
    m_anyToDraw = m_anyDrawn = true;
    // The flags are set before this return, so text drawn wholly by the primary face still counts
    // as drawn.
    if (&face == m_font.primary || !m_fallbackSeen.insert(c).second)
        return;
    m_fallbackCharacters += TextCharacters::Encode(c);
    if (std::find(m_fallbackFamilies.begin(), m_fallbackFamilies.end(), face.Family()) == m_fallbackFamilies.end())
        m_fallbackFamilies.push_back(face.Family());
}

void CFaceChooser::Missing(uint32_t c) {
    m_anyToDraw = true;
    if (m_missingSeen.insert(c).second)
        m_missing += TextCharacters::Encode(c);
}

CFontReport CFaceChooser::Report() const {
    CFontReport report;
    report.fontName = m_fontName;
    report.family = m_font.family;
    report.usedFamily = m_font.usedFamily;
    report.replaced = m_font.replaced;
    report.fallbackFamilies = m_fallbackFamilies;
    report.fallbackCharacters = m_fallbackCharacters;
    report.missing = m_missing;
    // Blanks and ignorables touch neither flag, so a text of spaces gives false.
    report.nothingDrawn = m_anyToDraw && !m_anyDrawn;
    return report;
}
