/*
 * Checks that a scene object's stored values, its Inventor nodes and its archive record agree. The
 * setters change a value and pass it on to the node that shows it, so the tests that look at nodes
 * call BuildNodes first, while records need no nodes. Expected record bytes are put together field
 * by field, compared with what the object writes, and read back into a fresh object. Other cases
 * feed in short, old or extreme records, flat boxes and a zero vector.
 */
#include <gtest/gtest.h>

#include <Inventor/nodes/SoComplexity.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPickStyle.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShapeHints.h>
#include <Inventor/nodes/SoTexture2.h>
#include <Inventor/nodes/SoTexture2Transform.h>
#include <Inventor/nodes/SoTransform.h>

#include <cmath>
#include <cstdint>

#include "tests/scene/TestShapes.h"
#include "scene/C3DSceneObject.h"

namespace {

// The base part as it is written for an object with default values.
CBytes& BaseBytes(CBytes& b, const C3DTransform& t = C3DTransform(), const std::string& name = "") {
    // The order of these calls is the file format: version 12, transform, colour, three flags,
    // name. The rotation is written angle first, then axis.
    b.I(12)
        .V(t.translation.x, t.translation.y, t.translation.z)
        .V(t.scale.x, t.scale.y, t.scale.z)
        .F(t.rotation.angle)
        .V(t.rotation.axis.x, t.rotation.axis.y, t.rotation.axis.z)
        .V(t.centre.x, t.centre.y, t.centre.z)
        .V(1, 1, 1)  // colour
        .I(0)
        .I(0)
        .I(0)  // changed, selected, detached
        .S(name);
    return b;
}

// Goes straight after the name that ends the base part. Four colours come first, then shininess
// and transparency; the shininess of 0.2 is the 20 percent a new object reports.
CBytes& DefaultMaterialBytes(CBytes& b) {
    return b.V(0.2f, 0.2f, 0.2f).V(0, 0, 0).V(0.753f, 0.753f, 0.753f).V(0, 0, 0).F(0.2f).F(0);
}

}  // namespace

// Inventor nodes act on the siblings that come after them, so the position of each state node is
// checked and not just the number of children.
TEST(SceneObject, SubtreeHasTheNodesInOrder) {
    CTestBoxObject obj;
    // Before BuildNodes there is no subtree, and the getter returns null.
    EXPECT_EQ(obj.GetRootNode(), nullptr);
    obj.BuildNodes();
    SoSeparator* root = obj.RootNode();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getNumChildren(), 9);
    EXPECT_EQ(root->getChild(0), obj.PickStyleNode());
    EXPECT_EQ(root->getChild(1), obj.ComplexityNode());
    EXPECT_EQ(root->getChild(2), obj.ShapeHintsNode());
    EXPECT_EQ(root->getChild(3), obj.DrawStyleNode());
    EXPECT_EQ(root->getChild(4), obj.TextureTransformNode());
    EXPECT_EQ(root->getChild(5), obj.TextureNode());
    EXPECT_EQ(root->getChild(6), obj.TransformNode());
    EXPECT_EQ(root->getChild(7), obj.MaterialNode());
    // Counterclockwise and solid together let Inventor cull back faces and light one side of a
    // face.
    EXPECT_EQ(obj.ShapeHintsNode()->vertexOrdering.getValue(), SoShapeHints::COUNTERCLOCKWISE);
    EXPECT_EQ(obj.ShapeHintsNode()->shapeType.getValue(), SoShapeHints::SOLID);
    EXPECT_EQ(obj.PickStyleNode()->style.getValue(), SoPickStyle::BOUNDING_BOX);
    // A new object's material is light grey with a dark grey ambient term.
    EXPECT_FLOAT_EQ(obj.MaterialNode()->diffuseColor[0][0], 0.753f);
    EXPECT_FLOAT_EQ(obj.MaterialNode()->ambientColor[0][1], 0.2f);
    EXPECT_TRUE(obj.OwnsNode(root));
    // The question is answered for the root separator; a node further down in the subtree does not
    // count as owned.
    EXPECT_FALSE(obj.OwnsNode(obj.MaterialNode()));
}

TEST(SceneObject, SettersKeepValuesAndNodesInStep) {
    CTestBoxObject obj;
    obj.BuildNodes();

    obj.ScaleBy(C3DVec(0.5f, 0.5f, 0.5f));  // adds, does not multiply
    // 1 + 0.5 = 1.5 on each axis, where a product would give 0.5.
    EXPECT_EQ(obj.GetTransform().scale, C3DVec(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(obj.TransformNode()->scaleFactor.getValue(), SbVec3f(1.5f, 1.5f, 1.5f));

    obj.MoveBy(C3DVec(1, 2, 3));
    obj.MoveBy(C3DVec(1, 0, 0));
    // Moves add up: (1, 2, 3) + (1, 0, 0).
    EXPECT_EQ(obj.TransformNode()->translation.getValue(), SbVec3f(2, 2, 3));

    obj.SetDrawStyle(kDrawLines);
    obj.SetDrawStyle(5);  // stored, node untouched
    EXPECT_EQ(obj.GetDrawStyle(), 5);
    EXPECT_EQ(obj.DrawStyleNode()->style.getValue(), SoDrawStyle::LINES);
    // A full refresh from the stored values meets the unknown 5 again and must leave the node at
    // lines.
    obj.UpdateNodes();
    EXPECT_EQ(obj.DrawStyleNode()->style.getValue(), SoDrawStyle::LINES);

    // The setter takes percent and stores a fraction: 30 becomes 0.3, and the specular colour
    // becomes a grey of the same strength.
    obj.SetShininess(30);
    EXPECT_FLOAT_EQ(obj.GetMaterial().shininess, 0.3f);
    // Compared exactly, so the expected value repeats the multiplication; 30 * 0.01f need not
    // round to the same float as 0.3f.
    EXPECT_EQ(obj.GetMaterial().specular, C3DColour(30 * 0.01f, 30 * 0.01f, 30 * 0.01f));
    EXPECT_FLOAT_EQ(obj.MaterialNode()->specularColor[0][2], 0.3f);
    EXPECT_EQ(obj.GetShininessPercent(), 30);

    const SbRotation quarter(SbVec3f(0, 0, 1), float(M_PI / 2));
    obj.RotateBy(C3DRotation(quarter));
    // Rotations accumulate: two quarter turns about z carry (1, 0, 0) to (-1, 0, 0), where one
    // alone would give (0, 1, 0).
    obj.RotateBy(C3DRotation(quarter));
    SbVec3f turned;
    obj.TransformNode()->rotation.getValue().multVec(SbVec3f(1, 0, 0), turned);
    EXPECT_NEAR(turned[0], -1, 1e-5);
    EXPECT_NEAR(turned[1], 0, 1e-5);
}

TEST(SceneObject, CentreOnBoundingBoxMovesOnlyY) {
    CTestBoxObject obj;
    obj.BuildNodes();
    obj.SetTranslation(C3DVec(2, 3, 4));  // box centre is now (2, 3, 4)
    // The centre takes over the whole box centre, but only the height is taken out of the
    // translation: y goes from 3 to 0 while x and z stay.
    obj.CentreOnBoundingBox();
    EXPECT_EQ(obj.GetTransform().centre, C3DVec(2, 3, 4));
    EXPECT_EQ(obj.GetTransform().translation, C3DVec(2, 0, 4));
}

TEST(SceneObject, FitToSizeScalesPerAxisAndSurvivesFlatBoxes) {
    CTestBoxObject obj(2, 2, 2);
    obj.BuildNodes();
    // The scale is target size over own size: 4 / 2 = 2 and 1 / 2 = 0.5. A depth of 0 counts as
    // 0.05, giving 0.05 / 2 = 0.025, since a scale of 0 would leave the transform without an
    // inverse.
    obj.FitToSize(C3DBox(C3DVec(0, 0, 0), C3DVec(4, 1, 0)));  // flat: zero depth
    const C3DVec s = obj.GetTransform().scale;
    EXPECT_FLOAT_EQ(s.x, 2.0f);
    EXPECT_FLOAT_EQ(s.y, 0.5f);
    EXPECT_FLOAT_EQ(s.z, 0.05f / 2.0f);
}

TEST(SceneObject, DraftModeAndRestoreRenderState) {
    CTestBoxObject obj;
    obj.BuildNodes();
    obj.SetComplexity(80);
    obj.SetTransparency(0.5f);
    // Saving has to come before draft mode, which overwrites the very settings that are to be
    // brought back.
    obj.SaveRenderState();
    obj.EnterDraftMode();
    EXPECT_EQ(obj.GetComplexity(), 50);
    EXPECT_EQ(obj.GetDrawStyle(), kDrawLines);
    EXPECT_FLOAT_EQ(obj.MaterialNode()->transparency[0], 0.0f);
    EXPECT_TRUE(obj.IsChanged());
    obj.RestoreRenderState();
    EXPECT_EQ(obj.GetComplexity(), 80);
    EXPECT_EQ(obj.GetDrawStyle(), kDrawFilled);
    EXPECT_FLOAT_EQ(obj.MaterialNode()->transparency[0], 0.5f);
}

TEST(SceneObject, CopyAndAssignmentCopyWhatTheyShould) {
    CTestBoxObject a;
    a.BuildNodes();
    a.SetName("first");
    a.SetTranslation(C3DVec(1, 2, 3));
    a.SetPickStyle(kPickUnpickable);
    a.SetComplexity(70);
    a.Select();

    // A clone takes name, selection, pick style and complexity along but no nodes, so it has to be
    // built before it can be shown.
    std::unique_ptr<C3DSceneObject> copy = a.CloneAs<C3DSceneObject>();
    EXPECT_FALSE(copy->IsBuilt());
    EXPECT_EQ(copy->GetRootNode(), nullptr);
    EXPECT_EQ(copy->GetName(), "first");
    EXPECT_TRUE(copy->IsSelected());
    EXPECT_EQ(copy->GetPickStyle(), kPickUnpickable);
    EXPECT_EQ(copy->GetComplexity(), 70);

    CTestBoxObject b;
    b.BuildNodes();
    b.SetName("second");
    // Assignment differs from cloning: b keeps its own name, selection and pick style, and the
    // copied transform and complexity also reach the nodes b already has.
    b = a;
    EXPECT_EQ(b.GetName(), "second");
    EXPECT_FALSE(b.IsSelected());
    EXPECT_EQ(b.GetPickStyle(), kPickBoundingBox);  // not assigned
    EXPECT_EQ(b.TransformNode()->translation.getValue(), SbVec3f(1, 2, 3));
    // Complexity is a percentage in the object and a fraction in the node: 70 gives 0.7.
    EXPECT_FLOAT_EQ(b.ComplexityNode()->value.getValue(), 0.7f);
}

TEST(SceneObject, RecordIsByteExact) {
    // An object of the base class, so no shape data follows the common fields.
    C3DSceneObject obj;
    obj.SetName("Box");
    C3DTransform t;
    t.translation = C3DVec(1, 2, 3);
    obj.SetTransform(t);
    CBytes expected;
    BaseBytes(expected, t, "Box");
    DefaultMaterialBytes(expected);
    expected.F(1).F(1).I(49).I(0);  // texture: scales, quality, no image
    expected.I(100).I(0).I(0);      // complexity, texture on, draw style
    EXPECT_EQ(WriteRecord(obj), expected.Get());

    C3DSceneObject back;
    // No bytes may be left over, which shows that reader and writer agree on the length.
    EXPECT_EQ(ReadRecord(back, expected.Get()), 0u);
    EXPECT_EQ(back.GetName(), "Box");
    EXPECT_EQ(back.GetTransform(), t);
    EXPECT_EQ(back.GetMaterial(), C3DMaterial());
    EXPECT_EQ(back.GetShininessPercent(), 20);
}

TEST(SceneObject, OlderRecordsLeaveOutLaterFields) {
    struct Case {
        int version;
        bool hasTextureOn;
        bool hasDrawStyle;
    };
    // A version 9 record ends after the complexity. Version 10 adds the texture flag, 12 the draw
    // style, and 11 has the same fields as 10. A field that is left out reads as 0.
    const Case cases[] = {{9, false, false}, {10, true, false}, {11, true, false}, {12, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CBytes b;
        b.I(c.version).V(0, 0, 0).V(1, 1, 1).F(0).V(0, 0, 0).V(0, 0, 0).V(1, 1, 1).I(0).I(0).I(0).S("");
        DefaultMaterialBytes(b);
        b.F(2).F(2).I(49).I(0).I(100);
        if (c.hasTextureOn)
            b.I(1);
        if (c.hasDrawStyle)
            b.I(2);
        C3DSceneObject obj;
        EXPECT_EQ(ReadRecord(obj, b.Get()), 0u);
        // The object remembers the version it was read from, although that number is not used when
        // it is written again.
        EXPECT_EQ(obj.GetVersion(), c.version);
        EXPECT_EQ(obj.GetTextureOn(), c.hasTextureOn ? 1 : 0);
        EXPECT_EQ(obj.GetDrawStyle(), c.hasDrawStyle ? 2 : 0);
        EXPECT_FLOAT_EQ(obj.GetTexture().GetScaleS(), 2.0f);
        // Writing always writes the current version.
        EXPECT_EQ(WriteRecord(obj)[0], 12);
    }
}

TEST(SceneObject, TruncatedRecordIsAFormatError) {
    C3DSceneObject obj;
    std::vector<uint8_t> bytes = WriteRecord(obj);
    // The cuts leave nothing at all, part of the four-byte version, part of the base fields, and a
    // record that lacks just its last byte.
    for (size_t cut : {size_t(0), size_t(3), size_t(40), bytes.size() - 1}) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(cut));
        C3DSceneObject back;
        EXPECT_THROW(ReadRecord(back, part), CArchiveException) << cut;
    }
}

TEST(Records, VectorOperations) {
    C3DVec zero;
    // A zero vector has no direction: it reports length 0 and stays as it is, with no division by
    // zero.
    EXPECT_EQ(zero.Normalize(), 0.0f);
    EXPECT_EQ(zero, C3DVec());
    C3DVec v(3, 0, 4);
    // The result is the length before scaling: 5 for (3, 0, 4), which then becomes (0.6, 0, 0.8).
    EXPECT_FLOAT_EQ(v.Normalize(), 5.0f);
    EXPECT_EQ(v, C3DVec(0.6f, 0, 0.8f));
    EXPECT_EQ(C3DBox(C3DVec(0, 2, 4), C3DVec(2, 4, 6)).Centre(), C3DVec(1, 3, 5));
    const C3DBox def;
    EXPECT_EQ(def.max, C3DVec(1, 1, 1));
}

// Large values clamp; a NaN or an infinity is refused by the archive before it gets here.
TEST(SceneObject, DamagedMaterialValuesReadWithoutOverflow) {
    // As percentages the first two are about 1e32 and -1e32, far outside the range of int, where a
    // plain cast would be undefined. The last is an ordinary value: 0.42 gives 42.
    const std::pair<float, int> cases[] = {{1e30f, INT32_MAX}, {-1e30f, INT32_MIN}, {0.42f, 42}};
    for (const auto& [shininess, percent] : cases) {
        CBytes b;
        b.I(12).V(0, 0, 0).V(1, 1, 1).F(0).V(0, 0, 0).V(0, 0, 0).V(1, 1, 1).I(0).I(0).I(0).S("");
        // Shininess is the one field that varies; the rest of the record holds ordinary values.
        b.V(0.2f, 0.2f, 0.2f).V(0, 0, 0).V(0.753f, 0.753f, 0.753f).V(0, 0, 0).F(shininess).F(0);
        b.F(1).F(1).I(49).I(0).I(100).I(0).I(0);
        C3DSceneObject obj;
        ASSERT_EQ(ReadRecord(obj, b.Get()), 0u);
        EXPECT_EQ(obj.GetShininessPercent(), percent) << shininess;
        // The setter gets the same numbers directly, without an archive in between, and the two
        // huge ones have to clamp here as well.
        obj.SetTransparency(shininess);
        EXPECT_EQ(obj.GetTransparencyPercent(), percent == 42 ? 0 : percent);
    }
}
