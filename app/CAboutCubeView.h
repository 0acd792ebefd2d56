#pragma once
// The About box's hidden animation: a textured cube turning slowly on a black backdrop, in
// a scene of its own. The scene is rendered offscreen a few times a second and the frames
// are shown as pictures, so the box needs no render area of its own; a rotor node in the
// cube's subtree does the turning, driven by the scene-graph library's clock.

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

class C3DScene;
class C3DSceneRenderer;

class CAboutCubeView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameMs = 50;
    static constexpr float kCubeSide = 10.0f;     // scene units
    static constexpr float kCameraNearer = 5.0f;  // scene units towards the cube
    static constexpr float kRotorSpeed = 0.05f;   // turns per second
    static constexpr float kRotorAngle = 1.0f;    // radians

    explicit CAboutCubeView(QWidget* parent = nullptr);
    ~CAboutCubeView() override;

    // Starts the frames; the first one is drawn at once.
    void Start();
    // Advances the clock and renders one frame at the view's size.
    void RenderFrame();
    const QImage& GetFrame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildScene();

    // The renderer outlives the scene, which lets go of the renderer's graph as it goes.
    std::unique_ptr<C3DSceneRenderer> m_renderer;
    std::unique_ptr<C3DScene> m_scene;
    QImage m_frame;
    QTimer m_timer;
};
