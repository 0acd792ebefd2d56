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
#include "scene/C3DSceneRenderer.h"
#include "tests/support/QtTestEnvironment.h"
#include "view/IMouseTool.h"
#include "view/IViewDocument.h"

class CTestDocument : public IViewDocument {
public:
    CTestDocument() : m_scene([this](int) { ++progressReports; return 1; }) {
        m_renderer.BuildGraph(m_scene);
    }

    C3DScene& GetScene() override { return m_scene; }
    C3DSceneRenderer& GetRenderer() override { return m_renderer; }
    CViewSize GetSceneExtent() const override { return extent; }
    void ChangeSceneExtent(CViewSize e) override {
        extents.push_back(e);
        extent = e;
    }
    void DeleteSelection() override { ++deletions; }
    void Refresh() override {
        ++refreshes;
        m_scene.Redraw();
    }
    void LinkView(IDocumentView* view) override { linkedView = view; }

    CViewSize extent{3000, 3000};
    std::vector<CViewSize> extents;
    int deletions = 0;
    int refreshes = 0;
    int progressReports = 0;
    IDocumentView* linkedView = nullptr;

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

struct CToolCall {
    std::string what;
    unsigned flags = 0;
    int x = 0;
    int y = 0;

    bool operator==(const CToolCall& o) const {
        return what == o.what && flags == o.flags && x == o.x && y == o.y;
    }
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

