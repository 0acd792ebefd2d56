#pragma once
// The program's own four-sided pyramid shape. The scene-graph library has none, so this node
// draws it in immediate mode, reports its box and feeds triangles to picking and the other
// primitive-based actions. The base is a rectangle in the plane y = -height/2, the apex sits
// at (0, +height/2, 0); the shape is centred on the origin like the library's own solids.
//
// Both drawing paths take their geometry from the same pure functions below (true-size
// corners and the true face normals for the node's proportions), so what is drawn, what is
// picked and what callback actions see can never drift apart.
//
// The class is registered with the type system at start-up (InitSceneLibrary), like the
// library's own nodes, so the node can also be named in and read from Inventor text.

#include <Inventor/SbBox3f.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/fields/SoSFBitMask.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoShape.h>
#include <Inventor/nodes/SoSubNode.h>

#include <array>

class SoMultiTextureCoordinateElement;

class C3DPyramidNode : public SoShape {
    typedef SoShape inherited;

    SO_NODE_HEADER(C3DPyramidNode);

public:
    enum EPart { SIDES = 0x01, BASE = 0x02, ALL = SIDES | BASE };

    // Faces in drawing order; the four sides are triangles, the base a quad.
    enum EFace { kFront, kRight, kBack, kLeft, kBase, kFaceCount };
    static constexpr int kSideCount = 4;
    static constexpr int kSideCorners = 3;
    static constexpr int kBaseCorners = 4;

    // A corner of the unit pyramid (half sizes 1, apex at y = +1) with its texture coordinate.
    // The texture wraps once around the sides and lies once, unwrapped, on the base.
    struct Corner {
        float point[3];
        float texCoord[2];
    };

    // A corner at true size, ready to be drawn or emitted.
    struct Vertex {
        SbVec3f point;
        SbVec2f texCoord;
    };

    static void initClass();
    C3DPyramidNode();

    SoSFBitMask parts;
    SoSFFloat baseWidth;
    SoSFFloat baseDepth;
    SoSFFloat height;

    // Corners of the unit shape, each face counter-clockwise seen from outside.
    static const std::array<std::array<Corner, kSideCorners>, kSideCount>& UnitSideCorners();
    static const std::array<Corner, kBaseCorners>& UnitBaseCorners();
    // Face normals of the unit shape: the default pyramid's normals.
    static const SbVec3f& UnitFaceNormal(EFace face);

    // Corner `index` of `face` scaled by the half sizes.
    static Vertex FaceVertex(EFace face, int index, const SbVec3f& halfSize);
    // The outward normal of `face` once the unit shape is scaled by `halfSize`; the unit
    // normal when the face has collapsed to nothing.
    static SbVec3f FaceNormal(EFace face, const SbVec3f& halfSize);
    // The box around the parts drawn; empty when no part is drawn.
    static SbBox3f ComputeBox(unsigned partMask, const SbVec3f& halfSize);

    void GLRender(SoGLRenderAction* action) override;

protected:
    ~C3DPyramidNode() override;

    void computeBBox(SoAction* action, SbBox3f& box, SbVec3f& center) override;
    void generatePrimitives(SoAction* action) override;

private:
    unsigned GetParts() const;
    SbVec3f GetHalfSize() const;

    void GenerateSides(SoAction* action, const SbVec3f& halfSize, const SoMultiTextureCoordinateElement* function);
    void GenerateBase(SoAction* action, const SbVec3f& halfSize, const SoMultiTextureCoordinateElement* function,
                      int materialIndex);
};
