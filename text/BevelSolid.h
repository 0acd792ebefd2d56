#pragma once
// A letter's solid from its outline and the text's side profile.
//
// The front and the back of a bevelled letter are height fields: the depth of a point on
// a bevel follows only from how far inside the outline it lies. So each profile point
// becomes an inward offset of the outline (polygon offsetting: where a stroke is thinner
// than twice the inset, its offset narrows, splits or vanishes instead of crossing
// itself), and the surface between two consecutive offsets is a flat triangulation of
// the ring between them, each vertex lifted to the depth of its own offset. Straight
// sides are quads along one offset between two depths. Offsets are shared by the faces on
// both sides of them, so the result is closed by construction: every edge has exactly
// two triangles.
//
// The ring between an offset and the next is triangulated by stitching the two contours
// where they correspond one to one (every triangle then spans the ring, so the bevel
// slopes everywhere); where the offset splits or vanishes, the tessellator fills the ring.
// Slanted profile segments are cut into steps, so a stroke that narrows to a ridge gets
// one within a step of its true height.
//
// Normals follow the surface: smooth along the outline where it turns by less than the
// crease angle and across profile points whose segments meet at less than it; sharp
// elsewhere, so curves show no facets and square profiles stay square.

#include <vector>

#include "text/CTextMesh.h"
#include "text/TextGeometryTypes.h"

struct CBevelSpec {
    // The side profile in text units: x along the depth (front = smallest x, towards +z),
    // y grows the outline; the largest y is the outline itself, smaller ones lie inside.
    std::vector<CProfilePoint> profile;
    double tolerance = 0.01;  // text units: how far a rounded join's polygon may stray
    double stepInset = 0.05;  // text units: the largest inset between two bevel steps
};

namespace BevelSolid {

// The triangles of the region the contours enclose by the non-zero rule: one closed solid
// (of as many separate pieces as the region has). An empty profile or an empty region gives an empty mesh.
CTextMesh Build(const CContours& outline, const CBevelSpec& spec);

// Whether the regions two outlines enclose (non-zero rule) share any area: letters that do
// are built as one solid, so their bevels meet instead of crossing.
bool Overlaps(const CContours& a, const CContours& b);

}  // namespace BevelSolid
