// Each kind of undo entry against a document that records what it is asked: what Apply
// restores, in which order, and which entry it gives back.
#include <gtest/gtest.h>

#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoTransform.h>

#include <memory>
#include <string>
#include <vector>

#include "document/undo/CUndoBackdrop.h"
#include "document/undo/CUndoCameraState.h"
#include "document/undo/CUndoEmbeddedQuality.h"
#include "document/undo/CUndoInsertObject.h"
#include "document/undo/CUndoLightState.h"
#include "document/undo/CUndoObjectState.h"
#include "document/undo/CUndoRemoveObject.h"
#include "document/undo/CUndoSceneExtent.h"
#include "document/undo/UndoNames.h"
#include "resources/strings/StringTable.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DText.h"
#include "scene/SceneLibrary.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/document/UndoTestSupport.h"

using DocumentTestSupport::CBoxObject;
using UndoTestSupport::CFakeUndoDocument;

namespace {

class UndoEntryTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Open Inventor has to be initialised before
    // nodes are created, and many of the tests build them.
    static void SetUpTestSuite() { InitSceneLibrary(); }

    // The cast leaves ownership with the unique_ptr. EXPECT_NE does not stop the test, so a caller
    // has to check for null itself before it uses the result.
    template <class T>
    static T* As(const std::unique_ptr<CUndoEntry>& entry) {
        auto* typed = dynamic_cast<T*>(entry.get());
        EXPECT_NE(typed, nullptr) << "the opposite entry is of another kind";
        return typed;
    }

    CFakeUndoDocument m_doc;
};

TEST_F(UndoEntryTest, InsertAndRemoveEntriesHandTheirObjectsToEachOther) {
    // An entry that deleted its objects would break here: both boxes are on the stack, and the
    // entries hold plain pointers to them.
    CBoxObject a, b;
    CUndoInsertObject insert(m_doc);
    insert.Record(&a);
    insert.Record(&b);
    // Apply on the insert entry takes the objects out and gives back a remove entry holding them;
    // Apply on that one puts them in and gives back an insert entry. The order of recording is
    // kept both ways.
    std::unique_ptr<CUndoEntry> remove = insert.Apply();
    EXPECT_EQ(m_doc.removed, std::vector<C3DSceneObject*>({&a, &b}));
    EXPECT_TRUE(insert.GetObjects().empty()) << "the objects went to the opposite entry";
    ASSERT_NE(As<CUndoRemoveObject>(remove), nullptr);
    EXPECT_EQ(As<CUndoRemoveObject>(remove)->GetObjects(), std::vector<C3DSceneObject*>({&a, &b}));

    std::unique_ptr<CUndoEntry> again = remove->Apply();
    EXPECT_EQ(m_doc.inserted, std::vector<C3DSceneObject*>({&a, &b}));
    ASSERT_NE(As<CUndoInsertObject>(again), nullptr);
    EXPECT_EQ(As<CUndoInsertObject>(again)->GetObjects(), std::vector<C3DSceneObject*>({&a, &b}));
    std::vector<const C3DBase*> referenced;
    again->CollectObjects(referenced);
    EXPECT_EQ(referenced, std::vector<const C3DBase*>({&a, &b}));
}

TEST_F(UndoEntryTest, AnObjectTheSceneNoLongerKeepsMakesNoOpposite) {
    CBoxObject a;
    CUndoRemoveObject remove(m_doc);
    remove.Record(&a);
    // The fake refuses the insertion, so there is no change to take back, and Apply has to return
    // null rather than an entry without objects.
    m_doc.refuseInsert = true;
    EXPECT_EQ(remove.Apply(), nullptr);
}

// In the first row the document shows old.bmp and the entry holds new.bmp. Apply loads new.bmp and
// returns a redo entry holding old.bmp; applying that shows old.bmp again and returns an undo
// entry holding new.bmp.
TEST_F(UndoEntryTest, BackdropTwinsLoadOrClearAndRememberWhatWasThere) {
    struct Case {
        std::string current;
        std::string held;
        std::string call;
    };
    const Case cases[] = {
        {"old.bmp", "new.bmp", "load new.bmp"},
        {"", "new.bmp", "load new.bmp"},
        {"old.bmp", "", "clear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current + " -> " + c.held);
        // Each row has a fake of its own, because the calls pile up and the comparison below
        // expects exactly one.
        CFakeUndoDocument doc;
        doc.backdrop = c.current;
        CUndoBackdrop undo(doc, c.held);
        std::unique_ptr<CUndoEntry> redo = undo.Apply();
        EXPECT_EQ(doc.calls, std::vector<std::string>({c.call}));
        ASSERT_NE(As<CRedoBackdrop>(redo), nullptr);
        EXPECT_EQ(As<CRedoBackdrop>(redo)->GetFileName(), c.current);
        std::unique_ptr<CUndoEntry> undoAgain = redo->Apply();
        ASSERT_NE(As<CUndoBackdrop>(undoAgain), nullptr);
        EXPECT_EQ(As<CUndoBackdrop>(undoAgain)->GetFileName(), c.held);
        EXPECT_EQ(doc.backdrop, c.current);
    }
    // Recording takes the current name.
    m_doc.backdrop = "shown.bmp";
    EXPECT_EQ(CUndoBackdrop(m_doc).GetFileName(), "shown.bmp");
}

// Unlike a refused insertion, a failed load still gives an opposite entry, and it names the
// picture shown before the attempt, so redo can ask for now.bmp again.
TEST_F(UndoEntryTest, APictureThatNoLongerLoadsStillLeavesAWayBack) {
    m_doc.backdrop = "now.bmp";
    m_doc.loadFails = true;
    CUndoBackdrop undo(m_doc, "deleted.bmp");
    std::unique_ptr<CUndoEntry> redo = undo.Apply();
    ASSERT_NE(As<CRedoBackdrop>(redo), nullptr);
    EXPECT_EQ(As<CRedoBackdrop>(redo)->GetFileName(), "now.bmp");
}

// One entry holds three kinds of object, and each has to come back with its own values: copying
// only what every scene object has would lose the text.
TEST_F(UndoEntryTest, ObjectStateUsesTheAssignmentOfTheObjectsOwnKind) {
    C3DText text;
    text.BuildNodes();
    text.SetText("Before");
    text.SetDepth(4);
    C3DSpotLight light(C3DVec(1, 2, 3), C3DVec(0, 0, -1));
    light.BuildNodes();
    light.SetCutOffAngle(0.5f);
    CBoxObject box;
    box.BuildNodes();
    box.SetTranslation(C3DVec(1, 1, 1));

    CUndoObjectState undo(m_doc);
    undo.Record(&text);
    undo.Record(&light);
    undo.Record(&box);
    text.SetText("After");
    text.SetDepth(9);
    light.SetLocation(C3DVec(7, 7, 7));
    light.SetCutOffAngle(1.0f);
    box.SetTranslation(C3DVec(5, 5, 5));

    // Apply has to copy the present values before it overwrites them, since the redo entry later
    // brings back "After" and (5, 5, 5).
    std::unique_ptr<CUndoEntry> redo = undo.Apply();
    EXPECT_EQ(text.GetText(), "Before");
    EXPECT_EQ(text.GetDepth(), 4);
    EXPECT_EQ(light.GetLocation(), C3DVec(1, 2, 3));
    EXPECT_FLOAT_EQ(light.GetCutOffAngle(), 0.5f);
    EXPECT_EQ(box.GetTransform().translation, C3DVec(1, 1, 1));
    // The node follows the value.
    EXPECT_EQ(C3DVec(box.TransformNode()->translation.getValue()), C3DVec(1, 1, 1));

    ASSERT_NE(As<CUndoObjectState>(redo), nullptr);
    redo->Apply();
    EXPECT_EQ(text.GetText(), "After");
    EXPECT_EQ(light.GetLocation(), C3DVec(7, 7, 7));
    EXPECT_EQ(box.GetTransform().translation, C3DVec(5, 5, 5));
}

TEST_F(UndoEntryTest, ObjectStateLeavesSelectionAndDetachmentAsTheyAre) {
    CBoxObject box;
    box.BuildNodes();
    CUndoObjectState undo(m_doc);
    undo.Record(&box);
    // Selection and detachment are set after the record was taken, so copying the whole recorded
    // object back would lose them.
    box.Select();
    box.SetDetached(true);
    box.SetColour(C3DColour(0, 1, 0));
    // Without this, the check of the flag after Apply could pass on a flag that was never set.
    ASSERT_TRUE(box.IsChanged());
    undo.Apply();
    EXPECT_TRUE(box.IsSelected());
    EXPECT_TRUE(box.IsDetached());
    EXPECT_FALSE(box.IsChanged()) << "the changed flag is part of the state";
    EXPECT_EQ(box.GetColour(), C3DColour(1, 1, 1));
}

TEST_F(UndoEntryTest, ObjectsOfKindsThatDoNotAssignAreLeftAlone) {
    CBoxObject box;
    C3DCamera camera;
    // The result tells whether the two kinds match: a camera cannot be assigned to a box, another
    // box can.
    EXPECT_FALSE(AssignObjectState(box, camera));
    EXPECT_TRUE(AssignObjectState(box, CBoxObject()));
}

TEST_F(UndoEntryTest, LightStateRestoresTheFloodlightLevelAndSpotlightsThenTheHandle) {
    C3DDirectionalLight flood(C3DVec(0, 0, -1));
    flood.BuildNodes();
    flood.SetLevel(C3DDirectionalLight::kLevelNormal);
    C3DSpotLight spot(C3DVec(0, 60, 45), C3DVec(0, -60, -45));
    spot.BuildNodes();
    spot.SetColour(C3DColour(1, 0, 0));

    CUndoLightState undo(m_doc);
    undo.Record(&flood);
    undo.Record(&spot);
    flood.SetLevel(C3DDirectionalLight::kLevelOff);
    spot.SetColour(C3DColour(0, 0, 1));
    spot.SetIntensity(10);

    std::unique_ptr<CUndoEntry> redo = undo.Apply();
    EXPECT_EQ(flood.GetLevel(), C3DDirectionalLight::kLevelNormal);
    // Restoring the level has to bring the intensity and the switch with it: kLevelNormal goes
    // with intensity 40 and on.
    EXPECT_EQ(flood.GetIntensity(), 40);
    EXPECT_EQ(flood.GetOn(), 1);
    EXPECT_EQ(spot.GetColour(), C3DColour(1, 0, 0));
    EXPECT_EQ(spot.GetIntensity(), 100);
    // The fake notes a single "handle" call for the whole entry, though two lights were restored.
    EXPECT_EQ(m_doc.calls, std::vector<std::string>({"handle"}));
    ASSERT_NE(As<CUndoLightState>(redo), nullptr);
    redo->Apply();
    EXPECT_EQ(flood.GetLevel(), C3DDirectionalLight::kLevelOff);
    EXPECT_EQ(spot.GetColour(), C3DColour(0, 0, 1));
}

TEST_F(UndoEntryTest, CameraStateRestoresPlacementAndLens) {
    C3DCamera camera;
    camera.BuildNodes();
    camera.SetPosition(C3DVec(0, 0, 25));
    CUndoCameraState undo(m_doc);
    undo.Record(&camera);
    camera.SetLensType(C3DCamera::kLensFisheye);
    camera.SetPosition(C3DVec(1, 2, 60));
    std::unique_ptr<CUndoEntry> redo = undo.Apply();
    EXPECT_EQ(camera.GetPosition(), C3DVec(0, 0, 25));
    EXPECT_EQ(camera.GetLens(), C3DCamera::kLensNormal);
    // The camera's node has to follow the restored lens; heightAngle is its vertical field of
    // view, in radians.
    EXPECT_FLOAT_EQ(camera.CameraNode()->heightAngle.getValue(), C3DCamera::kNormalHeightAngle);
    ASSERT_NE(As<CUndoCameraState>(redo), nullptr);
    redo->Apply();
    EXPECT_EQ(camera.GetPosition(), C3DVec(1, 2, 60));
    EXPECT_EQ(camera.GetLens(), C3DCamera::kLensFisheye);
}

TEST_F(UndoEntryTest, SceneExtentSwapsTheExtentAndRefreshesTheView) {
    m_doc.extent = {3000, 1500};
    // No Record call is needed: the constructor takes the document's extent, here 3000 by 1500, so
    // it has to run before the change below.
    CUndoSceneExtent undo(m_doc);
    m_doc.extent = {3000, 6000};
    std::unique_ptr<CUndoEntry> redo = undo.Apply();
    EXPECT_EQ(m_doc.extent, CSceneExtent({3000, 1500}));
    // The view is refreshed after the extent is set; the other way round it would be refreshed
    // while the extent was still 3000 by 6000.
    EXPECT_EQ(m_doc.calls, std::vector<std::string>({"extent", "view"}));
    ASSERT_NE(As<CUndoSceneExtent>(redo), nullptr);
    EXPECT_EQ(As<CUndoSceneExtent>(redo)->GetExtent(), CSceneExtent({3000, 6000}));
}

TEST_F(UndoEntryTest, EmbeddedQualitySetsAntiAliasingThenResolution) {
    // The constructor takes the fake's starting values, which the checks below show to be 96 and
    // 4.
    CUndoEmbeddedQuality undo(m_doc);
    m_doc.resolution = 300;
    m_doc.antiAlias = 1;
    std::unique_ptr<CUndoEntry> redo = undo.Apply();
    EXPECT_EQ(m_doc.resolution, 96);
    EXPECT_EQ(m_doc.antiAlias, 4);
    // The lists are compared in order, so swapping the two setters fails the test even though the
    // final values would be the same.
    EXPECT_EQ(m_doc.calls, std::vector<std::string>({"anti-alias", "resolution"}));
    ASSERT_NE(As<CUndoEmbeddedQuality>(redo), nullptr);
    EXPECT_EQ(As<CUndoEmbeddedQuality>(redo)->GetResolution(), 300);
    EXPECT_EQ(As<CUndoEmbeddedQuality>(redo)->GetAntiAlias(), 1);
}

// The names objects are inserted and removed under, by type code.
TEST(UndoNames, InsertAndRemoveNamesFollowTheTypeCode) {
    struct Case {
        int type;
        const char* insert;
        const char* remove;
    };
    // kTypeMesh goes by the name Floor and kTypeStarA by Star. The last row passes a bare number,
    // so the lookup has to cope with a value given without a kType constant.
    const Case cases[] = {
        {kTypeVRML, "Insert VRML Model", "Remove VRML Model"},
        {kTypeText, "Insert Text", "Remove Text"},
        {kTypeCone, "Insert Cone", "Remove Cone"},
        {kTypeCube, "Insert Cube", "Remove Cube"},
        {kTypeCylinder, "Insert Cylinder", "Remove Cylinder"},
        {kTypeDodecahedron, "Insert Dodecahedron", "Remove Dodecahedron"},
        {kTypeMesh, "Insert Floor", "Remove Floor"},
        {kTypeSphere, "Insert Sphere", "Remove Sphere"},
        {kTypeStarA, "Insert Star", "Remove Star"},
        {kTypeTorus, "Insert Torus", "Remove Torus"},
        {kTypeHemisphere, "Insert Hemisphere", "Remove Hemisphere"},
        {kTypePyramid, "", ""},
        {kTypeSpotlight, "", ""},
        {kTypeBase, "", ""},
        {99, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_STREQ(StringTable::Load(UndoName::InsertNameId(c.type)), c.insert);
        EXPECT_STREQ(StringTable::Load(UndoName::RemoveNameId(c.type)), c.remove);
    }
}

}  // namespace
