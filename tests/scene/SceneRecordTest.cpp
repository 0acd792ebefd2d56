// The scene record: its layout, a round trip, the state reading resets, and damaged or
// foreign streams refused as format errors.
#include <gtest/gtest.h>

#include "tests/scene/SceneTestDoubles.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"

namespace {

// Serialize both stores and loads, depending on the archive's mode, so the scene is passed as
// non-const even for writing.
std::vector<uint8_t> Write(C3DScene& scene) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    scene.Serialize(ar);
    return bytes;
}

// Reads the bytes into the scene; returns the bytes left over.
size_t Read(C3DScene& scene, const std::vector<uint8_t>& bytes) {
    CArchive ar(CArchive::kLoad, bytes);
    scene.Serialize(ar);
    return ar.Remaining();
}

// The record's fixed head: version, bounds, camera, floodlight and backdrop colour.
CBytes& Head(CBytes& b, C3DScene& scene) {
    // The bounds are fixed at -5 to 5. Camera and floodlight bytes are taken from the scene
    // itself, so the head stays right whatever their defaults are. The light count comes next and
    // is left to the caller.
    b.I(12).V(-5, -5, -5).V(5, 5, 5);
    b.Raw(WriteRecord(*scene.GetCamera()));
    b.Raw(WriteRecord(*scene.GetFloodlight()));
    const C3DColour& c = scene.GetBackgroundColour();
    return b.V(c.r, c.g, c.b);
}

// Low byte first: 0x0102 is appended as 02 01. The tests need it for the 16-bit tag in front of
// the handle, where 0 means null.
void AppendUInt16(std::vector<uint8_t>& bytes, uint16_t v) {
    bytes.push_back(uint8_t(v & 0xff));
    bytes.push_back(uint8_t(v >> 8));
}

// A scene with something in every part of the record.
void Fill(C3DScene& scene) {
    // The two boxes differ in name, x and green, all derived from i, so objects that swap places
    // on the way show up in the comparison.
    scene.GetCamera()->SetPosition(C3DVec(1, 2, 30));
    scene.SetFloodlightLevel(C3DDirectionalLight::kLevelBright);
    scene.SetBackgroundColour(C3DColour(0.1f, 0.2f, 0.3f));
    scene.GetLights()[1]->SetColour(C3DColour(1, 1, 0));
    for (int i = 0; i < 2; ++i) {
        auto box = std::make_unique<CTestBoxObject>();
        box->BuildNodes();
        box->SetTranslation(C3DVec(float(i), 2, 3));
        box->SetDiffuseColour(C3DColour(0.5f, float(i), 0));
        box->SetName("box " + std::to_string(i));
        scene.AddObject(std::move(box));
    }
}

}  // namespace

// Compares the record from both ends; the light records between head and tail are not looked at
// here. The 3 after the head is the light count of a new scene.
TEST(SceneRecord, NewSceneWritesCountsAndANullHandleTag) {
    C3DScene scene;
    const std::vector<uint8_t> bytes = Write(scene);
    CBytes head;
    Head(head, scene).I(3);
    ASSERT_GT(bytes.size(), head.Get().size());
    EXPECT_TRUE(std::equal(head.Get().begin(), head.Get().end(), bytes.begin()));

    // Tail: no objects (the count is written even when 0), a null tag for the missing
    // handle, handle present 0, backdrop present 0.
    CBytes tail;
    // The tail is 4 + 2 + 4 + 4 = 14 bytes. Its tag has 16 bits, so it is added on its own between
    // two pieces of 32-bit values.
    tail.I(0);
    std::vector<uint8_t> expectedTail = tail.Get();
    AppendUInt16(expectedTail, 0);
    CBytes flags;
    flags.I(0).I(0);
    expectedTail.insert(expectedTail.end(), flags.Get().begin(), flags.Get().end());
    ASSERT_GT(bytes.size(), expectedTail.size());
    EXPECT_TRUE(std::equal(expectedTail.begin(), expectedTail.end(), bytes.end() - long(expectedTail.size())));
}

TEST(SceneRecord, EmptyListsRoundTrip) {
    C3DScene donor;
    CBytes b;
    // Zero lights and zero objects. A new scene has three lights of its own, which must give way
    // to the empty list and must not come back when the scene is written again.
    Head(b, donor).I(0).I(0);
    std::vector<uint8_t> bytes = b.Get();
    AppendUInt16(bytes, 0);
    CBytes flags;
    flags.I(0).I(0);
    bytes.insert(bytes.end(), flags.Get().begin(), flags.Get().end());

    C3DScene scene;
    EXPECT_EQ(Read(scene, bytes), 0u);
    EXPECT_TRUE(scene.GetLights().empty());
    EXPECT_TRUE(scene.GetObjects().empty());
    EXPECT_EQ(Write(scene), bytes);
}

TEST(SceneRecord, RoundTripKeepsEverythingStored) {
    C3DScene original;
    Fill(original);
    const std::vector<uint8_t> bytes = Write(original);

    // The copy starts with three lights of its own, so finding three after the read means that the
    // list was replaced and not extended.
    C3DScene copy;
    ASSERT_EQ(Read(copy, bytes), 0u);
    EXPECT_EQ(copy.GetVersion(), 12);
    EXPECT_EQ(copy.GetCamera()->GetPosition(), C3DVec(1, 2, 30));
    EXPECT_EQ(copy.GetFloodlight()->GetLevel(), C3DDirectionalLight::kLevelBright);
    EXPECT_EQ(copy.GetBackgroundColour(), C3DColour(0.1f, 0.2f, 0.3f));
    ASSERT_EQ(copy.GetLights().size(), 3u);
    EXPECT_EQ(copy.GetLights()[1]->GetColour(), C3DColour(1, 1, 0));
    // Fill leaves the third light alone, so this is the blue a new scene gives it.
    EXPECT_EQ(copy.GetLights()[2]->GetColour(), C3DColour(0, 0, 1));
    ASSERT_EQ(copy.GetObjects().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const C3DSceneObject& o = *copy.GetObjects()[i];
        EXPECT_EQ(o.GetName(), "box " + std::to_string(i));
        EXPECT_EQ(o.GetTransform().translation, C3DVec(float(i), 2, 3));
        EXPECT_EQ(o.GetMaterial().diffuse, C3DColour(0.5f, float(i), 0));
        // Objects read are built when they reach a graph, not here.
        EXPECT_FALSE(o.IsBuilt());
    }
    EXPECT_FALSE(copy.HasBackgroundImage());
    // Writing the copy again also covers the light and object fields that are not compared one by
    // one above.
    EXPECT_EQ(Write(copy), bytes);
}

TEST(SceneRecord, ReadingResetsTheTransientState) {
    C3DScene source;
    const std::vector<uint8_t> bytes = Write(source);

    C3DScene scene;
    C3DSceneRenderer renderer;
    // The renderer is attached before the read, so the values read have to reach a live graph as
    // well.
    renderer.BuildGraph(scene);
    auto box = std::make_unique<CTestBoxObject>();
    box->BuildNodes();
    // AddObject returns a pointer to the object the scene now owns. Reading removes that object,
    // so the selection has to go with it or it would point at something that no longer exists.
    scene.SelectObject(scene.AddObject(std::move(box)));
    scene.AttachSpotlightHandle(std::make_unique<CTestSpotlightHandle>());
    // These modes belong to the editing session and are switched on here so that the read has
    // something to reset.
    scene.SetSpotlightMode(1);
    scene.SetWireframeEditing(true);
    scene.SetBackgroundColour(C3DColour(1, 1, 1));

    ASSERT_EQ(Read(scene, bytes), 0u);
    EXPECT_FALSE(scene.IsSpotlightMode());
    EXPECT_FALSE(scene.IsWireframeEditing());
    EXPECT_EQ(scene.GetViewTextures(), 1);
    EXPECT_FALSE(scene.HasSelection());
    EXPECT_TRUE(scene.GetObjects().empty());
    // The file had no handle.
    EXPECT_EQ(scene.GetSpotlightHandle(), nullptr);
    EXPECT_FALSE(scene.IsHandlePresent());
    // The colour read is handed on to the renderer.
    EXPECT_EQ(renderer.GetBackgroundColour(), SbColor(0, 0, 0));
}

TEST(SceneRecord, FileWithoutBackdropReadsNoPicture) {
    C3DScene source;
    const std::vector<uint8_t> bytes = Write(source);

    C3DScene scene;
    C3DSceneRenderer renderer;
    renderer.BuildGraph(scene);
    auto picture = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    ASSERT_TRUE(picture->Create(4, 4, 24));
    scene.SetBackgroundImage(std::move(picture), "old.bmp");
    // Makes sure the picture got as far as the renderer; otherwise the checks after the read would
    // pass without proving anything.
    ASSERT_TRUE(renderer.HasBackdrop());

    // The backdrop flag of 0 in the record has to remove the old picture from the scene and from
    // the renderer.
    ASSERT_EQ(Read(scene, bytes), 0u);
    EXPECT_FALSE(scene.HasBackgroundImage());
    EXPECT_FALSE(scene.IsBackgroundShown());
    EXPECT_EQ(scene.GetBackgroundImage(), nullptr);
    EXPECT_FALSE(renderer.HasBackdrop());
}

TEST(SceneRecord, BackdropPictureRoundTripsAndIsShown) {
    C3DScene source;
    auto picture = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    ASSERT_TRUE(picture->Create(16, 8, 24));
    source.SetBackgroundImage(std::move(picture), "sky.jpg");
    // Hidden in the source, yet shown after reading: the picture is kept, but not the fact that it
    // was hidden. The file name is lost too and reads back empty.
    source.ShowBackgroundImage(0);
    const std::vector<uint8_t> bytes = Write(source);

    C3DScene scene;
    C3DSceneRenderer renderer;
    renderer.BuildGraph(scene);
    // The zoom is viewport over picture size: 32 / 16 = 2 across and 32 / 8 = 4 down, so the
    // picture is stretched without keeping its proportions.
    scene.SetViewportSize(32, 32);
    ASSERT_EQ(Read(scene, bytes), 0u);
    ASSERT_TRUE(scene.HasBackgroundImage());
    EXPECT_TRUE(scene.IsBackgroundShown());
    EXPECT_TRUE(scene.GetBackgroundFileName().empty());
    EXPECT_EQ(scene.GetBackgroundImage()->Width(), 16);
    EXPECT_TRUE(renderer.IsBackdropShown());
    EXPECT_EQ(renderer.GetBackdropHeight(), 8);
    EXPECT_FLOAT_EQ(renderer.GetPixelZoomX(), 2.0f);
    EXPECT_FLOAT_EQ(renderer.GetPixelZoomY(), 4.0f);
}

TEST(SceneRecord, AHandleIsRefusedWhileNoHandleClassIsRegistered) {
    C3DScene donor;
    CBytes b;
    // No lights and no objects, so the handle's tag is the next thing to be read.
    Head(b, donor).I(0).I(0);
    std::vector<uint8_t> bytes = b.Get();
    {
        // A tagged object where the handle goes.
        CArchive ar(CArchive::kStore, bytes);
        C3DSceneObject stray;
        ar.WriteObject(&stray);
        // Both flags follow, which completes the record: the refusal is due to the kind of object
        // and not to data running out.
        ar.WriteInt32(1);
        ar.WriteInt32(0);
    }
    // The stream announces zero lights, so the three counted after the failure are the scene's
    // own: the lists already read were not taken over.
    C3DScene scene;
    EXPECT_THROW(Read(scene, bytes), CArchiveException);
    // The scene keeps what it had.
    EXPECT_EQ(scene.GetLights().size(), 3u);
    EXPECT_EQ(scene.GetSpotlightHandle(), nullptr);
}

TEST(SceneRecord, ObjectsOfTheWrongKindAreRefused) {
    C3DScene donor;
    CBytes b;
    // No lights and one object, so the reader expects a scene object next.
    Head(b, donor).I(0).I(1);
    std::vector<uint8_t> bytes = b.Get();
    {
        // A light where an object should be.
        CArchive ar(CArchive::kStore, bytes);
        C3DSpotLight light;
        ar.WriteObject(&light);
        // A null handle and two flags of 0 complete the record, which leaves the light as the one
        // thing wrong with it.
        ar.WriteUInt16(0);
        ar.WriteInt32(0);
        ar.WriteInt32(0);
    }
    C3DScene scene;
    EXPECT_THROW(Read(scene, bytes), CArchiveException);
}

TEST(SceneRecord, CountsBeyondTheDataAreRefused) {
    C3DScene donor;
    // A negative count, the largest 32-bit one, and a believable 200. The stream ends right after
    // the count, so even 200 lights cannot be there.
    for (int32_t count : {-1, 0x7fffffff, 200}) {
        SCOPED_TRACE(count);
        CBytes b;
        Head(b, donor).I(count);
        // A fresh scene for each count, so its three lights show whether the failed read changed
        // the list.
        C3DScene scene;
        EXPECT_THROW(Read(scene, b.Get()), CArchiveException);
        EXPECT_EQ(scene.GetLights().size(), 3u);
    }
}

TEST(SceneRecord, EveryTruncationIsAFormatError) {
    C3DScene original;
    Fill(original);
    const std::vector<uint8_t> bytes = Write(original);
    // One scene takes all the failed reads, so whatever a broken read left behind would be carried
    // into the next one. It has a renderer, so its graph is live throughout.
    C3DScene scene;
    C3DSceneRenderer renderer;
    renderer.BuildGraph(scene);
    // Runs from an empty stream to one that lacks the last byte, so the cuts fall between fields
    // as well as inside them.
    for (size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + long(n));
        EXPECT_THROW(Read(scene, cut), CArchiveException) << "cut at " << n;
        // ASSERT ends the test at the first cut that damages the scene; the later cuts would start
        // from a broken state.
        ASSERT_EQ(scene.GetLights().size(), 3u);
        ASSERT_NE(scene.GetCamera(), nullptr);
    }
    // And the scene can still read the whole record afterwards.
    ASSERT_EQ(Read(scene, bytes), 0u);
    // Exactly the two boxes from Fill: no object from a cut record has stayed in the list.
    EXPECT_EQ(scene.GetObjects().size(), 2u);
}
