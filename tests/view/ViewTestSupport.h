/*
 * Turns the calls a view makes into counters and lists that a test can compare afterwards.
 * CTestDocument owns a real scene and renderer and hands both out. Its edits nest, and the end of
 * the outermost one settles the modified flag and then tells the view linked through SetView, so
 * the link has to be made before that point. CTestFrame and CFakeTool append calls to a list in
 * order of arrival.
 */
#pragma once
// What the view's widget tests share: the application object, a document made of a bare
// scene and renderer that counts the edits the view asks for, and a mouse tool that records
// what reaches it.

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "commands/IProgressSink.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSceneRenderer.h"
#include "tests/support/QtTestEnvironment.h"
#include "view/IMouseTool.h"
#include "document/IDocumentView.h"
#include "document/IEditDocument.h"
#include "viewlogic/SceneLayout.h"

// The edits the view asks for are counted, and recording does nothing: the view's tests
// look at what the view does, the document's tests at what an edit records.
class CTestDocument : public IEditDocument {
public:
    // The scene's callback captures this, so the document must stay where it was built.
    // progressReports is declared before the scene and is therefore already zero if the scene
    // reports during its own construction.
    CTestDocument()
        : m_scene([this](int) {
              ++progressReports;
              return 1;
          }) {
        m_renderer.BuildGraph(m_scene);
    }

    C3DScene& GetScene() const override { return const_cast<C3DScene&>(m_scene); }
    C3DSceneRenderer& GetRenderer() const override { return const_cast<C3DSceneRenderer&>(m_renderer); }
    CSceneExtent GetExtent() const override { return {extent.width, extent.height}; }
    bool IsEmbedded() const override { return false; }
    bool IsModified() const override { return modified; }
    int32_t GetRotationMode() const override { return rotationMode; }
    void SetRotationMode(int32_t mode) override { rotationMode = mode; }
    void SetView(IDocumentView* view) override { linkedView = view; }
    void Refresh() override {
        ++refreshes;
        m_scene.Redraw();
    }
    uint32_t GetPanelColour() const override { return 0; }

    // An edit counts its records and, at its end, marks the document modified and tells the
    // view as the real document does.
    void BeginEdit(int, EDocumentChange change) override {
        // The outermost call takes the snapshot and drops what an earlier edit left behind; nested
        // calls merge their change into it. Begin(a), Begin(b), End, End gives one edit and one
        // notification carrying a | b.
        if (editDepth++ == 0) {
            editChange = change;
            editChanged = false;
            recordsAtEditStart = records;
        }
        editChange = editChange | change;
    }
    void EndEdit() override {
        // An EndEdit without a matching begin returns before the decrement, so the depth can't go
        // below zero. At depth 2 the count drops to 1 and the edit stays open.
        if (editDepth == 0 || --editDepth > 0)
            return;
        ++edits;
        // An edit that recorded nothing and was not marked still counts and still reaches the
        // view, with modified left as it was.
        if (records != recordsAtEditStart || editChanged)
            modified = true;
        if (linkedView)
            linkedView->OnDocumentChanged({editChange, modified});
    }
    // Inside an edit the mark waits for EndEdit; outside one it takes effect at once, and the next
    // outermost BeginEdit clears editChanged.
    void MarkEditChanged() override {
        editChanged = true;
        if (editDepth == 0)
            modified = true;
    }
    void AddEditChange(EDocumentChange change) override { editChange = editChange | change; }

    void RecordObjectState(C3DBase&, int) override { ++records; }
    void RecordCamera(int) override { ++records; }
    void RecordLight(C3DLight&, int) override { ++records; }
    void RecordSpotlights(int) override { ++records; }
    void RecordBackdrop(int) override { ++records; }
    void RecordExtent(int) override { ++records; }
    void RecordEmbeddedQuality(int) override { ++records; }
    void RecordInsert(C3DSceneObject&, int) override { ++records; }
    void RecordRemove(C3DSceneObject&, int) override { ++records; }
    // The scene takes ownership, and the returned pointer is null when it adds nothing. This
    // neither raises records nor opens an edit.
    C3DSceneObject* InsertObject(std::unique_ptr<C3DSceneObject> object, int, const CInsertPlacement&) override {
        C3DSceneObject* added = m_scene.AddObject(std::move(object));
        if (added)
            m_scene.SelectObject(added);
        return added;
    }

    // The list keeps the history of requested sizes while extent holds the latest, which GetExtent
    // then reports.
    void ChangeExtent(const CSceneExtent& e) override {
        extents.push_back({e.width, e.height});
        extent = {e.width, e.height};
    }
    void DeleteSelection() override { ++deletions; }
    void ChangeColour(const C3DColour&) override {}
    C3DSceneObject* AddText(const std::string&, const std::string&, int, int, bool) override { return nullptr; }

    CViewSize extent{3000, 3000};
    std::vector<CViewSize> extents;
    int deletions = 0;
    int records = 0;
    int edits = 0;
    int editDepth = 0;
    int recordsAtEditStart = 0;
    bool editChanged = false;
    EDocumentChange editChange = EDocumentChange::kNone;
    int refreshes = 0;
    int progressReports = 0;
    IDocumentView* linkedView = nullptr;
    bool modified = false;
    int32_t rotationMode = 1;

private:
    // The renderer goes after the scene it shows (the document's order).
    C3DSceneRenderer m_renderer;
    C3DScene m_scene;
};

class CTestFrame : public IProgressSink {
public:
    void BeginProgress() override { calls.push_back("begin"); }
    void SetProgress(int percent) override { calls.push_back(std::to_string(percent)); }
    void EndProgress() override { calls.push_back("end"); }
    void SetHintText(const std::string& text) override { calls.push_back(text); }
    std::vector<std::string> calls;
};

// Members left out of the braces keep their zeros, so {"Cancel"} equals another {"Cancel"} with no
// flags or position.
struct CToolCall {
    std::string what;
    unsigned flags = 0;
    int x = 0;
    int y = 0;

    bool operator==(const CToolCall& o) const { return what == o.what && flags == o.flags && x == o.x && y == o.y; }
};

class CFakeTool : public IMouseTool {
public:
    explicit CFakeTool(Qt::CursorShape shape = Qt::CrossCursor) : m_shape(shape) {}

    void Cancel() override { calls.push_back({"Cancel"}); }
    QCursor GetCursor() const override { return QCursor(m_shape); }
    void LeftDown(unsigned f, int x, int y) override { calls.push_back({"LeftDown", f, x, y}); }
    void LeftUp(unsigned f, int x, int y) override { calls.push_back({"LeftUp", f, x, y}); }
    void RightDown(unsigned f, int x, int y) override { calls.push_back({"RightDown", f, x, y}); }
    void RightUp(unsigned f, int x, int y) override { calls.push_back({"RightUp", f, x, y}); }
    void MouseMove(unsigned f, int x, int y) override { calls.push_back({"MouseMove", f, x, y}); }
    void ShiftDown() override { calls.push_back({"ShiftDown"}); }
    // The mode is kept apart from calls, so a test comparing that list doesn't see it; -1 is the
    // value before a first SetMode.
    void SetMode(int subMode, int cursorId) override {
        mode = subMode;
        cursor = cursorId;
    }

    std::vector<CToolCall> calls;
    int mode = -1;
    int cursor = -1;

private:
    Qt::CursorShape m_shape;
};
