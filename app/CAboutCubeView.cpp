/*
 * Sets up a small private scene holding one textured cube and turns it into a run of still
 * pictures. The constructor builds the scene but leaves the timer stopped; Start renders one frame
 * and then lets the timer call RenderFrame. That method advances the scene library's clock,
 * exports the scene to a bitmap and keeps it in m_frame, which paintEvent only copies to the
 * screen.
 */
#include "app/CAboutCubeView.h"

#include <Inventor/SoDB.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoRotor.h>
#include <Inventor/sensors/SoSensorManager.h>

#include <QPainter>
#include <algorithm>

#include "app/AppArtwork.h"
#include "toolkit/PicturePainting.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DCamera.h"
#include "scene/C3DCube.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DTexture.h"
#include "scene/CPictureExport.h"

namespace {

// The cube's resting attitude, before the rotor turns it.
const C3DRotation kCubeRotation(C3DVec(0.478305f, 0.85978f, 0.178893f), 0.820644f);

std::unique_ptr<C3DTexture> CubeTexture() {
    // Kept in a local because LoadResource reads straight from this array's memory. If loading
    // fails, the texture is returned without a picture, not as null.
    const QByteArray png = AppArtwork::CubeTexturePng();
    C3DBitmap picture(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
    auto texture = std::make_unique<C3DTexture>();
    if (picture.LoadResource(reinterpret_cast<const uint8_t*>(png.constData()), size_t(png.size()), 24)) {
        picture.ConvertRows(C3DBitmap::kRowsBottomUp);
        texture->CopyImage(picture);
    }
    return texture;
}

void AddRotor(C3DSceneObject& object) {
    SoNode* root = object.GetRootNode();
    if (!root || !root->isOfType(SoGroup::getClassTypeId()))
        return;
    auto* rotor = new SoRotor;
    rotor->rotation.setValue(SbVec3f(0, 1, 0), CAboutCubeView::kRotorAngle);
    rotor->speed = CAboutCubeView::kRotorSpeed;
    // Goes in as the first child: in Open Inventor a transformation affects only the nodes
    // traversed after it, so behind the cube's shape it would turn nothing.
    static_cast<SoGroup*>(root)->insertChild(rotor, 0);
}

}  // namespace

CAboutCubeView::CAboutCubeView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AboutCube"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, &CAboutCubeView::RenderFrame);
    BuildScene();
}

CAboutCubeView::~CAboutCubeView() {
    m_scene.reset();
    m_renderer.reset();
}

void CAboutCubeView::BuildScene() {
    m_renderer = std::make_unique<C3DSceneRenderer>();
    m_scene = std::make_unique<C3DScene>();
    m_renderer->BuildGraph(*m_scene);
    m_scene->SetBackgroundColour(C3DColour(0, 0, 0));

    auto cube = std::make_unique<C3DCube>(kCubeSide, kCubeSide, kCubeSide);
    cube->SetRotation(kCubeRotation);
    cube->SetTexture(CubeTexture(), 1);
    if (C3DSceneObject* added = m_scene->AddObject(std::move(cube)))
        AddRotor(*added);

    C3DCamera& camera = *m_scene->GetCamera();
    SbVec3f direction;
    // A camera looks along its own negative z axis, so turning that vector by the orientation
    // gives the viewing direction. For an unturned camera at z = 20, adding 5 units of it gives z
    // = 15.
    camera.GetOrientation().ToSb().multVec(SbVec3f(0, 0, -1), direction);
    camera.SetPosition(C3DVec(camera.GetPosition().ToSb() + direction * kCameraNearer));
}

void CAboutCubeView::Start() {
    RenderFrame();
    m_timer.start();
}

void CAboutCubeView::RenderFrame() {
    // Without a render area nobody else runs the library's clock and sensors.
    SoDB::getSensorManager()->processTimerQueue();
    // Runs after the timers, so delayed sensors they schedule take effect in this frame; false
    // leaves idle sensors out.
    SoDB::getSensorManager()->processDelayQueue(false);
    // The largest square that fits, 200 for a view of 300 x 200, and at least 1 so that an empty
    // view still asks for a valid size.
    const int side = std::max(1, std::min(width(), height()));
    C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    // After a failed export the previous frame stays on screen.
    if (m_scene->ExportPicture(CPictureRequest::Picture(side, side, false, 1), CPictureTarget::Bitmap(picture)) !=
            CPictureExport::kSaved ||
        !picture.IsLoaded())
        return;
    m_frame = PicturePainting::ToImage(picture.Picture());
    update();
}

void CAboutCubeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The widget is marked opaque, so Qt does not clear it first; the fill must cover the whole
    // area, also before the first frame exists.
    painter.fillRect(rect(), Qt::black);
    if (!m_frame.isNull())
        painter.drawImage(PicturePainting::FitRect(m_frame.size(), rect()), m_frame);
}
