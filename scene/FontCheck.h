#pragma once
// Which face a text really gets, and which of its characters that face can draw. The scene
// graph's text node asks fontconfig for the font name's family and style and takes the
// best match without a word, so a face that is not installed silently becomes another one
// and characters the face lacks silently come out as nothing. This asks fontconfig the
// same question, so the program can say so.
//
// A face counts as replaced when fontconfig's match is neither the family asked for nor one
// of the families fontconfig's own configuration binds to it (the metric-compatible faces:
// "Arial" is drawn by "Liberation Sans" without a warning).

#include <string>


struct CFontCheck {
    std::string fontName;    // as the text holds it ("Arial:Bold")
    std::string family;      // the family asked for ("Arial")
    std::string usedFamily;  // the family drawn with; empty when fontconfig knows none
    bool replaced = false;
    std::string missing;     // the characters (UTF-8, each once) the face has no glyph for
    bool nothingDrawn = false;  // the text has characters to draw and the face has none of them

    bool IsFine() const { return !replaced && missing.empty(); }
};

namespace FontCheck {

// `text` is UTF-8; line breaks and blanks need no glyph.
CFontCheck Check(const std::string& fontName, const std::string& text);

}  // namespace FontCheck
