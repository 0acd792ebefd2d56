/*
 * Draws a four-sided pyramid centred on the origin as a Coin shape node, from tables of a unit
 * pyramid whose base corners lie at -1 and 1. The corner and normal helpers stretch those tables
 * by half of each size, and rendering, bounding box and primitive generation share them, so the
 * three agree on the geometry. GLRender settles the texture source and the need for normals once
 * and then sends vertices to GL, while generatePrimitives hands the same corners to the action as
 * triangles. The sizes and parts are read from the fields on each call.
 */
#include "scene/C3DPyramidNode.h"

#include <Inventor/SbVec4f.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/bundles/SoMaterialBundle.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/elements/SoGLMultiTextureEnabledElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoMultiTextureCoordinateElement.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/system/gl.h>

#include <cmath>

SO_NODE_SOURCE(C3DPyramidNode);

namespace {

using Corner = C3DPyramidNode::Corner;

// Each side takes a quarter of the s range, t runs from the base edge (0) to the apex (1),
// and the apex sits at the middle of its side's range.
constexpr std::array<std::array<Corner, C3DPyramidNode::kSideCorners>, C3DPyramidNode::kSideCount> kUnitSides = {{
    {{{{-1, -1, 1}, {0.25f, 0}}, {{1, -1, 1}, {0.5f, 0}}, {{0, 1, 0}, {0.375f, 1}}}},
    {{{{1, -1, 1}, {0.5f, 0}}, {{1, -1, -1}, {0.75f, 0}}, {{0, 1, 0}, {0.625f, 1}}}},
    {{{{1, -1, -1}, {0.75f, 0}}, {{-1, -1, -1}, {1, 0}}, {{0, 1, 0}, {0.875f, 1}}}},
    {{{{-1, -1, -1}, {0, 0}}, {{-1, -1, 1}, {0.25f, 0}}, {{0, 1, 0}, {0.125f, 1}}}},
}};

// The corners run counter-clockwise seen from below, so the winding makes the underside the
// outside. The base shows the whole texture once, unlike the sides, which share it.
constexpr std::array<Corner, C3DPyramidNode::kBaseCorners> kUnitBase = {{
    {{-1, -1, -1}, {0, 0}},
    {{1, -1, -1}, {1, 0}},
    {{1, -1, 1}, {1, 1}},
    {{-1, -1, 1}, {0, 1}},
}};

// The base as a strip for the primitive interface: its corners in zig-zag order.
constexpr std::array<int, C3DPyramidNode::kBaseCorners> kBaseStripOrder = {3, 0, 2, 1};

// Material indices under a per-part binding: the four sides count as one part and the base as the
// second.
constexpr int kSideMaterial = 0;
constexpr int kBaseMaterial = 1;

enum class ETexSource { kNone, kTable, kFunction };

bool IsPerPart(SoMaterialBindingElement::Binding binding) {
    return binding == SoMaterialBindingElement::PER_PART || binding == SoMaterialBindingElement::PER_PART_INDEXED;
}

// Not every primitive-based action carries these elements; a missing one means the default.
bool MaterialsPerPart(SoState* state) {
    // The enabled test has to come first: && then keeps get() from asking for an element this
    // action's state does not carry.
    return state->isElementEnabled(SoMaterialBindingElement::getClassStackIndex()) &&
           IsPerPart(SoMaterialBindingElement::get(state));
}

// The active coordinate function, or null when the table's coordinates apply.
const SoMultiTextureCoordinateElement* TextureFunction(SoState* state) {
    if (!state->isElementEnabled(SoMultiTextureCoordinateElement::getClassStackIndex()) ||
        SoMultiTextureCoordinateElement::getType(state, 0) != SoMultiTextureCoordinateElement::FUNCTION)
        return nullptr;
    return SoMultiTextureCoordinateElement::getInstance(state);
}

// Where texture coordinates come from while drawing: nowhere without texturing or when GL
// generates them itself, the corner table normally, the coordinate function when one is
// active that GL cannot evaluate.
ETexSource ChooseGLTexSource(SoState* state) {
    if (!SoGLMultiTextureEnabledElement::get(state, 0))
        return ETexSource::kNone;
    switch (SoMultiTextureCoordinateElement::getType(state, 0)) {
    case SoMultiTextureCoordinateElement::TEXGEN:
        return ETexSource::kNone;
    case SoMultiTextureCoordinateElement::FUNCTION:
        return ETexSource::kFunction;
    // Explicit coordinates end up here too, since the shape has no indices into a coordinate list
    // and uses its own table.
    default:
        return ETexSource::kTable;
    }
}

// Worked out once in GLRender so that the vertex loops need not query the state. The coords
// pointer is set only when tex is kFunction, the one case in which SendVertex follows it.
struct GLChoices {
    ETexSource tex = ETexSource::kNone;
    const SoMultiTextureCoordinateElement* coords = nullptr;
    bool normals = false;
};

void SendVertex(const C3DPyramidNode::Vertex& vertex, const SbVec3f& normal, const GLChoices& choices) {
    if (choices.tex == ETexSource::kTable)
        glTexCoord2fv(vertex.texCoord.getValue());
    else if (choices.tex == ETexSource::kFunction)
        glTexCoord4fv(choices.coords->get(0, vertex.point, normal).getValue());
    // The vertex goes last: glVertex issues it with the texture coordinate and normal that are
    // current at that moment.
    glVertex3fv(vertex.point.getValue());
}

void DrawSides(const SbVec3f& halfSize, const GLChoices& choices) {
    glBegin(GL_TRIANGLES);
    // The face number is also the row in the side and normal tables, so the enum's order from
    // kFront to kLeft must match theirs.
    for (int face = C3DPyramidNode::kFront; face <= C3DPyramidNode::kLeft; ++face) {
        const auto f = static_cast<C3DPyramidNode::EFace>(face);
        const SbVec3f normal = C3DPyramidNode::FaceNormal(f, halfSize);
        // Set once per face: GL keeps the normal current for the three corners that follow, which
        // gives flat shading across the side.
        if (choices.normals)
            glNormal3fv(normal.getValue());
        for (int i = 0; i < C3DPyramidNode::kSideCorners; ++i)
            SendVertex(C3DPyramidNode::FaceVertex(f, i, halfSize), normal, choices);
    }
    glEnd();
}

void DrawBase(const SbVec3f& halfSize, const GLChoices& choices) {
    const SbVec3f normal = C3DPyramidNode::FaceNormal(C3DPyramidNode::kBase, halfSize);
    if (choices.normals)
        glNormal3fv(normal.getValue());
    glBegin(GL_QUADS);
    for (int i = 0; i < C3DPyramidNode::kBaseCorners; ++i)
        SendVertex(C3DPyramidNode::FaceVertex(C3DPyramidNode::kBase, i, halfSize), normal, choices);
    glEnd();
}

// The base takes the second material when there is one; a single material serves all parts
// rather than reading past the end of the material list.
int BaseMaterialIndex(SoState* state) {
    // With one diffuse colour 1 > 1 fails and the base takes index 0; with two, 2 > 1 holds and it
    // takes index 1.
    return SoLazyElement::getInstance(state)->getNumDiffuse() > kBaseMaterial ? kBaseMaterial : kSideMaterial;
}

// The counterpart of SendVertex for primitives. It leaves the material index alone, so the callers
// set that once per shape. Table coordinates are widened to (s, t, 0, 1), where the last 1 keeps s
// and t unchanged.
void FillVertex(SoPrimitiveVertex& pv, const C3DPyramidNode::Vertex& vertex, const SbVec3f& normal,
                const SoMultiTextureCoordinateElement* function) {
    pv.setPoint(vertex.point);
    pv.setNormal(normal);
    if (function)
        pv.setTextureCoords(function->get(0, vertex.point, normal));
    else
        pv.setTextureCoords(SbVec4f(vertex.texCoord[0], vertex.texCoord[1], 0, 1));
}

const Corner& UnitCorner(C3DPyramidNode::EFace face, int index) {
    // The base needs its own branch because the side table has no row for it.
    return face == C3DPyramidNode::kBase ? kUnitBase[index] : kUnitSides[face][index];
}

int CornerCount(C3DPyramidNode::EFace face) {
    return face == C3DPyramidNode::kBase ? C3DPyramidNode::kBaseCorners : C3DPyramidNode::kSideCorners;
}

}  // namespace

void C3DPyramidNode::initClass() {
    // A repeated call stops here, before the macro would register the type a second time. The
    // first call must precede the making of any node of this class.
    if (classTypeId != SoType::badType())
        return;
    SO_NODE_INIT_CLASS(C3DPyramidNode, SoShape, "Shape");
}

C3DPyramidNode::C3DPyramidNode() {
    SO_NODE_CONSTRUCTOR(C3DPyramidNode);

    SO_NODE_ADD_FIELD(parts, (C3DPyramidNode::ALL));
    // Sizes of 2 halve to 1, so a node with default fields is exactly the unit pyramid of the
    // tables.
    SO_NODE_ADD_FIELD(baseWidth, (2.0f));
    SO_NODE_ADD_FIELD(baseDepth, (2.0f));
    SO_NODE_ADD_FIELD(height, (2.0f));

    SO_NODE_DEFINE_ENUM_VALUE(EPart, SIDES);
    SO_NODE_DEFINE_ENUM_VALUE(EPart, BASE);
    SO_NODE_DEFINE_ENUM_VALUE(EPart, ALL);
    SO_NODE_SET_SF_ENUM_TYPE(parts, EPart);
}

C3DPyramidNode::~C3DPyramidNode() = default;

const std::array<std::array<Corner, C3DPyramidNode::kSideCorners>, C3DPyramidNode::kSideCount>&
C3DPyramidNode::UnitSideCorners() {
    return kUnitSides;
}

const std::array<Corner, C3DPyramidNode::kBaseCorners>& C3DPyramidNode::UnitBaseCorners() {
    return kUnitBase;
}

const SbVec3f& C3DPyramidNode::UnitFaceNormal(EFace face) {
    // The slanted faces of the unit pyramid rise 2 over a run of 1: normals (0, 1, 2) / sqrt 5.
    static const std::array<SbVec3f, kFaceCount> normals = [] {
        const float s = 1.0f / std::sqrt(5.0f);
        // Same face order as the side table, front, right, back, left, with the base last; the
        // result is indexed by EFace.
        return std::array<SbVec3f, kFaceCount>{SbVec3f(0, s, 2 * s), SbVec3f(2 * s, s, 0), SbVec3f(0, s, -2 * s),
                                               SbVec3f(-2 * s, s, 0), SbVec3f(0, -1, 0)};
    }();
    return normals[face];
}

// Scales a unit corner and passes its texture coordinate through unscaled. With all three sizes 5
// the half sizes are 2.5: the first front corner lands at (-2.5, -2.5, 2.5) and the apex at (0,
// 2.5, 0).
C3DPyramidNode::Vertex C3DPyramidNode::FaceVertex(EFace face, int index, const SbVec3f& halfSize) {
    const Corner& corner = UnitCorner(face, index);
    return {SbVec3f(corner.point[0] * halfSize[0], corner.point[1] * halfSize[1], corner.point[2] * halfSize[2]),
            SbVec2f(corner.texCoord[0], corner.texCoord[1])};
}

SbVec3f C3DPyramidNode::FaceNormal(EFace face, const SbVec3f& halfSize) {
    // A normal follows a scale by the inverse transpose; the cofactor matrix (the inverse
    // transpose times the determinant) does the same without dividing by a zero size, and
    // keeps the normal on the side the scaled face's winding says is outside.
    const SbVec3f& unit = UnitFaceNormal(face);
    // Each component is multiplied by the other two half sizes. For width 2, height 4 and depth 2
    // the halves are (1, 2, 1), and the front normal (0, 1, 2) turns into (0, 1, 4) before
    // normalizing: steeper sides look more sideways.
    SbVec3f normal(unit[0] * halfSize[1] * halfSize[2], unit[1] * halfSize[0] * halfSize[2],
                   unit[2] * halfSize[0] * halfSize[1]);
    // A face squashed to no area gives a zero vector, as the base does when width or depth is 0;
    // the unit normal stands in so that callers still get a usable direction.
    if (normal.normalize() == 0.0f)
        return unit;
    return normal;
}

// Grows the box over the corners of the chosen parts. The sides alone give the same box as the
// whole pyramid because they touch all base corners; the base alone gives a flat box at minus half
// the height. A mask with neither part leaves the box empty.
SbBox3f C3DPyramidNode::ComputeBox(unsigned partMask, const SbVec3f& halfSize) {
    SbBox3f box;
    for (int f = kFront; f < kFaceCount; ++f) {
        const auto face = static_cast<EFace>(f);
        const unsigned part = face == kBase ? BASE : SIDES;
        if ((partMask & part) == 0)
            continue;
        for (int i = 0; i < CornerCount(face); ++i)
            box.extendBy(FaceVertex(face, i, halfSize).point);
    }
    return box;
}

unsigned C3DPyramidNode::GetParts() const {
    return parts.isIgnored() ? static_cast<unsigned>(ALL) : static_cast<unsigned>(parts.getValue());
}

// The result is in x, y, z order, so height comes second and depth third. An ignored field counts
// as its default of 2, hence the half size 1.
SbVec3f C3DPyramidNode::GetHalfSize() const {
    auto half = [](const SoSFFloat& field) { return field.isIgnored() ? 1.0f : field.getValue() / 2.0f; };
    return SbVec3f(half(baseWidth), half(height), half(baseDepth));
}

void C3DPyramidNode::GLRender(SoGLRenderAction* action) {
    const unsigned partMask = GetParts();
    // False means Coin has dealt with the shape itself or wants nothing drawn now, so no GL state
    // may be touched past this point.
    if (!shouldGLRender(action))
        return;
    SoState* state = action->getState();
    const SbVec3f halfSize = GetHalfSize();

    SoMaterialBundle materials(action);
    // Sends the first material, which the sides use, before any glBegin.
    materials.sendFirst();

    GLChoices choices;
    choices.tex = ChooseGLTexSource(state);
    if (choices.tex == ETexSource::kFunction)
        choices.coords = SoMultiTextureCoordinateElement::getInstance(state);
    // When only colour is wanted, lighting does not need normals and they are not sent.
    choices.normals = !materials.isColorOnly();
    const bool perPart = IsPerPart(SoMaterialBindingElement::get(state));

    if (partMask & SIDES)
        DrawSides(halfSize, choices);
    if (partMask & BASE) {
        // Sent between the two shapes; FALSE tells the bundle that no glBegin is open. Without a
        // per-part binding the base keeps the first material.
        if (perPart)
            materials.send(BaseMaterialIndex(state), FALSE);
        DrawBase(halfSize, choices);
    }
    // The base's colour is now in GL; make sure the next shape sends its own.
    if (perPart && (partMask & BASE))
        SoGLLazyElement::getInstance(state)->reset(state, SoLazyElement::DIFFUSE_MASK);
}

void C3DPyramidNode::computeBBox(SoAction*, SbBox3f& box, SbVec3f& center) {
    box = ComputeBox(GetParts(), GetHalfSize());
    // The centre stays at the origin even when only the base is shown, although the box then lies
    // below it.
    center.setValue(0, 0, 0);
}

void C3DPyramidNode::generatePrimitives(SoAction* action) {
    const unsigned partMask = GetParts();
    SoState* state = action->getState();
    const SbVec3f halfSize = GetHalfSize();
    const SoMultiTextureCoordinateElement* function = TextureFunction(state);
    if (partMask & SIDES)
        GenerateSides(action, halfSize, function);
    if (partMask & BASE)
        GenerateBase(action, halfSize, function, MaterialsPerPart(state) ? kBaseMaterial : kSideMaterial);
}

void C3DPyramidNode::GenerateSides(SoAction* action, const SbVec3f& halfSize,
                                   const SoMultiTextureCoordinateElement* function) {
    SoPrimitiveVertex pv;
    // One vertex object serves all corners: FillVertex overwrites point, normal and texture
    // coordinate, and this index stays.
    pv.setMaterialIndex(kSideMaterial);
    beginShape(action, TRIANGLES);
    for (int f = kFront; f <= kLeft; ++f) {
        const auto face = static_cast<EFace>(f);
        const SbVec3f normal = FaceNormal(face, halfSize);
        for (int i = 0; i < kSideCorners; ++i) {
            FillVertex(pv, FaceVertex(face, i, halfSize), normal, function);
            shapeVertex(&pv);
        }
    }
    endShape();
}

void C3DPyramidNode::GenerateBase(SoAction* action, const SbVec3f& halfSize,
                                  const SoMultiTextureCoordinateElement* function, int materialIndex) {
    const SbVec3f normal = FaceNormal(kBase, halfSize);
    SoPrimitiveVertex pv;
    pv.setMaterialIndex(materialIndex);
    beginShape(action, TRIANGLE_STRIP);
    // The strip 3, 0, 2, 1 yields the triangles 3, 0, 2 and 2, 0, 1, the second with the strip's
    // alternate winding undone. Both face down like the quad GLRender draws; the table's own order
    // would not cover the rectangle properly.
    for (int index : kBaseStripOrder) {
        FillVertex(pv, FaceVertex(kBase, index, halfSize), normal, function);
        shapeVertex(&pv);
    }
    endShape();
}
