// Glyph outlines: the flattened polygon stays within the tolerance of the true curve (a far
// finer flattening stands in for it), its points lie on the curve, its extent is FreeType's
// exact one, and its contours are closed without a repeated point. Cases cover quadratic
// (TrueType), cubic (CFF) and Type 1 faces.
#include "text/CFontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BBOX_H
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "text/CFontLibrary.h"
#include "text/TextLayout.h"

namespace {

constexpr float kSize = 10.0f;
constexpr double kFiner = 64.0;  // how much finer the stand-in for the true curve is

// Projects p on the line through a and b and clamps to the segment's ends. For p (5, 4), a (0, 0)
// and b (2, 0), along is 10 / 4 = 2.5, t becomes 1 and the distance is hypot(3, 4) = 5. A segment
// of no length counts as the point a.
double DistanceToSegment(const CPoint2& p, const CPoint2& a, const CPoint2& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double along = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    const double t = std::clamp(along, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The modulo adds the edge from the last point back to the first, which the contours leave
// implicit. Without contours the result is infinity, which fails every upper bound.
double DistanceToOutline(const CPoint2& p, const CContours& contours) {
    double best = std::numeric_limits<double>::infinity();
    for (const CContour& c : contours)
        for (size_t i = 0; i < c.size(); ++i)
            best = std::min(best, DistanceToSegment(p, c[i], c[(i + 1) % c.size()]));
    return best;
}

// Shoelace sum: positive for a counterclockwise contour with y pointing up, negative for a
// clockwise one.
double SignedArea(const CContour& c) {
    double twice = 0;
    for (size_t i = 0; i < c.size(); ++i)
        twice += c[i].x * c[(i + 1) % c.size()].y - c[(i + 1) % c.size()].x * c[i].y;
    return twice / 2;
}

size_t PointCount(const CContours& contours) {
    size_t n = 0;
    for (const CContour& c : contours)
        n += c.size();
    return n;
}

// FreeType's own answer for the glyph: its exact extent and its number of contours.
struct CTrueOutline {
    // In font units, since the glyph is loaded unscaled.
    FT_BBox box{};
    int contours = 0;
    int unitsPerEm = 0;
};

// Opens the face's own file a second time, independently of CFontFace's outline. On a failure
// unitsPerEm stays 0, which the test asserts against before dividing by it.
CTrueOutline TrueOutline(const CFontFace& face, unsigned glyph) {
    CTrueOutline out;
    FT_Library library = nullptr;
    FT_Face ftFace = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return out;
    if (FT_New_Face(library, face.File().c_str(), face.Index(), &ftFace) == 0 &&
        FT_Load_Glyph(ftFace, glyph, FT_LOAD_NO_SCALE) == 0) {
        FT_Outline_Get_BBox(&ftFace->glyph->outline, &out.box);
        out.contours = ftFace->glyph->outline.n_contours;
        out.unitsPerEm = ftFace->units_per_EM;
    }
    // This also releases the face opened from the library.
    FT_Done_FreeType(library);
    return out;
}

struct COutlineCase {
    const char* name;
    const char* font;
    const char* text;  // one character
};

// GoogleTest finds this by its name and prints the case with it instead of its raw bytes.
void PrintTo(const COutlineCase& c, std::ostream* os) {
    *os << c.name;
}

class OutlineTest : public testing::TestWithParam<COutlineCase> {};

// Measures in both directions: the coarse points against the fine polygon, then the fine points
// against the coarse one.
TEST_P(OutlineTest, StaysWithinToleranceOfTheCurve) {
    const COutlineCase& c = GetParam();
    const CTextLayout layout = TextLayout::LayOut({c.text}, c.font, kAlignLeft, kSize);
    if (layout.glyphs.size() != 1 || layout.report.usedFamily != layout.glyphs[0].face->Family())
        GTEST_SKIP() << c.font << " is not installed";
    const CFontFace& face = *layout.glyphs[0].face;
    const unsigned glyph = layout.glyphs[0].glyph;
    const CTrueOutline truth = TrueOutline(face, glyph);
    ASSERT_GT(truth.unitsPerEm, 0);
    for (double tolerance : {0.05, 0.005}) {
        SCOPED_TRACE(tolerance);
        const CContours coarse = face.Outline(glyph, kSize, tolerance);
        // At tolerance 0.05 this flattens to about 0.0008.
        const CContours fine = face.Outline(glyph, kSize, tolerance / kFiner);
        // Flattening must neither drop a contour nor split one.
        ASSERT_EQ(coarse.size(), size_t(truth.contours));
        ASSERT_EQ(fine.size(), coarse.size());
        EXPECT_LT(PointCount(coarse), PointCount(fine));
        for (const CContour& contour : coarse) {
            ASSERT_GE(contour.size(), 3u);
            for (size_t i = 0; i < contour.size(); ++i) {
                const CPoint2& a = contour[i];
                // Wrapping round also compares the last point with the first, so a contour that
                // repeats its start to close itself fails.
                const CPoint2& b = contour[(i + 1) % contour.size()];
                EXPECT_FALSE(a.x == b.x && a.y == b.y) << "point " << i << " repeated";
                EXPECT_LE(DistanceToOutline(a, fine), tolerance / kFiner + 1e-9);  // on the curve
            }
        }
        // Points on the curve say nothing about the chords between them; the largest deviation
        // shows only when the fine points are measured against the coarse edges.
        double worst = 0;
        for (const CContour& contour : fine)
            for (const CPoint2& p : contour)
                worst = std::max(worst, DistanceToOutline(p, coarse));
        EXPECT_LE(worst, tolerance);
        EXPECT_GT(worst, tolerance / kFiner);  // curves are there, and flattened coarsely

        // Brings FreeType's font units to the outline's size: with 2048 units per em, a box edge
        // at 1024 lies at 5.
        const double perUnit = double(kSize) / truth.unitsPerEm;
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (const CContour& contour : fine)
            for (const CPoint2& p : contour) {
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
        // The fine polygon may stop short of a curve's extreme by its own tolerance; the 1e-9
        // allows for rounding.
        const double close = tolerance / kFiner + 1e-9;
        EXPECT_NEAR(minX, truth.box.xMin * perUnit, close);
        EXPECT_NEAR(maxX, truth.box.xMax * perUnit, close);
        EXPECT_NEAR(minY, truth.box.yMin * perUnit, close);
        EXPECT_NEAR(maxY, truth.box.yMax * perUnit, close);
    }
    if (std::string(c.text) == "O") {
        // The bowl and its counter run opposite ways, whichever way the font runs them.
        const CContours outline = face.Outline(glyph, kSize, 0.01);
        ASSERT_EQ(outline.size(), 2u);
        // The product is negative only when the two areas have opposite signs.
        EXPECT_LT(SignedArea(outline[0]) * SignedArea(outline[1]), 0);
    }
}

// Each name becomes part of a test's name, so it must be unique and hold only letters, digits and
// underscores.
const COutlineCase kOutlineCases[] = {
    {"TrueType", "Arial", "O"},
    {"TrueTypeSerif", "Times New Roman:Bold Italic", "g"},
    {"Cff", "David CLM", "O"},
    {"Type1", "Caladings CLM", "A"},
};

INSTANTIATE_TEST_SUITE_P(Faces, OutlineTest, testing::ValuesIn(kOutlineCases),
                         [](const testing::TestParamInfo<COutlineCase>& tested) { return tested.param.name; });

// Blanks and glyphs the face does not have give no contours; nonsense sizes and
// tolerances give no harm.
TEST(FontFaceOutline, TakesAnyGlyphSizeAndTolerance) {
    const CFontFace* face = CFontLibrary::Instance().Resolve("Arial").primary;
    ASSERT_NE(face, nullptr);
    const CTextLayout space = TextLayout::LayOut({"a b"}, "Arial", kAlignLeft, kSize);
    ASSERT_EQ(space.glyphs.size(), 3u);
    // Glyph 1 is the blank between the two letters.
    EXPECT_TRUE(face->Outline(space.glyphs[1].glyph, kSize, 0.01).empty());
    // More than the 65535 glyphs that a TrueType face can hold.
    EXPECT_TRUE(face->Outline(1000000u, kSize, 0.01).empty());
    const unsigned a = space.glyphs[0].glyph;
    // The outline may come back empty here, but a contour that is returned must still be a
    // polygon. NaN needs its own case because every ordered comparison with it is false.
    for (const auto& [size, tolerance] : std::initializer_list<std::pair<float, double>>{
             {kSize, 0.0}, {kSize, -1.0}, {0.0f, 0.01}, {kSize, std::nan("")}, {kSize, 1e9}, {-kSize, 0.01}}) {
        for (const CContour& contour : face->Outline(a, size, tolerance))
            EXPECT_GE(contour.size(), 3u);
    }
    // A tolerance far larger than the glyph may coarsen it but not make it vanish.
    EXPECT_FALSE(face->Outline(a, kSize, 1e9).empty());
}

}  // namespace
