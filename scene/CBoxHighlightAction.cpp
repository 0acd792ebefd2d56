/*
 * Renders the scene and then, if the root is a selection node with selected paths and a camera is
 * found, draws a wireframe box for each path whose bounding box is not empty. One small private
 * graph serves all boxes: DrawBox sets its size and matrix, lends it the scene's camera as child
 * 0, renders it and takes the camera out again.
 */
#include "scene/CBoxHighlightAction.h"

#include <Inventor/SbBox.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCamera.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoDepthBuffer.h>
#include <Inventor/nodes/SoDrawStyle.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMatrixTransform.h>
#include <Inventor/nodes/SoSelection.h>
#include <Inventor/nodes/SoSeparator.h>

CBoxHighlightAction::CBoxHighlightAction(const SbViewportRegion& viewport)
    : SoGLRenderAction(viewport),
      m_boxRoot(new SoSeparator),
      m_boxColour(new SoBaseColor),
      m_boxPlace(new SoMatrixTransform),
      m_box(new SoCube) {
    // Child 0 is the camera's place, filled for the length of one frame's drawing.
    auto* lightModel = new SoLightModel;
    lightModel->model = SoLightModel::BASE_COLOR;
    auto* style = new SoDrawStyle;
    style->style = SoDrawStyle::LINES;
    style->lineWidth = kLineWidth;
    auto* depth = new SoDepthBuffer;
    // Without the depth test the lines show through objects in front of them, and without depth
    // writes they leave the depth buffer as the scene set it.
    depth->test = FALSE;
    depth->write = FALSE;
    m_boxColour->rgb = m_colour;
    m_boxRoot->addChild(lightModel);
    m_boxRoot->addChild(depth);
    m_boxRoot->addChild(style);
    m_boxRoot->addChild(m_boxColour);
    m_boxRoot->addChild(m_boxPlace);
    m_boxRoot->addChild(m_box);
}

CBoxHighlightAction::~CBoxHighlightAction() = default;

void CBoxHighlightAction::SetColour(const SbColor& colour) {
    m_colour = colour;
    m_boxColour->rgb = colour;
}

void CBoxHighlightAction::apply(SoNode* root) {
    SoGLRenderAction::apply(root);
    if (!root || !root->isOfType(SoSelection::getClassTypeId()))
        return;
    auto* selection = static_cast<SoSelection*>(root);
    if (selection->getNumSelected() == 0)
        return;
    SoSearchAction search;
    search.setType(SoCamera::getClassTypeId());
    search.setInterest(SoSearchAction::FIRST);
    search.apply(root);
    SoPath* cameraPath = search.getPath();
    if (!cameraPath)
        return;
    // The selection's list can change while boxes are drawn (a path whose object left the
    // graph is taken out): work on a copy.
    const SoPathList selected(*selection->getList());
    SoNode* camera = cameraPath->getTail();
    // Keeps the camera alive while it goes in and out of the box graph, even if the scene lets go
    // of it meanwhile.
    camera->ref();
    for (int i = 0; i < selected.getLength(); ++i)
        DrawBox(camera, selected[i]);
    camera->unrefNoDelete();
}

void CBoxHighlightAction::DrawBox(SoNode* camera, SoPath* selected) {
    SoGetBoundingBoxAction measure(getViewportRegion());
    measure.apply(selected);
    const SbXfBox3f& box = measure.getXfBoundingBox();
    if (box.isEmpty())
        return;
    float dx = 0, dy = 0, dz = 0;
    box.getSize(dx, dy, dz);
    m_box->width = dx;
    m_box->height = dy;
    m_box->depth = dz;
    // The box's centre in its own space, then the box's transform into the world.
    SbMatrix place;
    // SbXfBox3f's own getCenter already applies the transform, so the base class one is named to
    // avoid applying it twice. With corners (0,0,0) and (2,4,6) and a transform that moves by 10
    // in x, the cube's centre goes to (1,2,3) and then to (11,2,3).
    place.setTranslate(box.SbBox3f::getCenter());
    place.multRight(box.getTransform());
    m_boxPlace->matrix = place;

    m_boxRoot->insertChild(camera, 0);
    SoGLRenderAction::apply(m_boxRoot.Get());
    // The next box inserts the camera at 0 again, so a camera left here would pile up and stay
    // referenced after the frame.
    m_boxRoot->removeChild(0);
}
