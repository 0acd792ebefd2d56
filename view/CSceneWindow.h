#pragma once
// The bordered child window the scene is drawn in (control 3044). It hosts the render area
// and hands the input the area passes on to its view: presses and releases of the left and
// right buttons, pointer movements and keys. The scene graph never sees those; every other
// event goes to the render area as usual. Drags over the drawing go to the view too: it
// follows every drag it takes, wherever the drag enters, and decides at each move.

#include <QFrame>
#include <memory>

class CRenderArea;
class QEvent;
class QMimeData;

// What the scene window hands its view. Coordinates are client pixels of the drawing, y
// down; flags are MouseFlags (IMouseTool.h).
class ISceneInput {
public:
    virtual ~ISceneInput() = default;
    virtual void OnLeftDown(unsigned flags, int x, int y) = 0;
    virtual void OnLeftUp(unsigned flags, int x, int y) = 0;
    virtual void OnRightDown(unsigned flags, int x, int y) = 0;
    virtual void OnRightUp(unsigned flags, int x, int y) = 0;
    virtual void OnMouseMove(unsigned flags, int x, int y) = 0;
    // A Qt::Key.
    virtual void OnKeyDown(int key) = 0;
    // A drag entering the drawing: whether the view follows it at all.
    virtual bool OnDragEnter(const QMimeData& data) = 0;
    // The drag at (x, y): whether its data can land there.
    virtual bool OnDragMove(const QMimeData& data, int x, int y) = 0;
    // The drop at (x, y): whether it was taken.
    virtual bool OnDrop(const QMimeData& data, int x, int y) = 0;
};

class CSceneWindow : public QFrame {
    Q_OBJECT

public:
    static constexpr int kControlId = 3044;

    // `input` is the owning view (not owned).
    CSceneWindow(ISceneInput* input, QWidget* parent);
    ~CSceneWindow() override;

    CRenderArea& GetRenderArea() const { return *m_area; }

    // Throws away the keyboard and mouse input queued for the render area (used after a
    // long render, so that clicks made meanwhile do not act on the scene).
    void FlushInput();

    // The flags of a mouse event as the tools take them.
    static unsigned MouseFlagsOf(const QEvent& event);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool ForwardInput(QEvent* event);
    // A point of this frame in the drawing's client pixels (inside the border).
    QPoint ToClient(const QPoint& point) const;

    ISceneInput* m_input;
    QWidget* m_client = nullptr;
    std::unique_ptr<CRenderArea> m_area;
    bool m_discarding = false;
};
