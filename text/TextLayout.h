#pragma once
// Lines of text laid out as glyphs: shaping, then positioning, then outlines.
//
// Each line is split into runs of one bidirectional level, one script and one face; a run
// is shaped by HarfBuzz in its own direction, and the runs are put in visual order
// (the line's base direction comes from its first strong character, as a reader expects).
// Characters the chosen face lacks come from a fallback face that fontconfig picks for
// them; characters no installed face has are left out and reported.
//
// Units are the text's own: one em is `fontSize` units, the first line's baseline is at
// y = 0 and each further line lies fontSize lower; a line starts at x = 0 (left), ends
// at x = 0 (right) or is centred on x = 0, measured by the sum of its advances.

#include <string>
#include <vector>

#include "text/CFontReport.h"
#include "text/TextGeometryTypes.h"

class CFontFace;

struct CPlacedGlyph {
    const CFontFace* face = nullptr;  // owned by the font library, lives as long as the process
    unsigned glyph = 0;               // the face's glyph index
    float x = 0;                      // the glyph's origin, in text units
    float y = 0;
    int line = 0;
};

struct CTextLayout {
    std::vector<CPlacedGlyph> glyphs;  // in visual order within each line
    std::vector<float> lineWidths;     // the advance sum of each line
    CFontReport report;                // which faces drew what, and what none could draw
};

namespace TextLayout {

// `lines` are UTF-8 (invalid bytes count as U+FFFD, which is then reported missing);
// control characters are dropped. `fontName` is "Family" or "Family:Bold", ":Italic",
// ":Bold Italic".
CTextLayout LayOut(const std::vector<std::string>& lines, const std::string& fontName, int justification,
                   float fontSize);

}  // namespace TextLayout
