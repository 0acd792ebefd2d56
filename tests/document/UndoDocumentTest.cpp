// Undo through the document with a real scene: every kind of entry, undone and redone,
// puts back exactly what was there; and history never outlives or frees the scene's objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DText.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/base/StorageTestSupport.h"

using DocumentTestSupport::CBoxObject;
using DocumentTestSupport::CDocumentTest;

namespace {

// A 24-bit BMP file of one colour.
void WriteBmp(const std::string& path, int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    const int rowBytes = (width * 3 + 3) & ~3;
    const uint32_t pixelBytes = uint32_t(rowBytes * height);
    std::vector<uint8_t> file;
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            file.push_back(uint8_t(v >> (8 * i)));
    };
    file.push_back('B');
    file.push_back('M');
    put(54 + pixelBytes, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(uint32_t(width), 4);
    put(uint32_t(height), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(pixelBytes, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            file.push_back(b);
            file.push_back(g);
            file.push_back(r);
        }
        for (int p = width * 3; p < rowBytes; ++p)
            file.push_back(0);
    }
    WriteAll(path, file);
}

// Everything an undo step may change, to compare before and after.
struct CSnapshot {
    std::vector<uint8_t> sceneRecord;
    std::vector<const C3DSceneObject*> objects;
    std::string backdropFile;
    CSceneExtent extent;
    int resolution = 0, antiAlias = 0;

    bool operator==(const CSnapshot& o) const {
        return sceneRecord == o.sceneRecord && objects == o.objects && backdropFile == o.backdropFile &&
               extent == o.extent && resolution == o.resolution && antiAlias == o.antiAlias;
    }
    bool operator!=(const CSnapshot& o) const { return !(*this == o); }
};

// Where two records part, for a readable failure.
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return "none";
    return "at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + " / " + std::to_string(b.size());
}

class UndoDocumentTest : public CDocumentTest {
protected:
    CSnapshot Snapshot() {
        CSnapshot s;
        s.sceneRecord = DocumentTestSupport::SceneRecord(Scene());
        for (const auto& object : Scene().GetObjects())
            s.objects.push_back(object.get());
        s.backdropFile = Scene().GetBackgroundFileName();
        s.extent = Doc().GetExtent();
        s.resolution = Doc().GetEmbeddedResolution();
        s.antiAlias = Doc().GetEmbeddedAntiAlias();
        return s;
    }

    // Records one entry as its own group, the way every editing command does.
    void RecordStep(std::unique_ptr<CUndoEntry> entry, int nameId) {
        Doc().GetUndoStack().AddUndo(std::move(entry), nameId);
    }

    template <class T, class Target>
    std::unique_ptr<CUndoEntry> StateOf(Target* target) {
        auto entry = std::make_unique<T>(Doc());
        entry->Record(target);
        return entry;
    }

    CTempDir m_folder;
    C3DSceneObject* m_object = nullptr;
};

TEST_F(UndoDocumentTest, EveryKindOfEntryUndoesAndRedoesExactly) {
    const std::string red = m_folder.File("red.bmp"), blue = m_folder.File("blue.bmp");
    WriteBmp(red, 8, 4, 255, 0, 0);
    WriteBmp(blue, 6, 6, 0, 0, 255);
    using Step = std::function<void()>;
    struct EKind {
        const char* name;
        Step setup;
        Step edit;
    };
    const EKind kinds[] = {
        {"insert", nullptr,
         [this] {
             C3DSceneObject* box = AddBox(kTypeSphere);
             RecordStep(StateOf<CUndoInsertObject>(box), UndoName::InsertNameId(kTypeSphere));
         }},
        {"remove", [this] { m_object = AddBox(kTypeTorus); },
         [this] {
             RecordStep(StateOf<CUndoRemoveObject>(m_object), UndoName::kRemoveTorus);
             Scene().RemoveObject(m_object);
         }},
        {"backdrop picture replaced", [&] { ASSERT_EQ(Doc().LoadBackdropPicture(red), 0); },
         [&] {
             RecordStep(std::make_unique<CUndoBackdrop>(Doc()), UndoName::kAddBackgroundImage);
             ASSERT_EQ(Doc().LoadBackdropPicture(blue), 0);
         }},
        {"backdrop picture added", nullptr,
         [&] {
             RecordStep(std::make_unique<CUndoBackdrop>(Doc()), UndoName::kAddBackgroundImage);
             ASSERT_EQ(Doc().LoadBackdropPicture(blue), 0);
         }},
        {"object state", [this] { m_object = AddBox(); },
         [this] {
             RecordStep(StateOf<CUndoObjectState>(m_object), UndoName::kMove);
             m_object->SetTranslation(C3DVec(1, 2, 3));
             m_object->SetRotation(C3DRotation(C3DVec(0, 1, 0), 0.7f));
             m_object->SetScale(C3DVec(2, 3, 4));
             m_object->SetDiffuseColour(C3DColour(0.1f, 0.9f, 0.4f));
             m_object->SetTransparency(0.5f);
             m_object->SetShininess(80);
             m_object->SetComplexity(30);
             m_object->SetDrawStyle(kDrawLines);
         }},
        {"text object state", [this] { m_object = Doc().AddText("Text", "Arial", 0, 0, false); },
         [this] {
             RecordStep(StateOf<CUndoObjectState>(m_object), UndoName::kEditText);
             auto* text = static_cast<C3DText*>(m_object);
             text->SetText("Other\rlines");
             text->SetFont("Times New Roman", "Times New Roman");
             text->SetBold(1);
             text->SetJustification(kJustifyLeft);
             text->SetDepth(25);
             text->SetBevelType(2);
             text->SetBevelDepth(70);
         }},
        {"floodlight state", nullptr,
         [this] {
             RecordStep(StateOf<CUndoLightState>(Scene().GetFloodlight()), UndoName::kFloodlightOff);
             Scene().SetFloodlightLevel(C3DDirectionalLight::kLevelOff);
         }},
        {"spotlight state", nullptr,
         [this] {
             C3DSpotLight* light = Scene().GetLights()[2].get();
             RecordStep(StateOf<CUndoLightState>(light), UndoName::kSpotlightChange);
             light->SetColour(C3DColour(1, 1, 1));
             light->SetIntensity(35);
             light->SetLocation(C3DVec(5, 5, 5));
             light->SetDirection(C3DVec(-5, -5, -5));
         }},
        {"camera state", nullptr,
         [this] {
             RecordStep(StateOf<CUndoCameraState>(Scene().GetCamera()), UndoName::kFisheyeLens);
             Scene().SetLens(C3DCamera::kLensFisheye);
             Scene().GetCamera()->SetPosition(C3DVec(3, -2, 40));
         }},
        {"scene extent", nullptr,
         [this] {
             RecordStep(std::make_unique<CUndoSceneExtent>(Doc()), UndoName::kAspectRatio);
             Doc().SetExtent({3000, 1234});
         }},
        {"embedded quality", nullptr,
         [this] {
             RecordStep(std::make_unique<CUndoEmbeddedQuality>(Doc()), UndoName::kRenderQuality);
             Doc().SetEmbeddedResolution(300);
             Doc().SetEmbeddedAntiAlias(1);
         }},
    };
    for (const EKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        MakeDocument();
        m_object = nullptr;
        if (kind.setup)
            kind.setup();
        Doc().GetUndoStack().Clear();
        const CSnapshot before = Snapshot();
        kind.edit();
        const CSnapshot after = Snapshot();
        ASSERT_NE(after, before) << "the edit changed nothing";
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(Doc().Undo());
            EXPECT_TRUE(Snapshot() == before) << "undo, round " << round;
            EXPECT_EQ(FirstDifference(Snapshot().sceneRecord, before.sceneRecord), "none");
            ASSERT_TRUE(Doc().Redo());
            EXPECT_TRUE(Snapshot() == after) << "redo, round " << round;
            EXPECT_EQ(FirstDifference(Snapshot().sceneRecord, after.sceneRecord), "none");
        }
    }
}

// The scene keeps the objects taken out of it for as long as some undo step can bring
// them back, and lets go of each once the history no longer reaches it (it fell off the
// end, its redo step was forgotten, the history was cleared). Nothing the history still
// reaches is freed, and nothing is freed twice (the sanitizer build checks that).
TEST_F(UndoDocumentTest, ARemovedObjectLivesExactlyAsLongAsTheHistoryReachesIt) {
    auto deleteNew = [this](int type) {
        CBoxObject* box = AddBox(type);
        Scene().SelectObject(box);
        Doc().DeleteSelection();
        return box;
    };
    auto kept = [this](const C3DSceneObject* object) {
        for (const auto& o : Scene().GetDeletedObjects())
            if (o.get() == object)
                return true;
        return false;
    };
    CBoxObject* first = deleteNew(kTypeCube);
    std::vector<CBoxObject*> later;
    for (int i = 0; i < CUndoStack::kDocumentDepth - 1; ++i)
        later.push_back(deleteNew(kTypeCone));
    EXPECT_TRUE(kept(first));
    ASSERT_EQ(Doc().GetUndoStack().GetUndoCount(), size_t(CUndoStack::kDocumentDepth));

    // One more step pushes the first deletion off the end: its object goes.
    later.push_back(deleteNew(kTypeCone));
    EXPECT_EQ(Doc().GetUndoStack().GetUndoCount(), size_t(CUndoStack::kDocumentDepth));
    EXPECT_FALSE(kept(first));
    EXPECT_EQ(Scene().GetDeletedObjects().size(), size_t(CUndoStack::kDocumentDepth));
    for (CBoxObject* box : later)
        EXPECT_TRUE(kept(box));

    // Undone deletions put their objects back; redoing is possible, so nothing goes.
    ASSERT_TRUE(Doc().Undo());
    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(Scene().GetObjects().size(), 2u);
    // An object inserted and then undone is reachable only through the redo list.
    C3DSceneObject* text = Doc().AddText("Redo only", "Arial", 0, 0, false);
    ASSERT_TRUE(Doc().Undo());
    EXPECT_TRUE(kept(text));
    // A new step forgets the redo list, and with it the text.
    deleteNew(kTypeTorus);
    EXPECT_FALSE(kept(text));
    EXPECT_EQ(Doc().GetUndoStack().GetRedoCount(), 0u);

    // What is left still draws, saves and undoes.
    EXPECT_FALSE(Doc().WriteContents().empty());
    while (Doc().Undo()) {
    }
    EXPECT_EQ(Scene().GetObjects().size(), size_t(CUndoStack::kDocumentDepth) + 1);
    EXPECT_TRUE(Scene().GetDeletedObjects().empty());
    ASSERT_TRUE(Doc().Redo());
    ASSERT_TRUE(Doc().Redo());
    EXPECT_EQ(Scene().GetDeletedObjects().size(), 2u);
    Doc().GetUndoStack().Clear();
    EXPECT_TRUE(Scene().GetDeletedObjects().empty()) << "cleared history reaches nothing";
    EXPECT_EQ(Scene().GetObjects().size(), size_t(CUndoStack::kDocumentDepth) - 1);
}

TEST_F(UndoDocumentTest, ClosingWithHistoryThatPointsIntoTheSceneFreesEverythingOnce) {
    Doc().AddText("Kept", "Arial", 0, 0, false);
    C3DSceneObject* removed = Doc().AddText("Gone", "Arial", 0, 0, false);
    Scene().SelectObject(removed);
    Doc().DeleteSelection();
    ASSERT_TRUE(Doc().Undo());
    ASSERT_TRUE(Doc().Undo());
    Doc().ChangeColour(C3DColour(1, 0, 0));
    ASSERT_EQ(Doc().GetUndoStack().GetUndoCount(), 1u);
    ASSERT_EQ(Doc().GetUndoStack().GetRedoCount(), 2u);
    const std::vector<const C3DBase*> referenced = Doc().GetUndoStack().ReferencedObjects();
    EXPECT_NE(std::find(referenced.begin(), referenced.end(), removed), referenced.end());
    ASSERT_EQ(Scene().GetDeletedObjects().size(), 1u);
    EXPECT_EQ(Scene().GetDeletedObjects()[0].get(), removed);
    // Destroyed with entries in both lists pointing at live and removed objects (the
    // sanitizer build checks that each is freed once, by the scene).
    m_doc.reset();
}

// Scene Distance counts zoom steps to bound how near the camera may come; undoing the step
// must give the count back with the camera, or the limits stay shifted.
TEST_F(UndoDocumentTest, UndoingACameraStepPutsTheZoomStepsBack) {
    const int before = Scene().GetZoomSteps();
    Doc().RecordCamera(UndoName::kCameraDistance);
    Scene().ZoomIn();
    Scene().ZoomIn();
    const int after = Scene().GetZoomSteps();
    ASSERT_NE(after, before);

    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(Scene().GetZoomSteps(), before);
    ASSERT_TRUE(Doc().Redo());
    EXPECT_EQ(Scene().GetZoomSteps(), after);
}

// The recorders and the group scope: entries recorded inside one scope are one step under
// the first name, each recorder call outside a scope is a step of its own.
TEST_F(UndoDocumentTest, RecordersInsideAGroupScopeMakeOneStep) {
    {
        const CUndoGroupScope step = Doc().UndoGroup();
        Doc().RecordCamera(UndoName::kCameraDistance);
        Doc().RecordSpotlights(UndoName::kSceneMove);
        Doc().RecordExtent(UndoName::kSceneMove);
        EXPECT_EQ(Doc().GetUndoStack().GetUndoCount(), 0u) << "the group is still open";
    }
    Doc().RecordEmbeddedQuality(UndoName::kSceneMove);
    ASSERT_EQ(Doc().GetUndoStack().GetUndoCount(), 2u);
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(1), "Camera Distance");
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Scene Move");
}

}  // namespace
