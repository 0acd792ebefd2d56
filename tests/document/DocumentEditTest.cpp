// The document's settings-backed values and its editing operations: extent, embedded
// quality, text insertion, deletion, colour changes and the colour panel's value.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/CDocumentSettings.h"
#include "document/DocumentRules.h"
#include "document/undo/CUndoObjectState.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DText.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/base/StorageTestSupport.h"

using DocumentTestSupport::CBoxObject;
using DocumentTestSupport::CDocumentTest;

namespace {

TEST(DocumentRules, TheExtentFollowsTheAspectRatioSetting) {
    struct Case {
        int32_t percent;
        CSceneExtent extent;
    };
    // The width stays at 3000 and the height is 300000 / percent, cut to a whole number: 300000 /
    // 133 is 2255.6 and gives 2255. A height that would fall to 0 becomes 1, as for 1000000
    // percent, and zero or negative percentages give the square.
    const Case cases[] = {
        {100, {3000, 3000}}, {50, {3000, 6000}}, {200, {3000, 1500}}, {30, {3000, 10000}},
        {133, {3000, 2255}}, {0, {3000, 3000}},  {-5, {3000, 3000}},  {1000000, {3000, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(DocumentRules::ExtentForAspectPercent(c.percent), c.extent);
    }
}

TEST(DocumentRules, ThePreviewKeepsTheScenesShapeWithinA150PixelSquare) {
    struct Case {
        float aspect;
        int width, height;
    };
    // The longer side gets 150 pixels and the other follows from width over height: aspect 1.5
    // gives 150 by 100, aspect 0.3 gives 45 by 150. At 1000 the height would be 0.15, so it is
    // raised to 1. A zero or negative aspect falls back to the square.
    const Case cases[] = {
        {1.0f, 150, 150}, {2.0f, 150, 75},   {1.5f, 150, 100}, {0.5f, 75, 150},
        {0.3f, 45, 150},  {1000.0f, 150, 1}, {0.0f, 150, 150}, {-1.0f, 150, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        const DocumentRules::CPictureSize size = DocumentRules::PreviewSize(c.aspect);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
    }
}

TEST(DocumentRules, PanelColoursTruncateEachComponentTimes255) {
    struct Case {
        C3DColour colour;
        uint32_t rgb;
    };
    // Red sits in the lowest byte and blue in the third. For {0.5, 0.999, 0.2} the products are
    // 127.5, 254.7 and 51, which truncate to 7F, FE and 33 and read as 0x33FE7F. Components
    // outside 0 to 1 are clamped first, so 2 gives FF and -1 gives 00.
    const Case cases[] = {
        {{0, 0, 0}, 0x000000},
        {{1, 1, 1}, 0xFFFFFF},
        {{1, 0, 0}, 0x0000FF},
        {{0, 0, 1}, 0xFF0000},
        {{0.5f, 0.999f, 0.2f}, 0x33FE7F},
        {{2, -1, 0.753f}, 0xC000FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rgb);
        EXPECT_EQ(DocumentRules::PanelColour(c.colour), c.rgb);
    }
}

TEST(DocumentSettings, NumbersComeFromTheSettingsStoreAndMissingOnesAreWritten) {
    CTempDir folder;
    const std::string path = folder.File("user.settings");
    {
        // The three reads below meet a stored number, an absent value and a value of the wrong
        // type. The last two return the default and also write it, so the string under OLE_AA is
        // replaced by the number 4.
        CSettingsKey key = CSettingsKey::OnFile(ESettingsScope::kUser, path);
        ASSERT_TRUE(key.WriteNumber("Settings", "AspectRatio", 50));
        ASSERT_TRUE(key.WriteString("Settings", "OLE_AA", "not a number"));
        CDocumentSettings settings(std::move(key));
        EXPECT_EQ(settings.ReadNumberOrWriteDefault("Settings", "AspectRatio", 100), 50);
        EXPECT_EQ(settings.ReadNumberOrWriteDefault("Settings", "OLEResolution", 96), 96);
        EXPECT_EQ(settings.ReadNumberOrWriteDefault("Settings", "OLE_AA", 4), 4) << "a string is no number";
    }
    // The settings object has gone out of scope, and a new key is opened on the same file. The
    // values found now come from the store, not from anything the first object kept.
    const CSettingsKey reread = CSettingsKey::OnFile(ESettingsScope::kUser, path);
    int32_t value = 0;
    EXPECT_TRUE(reread.ReadNumber("Settings", "OLEResolution", value));
    EXPECT_EQ(value, 96);
    EXPECT_TRUE(reread.ReadNumber("Settings", "OLE_AA", value));
    EXPECT_EQ(value, 4);
}

// Adds nothing to the shared fixture; the separate name gives these tests their own suite.
class DocumentEditTest : public CDocumentTest {};

TEST_F(DocumentEditTest, ANewDocumentTakesItsExtentAndQualityFromTheSettings) {
    using Values = DocumentTestSupport::CMapSettings::Values;
    const struct {
        const char* name;
        Values settings;
        bool embedded;
        CSceneExtent extent;
        int resolution, antiAlias;
    } cases[] = {
        {"missing settings are written back", {}, false, {3000, 3000}, 96, 4},
        {"aspect 50", {{"Settings/AspectRatio", 50}}, false, {3000, 6000}, 96, 4},
        {"aspect 200", {{"Settings/AspectRatio", 200}}, false, {3000, 1500}, 96, 4},
        {"embedded stays square", {{"Settings/AspectRatio", 200}}, true, {3000, 3000}, 96, 4},
        {"saved quality", {{"Settings/OLEResolution", 300}, {"Settings/OLE_AA", 1}}, false, {3000, 3000}, 300, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings must be in place before MakeDocument, because the constructor already
        // derives the extent from them. The extent is therefore checked twice, before and after
        // OnNewDocument.
        m_settings = c.settings;
        MakeDocument(c.embedded);
        EXPECT_EQ(Doc().GetExtent(), c.extent) << "from construction";
        ASSERT_TRUE(Doc().OnNewDocument());
        EXPECT_EQ(Doc().GetExtent(), c.extent);
        EXPECT_EQ(Doc().GetEmbeddedResolution(), c.resolution);
        EXPECT_EQ(Doc().GetEmbeddedAntiAlias(), c.antiAlias);
        // Indexing a map with an absent key inserts 0, which matches none of the expected values,
        // so a setting that was not written back fails here.
        EXPECT_EQ(m_settings["Settings/OLEResolution"], c.resolution);
        EXPECT_EQ(m_settings["Settings/OLE_AA"], c.antiAlias);
        // An embedded document ignores the aspect setting and keeps the square. Its case supplies
        // the value itself, so finding the key there would prove nothing.
        if (!c.embedded) {
            EXPECT_EQ(m_settings.count("Settings/AspectRatio"), 1u);
        }
    }
}

TEST_F(DocumentEditTest, ANewDocumentStartsFromTheDefaultScene) {
    // The document is first made to differ from a fresh one in several ways: a deleted object with
    // its undo step, a yellow background, the modified flag and a path. Without this the checks
    // after OnNewDocument could pass on a document that was never reset.
    CBoxObject* box = AddBox();
    Scene().SelectObject(box);
    Doc().DeleteSelection();
    Scene().SetBackgroundColour(C3DColour(1, 1, 0));
    Doc().SetModifiedFlag();
    Doc().SetPathName("/tmp/old.orv", false);
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_TRUE(Scene().GetObjects().empty());
    // Deleted objects are kept so that undo can bring them back. Once the undo stack is empty they
    // have no further use, so both must be cleared together.
    EXPECT_TRUE(Scene().GetDeletedObjects().empty());
    EXPECT_EQ(Scene().GetLights().size(), 3u);
    EXPECT_EQ(Scene().GetBackgroundColour(), C3DColour(0, 0, 0));
    EXPECT_EQ(Doc().GetUndoStack().GetUndoCount(), 0u);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().GetPathName(), "");
    EXPECT_EQ(m_frame.textPanelRefreshes, 1);
    // The renderer draws the new scene.
    EXPECT_EQ(Doc().GetRenderer().GetScene(), &Scene());
}

TEST_F(DocumentEditTest, AddTextInsertsSelectsAndRecordsTheText) {
    C3DSceneObject* text = Doc().AddText("Title", "Arial", 0, 0, false);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(Scene().GetObjects().size(), 1u);
    EXPECT_EQ(Scene().GetObjects()[0].get(), text);
    EXPECT_EQ(text->GetType(), kTypeText);
    EXPECT_EQ(static_cast<C3DText*>(text)->GetText(), "Title");
    EXPECT_EQ(static_cast<C3DText*>(text)->GetDepth(), C3DText::kInsertDepth);
    EXPECT_EQ(Scene().GetSelection(), text);
    EXPECT_TRUE(Doc().IsModified());
    // One edit, one notice.
    ASSERT_EQ(m_view.notices.size(), 1u);
    EXPECT_TRUE(m_view.notices[0].modified);
    // Sized so its widest extent is about 13 units (the depth is not scaled, so the
    // turned box is a little wider).
    C3DBox box;
    text->GetBoundingBox(box);
    EXPECT_NEAR(box.max.x - box.min.x, 13.0f, 0.15f);
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Insert Text");

    ASSERT_TRUE(Doc().Undo());
    EXPECT_TRUE(Scene().GetObjects().empty());
    // Undoing the insertion moves the text to the scene's deleted list instead of destroying it.
    // The pointer therefore stays valid, and redo puts back the same object, not a copy.
    ASSERT_EQ(Scene().GetDeletedObjects().size(), 1u);
    EXPECT_EQ(Scene().GetDeletedObjects()[0].get(), text);
    ASSERT_TRUE(Doc().Redo());
    ASSERT_EQ(Scene().GetObjects().size(), 1u);
    EXPECT_EQ(Scene().GetObjects()[0].get(), text);
}

TEST_F(DocumentEditTest, DeletingWithNothingSelectedChangesNothing) {
    AddBox();
    // With no selection the call must return without an undo step and without marking the
    // document, even though the scene holds an object.
    Doc().DeleteSelection();
    EXPECT_EQ(Scene().GetObjects().size(), 1u);
    EXPECT_EQ(Doc().GetUndoStack().GetUndoCount(), 0u);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DocumentEditTest, DeletingAndUndoingBringsTheSameObjectBackUnselected) {
    CBoxObject* keep = AddBox(kTypeSphere);
    CBoxObject* cone = AddBox(kTypeCone);
    Scene().SelectObject(cone);
    Doc().DeleteSelection();
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Remove Cone");
    EXPECT_FALSE(Scene().HasSelection());
    ASSERT_EQ(Scene().GetObjects().size(), 1u);
    EXPECT_EQ(Scene().GetObjects()[0].get(), keep);
    // The deleted cone still exists and can be asked for its state, because the scene keeps it on
    // its deleted list, marked as detached.
    EXPECT_TRUE(cone->IsDetached());

    const size_t notices = m_view.notices.size();
    // The flag is cleared so that the check after Undo shows the undo setting it again, not the
    // value left by the deletion.
    Doc().SetModifiedFlag(false);
    ASSERT_TRUE(Doc().Undo());
    EXPECT_TRUE(Doc().IsModified());
    // The undo is one notice that lays the view out again.
    ASSERT_EQ(m_view.notices.size(), notices + 1);
    EXPECT_EQ(m_view.notices.back().change, EDocumentChange::kAll);
    ASSERT_EQ(Scene().GetObjects().size(), 2u);
    // Comparing addresses proves that the same object returned. The selection it had when it was
    // deleted is not restored with it.
    EXPECT_EQ(Scene().GetObjects()[1].get(), cone);
    EXPECT_FALSE(Scene().HasSelection());
    EXPECT_EQ(Doc().GetUndoStack().GetRedoName(0), "Remove Cone");

    ASSERT_TRUE(Doc().Redo());
    ASSERT_EQ(Scene().GetObjects().size(), 1u);
    EXPECT_EQ(Scene().GetDeletedObjects().back().get(), cone);
}

TEST_F(DocumentEditTest, AnObjectWithoutARemovalNameIsRemovedUnderAnEmptyName) {
    CBoxObject* pyramid = AddBox(kTypePyramid);
    Scene().SelectObject(pyramid);
    Doc().DeleteSelection();
    // The empty name must not suppress the step: the removal is still recorded and can be undone.
    ASSERT_EQ(Doc().GetUndoStack().GetUndoCount(), 1u);
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "");
}

TEST_F(DocumentEditTest, AColourWithNothingSelectedBecomesTheBackdropWithoutUndo) {
    Doc().ChangeColour(C3DColour(0, 0.5f, 1));
    EXPECT_EQ(Scene().GetBackgroundColour(), C3DColour(0, 0.5f, 1));
    EXPECT_EQ(Doc().GetUndoStack().GetUndoCount(), 0u);
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_FALSE(m_frame.colours.empty());
    // The colour (0, 0.5, 1) packs as blue FF, green 7F from the truncated 127.5, and red 00. The
    // frame is told the new value, and the document reports the same one.
    EXPECT_EQ(m_frame.colours.back(), 0xFF7F00u);
    EXPECT_EQ(Doc().GetPanelColour(), 0xFF7F00u);
}

TEST_F(DocumentEditTest, AColourGoesToTheSelectedObjectAndIsUndone) {
    CBoxObject* box = AddBox();
    const C3DColour before = box->GetMaterial().diffuse;
    Scene().SelectObject(box);
    Doc().ChangeColour(C3DColour(1, 0, 0));
    EXPECT_EQ(box->GetMaterial().diffuse, C3DColour(1, 0, 0));
    EXPECT_TRUE(box->IsChanged());
    // With an object selected the colour must not reach the backdrop as well, which is where it
    // goes when nothing is selected.
    EXPECT_EQ(Scene().GetBackgroundColour(), C3DColour(0, 0, 0));
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Color Change");
    EXPECT_EQ(Doc().GetPanelColour(), 0x0000FFu);
    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(box->GetMaterial().diffuse, before);
}

TEST_F(DocumentEditTest, InSpotlightModeTheColourGoesToTheActiveLightAndItsCone) {
    CBoxObject* box = AddBox();
    const C3DColour boxColour = box->GetMaterial().diffuse;
    // Light 1 becomes the active one, and the test's own handle stands in for the program's so
    // that its refreshes can be counted. The cone is the scene object that shows the light.
    DocumentTestSupport::CTestSpotlightHandle* handle = EnterSpotlightMode(1);
    C3DSpotLight* light = Scene().GetLights()[1].get();
    C3DSceneObject* cone = handle->GetHandle(1);
    const C3DColour coneColour = cone->GetMaterial().diffuse;
    EXPECT_EQ(Doc().GetPanelColour(), 0x00FF00u) << "the active light is green";

    Doc().ChangeColour(C3DColour(1, 1, 0));
    EXPECT_EQ(light->GetColour(), C3DColour(1, 1, 0));
    EXPECT_EQ(cone->GetMaterial().diffuse, C3DColour(1, 1, 0));
    EXPECT_EQ(box->GetMaterial().diffuse, boxColour);
    EXPECT_EQ(Scene().GetLights()[0]->GetColour(), C3DColour(1, 0, 0));
    // Light and cone change together under a single undo step, so the one Undo below has to
    // restore both. The box and light 0 must keep their colours.
    ASSERT_EQ(Doc().GetUndoStack().GetUndoCount(), 1u);
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Color Change");
    // Yellow is full red and full green, the two lowest bytes, hence 0x00FFFF.
    EXPECT_EQ(Doc().GetPanelColour(), 0x00FFFFu);

    const int refreshes = handle->refreshes;
    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(light->GetColour(), C3DColour(0, 1, 0));
    EXPECT_EQ(cone->GetMaterial().diffuse, coneColour);
    EXPECT_GT(handle->refreshes, refreshes) << "the handle shows the restored light";
}

TEST_F(DocumentEditTest, TheProgramsSpotlightHandleTakesTheColourOfItsActiveLight) {
    // Uses the handle the document made for itself, where the previous test installs its own, so
    // this covers the real link between a light and its cone.
    ISpotlightHandle* handle = Scene().GetSpotlightHandle();
    ASSERT_NE(handle, nullptr) << "a document has a spotlight handle from the start";
    Scene().SetSpotlightMode(1);
    ASSERT_EQ(handle->GetActiveLight(), 0);
    Doc().ChangeColour(C3DColour(0, 0, 1));
    EXPECT_EQ(Scene().GetLights()[0]->GetColour(), C3DColour(0, 0, 1));
    EXPECT_EQ(handle->GetHandle(0)->GetMaterial().diffuse, C3DColour(0, 0, 1));
    EXPECT_EQ(Doc().GetPanelColour(), 0xFF0000u);
    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(Scene().GetLights()[0]->GetColour(), C3DColour(1, 0, 0));
    EXPECT_EQ(handle->GetHandle(0)->GetMaterial().diffuse, C3DColour(1, 0, 0));
    // The panel must follow the undo as well: it goes from blue, 0xFF0000, back to the light's
    // red, 0x0000FF.
    EXPECT_EQ(Doc().GetPanelColour(), 0x0000FFu);
}

TEST_F(DocumentEditTest, EmbeddedQualityAndRotationModeMarkTheDocumentOnlyOnChange) {
    // 96 and 4 are the values the document already has, so setting them again must leave the flag
    // alone. The flag is then cleared between the setters so that each has to raise it by itself.
    Doc().SetEmbeddedResolution(96);
    Doc().SetEmbeddedAntiAlias(4);
    EXPECT_FALSE(Doc().IsModified());
    Doc().SetEmbeddedResolution(150);
    EXPECT_TRUE(Doc().IsModified());
    Doc().SetModifiedFlag(false);
    Doc().SetEmbeddedAntiAlias(1);
    EXPECT_TRUE(Doc().IsModified());
    Doc().SetModifiedFlag(false);
    Doc().SetRotationMode(0);
    EXPECT_EQ(Doc().GetRotationMode(), 0);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(DocumentEditTest, TheProgressHandlerGetsTheScenesPercent) {
    std::vector<int> percents;
    Doc().SetProgressHandler([&](int percent) { percents.push_back(percent); });
    for (int pass = 1; pass <= Scene().GetRenderPasses(); ++pass)
        Scene().ReportRenderProgress(pass);
    // With four passes, pass n reports n * 100 / 4. The comparison also fixes the order and the
    // number of calls, one for each pass.
    EXPECT_EQ(percents, std::vector<int>({25, 50, 75, 100}));
}

}  // namespace
