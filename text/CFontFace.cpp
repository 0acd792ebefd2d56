#include "text/CFontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "text/FreeTypeLibrary.h"

namespace {

// Outlines in font units, exactly as drawn: no hinting, no bitmaps, no transform.
constexpr FT_Int32 kOutlineLoadFlags =
    FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM;
constexpr FT_Int32 kMeasureLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr int kFixedPointBits = 6;       // FreeType's 26.6 sizes
constexpr FT_UInt kPointsPerPixel = 72;  // as resolution: a point of size is one pixel
constexpr int kMaxPiecesPerCurve = 1024;
// A Bézier curve split into n equal parameter steps strays from its polygon by at most
// this factor times the largest second difference of its control points, over n^2.
constexpr double kQuadraticStray = 0.25;
constexpr double kCubicStray = 0.75;

hb_font_t* MakeHbFont(FT_Face face) {
    const int unitsPerEm = face->units_per_EM;
    if (FT_IS_SFNT(face)) {
        // HarfBuzz's own OpenType functions measure in font units, without rounding.
        hb_face_t* hbFace = hb_ft_face_create_referenced(face);
        hb_font_t* font = hb_font_create(hbFace);
        hb_face_destroy(hbFace);
        hb_ot_font_set_funcs(font);
        hb_font_set_scale(font, unitsPerEm, unitsPerEm);
        return font;
    }
    // A face without OpenType tables (Type 1) is measured by FreeType, at one pixel to the
    // font unit so that nothing is lost to rounding; the font's scale then says the unit.
    if (FT_Set_Char_Size(face, 0, FT_F26Dot6(unitsPerEm) << kFixedPointBits, kPointsPerPixel, kPointsPerPixel) != 0)
        return nullptr;
    hb_font_t* font = hb_ft_font_create_referenced(face);
    hb_ft_font_set_load_flags(font, kMeasureLoadFlags);
    return font;
}

double Length(double x, double y) {
    return std::hypot(x, y);
}

// The pieces a curve needs so that no point of it lies further than `tolerance` from the
// polygon, for a curve whose control points bend by `bend` (their largest second difference).
int PiecesFor(double bend, double stray, double tolerance) {
    if (!(tolerance > 0))
        return kMaxPiecesPerCurve;
    const double pieces = std::ceil(std::sqrt(stray * bend / tolerance));
    if (!(pieces >= 1))
        return 1;
    return pieces >= kMaxPiecesPerCurve ? kMaxPiecesPerCurve : int(pieces);
}

// Collects FreeType's outline as polygons, in font units.
struct CFlattener {
    double tolerance = 0;  // font units
    CContours contours;

    const CPoint2& Pen() const { return contours.back().back(); }
    void Add(double x, double y) {
        if (!contours.empty())
            contours.back().push_back({x, y});
    }
    void Quadratic(CPoint2 p1, CPoint2 p2) {
        if (contours.empty())
            return;
        const CPoint2 p0 = Pen();
        const int n = PiecesFor(Length(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y), kQuadraticStray, tolerance);
        for (int i = 1; i < n; ++i) {
            const double t = double(i) / n;
            const double a = (1 - t) * (1 - t), b = 2 * t * (1 - t), c = t * t;
            Add(a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y);
        }
        Add(p2.x, p2.y);
    }
    void Cubic(CPoint2 p1, CPoint2 p2, CPoint2 p3) {
        if (contours.empty())
            return;
        const CPoint2 p0 = Pen();
        const double bend = std::max(Length(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                                     Length(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
        const int n = PiecesFor(bend, kCubicStray, tolerance);
        for (int i = 1; i < n; ++i) {
            const double t = double(i) / n, u = 1 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            Add(a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y);
        }
        Add(p3.x, p3.y);
    }
};

CPoint2 PointOf(const FT_Vector* v) {
    return {double(v->x), double(v->y)};
}
CFlattener& FlattenerOf(void* user) {
    return *static_cast<CFlattener*>(user);
}

int MoveTo(const FT_Vector* to, void* user) {
    FlattenerOf(user).contours.push_back({PointOf(to)});
    return 0;
}
int LineTo(const FT_Vector* to, void* user) {
    FlattenerOf(user).Add(double(to->x), double(to->y));
    return 0;
}
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    FlattenerOf(user).Quadratic(PointOf(control), PointOf(to));
    return 0;
}
int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
    FlattenerOf(user).Cubic(PointOf(control1), PointOf(control2), PointOf(to));
    return 0;
}

const FT_Outline_Funcs kOutlineFuncs = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};

bool SamePoint(const CPoint2& a, const CPoint2& b) {
    return a.x == b.x && a.y == b.y;
}

// Contours without repeated points (FreeType ends each contour on its first point) and
// without those too short to enclose anything, scaled to text units.
CContours Finished(CContours contours, double scale) {
    CContours out;
    for (CContour& contour : contours) {
        contour.erase(std::unique(contour.begin(), contour.end(), SamePoint), contour.end());
        while (contour.size() > 1 && SamePoint(contour.front(), contour.back()))
            contour.pop_back();
        if (contour.size() < 3)
            continue;
        for (CPoint2& p : contour)
            p = {p.x * scale, p.y * scale};
        out.push_back(std::move(contour));
    }
    return out;
}

}  // namespace

CFontFace::CFontFace(std::string file, int index, std::string family, uint64_t id)
    : m_file(std::move(file)), m_index(index), m_family(std::move(family)), m_id(id) {
    const std::lock_guard<std::mutex> hold(FreeTypeLibrary::Lock());
    FT_Library library = FreeTypeLibrary::Get();
    FT_Face face = nullptr;
    if (!library || m_index < 0 || FT_New_Face(library, m_file.c_str(), m_index, &face) != 0)
        return;
    m_face = face;
    if (FT_IS_SCALABLE(face) && face->units_per_EM > 0)
        m_hbFont = MakeHbFont(face);
}

CFontFace::~CFontFace() {
    // The HarfBuzz font holds a reference to the FreeType face, so both go under the
    // library's lock.
    const std::lock_guard<std::mutex> hold(FreeTypeLibrary::Lock());
    if (m_hbFont)
        hb_font_destroy(m_hbFont);
    if (m_face)
        FT_Done_Face(m_face);
}

bool CFontFace::IsUsable() const {
    return m_face && m_hbFont;
}

int CFontFace::UnitsPerEm() const {
    return m_face ? m_face->units_per_EM : 0;
}

CContours CFontFace::Outline(unsigned glyph, float fontSize, double tolerance) const {
    if (!IsUsable())
        return {};
    const double scale = double(fontSize) / m_face->units_per_EM;
    CFlattener flattener;
    flattener.tolerance = tolerance / scale;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        if (FT_Load_Glyph(m_face, glyph, kOutlineLoadFlags) != 0 || m_face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return {};
        if (FT_Outline_Decompose(&m_face->glyph->outline, &kOutlineFuncs, &flattener) != 0)
            return {};
    }
    return Finished(std::move(flattener.contours), scale);
}
