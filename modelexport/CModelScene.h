#pragma once
// The scene as the model writers see it: plain records with no scene graph in them, so each
// writer is a pure function of this and the tests can build one by hand.
//
// Every object keeps its placement (the node transform) apart from its triangles, which are
// in the object's own space; a part is the triangles of one material. Print writers ask for
// the triangles in scene space (PlacedPositions) and weld them into closed solids.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/C3DRecords.h"
#include "picture/CPicture.h"

// A part's surface: the values the scene draws it with (diffuse colour with its
// transparency, shininess 0..1, emissive colour).
struct CModelMaterial {
    C3DColour diffuse{0.8f, 0.8f, 0.8f};
    C3DColour emissive{0, 0, 0};
    float shininess = 0.2f;
    float transparency = 0.0f;

    bool operator==(const CModelMaterial& o) const {
        return diffuse == o.diffuse && emissive == o.emissive && shininess == o.shininess &&
               transparency == o.transparency;
    }
};

// Triangles with a normal and (when the part is textured) a texture coordinate per corner;
// corners are not shared, three per triangle.
struct CModelPart {
    CModelMaterial material;
    std::vector<float> positions;  // x, y, z per corner
    std::vector<float> normals;    // x, y, z per corner, unit length
    std::vector<float> texCoords;  // s, t per corner (t up, as the scene draws them); may be empty
    int texture = -1;              // index into CModelScene::textures, or -1

    size_t TriangleCount() const { return positions.size() / 9; }
};

// Translation, then rotation (quaternion x, y, z, w), then scale, as one placement.
struct CModelPlacement {
    std::array<float, 3> translation{0, 0, 0};
    std::array<float, 4> rotation{0, 0, 0, 1};
    std::array<float, 3> scale{1, 1, 1};
};

struct CModelObject {
    std::string name;
    std::string kind;    // the object's class, for messages about an object without a name
    bool floor = false;  // the floor: a model keeps it, a print leaves it out
    CModelPlacement placement;
    std::vector<CModelPart> parts;

    size_t TriangleCount() const;
    // Every corner moved into scene space by the placement (x, y, z per corner, the parts
    // one after the other).
    std::vector<float> PlacedPositions() const;
};

struct CModelCamera {
    CModelPlacement placement;      // looks along its -z with +y up
    float heightAngle = 0.785398f;  // radians
    float aspectRatio = 1.0f;
    float nearDistance = 0.1f;
    float farDistance = 100.0f;
};

struct CModelLight {
    enum class EKind { kSpot, kDirectional };
    EKind kind = EKind::kSpot;
    std::string name;
    CModelPlacement placement;  // shines along its -z
    C3DColour colour{1, 1, 1};
    float intensity = 1.0f;
    float cutOffAngle = 0.785398f;  // spotlights: half the cone's opening, radians
};

struct CModelScene {
    std::vector<CModelObject> objects;
    std::vector<CPicture> textures;  // 24-bit RGB, rows top-down
    CModelCamera camera;
    std::vector<CModelLight> lights;  // only the lights that are on
    C3DColour backdrop{0, 0, 0};
    // What could not be expressed (a model's lines, points, sounds...), by node type name.
    std::vector<std::string> unsupported;

    size_t TriangleCount() const;
};

// The point moved by the placement.
std::array<float, 3> Place(const CModelPlacement& placement, const float* point);
