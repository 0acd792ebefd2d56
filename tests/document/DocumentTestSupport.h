#pragma once
// Helpers shared by the document and undo tests: settings the test controls, a view and a
// frame that count what the document asks of them, a box-shaped scene object of any type
// code, a spotlight handle double, and a fixture holding one document.

#include <gtest/gtest.h>

#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/COrviaDoc.h"
#include "archive/CArchive.h"
#include "document/IDocumentFrame.h"
#include "document/IDocumentSettings.h"
#include "document/IDocumentView.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSpotLight.h"
#include "scene/ISpotlightHandle.h"
#include "scene/SceneLibrary.h"

namespace DocumentTestSupport {

// Settings in a map the test owns: reads fall back to the default and write it, as the
// settings store does.
class CMapSettings : public IDocumentSettings {
public:
    using Values = std::map<std::string, int32_t>;
    explicit CMapSettings(Values* values) : m_values(values) {}

    int32_t ReadNumberOrWriteDefault(const std::string& section, const std::string& name,
                                     int32_t defaultValue) override {
        const std::string key = section + "/" + name;
        auto it = m_values->find(key);
        if (it != m_values->end())
            return it->second;
        (*m_values)[key] = defaultValue;
        return defaultValue;
    }

private:
    Values* m_values;
};

class CCountingView : public IDocumentView {
public:
    void RefreshFromDocument() override { ++refreshes; }
    void RefreshTitle() override { ++titles; }
    void OnDocumentChanged(const CDocumentNotice& notice) override { notices.push_back(notice); }
    int refreshes = 0;
    int titles = 0;
    std::vector<CDocumentNotice> notices;
};

class CRecordingFrame : public IDocumentFrame {
public:
    void BeginWaitCursor() override {
        ++waitDepth;
        ++waits;
    }
    void EndWaitCursor() override { --waitDepth; }
    void ShowCurrentColour(uint32_t rgb) override { colours.push_back(rgb); }
    void RefreshTextPanel() override { ++textPanelRefreshes; }
    void AddRecentFile(const std::string& path) override { recent.push_back(path); }
    int waitDepth = 0;
    int waits = 0;
    int textPanelRefreshes = 0;
    std::vector<uint32_t> colours;
    std::vector<std::string> recent;
};

// A scene object shaped as a 2 x 2 x 2 box that reports the type code it is given.
class CBoxObject : public C3DSceneObject {
public:
    explicit CBoxObject(int type = kTypeCube) { m_type = type; }
    CBoxObject(const CBoxObject& other) : C3DSceneObject(other) { m_type = other.m_type; }
    void BuildNodes() override {
        C3DSceneObject::BuildNodes();
        RootNode()->addChild(new SoCube);
        UpdateNodes();
    }
    std::unique_ptr<C3DBase> Clone() const override { return std::make_unique<CBoxObject>(*this); }
};

// One box per light as the handle's cones; enough of a spotlight handle for the document.
class CTestSpotlightHandle : public C3DSceneObject, public ISpotlightHandle {
public:
    C3DSceneObject& Object() override { return *this; }
    bool IsActive() const override { return m_active; }
    void SetActive(bool active) override { m_active = active; }
    void RefreshFromLights() override {
        ++refreshes;
        for (size_t i = 0; i < m_cones.size(); ++i)
            m_cones[i]->SetDiffuseColour(m_lights[i]->GetColour());
    }
    void AddLight(C3DSpotLight* light) override {
        m_lights.push_back(light);
        m_cones.push_back(std::make_unique<CBoxObject>(kTypeCone));
        m_cones.back()->BuildNodes();
    }
    void SetBounds(const C3DBox&) override {}
    int GetHandleCount() const override { return int(m_cones.size()); }
    C3DSceneObject* GetHandle(int index) const override { return m_cones.at(size_t(index)).get(); }
    int GetActiveLight() const override { return m_activeLight; }
    void SetActiveLight(int index) override { m_activeLight = index; }

    int refreshes = 0;

private:
    std::vector<C3DSpotLight*> m_lights;
    std::vector<std::unique_ptr<CBoxObject>> m_cones;
    bool m_active = false;
    int m_activeLight = -1;
};

// One document with test settings, a counting view and a recording frame.
class CDocumentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitSceneLibrary(); }

    void SetUp() override { MakeDocument(); }

    void MakeDocument(bool embedded = false) {
        if (m_doc) {
            m_doc->SetView(nullptr);
            m_doc->SetFrame(nullptr);
        }
        m_doc = std::make_unique<COrviaDoc>(std::make_unique<CMapSettings>(&m_settings), embedded);
        m_doc->SetView(&m_view);
        m_doc->SetFrame(&m_frame);
    }

    COrviaDoc& Doc() { return *m_doc; }
    C3DScene& Scene() { return m_doc->GetScene(); }

    // A box added to the scene the way an insertion does it (not recorded).
    CBoxObject* AddBox(int type = kTypeCube) {
        return static_cast<CBoxObject*>(Scene().AddObject(std::make_unique<CBoxObject>(type)));
    }

    // Gives the scene a spotlight handle and turns spotlight mode on with light i active.
    CTestSpotlightHandle* EnterSpotlightMode(int active) {
        auto handle = std::make_unique<CTestSpotlightHandle>();
        CTestSpotlightHandle* raw = handle.get();
        Scene().AttachSpotlightHandle(std::move(handle));
        Scene().SetSpotlightMode(1);
        raw->SetActiveLight(active);
        return raw;
    }

    CMapSettings::Values m_settings;
    CCountingView m_view;
    CRecordingFrame m_frame;
    std::unique_ptr<COrviaDoc> m_doc;
};

}  // namespace DocumentTestSupport

namespace DocumentTestSupport {

// What a failed open or save must leave as it was.
struct CDocumentState {
    std::vector<uint8_t> sceneRecord;
    CSceneExtent extent;
    int32_t resolution = 0, reservedResolution = 0, reservedLevel = 0, antiAlias = 0, version = 0;
    size_t undo = 0, redo = 0, objects = 0, deleted = 0;
    int previewWidth = 0, previewHeight = 0;
    bool modified = false;
    std::string path;
    const C3DScene* scene = nullptr;

    bool operator==(const CDocumentState& o) const {
        return sceneRecord == o.sceneRecord && extent == o.extent && resolution == o.resolution &&
               reservedResolution == o.reservedResolution && reservedLevel == o.reservedLevel &&
               antiAlias == o.antiAlias && version == o.version && undo == o.undo && redo == o.redo &&
               objects == o.objects && deleted == o.deleted && previewWidth == o.previewWidth &&
               previewHeight == o.previewHeight && modified == o.modified && path == o.path && scene == o.scene;
    }
};

inline std::vector<uint8_t> SceneRecord(C3DScene& scene) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    scene.Serialize(ar);
    return bytes;
}

inline CDocumentState StateOf(COrviaDoc& doc) {
    CDocumentState s;
    s.sceneRecord = SceneRecord(doc.GetScene());
    s.extent = doc.GetExtent();
    s.resolution = doc.GetEmbeddedResolution();
    s.reservedResolution = doc.GetReservedResolution();
    s.reservedLevel = doc.GetReservedLevel();
    s.antiAlias = doc.GetEmbeddedAntiAlias();
    s.version = doc.GetVersion();
    s.undo = doc.GetUndoStack().GetUndoCount();
    s.redo = doc.GetUndoStack().GetRedoCount();
    s.objects = doc.GetScene().GetObjects().size();
    s.deleted = doc.GetScene().GetDeletedObjects().size();
    s.previewWidth = doc.GetPreviewPicture().Width();
    s.previewHeight = doc.GetPreviewPicture().Height();
    s.modified = doc.IsModified();
    s.path = doc.GetPathName();
    s.scene = &doc.GetScene();
    return s;
}

}  // namespace DocumentTestSupport
