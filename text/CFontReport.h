#pragma once
// What a text's faces can draw of it: the face asked for, the face fontconfig gives for
// it, the faces that drew the characters it lacks, and the characters no face has.

#include <string>
#include <vector>

struct CFontReport {
    std::string fontName;                       // as the text holds it ("Arial:Bold")
    std::string family;                         // the family asked for ("Arial")
    std::string usedFamily;                     // the family drawn with; empty when fontconfig knows none
    bool replaced = false;                      // usedFamily is neither the family nor its metric-compatible stand-in
    std::vector<std::string> fallbackFamilies;  // each once, in the order first used
    std::string fallbackCharacters;             // UTF-8, each once: drawn by a fallback face
    std::string missing;                        // UTF-8, each once: no installed face has them; left out
    bool nothingDrawn = false;                  // the text has characters to draw and no face has any of them

    bool IsFine() const { return !replaced && missing.empty() && fallbackFamilies.empty(); }
};
