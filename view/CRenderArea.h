#pragma once
// The on-screen render area: the scene-graph toolkit's Qt render area behind the few calls
// the renderer (IRenderArea) and the view make, so that scene/ never sees Qt.
//
// The area never redraws by itself: automatic redraw is off and every change redraws
// through Redraw(). Input goes through the event filter first, which may consume an event
// before the toolkit sees it. The area fills its parent widget.
//
// A finished picture (the render preview) can be put on the area with ShowPicture; it stays
// there, also through repaints of the window, until the next Redraw draws the scene again.

#include <QCursor>
#include <functional>
#include <memory>

#include "scene/IRenderArea.h"

class QEvent;
class QWidget;
class SoGLRenderAction;
struct CPicture;

class CRenderArea : public IRenderArea {
public:
    // Sees each event of the area's window first; true consumes it.
    using EventFilter = std::function<bool(QEvent* event)>;

    // Creates the area inside `parent`, with mouse and keyboard input.
    explicit CRenderArea(QWidget* parent);
    ~CRenderArea() override;
    CRenderArea(const CRenderArea&) = delete;
    CRenderArea& operator=(const CRenderArea&) = delete;

    // IRenderArea
    void SetSceneGraph(SoNode* root) override;
    void SetGLRenderAction(SoGLRenderAction* action) override;
    void SetClearColour(const SbColor& colour) override;
    void Redraw() override;
    SbViewportRegion GetViewportRegion() const override;
    int GetMaxTextureSize() const override;

    // The widget the scene is drawn in (the one that gets the input).
    QWidget* GetWidget() const;
    void SetEventFilter(EventFilter filter) { m_filter = std::move(filter); }
    void SetCursor(const QCursor& cursor);
    SbColor GetClearColour() const;

    // Shows a picture of the area's size in place of the scene until the next Redraw.
    void ShowPicture(const CPicture& picture);
    bool IsShowingPicture() const;

private:
    class CArea;
    class CExposeWatcher;
    static int EventCallback(void* closure, QEvent* event);

    std::unique_ptr<CArea> m_area;
    std::unique_ptr<CExposeWatcher> m_exposeWatcher;
    std::unique_ptr<SoGLRenderAction> m_ownAction;
    EventFilter m_filter;
};
