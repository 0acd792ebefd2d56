/*
 * Checks the triangles, normals, material indices, texture coordinates and ray hits of a pyramid
 * node by applying Open Inventor actions to a small scene, without rendering. The fixture builds a
 * fresh scene for each test, and a test may insert state nodes ahead of the pyramid so that
 * traversal meets them first. Triangles are gathered through a callback into a vector, while
 * picking keeps its action alive because the action owns the result. The expected numbers follow
 * from a centred shape: x from -5 to 5, y from -3 to 3 with the apex at (0, 3, 0), z from -2 to 2.
 */
#include <gtest/gtest.h>

#include <Inventor/SbLinear.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTextureCoordinatePlane.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "scene/C3DPyramidNode.h"
#include "scene/SceneLibrary.h"

namespace {

using Triangle = std::array<SoPrimitiveVertex, 3>;

// The data pointer is the vector handed to addTriangleCallback. Vertices are copied because the
// pointers serve only for the duration of the callback.
void CollectTriangle(void* data, SoCallbackAction*, const SoPrimitiveVertex* a, const SoPrimitiveVertex* b,
                     const SoPrimitiveVertex* c) {
    static_cast<std::vector<Triangle>*>(data)->push_back({*a, *b, *c});
}

// All three corners must lie at the base height. A side triangle has two corners there as well,
// and just its apex tells it apart.
bool IsBase(const Triangle& t, float baseY) {
    for (const auto& v : t)
        if (std::abs(v.getPoint()[1] - baseY) > 1e-5f)
            return false;
    return true;
}

// A pyramid 10 wide, 4 deep, 6 high under a separator, with room for state nodes before it.
class PyramidPrimitivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must run before the first node is created, since Inventor node classes have to be
        // initialised before they are instantiated.
        InitSceneLibrary();
        m_root = new SoSeparator;
        // Actions reference and release the node they are applied to. Without this reference the
        // count would fall back to zero after the first action and the scene would be deleted.
        m_root->ref();
        m_node = new C3DPyramidNode;
        m_node->baseWidth = 10;
        m_node->baseDepth = 4;
        m_node->height = 6;
        m_root->addChild(m_node);
    }
    // Dropping the last reference frees the whole scene, including the pyramid and any inserted
    // nodes, so tests do not delete them.
    void TearDown() override { m_root->unref(); }

    // Places the node directly before the pyramid, so nodes added by several calls keep the order
    // of the calls.
    void InsertBeforeNode(SoNode* node) { m_root->insertChild(node, m_root->findChild(m_node)); }

    std::vector<Triangle> Triangles() {
        std::vector<Triangle> triangles;
        SoCallbackAction action(SbViewportRegion(100, 100));
        action.addTriangleCallback(C3DPyramidNode::getClassTypeId(), CollectTriangle, &triangles);
        action.apply(m_root);
        return triangles;
    }

    // Returns null on a miss. The picked point belongs to the action in m_pick, so it is valid
    // until the next call replaces that action.
    SoPickedPoint* Pick(const SbVec3f& start, const SbVec3f& direction) {
        m_pick = std::make_unique<SoRayPickAction>(SbViewportRegion(100, 100));
        m_pick->setRay(start, direction);
        m_pick->apply(m_root);
        return m_pick->getPickedPoint();
    }

    SoSeparator* m_root = nullptr;
    C3DPyramidNode* m_node = nullptr;
    std::unique_ptr<SoRayPickAction> m_pick;
};

// Each part's triangles face outwards with the true face normal, and the base triangles
// tile the base exactly once.
TEST_F(PyramidPrimitivesTest, TrianglesForEachPartsValue) {
    // A side is one triangle and the rectangular base two, so the whole pyramid gives six.
    const struct {
        unsigned parts;
        int sides, base;
    } cases[] = {{C3DPyramidNode::ALL, 4, 2}, {C3DPyramidNode::SIDES, 4, 0}, {C3DPyramidNode::BASE, 0, 2}, {0, 0, 0}};
    for (const auto& c : cases) {
        m_node->parts = c.parts;
        int sides = 0, base = 0;
        float baseArea = 0;
        for (const Triangle& t : Triangles()) {
            // The cross product gives the normal implied by the winding, and its length is twice
            // the triangle's area. A vertex normal pointing against the winding therefore fails
            // the check below.
            const SbVec3f edges = (t[1].getPoint() - t[0].getPoint()).cross(t[2].getPoint() - t[0].getPoint());
            for (const auto& v : t) {
                // Normalises a copy, because the unscaled length is still needed for the area.
                SbVec3f n = edges;
                n.normalize();
                EXPECT_NEAR((v.getNormal() - n).length(), 0.0f, 1e-5f) << "parts " << c.parts;
            }
            if (IsBase(t, -3)) {
                ++base;
                baseArea += edges.length() / 2;
            } else {
                ++sides;
            }
        }
        EXPECT_EQ(sides, c.sides) << "parts " << c.parts;
        EXPECT_EQ(base, c.base) << "parts " << c.parts;
        // The base is 10 x 4 = 40, made of two triangles of 20 each.
        EXPECT_NEAR(baseArea, c.base ? 40.0f : 0.0f, 1e-4f) << "parts " << c.parts;
        // The count action has to agree with the number of triangles the callback received for the
        // same parts.
        SoGetPrimitiveCountAction count;
        count.apply(m_root);
        EXPECT_EQ(count.getTriangleCount(), c.sides + c.base) << "parts " << c.parts;
    }
}

TEST_F(PyramidPrimitivesTest, BaseTakesSecondMaterialOnlyWhenBoundPerPart) {
    const struct {
        SoMaterialBinding::Binding binding;
        int baseIndex;
    } cases[] = {{SoMaterialBinding::OVERALL, 0},
                 {SoMaterialBinding::PER_PART, 1},
                 {SoMaterialBinding::PER_PART_INDEXED, 1},
                 {SoMaterialBinding::PER_FACE, 0}};
    // One binding node serves all cases; changing its value is enough, as the scene is traversed
    // again for each.
    auto* binding = new SoMaterialBinding;
    InsertBeforeNode(binding);
    for (const auto& c : cases) {
        binding->value = c.binding;
        for (const Triangle& t : Triangles())
            for (const auto& v : t)
                EXPECT_EQ(v.getMaterialIndex(), IsBase(t, -3) ? c.baseIndex : 0) << "binding " << c.binding;
    }
}

// Without a coordinate function every vertex carries the wrap-around coordinates: on the
// sides t climbs from the base edge to the apex, on the base (s, t) follow (x, z).
TEST_F(PyramidPrimitivesTest, TableTextureCoordinatesAtTrueSize) {
    const std::vector<Triangle> triangles = Triangles();
    // Makes sure the loop has something to check; with no triangles it would pass without testing
    // anything.
    ASSERT_EQ(triangles.size(), 6u);
    for (const Triangle& t : triangles) {
        for (const auto& v : t) {
            const SbVec3f& p = v.getPoint();
            const SbVec4f& tex = v.getTextureCoords();
            EXPECT_EQ(tex[2], 0.0f);
            EXPECT_EQ(tex[3], 1.0f);
            if (IsBase(t, -3)) {
                // Maps x from -5..5 to 0..1, and the next line does the same for z from -2..2: the
                // corner (5, -3, -2) gets (1, 0).
                EXPECT_FLOAT_EQ(tex[0], (p[0] / 5 + 1) / 2);
                EXPECT_FLOAT_EQ(tex[1], (p[2] / 2 + 1) / 2);
            } else {
                // Height runs from 0 at y = -3 to 1 at the apex, y = 3.
                EXPECT_FLOAT_EQ(tex[1], (p[1] / 3 + 1) / 2);
            }
        }
    }
}

TEST_F(PyramidPrimitivesTest, CoordinateFunctionSuppliesTextureCoordinates) {
    auto* plane = new SoTextureCoordinatePlane;
    // The plane gives s = x and t = z / 2. At x = 5 that makes s = 5, well outside the 0..1 of the
    // node's own coordinates, so the two sources cannot be confused.
    plane->directionS = SbVec3f(1, 0, 0);
    plane->directionT = SbVec3f(0, 0, 0.5f);
    InsertBeforeNode(plane);
    const std::vector<Triangle> triangles = Triangles();
    ASSERT_EQ(triangles.size(), 6u);
    for (const Triangle& t : triangles) {
        for (const auto& v : t) {
            EXPECT_FLOAT_EQ(v.getTextureCoords()[0], v.getPoint()[0]);
            EXPECT_FLOAT_EQ(v.getTextureCoords()[1], v.getPoint()[2] * 0.5f);
        }
    }
}

// Rays through the faces hit the surface with the true normal; rays inside the box but
// beside the slanted faces miss.
TEST_F(PyramidPrimitivesTest, RayPickHitsTheSurfaceAndMissesBesideIt) {
    // At y = 0 the right face has come in halfway, to x = 2.5, and its normal is (6, 5, 0) / sqrt
    // 61. The miss at (4, 2.5) passes through the bounding box, but at that height the faces reach
    // only x = 5 * 0.5 / 6, about 0.42. The other two misses pass at x = 6 and above the apex.
    const struct {
        SbVec3f start, direction;
        bool hit;
        SbVec3f point, normal;
    } cases[] = {
        // The front face passes z = 1 at mid height; its normal is (0, 1, 3) / sqrt 10.
        {{0, 0, 20}, {0, 0, -1}, true, {0, 0, 1}, {0, 0.3162278f, 0.9486833f}},
        {{1, -20, 0.5f}, {0, 1, 0}, true, {1, -3, 0.5f}, {0, -1, 0}},
        {{20, 0, 0}, {-1, 0, 0}, true, {2.5f, 0, 0}, {0.7682213f, 0.6401844f, 0}},
        {{6, 0, 20}, {0, 0, -1}, false, {}, {}},
        {{4, 2.5f, 20}, {0, 0, -1}, false, {}, {}},
        {{0, 3.5f, 20}, {0, 0, -1}, false, {}, {}},
    };
    for (const auto& c : cases) {
        SoPickedPoint* picked = Pick(c.start, c.direction);
        const std::string what = "ray from (" + std::to_string(c.start[0]) + ", " + std::to_string(c.start[1]) +
                                 ", " + std::to_string(c.start[2]) + ")";
        ASSERT_EQ(picked != nullptr, c.hit) << what;
        // Misses have no point or normal to compare; their entries in the table are placeholders.
        if (!picked)
            continue;
        EXPECT_NEAR((picked->getPoint() - c.point).length(), 0.0f, 1e-4f) << what;
        EXPECT_NEAR((picked->getNormal() - c.normal).length(), 0.0f, 1e-4f) << what;
    }
}

TEST_F(PyramidPrimitivesTest, NothingToPickWithoutParts) {
    m_node->parts = 0;
    EXPECT_TRUE(Triangles().empty());
    // The same ray hits the front face when the parts are present, so a miss here comes from the
    // empty parts value.
    EXPECT_EQ(Pick(SbVec3f(0, 0, 20), SbVec3f(0, 0, -1)), nullptr);
}

}  // namespace
