// glWindowPos (OpenGL 1.4) is declared only with the prototypes switched on.
#define GL_GLEXT_PROTOTYPES 1
#include "scene/C3DSceneRenderer.h"

#include "scene/CPictureExport.h"

#include <Inventor/SbLinear.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SoInteraction.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoCacheElement.h>
#include <Inventor/lists/SoPickedPointList.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSelection.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/system/gl.h>

#include <algorithm>

#include "picture/C3DBitmap.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"
#include "scene/CBoxHighlightAction.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DTexture.h"
#include "picture/CPicture.h"
#include "scene/IRenderArea.h"
#include "scene/ISpotlightHandle.h"
#include "scene/SceneMath.h"

namespace {
// Index of the spotlight handle's root under the graph root, after backdrop and camera.
constexpr int kHandleIndex = 2;

// Null arguments give false, so an object that has no root node yet matches no path.
bool PathHolds(const SoPath* path, const SoNode* node) {
    if (!path || !node)
        return false;
    // The root itself (index 0) never counts as an object's node.
    for (int i = 1; i < path->getLength(); ++i) {
        if (path->getNode(i) == node)
            return true;
    }
    return false;
}
}  // namespace

namespace {
// The selection node belongs to the interaction classes, which InitSceneLibrary starts
// (the scene-graph database's own start-up leaves them out). Starting them again is harmless
// and keeps a renderer made before the library's start-up working.
SoSelection* NewSelectionRoot() {
    SoInteraction::init();
    return new SoSelection;
}
}  // namespace

// Members are built in the order the header declares them, so m_root, through NewSelectionRoot,
// starts the interaction classes before the other nodes and the pick action are made. Until a
// render area is attached, the texture limit is simply the cap.
C3DSceneRenderer::C3DSceneRenderer()
    : m_root(NewSelectionRoot()),
      m_objects(new SoSeparator),
      m_backdropNode(new SoCallback),
      m_pickAction(std::make_unique<SoRayPickAction>(SbViewportRegion())),
      m_maxTextureSize(kMaxTextureSizeCap),
      m_exporter(std::make_unique<CPictureExport>()) {}

C3DSceneRenderer::~C3DSceneRenderer() {
    // Detaching comes first because the area holds plain pointers to the highlight action and the
    // root, and both die with this object. The scene is told next, but only if it still names this
    // renderer; it may have been given another one since.
    AttachRenderArea(nullptr);
    if (m_scene && m_scene->GetRenderer() == this)
        m_scene->DetachRenderer();
    m_scene = nullptr;
    ClearGraph();
}

// --- render area

void C3DSceneRenderer::AttachRenderArea(IRenderArea* area) {
    if (m_area) {
        // The old area has to let go of the action before the reset below destroys it.
        m_area->SetGLRenderAction(nullptr);
        m_area->SetSceneGraph(nullptr);
    }
    m_area = area;
    m_highlightAction.reset();
    if (!m_area)
        return;
    m_highlightAction = std::make_unique<CBoxHighlightAction>(m_area->GetViewportRegion());
    m_highlightAction->setTransparencyType(SoGLRenderAction::BLEND);
    m_area->SetGLRenderAction(m_highlightAction.get());
    m_area->SetClearColour(m_clearColour);
    m_area->SetSceneGraph(m_root.Get());
    // Read from the area once, at attach time. Detaching returns before this line, so the last
    // area's limit stays in force without one.
    m_maxTextureSize = CappedMaxTextureSize(m_area->GetMaxTextureSize());
}

void C3DSceneRenderer::Render() {
    // While held, any number of calls leave just the one flag behind and neither draw nor count.
    // The caller that ends the hold has to look at WasRenderAsked and call Render itself.
    if (m_holds > 0) {
        m_renderAsked = true;
        return;
    }
    if (!m_area)
        return;
    ++m_renders;
    m_area->Redraw();
}

void C3DSceneRenderer::HoldRendering() {
    // Only the outermost hold clears the flag. Nested holds keep a request made before them, and
    // the flag can still be read after the last release, until the next outermost hold begins.
    if (m_holds++ == 0)
        m_renderAsked = false;
}

void C3DSceneRenderer::ReleaseRendering() {
    // A release without a matching hold is ignored, so the count cannot go below zero and swallow
    // a later hold.
    if (m_holds > 0)
        --m_holds;
}

// --- graph

void C3DSceneRenderer::BuildGraph(C3DScene& scene) {
    // A renderer serves one scene at a time. The previous scene is released first, unless it has
    // already moved on to another renderer.
    if (m_scene && m_scene != &scene && m_scene->GetRenderer() == this)
        m_scene->DetachRenderer();
    m_scene = &scene;
    scene.AttachRenderer(this);
    ClearGraph();

    SoSelection* root = m_root.Get();
    // SINGLE keeps one selected path at a time; SHIFT lets a click with the shift key held add or
    // remove paths.
    root->policy = scene.IsSingleSelection() ? SoSelection::SINGLE : SoSelection::SHIFT;
    root->addChild(m_backdropNode.Get());
    if (C3DCamera* camera = scene.GetCamera())
        root->addChild(camera->GetRootNode());
    if (C3DDirectionalLight* floodlight = scene.GetFloodlight())
        root->addChild(floodlight->GetRootNode());
    for (const auto& light : scene.GetLights()) {
        // A light without a node is passed over.
        if (SoNode* node = light->GetRootNode())
            root->addChild(node);
    }
    root->addChild(m_objects.Get());
    for (const auto& object : scene.GetObjects())
        AddObject(*object);
    // This comes after the other children are in place, because InsertHandleRoot puts the handle
    // at a fixed index and pushes the lights and the objects group back by one.
    if (scene.IsSpotlightMode() && scene.GetSpotlightHandle())
        InsertHandleRoot(scene.GetSpotlightHandle()->Object().GetRootNode());

    // A scene filled before it met this renderer brings its backdrop along.
    const C3DColour& colour = scene.GetBackgroundColour();
    SetBackgroundColour(colour.r, colour.g, colour.b);
    if (const C3DBitmap* backdrop = scene.GetBackgroundImage()) {
        SetBackdrop(backdrop->Picture());
        // SetBackdrop always switches the picture on, so the scene's own choice has to be applied
        // after it.
        ShowBackdrop(scene.IsBackgroundShown());
    } else {
        ClearBackdrop();
    }
    m_graphBuilt = true;
    SortTransparent();
    // The highlight comes last: selecting a node needs its path under the root, and sorting takes
    // transparent objects out of the graph and hangs them in again.
    if (C3DBase* selection = scene.GetSelection())
        Highlight(*selection);
}

void C3DSceneRenderer::ClearGraph() {
    // The selection list holds paths through the children, so it is emptied before they go. The
    // objects group needs emptying on its own, since it outlives its removal from the root and
    // would otherwise carry the old objects into the next build.
    m_root->deselectAll();
    m_root->removeAllChildren();
    m_objects->removeAllChildren();
    m_graphBuilt = false;
}

void C3DSceneRenderer::DetachScene() {
    ClearGraph();
    m_scene = nullptr;
}

void C3DSceneRenderer::AddObject(C3DSceneObject& object) {
    // The root node may not exist before the object is built, so building has to come before the
    // lookup below.
    C3DScene::BuildObject(object);
    if (SoNode* node = object.GetRootNode())
        m_objects->addChild(node);
}

void C3DSceneRenderer::RemoveObject(C3DSceneObject& object) {
    SoNode* node = object.GetRootNode();
    if (!node)
        return;
    // findChild gives -1 for a node that is not in the group, which makes removing an object twice
    // harmless.
    const int index = m_objects->findChild(node);
    if (index >= 0)
        m_objects->removeChild(index);
}

void C3DSceneRenderer::InsertHandleRoot(SoNode* node) {
    // A handle already in the graph is not inserted again, so it is never drawn twice.
    if (!node || m_root->findChild(node) >= 0)
        return;
    // Lights affect only what is traversed after them, so a handle placed ahead of the floodlight
    // and spotlights is not lit by them. The minimum keeps the index valid in a short graph: with
    // one child, min(2, 1) = 1 appends.
    m_root->insertChild(node, std::min(kHandleIndex, m_root->getNumChildren()));
}

void C3DSceneRenderer::RemoveHandleRoot(SoNode* node) {
    const int index = node ? m_root->findChild(node) : -1;
    if (index >= 0)
        m_root->removeChild(index);
}

void C3DSceneRenderer::SortTransparent() {
    if (!m_scene)
        return;
    // Opaque objects are never touched, so they keep their order. The transparent ones are taken
    // out and appended behind them, which lets blending find the opaque colours already drawn.
    std::vector<C3DSceneObject*> transparent;
    for (const auto& object : m_scene->GetObjects()) {
        if (object->GetMaterial().transparency > 0 && object->GetRootNode())
            transparent.push_back(object.get());
    }
    if (transparent.empty())
        return;
    for (C3DSceneObject* object : transparent)
        RemoveObject(*object);
    // Ascending z puts the farthest first: heights 3, -2 and 0 are drawn as -2, 0, 3. Being
    // stable, the sort leaves objects at equal height in scene order, so repeated sorting does not
    // swap them.
    std::stable_sort(transparent.begin(), transparent.end(), [](const auto* a, const auto* b) {
        return a->GetTransform().translation.z < b->GetTransform().translation.z;
    });
    for (C3DSceneObject* object : transparent)
        m_objects->addChild(object->GetRootNode());
    // Taking the root out of the graph dropped its highlight.
    C3DBase* selection = m_scene->GetSelection();
    if (selection && std::find(transparent.begin(), transparent.end(), selection) != transparent.end())
        m_scene->SelectObject(selection);
}

void C3DSceneRenderer::Highlight(const C3DBase& object) {
    // Deselecting first leaves at most one object highlighted. select then searches for the node
    // below the root, so the object must already hang in the graph.
    m_root->deselectAll();
    if (SoNode* node = object.GetRootNode())
        m_root->select(node);
}

void C3DSceneRenderer::ClearHighlight() {
    m_root->deselectAll();
}

// --- viewport

void C3DSceneRenderer::SetViewportSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    // The viewport region stores its size as short, so a larger side is clamped instead of
    // wrapping to a negative number: 40000 becomes 32767.
    m_viewport.setWindowSize(short(std::min(width, 32767)), short(std::min(height, 32767)));
    SetPixelZoom(width, height);
}

SbViewportRegion C3DSceneRenderer::GetViewport() const {
    return m_area ? m_area->GetViewportRegion() : m_viewport;
}

// --- backdrop
//
// The renderer keeps its own copy of the picture in the layout glDrawPixels takes, so it
// never points into a bitmap the scene may release, and the copy serves the offscreen
// renders as well as the screen.

void C3DSceneRenderer::SetBackdrop(const CPicture& picture) {
    const int step = picture.BytesPerPixel();
    // A picture that cannot be used also removes the one shown before; the old backdrop does not
    // linger.
    if (picture.IsEmpty() || picture.width <= 0 || picture.height <= 0 || step < 1) {
        ClearBackdrop();
        return;
    }
    m_backdropWidth = picture.width;
    m_backdropHeight = picture.height;
    // Widening to size_t before multiplying keeps a large picture from overflowing int. A 640 by
    // 480 picture takes 921600 bytes.
    m_backdropPixels.assign(size_t(picture.width) * size_t(picture.height) * 3, 0);
    const bool bgr = picture.order == EPixelOrder::kBGR;
    for (int y = 0; y < picture.height; ++y) {
        // Bottom row first.
        const uint8_t* src = picture.RowFromTop(picture.height - 1 - y);
        // Rows are packed without padding, so with a width of 5, row 2 starts at byte 2 * 5 * 3 =
        // 30.
        uint8_t* dst = m_backdropPixels.data() + size_t(y) * size_t(picture.width) * 3;
        for (int x = 0; x < picture.width; ++x, src += step, dst += 3) {
            // With one or two bytes a pixel, the first is taken as grey and repeated in all three
            // channels. With four, the last is dropped, since src advances by the full step while
            // only three bytes are copied.
            if (step < 3) {
                dst[0] = dst[1] = dst[2] = src[0];
            } else {
                dst[0] = src[bgr ? 2 : 0];
                dst[1] = src[1];
                dst[2] = src[bgr ? 0 : 2];
            }
        }
    }
    // Set before the zoom is worked out, because SetPixelZoom does nothing while no picture is
    // present.
    m_backdropPresent = true;
    RestorePixelZoom();
    ShowBackdrop(true);
}

void C3DSceneRenderer::ClearBackdrop() {
    m_backdropPresent = false;
    m_backdropPixels.clear();
    m_backdropPixels.shrink_to_fit();
    m_backdropWidth = 0;
    m_backdropHeight = 0;
    ShowBackdrop(false);
}

void C3DSceneRenderer::ShowBackdrop(bool on) {
    // Asking to show a missing picture leaves the backdrop off, so the callback is installed only
    // while there are pixels to draw.
    m_backdropShown = on && m_backdropPresent;
    if (m_backdropShown)
        m_backdropNode->setCallback(&C3DSceneRenderer::DrawBackdropCallback, this);
    else
        m_backdropNode->setCallback(nullptr, nullptr);
}

void C3DSceneRenderer::SetPixelZoom(int width, int height) {
    if (!m_backdropPresent || m_backdropWidth <= 0 || m_backdropHeight <= 0)
        return;
    // Each axis is stretched on its own, so the picture fills the drawing and its proportions may
    // change: 400 by 200 in an 800 by 600 drawing gives zooms of 2 and 3.
    m_zoomX = float(width) / float(m_backdropWidth);
    m_zoomY = float(height) / float(m_backdropHeight);
    // The zoom factors are not node fields, so the graph would not notice the change without this
    // notification.
    m_backdropNode->touch();
}

void C3DSceneRenderer::RestorePixelZoom() {
    const SbVec2s size = GetViewport().getViewportSizePixels();
    SetPixelZoom(size[0], size[1]);
}

void C3DSceneRenderer::SetBackgroundColour(float r, float g, float b) {
    m_clearColour.setValue(r, g, b);
    if (m_area)
        m_area->SetClearColour(m_clearColour);
}

void C3DSceneRenderer::DrawBackdropCallback(void* data, SoAction* action) {
    // The node calls back for every kind of action passing it, picks and searches included; only a
    // GL render has a context to draw in.
    if (!action->isOfType(SoGLRenderAction::getClassTypeId()))
        return;
    // Transparent objects drawn later along their paths pass this node again; the
    // picture belongs only under the first, whole traversal.
    if (static_cast<SoGLRenderAction*>(action)->isRenderingDelayedPaths() ||
        action->getCurPathCode() == SoAction::OFF_PATH)
        return;
    // Drawn behind Coin's back: never part of a render cache.
    SoCacheElement::invalidate(action->getState());
    static_cast<const C3DSceneRenderer*>(data)->DrawBackdrop();
}

void C3DSceneRenderer::DrawBackdrop() const {
    if (m_backdropPixels.empty())
        return;
    // These groups cover the enable switches, the raster position and the pixel zoom, which are
    // all the server state changed below. Without the pushes and the matching pops, Coin's idea of
    // the GL state would no longer hold for the nodes drawn next.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_PIXEL_MODE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glDisable(GL_BLEND);
    // With the depth test off nothing is written to the depth buffer either, so whatever the scene
    // draws later covers the picture.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // The picture's lower-left corner on the viewport's, in window coordinates, whatever
    // the matrices hold. (Coin draws offscreen pictures above 4096 pixels a side in tiles
    // of their own viewport; each tile then starts the picture afresh.)
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glWindowPos2i(viewport[0], viewport[1]);
    glPixelZoom(m_zoomX, m_zoomY);
    // The rows have no padding, but GL expects them at multiples of 4 by default: a row 5 pixels
    // wide is 15 bytes, and GL would step 16 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glDrawPixels(m_backdropWidth, m_backdropHeight, GL_RGB, GL_UNSIGNED_BYTE, m_backdropPixels.data());
    glPopClientAttrib();
    glPopAttrib();
}

// --- picking

const SoPickedPointList& C3DSceneRenderer::PickAll(int x, int y) {
    const SbViewportRegion viewport = GetViewport();
    const int height = viewport.getViewportSizePixels()[1];
    m_pickAction->setViewportRegion(viewport);
    // Window y runs down and Inventor's runs up, so in a viewport 600 high y = 10 becomes 590.
    m_pickAction->setPoint(SbVec2s(short(x), short(height - y)));
    // Asks for every hit along the ray, nearest first. The list returned belongs to m_pickAction
    // and the next pick overwrites it, so callers must finish with it before picking again.
    m_pickAction->setPickAll(TRUE);
    m_pickAction->apply(m_root.Get());
    return m_pickAction->getPickedPointList();
}

bool C3DSceneRenderer::HitTest(int x, int y, const C3DBase& object) {
    const SoNode* node = object.GetRootNode();
    if (!node || !m_graphBuilt)
        return false;
    const SoPickedPointList& points = PickAll(x, y);
    // Every hit on the ray counts, so an object hidden behind another still answers true.
    for (int i = 0; i < points.getLength(); ++i) {
        if (PathHolds(points[i]->getPath(), node))
            return true;
    }
    return false;
}

C3DSceneObject* C3DSceneRenderer::ObjectAt(int x, int y) {
    // A built graph also means m_scene is set, which ObjectsUnder relies on without a test of its
    // own.
    if (!m_graphBuilt)
        return nullptr;
    const std::vector<C3DSceneObject*> under = ObjectsUnder(PickAll(x, y));
    return under.empty() ? nullptr : under.front();
}

std::vector<C3DSceneObject*> C3DSceneRenderer::ObjectsUnder(const SoPickedPointList& points) const {
    std::vector<C3DSceneObject*> under;
    for (int i = 0; i < points.getLength(); ++i) {
        const SoPath* path = points[i]->getPath();
        for (const auto& object : m_scene->GetObjects()) {
            if (PathHolds(path, object->GetRootNode())) {
                // A ray usually hits a solid twice, going in and coming out. Keeping the first hit
                // leaves each object once, in order of its nearest point.
                if (std::find(under.begin(), under.end(), object.get()) == under.end())
                    under.push_back(object.get());
                break;
            }
        }
    }
    return under;
}

C3DBase* C3DSceneRenderer::PickSpotlight(int x, int y) {
    const SoPickedPointList& points = PickAll(x, y);
    // A click on empty space steps to the next spotlight. The caller has already checked that
    // m_scene is set.
    if (points.getLength() == 0)
        return m_scene->SelectNextSpotlight();
    m_scene->ClearSelection();
    const SoPath* nearest = points[0]->getPath();
    // Walks from the root towards the hit shape and stops at the first node the scene accepts. If
    // it accepts none, the selection stays cleared and the result is null.
    for (int i = 0; i < nearest->getLength(); ++i) {
        if (m_scene->SelectByNode(nearest->getNode(i))) {
            C3DBase* selection = m_scene->GetSelection();
            Highlight(*selection);
            return selection;
        }
    }
    return nullptr;
}

C3DBase* C3DSceneRenderer::PickSelect(int x, int y) {
    if (!m_scene || !m_graphBuilt)
        return nullptr;
    if (m_scene->IsSpotlightMode())
        return PickSpotlight(x, y);
    const std::vector<C3DSceneObject*> under = ObjectsUnder(PickAll(x, y));
    if (under.empty()) {
        m_scene->ClearSelection();
        return nullptr;
    }
    // Repeated clicks on one spot walk down through the objects stacked under it.
    C3DSceneObject* chosen = under.front();
    auto current = std::find(under.begin(), under.end(), m_scene->GetSelection());
    // With A, B and C under the point and B selected, the choice is C; with C selected it wraps
    // round to A. A selection that lies elsewhere, or none, gives A. This is settled before
    // ClearSelection, because the old selection marks the place in the stack.
    if (m_scene->HasSelection() && current != under.end())
        chosen = (current + 1 == under.end()) ? under.front() : *(current + 1);
    m_scene->ClearSelection();
    m_scene->SelectByNode(chosen->GetRootNode());
    Highlight(*chosen);
    return chosen;
}

C3DVec C3DSceneRenderer::WindowToWorld(int x, int y, float z) const {
    const C3DCamera* camera = m_scene ? m_scene->GetCamera() : nullptr;
    const SoPerspectiveCamera* node = camera ? camera->CameraNode() : nullptr;
    if (!node)
        return C3DVec(0, 0, z);
    const SbViewportRegion viewport = GetViewport();
    // The camera adjusted to the viewport's shape as drawing and picking do it: the
    // height angle holds for the height, or for the width of a tall viewport.
    const float aspect = viewport.getViewportAspectRatio();
    SbViewVolume volume = node->getViewVolume(aspect);
    // For a viewport 300 by 600 the aspect is 0.5, so the volume grows by 2 and the height angle
    // ends up spanning the width.
    if (aspect < 1)
        volume.scale(1 / aspect);
    const SbVec2s size = viewport.getViewportSizePixels();
    // At least 1, so an empty viewport does not divide by zero.
    const float width = std::max<float>(size[0], 1);
    const float height = std::max<float>(size[1], 1);
    SbVec3f nearPoint, farPoint;
    // The volume takes coordinates from 0 to 1 with y upwards: pixel (50, 25) in a 200 by 100
    // window becomes (0.25, 0.75).
    volume.projectPointToLine(SbVec2f(x / width, (height - y) / height), nearPoint, farPoint);
    return SceneMath::PointOnGroundPlane(C3DVec(nearPoint), C3DVec(farPoint), z);
}
