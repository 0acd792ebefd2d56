#pragma once
// What the tool tests share: a real document shown in a real view with the six tools
// installed, objects placed under given window pixels, and mouse input sent to the scene
// window's drawing the way the window system delivers it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>

#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/COrviaDoc.h"
#include "document/IDocumentSettings.h"
#include "scene/C3DCamera.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSceneRenderer.h"
#include "tests/support/QtTestEnvironment.h"
#include "view/COrviaView.h"
#include "view/CRenderArea.h"
#include "commands/IProgressSink.h"
#include "view/tools/CToolContext.h"
#include "view/tools/MouseTools.h"

namespace ToolsTestSupport {

// Settings the test owns: every read gives the default.
class CDefaultSettings : public IDocumentSettings {
public:
    int32_t ReadNumberOrWriteDefault(const std::string&, const std::string&, int32_t value) override { return value; }
};

// The hint line: keeps every hint the tools show.
class CHintRecorder : public IProgressSink {
public:
    void BeginProgress() override {}
    void SetProgress(int) override {}
    void EndProgress() override {}
    void SetHintText(const std::string& text) override { hints.push_back(text); }
    std::vector<std::string> hints;
};

// A box `side` units wide; at scale s it is side x s wide (a large box stays easy to hit
// at the smallest scale).
class CBox : public C3DSceneObject {
public:
    explicit CBox(float side = 5.0f) : m_side(side) { m_type = kTypeCube; }
    CBox(const CBox& other) : C3DSceneObject(other), m_side(other.m_side) { m_type = kTypeCube; }
    void BuildNodes() override {
        C3DSceneObject::BuildNodes();
        auto* cube = new SoCube;
        cube->width = cube->height = cube->depth = m_side;
        RootNode()->addChild(cube);
        UpdateNodes();
    }
    std::unique_ptr<C3DBase> Clone() const override { return std::make_unique<CBox>(*this); }

private:
    float m_side;
};

class CToolsTest : public ::testing::Test {
protected:
    static constexpr int kViewSide = 400;

    void SetUp() override {
        // A square scene, so the scene window fills the view.
        document.SetExtent({1000, 1000});
        view = std::make_unique<COrviaView>(document, &hintLine, nullptr);
        view->resize(kViewSide, kViewSide);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        ASSERT_TRUE(WaitUntil([this] { return !view->IsRelayoutPending(); }));
        ASSERT_TRUE(WaitUntil([this] { return Drawing()->width() > 300; }));
        QCoreApplication::processEvents();
        // Coin's box highlight crashes after a few redraws of this graph (its camera is not
        // the root's first child); the tests draw with the area's plain action instead.
        // (box highlight on)
    }
    void TearDown() override { view.reset(); }

    QWidget* Drawing() const { return view->GetRenderArea().GetWidget(); }
    C3DScene& Scene() const { return document.GetScene(); }

    // Adds the object, centred on the drawing plane under window pixel (x, y), and draws.
    template <class T>
    T* Place(std::unique_ptr<T> object, int x, int y) {
        T* added = static_cast<T*>(Scene().AddObject(std::move(object)));
        Scene().PlaceAtPoint(*added, x, y);
        Scene().Redraw();
        return added;
    }
    CBox* PlaceBox(int x, int y, float side = 5.0f) { return Place(std::make_unique<CBox>(side), x, y); }

    // --- input as the window system delivers it
    void Press(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton) {
        m_button = button;
        QTest::mousePress(Drawing(), button, keys, at);
    }
    // A movement with the button pressed last still down; the tools may coalesce it, so the
    // event loop runs once after it.
    void Move(QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier, bool settle = true) {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), Qt::NoButton, m_button, keys);
        QApplication::sendEvent(Drawing(), &move);
        if (settle)
            QCoreApplication::processEvents();
    }
    void Release(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mouseRelease(Drawing(), m_button, keys, at);
        m_button = Qt::NoButton;
    }
    // Press, the movements in `steps` equal parts, release.
    void Drag(QPoint from, QPoint to, int steps = 4, Qt::KeyboardModifiers keys = Qt::NoModifier,
              Qt::MouseButton button = Qt::LeftButton) {
        Press(from, keys, button);
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * i / steps, keys);
        Release(to, keys);
    }
    void Key(Qt::Key key) { QTest::keyClick(Drawing(), key); }

    void ChooseMode(EToolMode mode) { view->SetToolMode(int32_t(mode)); }

    COrviaDoc document{std::make_unique<CDefaultSettings>()};
    CHintRecorder hintLine;
    std::vector<std::string>& hints = hintLine.hints;
    std::unique_ptr<COrviaView> view;

private:
    Qt::MouseButton m_button = Qt::NoButton;
};

}  // namespace ToolsTestSupport
