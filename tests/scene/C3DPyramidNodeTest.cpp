/*
 * Checks a pyramid shape node at two levels. The fixture tests hold a live node, set its fields
 * and read the result back through field data, Inventor text or a bounding box action. The
 * PyramidGeometry tests call only the node's static functions, so they need neither a node nor the
 * library set-up. Both levels share one convention: the base lies at y = -halfHeight, the apex at
 * y = +halfHeight, and vectors run width, height, depth along x, y, z.
 */
#include <gtest/gtest.h>

#include <Inventor/SbLinear.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/fields/SoFieldData.h>
#include <Inventor/nodes/SoSeparator.h>

#include <cmath>
#include <string>

#include "scene/C3DPyramidNode.h"
#include "scene/SceneLibrary.h"

namespace {

using EFace = C3DPyramidNode::EFace;

// GoogleTest builds a new fixture for each test, so field values and ignore flags set by one test
// don't reach the next.
class PyramidNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Node classes must be registered before one is created. This runs ahead of each fixture
        // test, so it has to tolerate repeated calls within one process.
        InitSceneLibrary();
        m_node = new C3DPyramidNode;
        // Inventor nodes start with a reference count of zero, and an action that refs and unrefs
        // its root would delete the node. This reference keeps it alive until TearDown.
        m_node->ref();
    }
    void TearDown() override { m_node->unref(); }

    // The arguments are full sizes in the order width, depth, height, while points and half sizes
    // are ordered x, y, z. SetSize(10, 4, 6) therefore gives half sizes (5, 3, 2).
    void SetSize(float width, float depth, float height) {
        m_node->baseWidth = width;
        m_node->baseDepth = depth;
        m_node->height = height;
    }

    SbBox3f ActionBox() {
        SoGetBoundingBoxAction action(SbViewportRegion(100, 100));
        action.apply(m_node);
        return action.getBoundingBox();
    }

    C3DPyramidNode* m_node = nullptr;
};

void ExpectNear(const SbVec3f& actual, const SbVec3f& expected, float tolerance, const std::string& what) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " component " << i;
}

TEST_F(PyramidNodeTest, FieldsInOrderWithDefaults) {
    const SoFieldData* data = static_cast<SoNode*>(m_node)->getFieldData();
    // Fatal on a mismatch, because the loop below asks for four names by index.
    ASSERT_EQ(data->getNumFields(), 4);
    const char* names[] = {"parts", "baseWidth", "baseDepth", "height"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(data->getFieldName(i).getString(), names[i]);
    EXPECT_EQ(m_node->parts.getValue(), C3DPyramidNode::ALL);
    EXPECT_EQ(m_node->baseWidth.getValue(), 2.0f);
    EXPECT_EQ(m_node->baseDepth.getValue(), 2.0f);
    EXPECT_EQ(m_node->height.getValue(), 2.0f);
    EXPECT_TRUE(m_node->isOfType(SoShape::getClassTypeId()));
}

// The node reads from Inventor text under its registered name, with the "Part" names.
TEST_F(PyramidNodeTest, ReadsFromInventorTextWithPartNames) {
    // The parts are bits, SIDES 1 and BASE 2, so ALL and the written-out combination both read as
    // 3.
    const struct {
        const char* parts;
        int expected;
    } cases[] = {{"SIDES", 1}, {"BASE", 2}, {"ALL", 3}, {"(SIDES | BASE)", 3}};
    for (const auto& c : cases) {
        const std::string text =
            std::string("#Inventor V2.1 ascii\nC3DPyramidNode { parts ") + c.parts + " baseWidth 10 height 6 }";
        SoInput input;
        // SoInput reads straight from this memory without copying it, so the string has to outlive
        // the read.
        input.setBuffer(text.data(), text.size());
        SoSeparator* root = SoDB::readAll(&input);
        ASSERT_NE(root, nullptr) << c.parts;
        // The root comes back unreferenced; the matching unref at the end of the pass frees it
        // along with its children.
        root->ref();
        ASSERT_EQ(root->getNumChildren(), 1);
        // The type is checked first because the static_cast below does no checking of its own.
        ASSERT_EQ(root->getChild(0)->getTypeId(), C3DPyramidNode::getClassTypeId());
        auto* node = static_cast<C3DPyramidNode*>(root->getChild(0));
        EXPECT_EQ(node->parts.getValue(), c.expected) << c.parts;
        EXPECT_EQ(node->baseWidth.getValue(), 10.0f);
        // The text leaves out baseDepth, so the field must keep its default.
        EXPECT_EQ(node->baseDepth.getValue(), 2.0f);
        EXPECT_EQ(node->height.getValue(), 6.0f);
        root->unref();
    }
}

TEST_F(PyramidNodeTest, BoxForEachPartsValue) {
    const struct {
        unsigned parts;
        float width, depth, height;
        SbVec3f min, max;
    } cases[] = {
        {C3DPyramidNode::ALL, 2, 2, 2, {-1, -1, -1}, {1, 1, 1}},
        {C3DPyramidNode::ALL, 10, 4, 6, {-5, -3, -2}, {5, 3, 2}},
        {C3DPyramidNode::SIDES, 10, 4, 6, {-5, -3, -2}, {5, 3, 2}},
        {C3DPyramidNode::BASE, 10, 4, 6, {-5, -3, -2}, {5, -3, 2}},
        // A negative size mirrors the shape; its box still encloses it.
        {C3DPyramidNode::BASE, 10, 4, -6, {-5, 3, -2}, {5, 3, 2}},
        {C3DPyramidNode::ALL, -10, 4, -6, {-5, -3, -2}, {5, 3, 2}},
    };
    for (const auto& c : cases) {
        m_node->parts = c.parts;
        SetSize(c.width, c.depth, c.height);
        const SbBox3f box = ActionBox();
        const std::string what = "parts " + std::to_string(c.parts) + " size " + std::to_string(c.width) + "x" +
                                 std::to_string(c.depth) + "x" + std::to_string(c.height);
        // An empty box has no meaningful corners, so the comparisons below would tell nothing.
        ASSERT_FALSE(box.isEmpty()) << what;
        ExpectNear(box.getMin(), c.min, 1e-6f, what + " min");
        ExpectNear(box.getMax(), c.max, 1e-6f, what + " max");
        // The same corners are expected from the static function, which takes half sizes with
        // height in the middle. For height -6 the half height is -3, which puts the base at y =
        // +3.
        const SbBox3f pure = C3DPyramidNode::ComputeBox(c.parts, SbVec3f(c.width / 2, c.height / 2, c.depth / 2));
        ExpectNear(pure.getMin(), c.min, 1e-6f, what + " pure min");
        ExpectNear(pure.getMax(), c.max, 1e-6f, what + " pure max");
    }
}

// Nothing drawn must not pull the enclosing box towards the origin.
TEST_F(PyramidNodeTest, NoPartsGivesEmptyBoxThatLeavesNeighboursAlone) {
    EXPECT_TRUE(C3DPyramidNode::ComputeBox(0, SbVec3f(1, 1, 1)).isEmpty());

    m_node->parts = 0;
    SoSeparator* root = new SoSeparator;
    root->ref();
    // The root takes a reference of its own, so releasing the root later leaves this node to the
    // fixture's reference.
    root->addChild(m_node);
    auto* other = new C3DPyramidNode;
    other->parts = C3DPyramidNode::BASE;
    root->addChild(other);
    SoGetBoundingBoxAction action(SbViewportRegion(100, 100));
    action.apply(root);
    // Only the other node's base: flat at y = -1, not stretched up to the origin.
    EXPECT_FLOAT_EQ(action.getBoundingBox().getMax()[1], -1.0f);
    root->unref();
}

// An ignored field counts as unset whatever value it holds. Width 10 and height 6 give way to half
// size 1, while depth 4 still gives 2. Were the stored parts value of 0 used, the box would be
// empty.
TEST_F(PyramidNodeTest, IgnoredFieldsFallBackToUnitHalfSizesAndAllParts) {
    SetSize(10, 4, 6);
    m_node->parts = 0;
    m_node->parts.setIgnored(TRUE);
    m_node->baseWidth.setIgnored(TRUE);
    m_node->height.setIgnored(TRUE);
    const SbBox3f box = ActionBox();
    ASSERT_FALSE(box.isEmpty());
    ExpectNear(box.getMin(), SbVec3f(-1, -1, -2), 1e-6f, "min");
    ExpectNear(box.getMax(), SbVec3f(1, 1, 2), 1e-6f, "max");
}

// For every proportion each face's normal is unit length, perpendicular to the face,
// pointing away from the inside, and agrees with the counter-clockwise winding.
TEST(PyramidGeometry, FaceNormalsFitTheScaledFaces) {
    const SbVec3f halfSizes[] = {{1, 1, 1}, {5, 3, 2}, {0.5f, 4, 3}, {2, 0.1f, 7}};
    for (const SbVec3f& half : halfSizes) {
        // A point on the axis a quarter of the way up from the base, strictly inside for positive
        // half sizes; for half height 3 it is y = -1.5.
        const SbVec3f inside(0, -half[1] / 2, 0);
        for (int f = C3DPyramidNode::kFront; f < C3DPyramidNode::kFaceCount; ++f) {
            const auto face = static_cast<EFace>(f);
            const SbVec3f n = C3DPyramidNode::FaceNormal(face, half);
            const SbVec3f a = C3DPyramidNode::FaceVertex(face, 0, half).point;
            const SbVec3f b = C3DPyramidNode::FaceVertex(face, 1, half).point;
            const SbVec3f c = C3DPyramidNode::FaceVertex(face, 2, half).point;
            // By the right-hand rule this points towards the viewer who sees the three vertices
            // counter-clockwise. The half sizes above are all non-zero, so the product has a
            // length to normalize.
            SbVec3f winding = (b - a).cross(c - a);
            winding.normalize();
            const std::string what = "face " + std::to_string(f) + " half (" + std::to_string(half[0]) + ", " +
                                     std::to_string(half[1]) + ", " + std::to_string(half[2]) + ")";
            EXPECT_NEAR(n.length(), 1.0f, 1e-6f) << what;
            ExpectNear(n, winding, 1e-5f, what);
            // The sign tells which side of the face the inside point is on, and any point of the
            // face gives the same value. For the front face at half sizes (1, 1, 1), the apex
            // gives 1.5 * 0.447 = 0.67.
            EXPECT_GT(n.dot(a - inside), 0.0f) << what;
        }
    }
}

TEST(PyramidGeometry, DefaultPyramidNormalsUseOneOverRootFive) {
    const float s = 0.4472136f;
    // Indexed by face number, so the rows must follow the enum's order. The front slope runs from
    // the apex (0, 1, 0) along (0, -2, 1); its perpendicular (0, 1, 2) has length root five, which
    // gives (0, s, 2s).
    const SbVec3f expected[] = {{0, s, 2 * s}, {2 * s, s, 0}, {0, s, -2 * s}, {-2 * s, s, 0}, {0, -1, 0}};
    for (int f = C3DPyramidNode::kFront; f < C3DPyramidNode::kFaceCount; ++f) {
        const auto face = static_cast<EFace>(f);
        ExpectNear(C3DPyramidNode::UnitFaceNormal(face), expected[f], 1e-7f, "unit");
        ExpectNear(C3DPyramidNode::FaceNormal(face, SbVec3f(1, 1, 1)), expected[f], 1e-6f, "default");
    }
}

TEST(PyramidGeometry, CollapsedFaceKeepsAFiniteNormal) {
    // A face without area has a zero edge cross product, so there is no winding to compare with;
    // only finiteness and unit length are checked.
    const SbVec3f flat(0, 3, 2);  // no width: front and back collapse to lines
    for (int f = C3DPyramidNode::kFront; f < C3DPyramidNode::kFaceCount; ++f) {
        const SbVec3f n = C3DPyramidNode::FaceNormal(static_cast<EFace>(f), flat);
        EXPECT_TRUE(std::isfinite(n[0]) && std::isfinite(n[1]) && std::isfinite(n[2])) << f;
        EXPECT_NEAR(n.length(), 1.0f, 1e-6f) << f;
    }
}

// The texture wraps once around the sides without a jump at shared edges, runs from the
// base edge (t 0) to the apex (t 1), and lies unwrapped on the base.
TEST(PyramidGeometry, TextureWrapsAroundSidesAndLiesOnBase) {
    const auto& sides = C3DPyramidNode::UnitSideCorners();
    float sFrom = 0.0f;
    for (int k = 0; k < C3DPyramidNode::kSideCount; ++k) {
        // For k = 0 to 3 this visits sides 3, 0, 1, 2, covering s from 0 to 1 in quarters. The
        // seam is the edge where the last side meets the left one.
        const auto& side = sides[(k + 3) % 4];  // the left side starts the s range at 0
        EXPECT_FLOAT_EQ(side[0].texCoord[0], sFrom) << k;
        EXPECT_FLOAT_EQ(side[1].texCoord[0], sFrom + 0.25f) << k;
        // The apex takes the middle of its side's range, so its s differs from side to side
        // although the point is the same.
        EXPECT_FLOAT_EQ(side[2].texCoord[0], sFrom + 0.125f) << k;
        EXPECT_FLOAT_EQ(side[0].texCoord[1], 0.0f) << k;
        EXPECT_FLOAT_EQ(side[1].texCoord[1], 0.0f) << k;
        EXPECT_FLOAT_EQ(side[2].texCoord[1], 1.0f) << k;
        EXPECT_FLOAT_EQ(side[2].point[1], 1.0f) << k;
        sFrom += 0.25f;
    }
    // Corners shared by neighbouring sides are the same point.
    for (int k = 0; k < C3DPyramidNode::kSideCount; ++k)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(sides[k][1].point[i], sides[(k + 1) % 4][0].point[i]) << k;
    for (const auto& corner : C3DPyramidNode::UnitBaseCorners()) {
        // Maps x and z from -1..1 to 0..1, so x = -1 gives s = 0 and x = 1 gives s = 1.
        EXPECT_FLOAT_EQ(corner.texCoord[0], (corner.point[0] + 1) / 2);
        EXPECT_FLOAT_EQ(corner.texCoord[1], (corner.point[2] + 1) / 2);
        EXPECT_FLOAT_EQ(corner.point[1], -1.0f);
    }
}

}  // namespace
