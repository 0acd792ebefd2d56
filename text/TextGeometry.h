#pragma once
// A text's whole geometry: laid out (TextLayout), each letter's outline turned into a
// solid along the side profile (BevelSolid), and the solids placed.
//
// Letters whose outlines overlap (joined scripts, tight kerning, italics that touch) are
// built as one solid, so their bevels meet instead of crossing; every other letter's solid
// is kept in a process-wide cache keyed by face, glyph, size and profile, so a title with
// repeated letters, a redraw after an edit elsewhere in the text, or the rows of a merge
// build each distinct letter once.

#include <string>
#include <vector>

#include "text/CFontReport.h"
#include "text/CTextMesh.h"
#include "text/TextGeometryTypes.h"

struct CTextGeometryRequest {
    std::vector<std::string> lines;  // UTF-8
    std::string fontName;            // "Arial", "Arial:Bold Italic"
    int justification = kAlignCentre;
    float fontSize = 8.0f;  // text units to the em
    std::vector<CProfilePoint> profile;
    int complexityPercent = 100;  // 0..100: how finely curves and bevels are cut
};

bool operator==(const CTextGeometryRequest& a, const CTextGeometryRequest& b);
inline bool operator!=(const CTextGeometryRequest& a, const CTextGeometryRequest& b) {
    return !(a == b);
}

struct CTextGeometry {
    CTextMesh mesh;
    std::vector<float> textureCoordinates;  // s, t of each vertex: its plane position per em
    std::vector<float> lineWidths;
    CFontReport report;
};

namespace TextGeometry {

CTextGeometry Build(const CTextGeometryRequest& request);

// How far a flattened curve may stray from the true one, and the largest inset between two
// bevel steps, in text units, for a complexity and a font size.
double ToleranceFor(int complexityPercent, float fontSize);
double StepInsetFor(int complexityPercent, float fontSize);

// Forgets every cached letter (benchmarks measure cold builds with it).
void ClearCache();

}  // namespace TextGeometry
